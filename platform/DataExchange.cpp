/*
 * Reads and writes numbers in a dialog's line edits. A box hidden within its window counts as
 * read. Otherwise ParseInt or ParseReal checks the text, and a refused box shows a message, then
 * takes the focus with its text selected. Writing uses plain decimal text for ints and the
 * shortest round-trip text for doubles.
 */
#include "platform/DataExchange.h"

#include "platform/ModalUi.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <limits>

namespace
{

bool ParseInt(const QString &text, int &value)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
        negative = trimmed[i] == u'-';
        ++i;
    }
    // A lone sign, or an empty box after trimming, is no number.
    if (i == trimmed.size())
        return false;
    long long number = 0;
    for (; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + (c - u'0');
        // One past the largest magnitude is enough to know it does not fit.
        if (number > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        number = -number;
    // Catches "+2147483648" and "2147483648", which passed the loop's bound.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

bool ParseReal(const QString &text, double &value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    // Infinite or NaN results are refused even when the text parsed.
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

// A box hidden in its dialog (the always-repeat count while the default
// settings are chosen, say) is no part of what the user enters.
bool IsHiddenInItsDialog(const QLineEdit *edit)
{
    // isVisibleTo the edit's own window ignores whether the dialog itself is shown yet, so only
    // boxes hidden inside it are skipped; a top-level edit is always read.
    return !edit->isWindow() && !edit->isVisibleTo(edit->window());
}

bool Refuse(QWidget *dialog, QLineEdit *edit, const QString &prompt)
{
    MessageBox::Show(dialog, prompt);
    // Runs after the modal box has closed, so the focus returns to the refused box.
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace

bool DataExchange::ReadInt(QWidget *dialog, QLineEdit *edit, int &value)
{
    if (IsHiddenInItsDialog(edit) || ParseInt(edit->text(), value))
        return true;
    return Refuse(dialog, edit, QStringLiteral("Enter an integer."));
}

void DataExchange::WriteInt(QLineEdit *edit, int value)
{
    edit->setText(QString::number(value));
}

bool DataExchange::ReadReal(QWidget *dialog, QLineEdit *edit, double &value)
{
    if (IsHiddenInItsDialog(edit) || ParseReal(edit->text(), value))
        return true;
    return Refuse(dialog, edit, QStringLiteral("Enter a number."));
}

void DataExchange::WriteReal(QLineEdit *edit, double value)
{
    edit->setText(QString::number(value, 'g', QLocale::FloatingPointShortest));
}
