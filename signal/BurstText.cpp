#include "signal/BurstText.h"

#include "signal/NumberText.h"

namespace
{

const QString HEX_NOTATION = QStringLiteral("HEX");
constexpr qsizetype MAX_FINAL_SPACE_DIGITS = 5;
constexpr qsizetype HEX_WORD_LENGTH = 4;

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

QString DecimalAsHexWord(QStringView number)
{
    return QString::asprintf("%04X", unsigned(ReadUnsignedDecimal(number) & 0xFFFFu));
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
        const QStringView markWord = work.left(HEX_WORD_LENGTH);
        if (!IsAcceptedHexWord(markWord) || work.size() <= HEX_WORD_LENGTH || work[HEX_WORD_LENGTH] != u'-') {
            ok = false;
            break;
        }
        result += HexWordAsDecimal(markWord);
        result += u'-';
        work = work.mid(HEX_WORD_LENGTH + 1);

        const QStringView spaceWord = work.left(HEX_WORD_LENGTH);
        const bool lastWord = work.size() <= HEX_WORD_LENGTH;
        if (!IsAcceptedHexWord(spaceWord) || (!lastWord && work[HEX_WORD_LENGTH] != u' ')) {
            ok = false;
            break;
        }
        result += HexWordAsDecimal(spaceWord);
        result += u' ';
        work = work.mid(qMin(HEX_WORD_LENGTH + 1, work.size()));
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
    if (close < 6)
        return QString();
    carrier = qMax(0, ReadSignedDecimal(QStringView(functionData).mid(1, close - 1)));
    return functionData.mid(close + 1);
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
