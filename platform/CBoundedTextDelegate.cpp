#include "platform/CBoundedTextDelegate.h"

#include "platform/DisplayText.h"

CBoundedTextDelegate::CBoundedTextDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QString CBoundedTextDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // Bounded before the base class sees it: that walks the whole text for
    // line breaks.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.size() > DisplayText::MaxShownLength)
            return QStyledItemDelegate::displayText(DisplayText::Bounded(text), locale);
    }
    return QStyledItemDelegate::displayText(value, locale);
}
