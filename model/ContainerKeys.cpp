/*
 * Converts the key and chain fields of ContainerKeys to and from hexadecimal text.
 */
#include "model/ContainerKeys.h"

#include <QByteArray>

#include <algorithm>

bool ContainerKeys::AssignHex(std::span<std::uint8_t> field, const QString &hex)
{
    QString digits = hex;
    digits.remove(QLatin1Char(' '));
    // For a 12-byte field exactly 24 digits must remain once blanks are gone; 23 digits returns
    // false.
    if (digits.size() != qsizetype(field.size() * 2))
        return false;
    const auto isHexDigit = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    // QByteArray::fromHex skips invalid characters, so each digit is checked first; a 'g' would
    // otherwise shift the bytes silently.
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return false;
    const QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    std::copy(bytes.begin(), bytes.end(), field.begin());
    return true;
}

QString ContainerKeys::ToHex(std::span<const std::uint8_t> field)
{
    const QByteArray bytes(reinterpret_cast<const char *>(field.data()), qsizetype(field.size()));
    // The result is lowercase digits without blanks, which AssignHex accepts back unchanged.
    return QString::fromLatin1(bytes.toHex());
}
