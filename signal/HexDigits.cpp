/*
 * Reads hexadecimal digits through FindHexDigit and counts a missing or unknown character as 0.
 */
#include "signal/HexDigits.h"

#include "model/BuiltinTables.h"

namespace
{

int DigitValue(const QString &text, qsizetype index)
{
    if (index >= text.size())
        return 0;
    // Looks up only the single character at index.
    const int value = FindHexDigit(text.mid(index, 1));
    return value < 0 ? 0 : value;
}

} // namespace

bool IsHexDigit(const QString &text)
{
    return FindHexDigit(text) >= 0;
}

quint8 HexToByte(const QString &text)
{
    return quint8(DigitValue(text, 0) * 16 + DigitValue(text, 1));
}
