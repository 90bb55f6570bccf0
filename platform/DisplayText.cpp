#include "platform/DisplayText.h"

#include <QLineEdit>

#include <algorithm>

QString DisplayText::Bounded(const QString &text)
{
    if (text.size() <= MaxShownLength)
        return text;
    qsizetype length = MaxShownLength;
    // A character above the 16-bit range is two units: both stay or both go.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.first(length) + QChar(0x2026);
}

void DisplayText::SetEditText(QLineEdit *edit, const QString &text)
{
    edit->setMaxLength(int(std::max<qsizetype>(edit->maxLength(), text.size())));
    edit->setText(text);
}
