/*
 * Saturating number readers over QStringView: each skips leading blanks, reads digits until the
 * first non-digit, and caps the value instead of overflowing. ReadMagnitude is the digit loop
 * shared by the hexadecimal and signed decimal readers, while ReadUnsignedDecimal has its own
 * loop.
 */
#include "signal/NumberText.h"

#include <limits>

namespace
{

qsizetype SkipBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

constexpr std::uint64_t UINT32_LIMIT = std::numeric_limits<std::uint32_t>::max();

int DecimalDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') ? u - u'0' : -1;
}

// Once the value passes limit it is pinned at limit + 1, so the next multiply stays far inside 64
// bits and callers can tell an overflow from a value equal to limit.
template <typename DigitValue>
std::uint64_t ReadMagnitude(QStringView text, qsizetype i, std::uint64_t base, std::uint64_t limit,
                            DigitValue digitValue)
{
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0)
            break;
        value = value * base + std::uint64_t(digit);
        if (value > limit)
            value = limit + 1; // keeps reading the digits without overflowing
    }
    return value;
}

} // namespace

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

std::uint32_t ReadUnsignedDecimal(QStringView text)
{
    // Burst numbers are read by the thousand; the common case of plain digits
    // gets a loop of its own.
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    // Blanks are skipped only when the first character is not a digit, so plain digits go straight
    // to the loop.
    if (size > 0 && (data[0] < u'0' || data[0] > u'9'))
        i = SkipBlanks(text);
    std::uint64_t value = 0;
    for (; i < size && data[i] >= u'0' && data[i] <= u'9'; ++i) {
        value = value * 10 + (data[i] - u'0');
        // Stops at the first overflow; "4294967296" gives 0xFFFFFFFF.
        if (value > UINT32_LIMIT)
            return std::uint32_t(UINT32_LIMIT);
    }
    return std::uint32_t(value);
}

std::uint32_t ReadUnsignedHex(QStringView text)
{
    const std::uint64_t value = ReadMagnitude(text, SkipBlanks(text), 16, UINT32_LIMIT, HexDigitValue);
    return std::uint32_t(value > UINT32_LIMIT ? UINT32_LIMIT : value);
}

int ReadSignedDecimal(QStringView text)
{
    qsizetype i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The limit is INT_MAX + 1, so "-2147483648" reads exactly as INT_MIN, while "2147483648" or
    // more saturates to INT_MAX.
    constexpr std::uint64_t limit = std::uint64_t(std::numeric_limits<int>::max()) + 1;
    std::uint64_t value = ReadMagnitude(text, i, 10, limit, DecimalDigitValue);
    if (negative)
        return value >= limit ? std::numeric_limits<int>::min() : -int(value);
    return value >= limit ? std::numeric_limits<int>::max() : int(value);
}

bool BeginsWithNumber(QStringView text)
{
    qsizetype i = SkipBlanks(text);
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    // "-x" and a lone "+" give false, because a digit must follow the sign.
    return i < text.size() && DecimalDigitValue(text[i]) >= 0;
}
