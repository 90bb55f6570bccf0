#pragma once

#include <QStringView>
#include <cstdint>

// Number readers for burst and function texts. They behave like the C
// runtime's readers on sane input (leading blanks skipped, reading stops at the
// first character that is not a digit) but saturate instead of overflowing, so
// no text typed into a box can lead to undefined behaviour.

// Unsigned decimal; no sign accepted. Saturates at 0xFFFFFFFF.
std::uint32_t ReadUnsignedDecimal(QStringView text);

// Unsigned hexadecimal (either case, no "0x" prefix). Saturates at 0xFFFFFFFF.
std::uint32_t ReadUnsignedHex(QStringView text);

// The value of one hexadecimal digit of either case, or -1 for any other
// character.
int HexDigitValue(QChar c);

// Index of the first c in text, or -1. Burst texts are searched for short
// distances many times over, where a plain loop beats the general search.
inline qsizetype FindCharacter(QStringView text, char16_t c)
{
    const char16_t *data = text.utf16();
    for (qsizetype i = 0, size = text.size(); i < size; ++i) {
        if (data[i] == c)
            return i;
    }
    return -1;
}

// Signed decimal with an optional "+" or "-". Saturates at the int limits;
// 0 when the text does not begin with a number.
int ReadSignedDecimal(QStringView text);

// True when the text begins (after blanks) with a decimal integer, which may
// carry a sign; ReadSignedDecimal then gives its value.
bool BeginsWithNumber(QStringView text);
