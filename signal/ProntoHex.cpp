#include "signal/ProntoHex.h"

#include "signal/BurstText.h"
#include "signal/NumberText.h"

namespace
{

// One unit of time, the carrier period, is the carrier word times this.
constexpr double kProntoUnit = 0.241246;

bool IsAnyCaseHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

QString ParseProntoHex(const QString &text, bool &ok)
{
    ok = false;
    if (text.isEmpty())
        return {};

    int wordCount = 0;
    int carrier = 0;
    long long onceCount = -1;
    long long repeatCount = -1;
    double unit = 0.0;
    QString durations;

    for (qsizetype i = 0; i < text.size();) {
        if (!IsAnyCaseHexDigit(text.at(i))) {
            ++i;
            continue;
        }
        // Four characters make a word whatever they are: a short word shifts
        // the reading of the next one.
        const QString word = text.mid(i, 4);
        const unsigned value = ReadUnsignedHex(word);
        if (value == 0 && word != QLatin1StringView("0000"))
            return {};

        if (wordCount == 0) {
            if (value != 0)
                return {};
        } else if (wordCount == 1) {
            if (value == 0)
                return {};
            unit = value * kProntoUnit;
            carrier = int(1000000.0 / unit);
        } else if (wordCount == 2) {
            onceCount = value;
        } else if (wordCount == 3) {
            repeatCount = value;
        } else {
            const int duration = int(value * unit);
            durations +=
                wordCount % 2 == 0 ? QString::asprintf("%d-", duration) : QString::asprintf("%d ", duration);
        }

        ++wordCount;
        if (wordCount > 4 && wordCount / 2 - 2 > onceCount + repeatCount)
            return {};
        i += 4;
    }

    if (carrier == 0 || onceCount < 0 || repeatCount < 0)
        return {};
    ok = true;
    // A carrier below 10000 Hz is written with zeros in front ("[09964]"):
    // with fewer than five characters the burst would not be read back.
    return StoredFunctionData(carrier, SetEndGap(durations));
}
