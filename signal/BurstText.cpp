#include "signal/BurstText.h"

#include "signal/NumberText.h"

namespace
{

const QString HEX_NOTATION = QStringLiteral("HEX");
constexpr qsizetype MAX_FINAL_SPACE_DIGITS = 5;
constexpr qsizetype HEX_WORD_LENGTH = 4;
// The fewest characters between "[" and "]" with which function data is
// read at all.
constexpr qsizetype MIN_CARRIER_LENGTH = 5;
constexpr std::uint64_t MAX_HEX_WORD = 0xFFFF;     // the largest number of four digits
constexpr std::uint64_t MAX_DURATION = 0xFFFFFFFF; // durations are unsigned 32-bit

// A word reading as 0 is only taken when it really is "0000": this is how
// "000G" or blanks are told from a zero duration.
bool IsAcceptedHexWord(QStringView word)
{
    return word == u"0000" || ReadUnsignedHex(word) != 0;
}

QString HexWordAsDecimal(QStringView word)
{
    return QString::number(ReadUnsignedHex(word));
}

// Four digits for a number up to FFFF; a larger one takes as many as it
// needs, so that the HEX form shows every duration whole.
QString DecimalAsHexWord(QStringView number)
{
    return QString::asprintf("%04X", unsigned(ReadUnsignedDecimal(number)));
}

// A word of more than four characters is taken whole when it is a number
// that needs them: hexadecimal digits only, above FFFF and within the 32 bits
// of a duration. Anything else keeps failing as a word that runs on.
bool IsLongHexWord(QStringView word)
{
    if (word.size() <= HEX_WORD_LENGTH)
        return false;
    std::uint64_t value = 0;
    for (const QChar c : word) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        value = value * 16 + std::uint64_t(digit);
        if (value > MAX_DURATION)
            return false;
    }
    return value > MAX_HEX_WORD;
}

// The length of the number word at the front of work that the separator
// ends, or 0 when there is none. The four-character word is read as it
// always was: a last word (mayEnd) may stand without the separator and be
// shorter.
qsizetype HexWordLength(QStringView work, char16_t separator, bool mayEnd)
{
    const bool lastWord = work.size() <= HEX_WORD_LENGTH;
    if (IsAcceptedHexWord(work.left(HEX_WORD_LENGTH)) &&
        (lastWord ? mayEnd : work[HEX_WORD_LENGTH] == separator))
        return qMin(HEX_WORD_LENGTH, work.size());
    qsizetype end = FindCharacter(work, separator);
    if (end < 0 && mayEnd)
        end = work.size();
    return end > 0 && IsLongHexWord(work.left(end)) ? end : 0;
}

// Splits the next "mark-space" pair off the front of work. The space ends at
// the next blank; without one, the rest is the space and may be at most five
// characters. Returns false when the text does not follow the pair structure.
bool TakeDecimalPair(QStringView &work, QStringView &mark, QStringView &space)
{
    const qsizetype dash = FindCharacter(work, u'-');
    if (dash <= 0)
        return false;
    mark = work.left(dash);
    work = work.mid(dash + 1);
    const qsizetype blank = FindCharacter(work, u' ');
    if (blank >= 1) {
        space = work.left(blank);
    } else {
        if (work.isEmpty() || work.size() > MAX_FINAL_SPACE_DIGITS)
            return false;
        space = work;
    }
    work = work.mid(qMin(space.size() + 1, work.size()));
    return true;
}

QString ParseHexBurst(QStringView work, bool &ok)
{
    QString result;
    while (!work.isEmpty()) {
        const qsizetype markLength = HexWordLength(work, u'-', false);
        if (markLength == 0) {
            ok = false;
            break;
        }
        result += HexWordAsDecimal(work.left(markLength));
        result += u'-';
        work = work.mid(markLength + 1);

        const qsizetype spaceLength = HexWordLength(work, u' ', true);
        if (spaceLength == 0) {
            ok = false;
            break;
        }
        result += HexWordAsDecimal(work.left(spaceLength));
        result += u' ';
        work = work.mid(qMin(spaceLength + 1, work.size()));
    }
    return result;
}

// The decimal form is only checked for its structure; the numbers themselves
// are left as typed.
bool HasDecimalPairStructure(QStringView work)
{
    QStringView mark, space;
    while (!work.isEmpty()) {
        if (!TakeDecimalPair(work, mark, space))
            return false;
    }
    return true;
}

} // namespace

QString ParseBurstText(const QString &text, const QString &notation, bool &ok)
{
    ok = true;
    if (notation == HEX_NOTATION)
        return SetEndGap(ParseHexBurst(text, ok));
    return SetEndGap(HasDecimalPairStructure(text) ? text : QString());
}

QString FormatBurstText(const QString &burst, const QString &notation)
{
    if (notation != HEX_NOTATION)
        return burst;
    QString result;
    QStringView work(burst);
    QStringView mark, space;
    while (!work.isEmpty()) {
        if (!TakeDecimalPair(work, mark, space))
            return QString();
        result += DecimalAsHexWord(mark);
        result += u'-';
        result += DecimalAsHexWord(space);
        result += u' ';
    }
    return result;
}

QString SetEndGap(const QString &burst)
{
    if (burst.size() < 3)
        return QString();
    const qsizetype dash = burst.lastIndexOf(u'-');
    if (dash < 1)
        return QString();
    return burst.left(dash + 1) + QStringLiteral("65535 ");
}

QString SplitFunctionData(const QString &functionData, int &carrier)
{
    carrier = 0;
    const qsizetype close = FindCharacter(functionData, u']');
    if (close < 1 + MIN_CARRIER_LENGTH)
        return QString();
    carrier = qMax(0, ReadSignedDecimal(QStringView(functionData).mid(1, close - 1)));
    return functionData.mid(close + 1);
}

QString StoredCarrierPrefix(const QString &carrierText)
{
    return u'[' + carrierText.rightJustified(MIN_CARRIER_LENGTH, u'0') + u']';
}

QString StoredFunctionData(int carrier, const QString &burst)
{
    return StoredCarrierPrefix(QString::number(carrier)) + burst;
}

QString EditedFunctionData(const QString &stored, std::optional<int> carrier,
                           const std::optional<QString> &burst)
{
    if (!carrier && !burst)
        return stored;
    // The carrier ends at the first "]", as SplitFunctionData reads it; its
    // first character is taken to be the "[".
    const qsizetype close = FindCharacter(stored, u']');
    const bool hasCarrier = close >= 1;
    const QString carrierText = carrier      ? QString::number(*carrier)
                                : hasCarrier ? stored.mid(1, close - 1)
                                             : QStringLiteral("0"); // the carrier an edit shows then
    return StoredCarrierPrefix(carrierText) + (burst ? *burst : hasCarrier ? stored.mid(close + 1) : stored);
}

void AppendPulsePair(QString &burst, int mark, int space)
{
    burst += QString::asprintf("%d-%d ", mark, space);
}

QString HexWordToDecimal(const QString &word)
{
    return HexWordAsDecimal(word);
}

QString DecimalToHexWord(const QString &number)
{
    return DecimalAsHexWord(number);
}
