/*
 * Parses and formats the numbers of the form's edits with fixed rules that do not follow the
 * user's locale, returning nothing rather than a partial value when a text is not a number.
 */
#include "link/ui/FormNumbers.h"

#include "signal/NumberText.h"

#include <QLocale>

#include <cmath>
#include <locale>
#include <sstream>

std::optional<int> FormNumbers::ReadInt(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    // One leading sign is allowed. A sign alone gives nothing, as an empty text does, and a space
    // inside the number makes the text refused.
    if (!trimmed.isEmpty() && (trimmed[0] == u'-' || trimmed[0] == u'+'))
        ++i;
    if (i == trimmed.size())
        return std::nullopt;
    for (qsizetype j = i; j < trimmed.size(); ++j) {
        if (trimmed[j] < u'0' || trimmed[j] > u'9')
            return std::nullopt;
    }
    return ReadSignedDecimal(trimmed);
}

std::optional<double> FormNumbers::ReadDouble(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "inf" and "nan" read as numbers here; no library field may hold one.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> FormNumbers::ReadLeadingNumber(const QString &text)
{
    // The stream skips leading whitespace and stops at the first character that cannot continue
    // the number, so "5 dB" reads 5 and "dB" fails.
    std::istringstream stream(text.toStdString());
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;
    if (stream.fail() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormNumbers::DoubleText(double value)
{
    return QString::asprintf("%.15g", value);
}

QString FormNumbers::LevelText(double value)
{
    return QString::asprintf("%f", value);
}
