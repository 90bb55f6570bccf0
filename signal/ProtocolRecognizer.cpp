/*
 * Recognizes IR protocols in a measured burst. ClassifyPulsePair snaps a measured pair to nominal
 * durations within +-20 % for the decoders. RecognizeProtocol runs the decoders and two timing
 * checks in a fixed order, ORs in a mask bit for each match, and builds the text from the
 * decoders' output.
 */
#include "signal/ProtocolRecognizer.h"

#include "model/BuiltinTables.h"

#include <limits>

namespace
{

constexpr int MIN_RECOGNIZED_PAIRS = 8;

// The nominal value when the measured one lies within +-20 % of it.
bool MatchesNominal(std::uint32_t measured, int nominal)
{
    // Example: nominal 560 accepts 448 to 672, bounds included.
    const double value = measured;
    return 0.8 * nominal <= value && value <= 1.2 * nominal;
}

int Snap(std::uint32_t measured, int nominalA, int nominalB)
{
    // Two zero nominals ask for the raw duration, clamped to INT_MAX so the int cannot turn
    // negative.
    if (nominalA == 0 && nominalB == 0) {
        constexpr std::uint32_t largest = std::numeric_limits<int>::max();
        return int(measured > largest ? largest : measured);
    }
    if (MatchesNominal(measured, nominalA))
        return nominalA;
    if (nominalA != nominalB && MatchesNominal(measured, nominalB))
        return nominalB;
    // 1 is the no-match value of ClassifiedPair. A wins when both match: A 500 and B 550 give 500
    // for a measured 520.
    return 1;
}

bool InRange(std::uint32_t value, std::uint32_t low, std::uint32_t high)
{
    return low <= value && value <= high;
}

// Start gaps written by our own generator are exactly 20000, so the bound
// includes it.
bool LooksLikeNokiaTiming(const CWaveFormData &view)
{
    if (view.m_nPairs < 10)
        return false;
    const PulsePair &leader = view.m_Pairs[0];
    if (!InRange(leader.mark, 450, 550) || !InRange(leader.space, 2250, 2750))
        return false;
    // Pairs 1 to at most 32 are checked, fewer in a shorter burst; each mark and space must fall
    // in one of the listed windows.
    const int last = std::min(view.m_nPairs - 1, 32);
    for (int i = 1; i <= last; ++i) {
        const PulsePair &pair = view.m_Pairs[i];
        const bool markOk = InRange(pair.mark, 900, 1100) || InRange(pair.mark, 450, 550);
        const bool spaceOk = InRange(pair.space, 900, 1100) || InRange(pair.space, 450, 550) ||
                             InRange(pair.space, 2250, 2750) || pair.space >= 20000;
        if (!markOk || !spaceOk)
            return false;
    }
    return true;
}

bool IsSonyBitMark(std::uint32_t mark)
{
    return InRange(mark, 1080, 1320) || InRange(mark, 540, 660);
}

bool LooksLikeSonyTiming(const CWaveFormData &view)
{
    if (view.m_nPairs < 13)
        return false;
    const PulsePair &leader = view.m_Pairs[0];
    if (!InRange(leader.mark, 2160, 2640) || !InRange(leader.space, 540, 660))
        return false;
    // Pairs 1 to 11 are bit pairs, and pair 12 must close with a space of 20000 or more; the
    // 13-pair minimum keeps these indexes inside the burst.
    for (int i = 1; i <= 11; ++i) {
        if (!IsSonyBitMark(view.m_Pairs[i].mark) || !InRange(view.m_Pairs[i].space, 540, 660))
            return false;
    }
    return IsSonyBitMark(view.m_Pairs[12].mark) && view.m_Pairs[12].space >= 20000;
}

using Decoder = bool (*)(QString &, const CWaveFormData &);

} // namespace

ClassifiedPair ClassifyPulsePair(const CWaveFormData &view, int index, int markA, int markB, int spaceA,
                                 int spaceB)
{
    // An index out of range gives the default {1, 1}, which matches no nominal value.
    if (index < 0 || index >= view.m_nPairs)
        return {};
    const PulsePair &pair = view.m_Pairs[index];
    return {Snap(pair.mark, markA, markB), Snap(pair.space, spaceA, spaceB)};
}

QString ByteToHex(unsigned value)
{
    // Each nibble, masked to 0..15, indexes g_strHexDigits, high nibble first; bits above the low
    // byte are ignored.
    return g_strHexDigits[(value >> 4) & 0xF] + g_strHexDigits[value & 0xF];
}

ProtocolMask RecognizeProtocol(const CWaveFormData *view, QString *text)
{
    if (!view || view->m_nPairs < MIN_RECOGNIZED_PAIRS)
        return 0;

    QString result = QStringLiteral("Protocol: ");
    ProtocolMask mask = 0;
    // Each decoder gets a fresh string, so a failing one adds nothing to the result.
    const auto runDecoder = [&](Decoder decode, ProtocolMask bit) {
        QString decoded;
        if (decode(decoded, *view)) {
            mask |= bit;
            result += decoded;
            result += QLatin1StringView("; ");
        }
    };

    runDecoder(DecodeJVC, PROT_JVC);
    runDecoder(DecodeXSat, PROT_XSAT);
    runDecoder(DecodeNEC, PROT_NEC);
    // Nokia and Sony set their bit from timing alone and add no text.
    if (LooksLikeNokiaTiming(*view))
        mask |= PROT_NOKIA;
    runDecoder(DecodeSharp, PROT_SHARP);
    if (LooksLikeSonyTiming(*view))
        mask |= PROT_SONY;
    runDecoder(DecodeRC5, PROT_RC5);
    runDecoder(DecodeRC6, PROT_RC6);
    runDecoder(DecodeRCA, PROT_RCA);

    if (text) {
        if (mask == 0)
            result = QStringLiteral("Protocol: Not Recognized");
        *text = result + QLatin1StringView("     Freq: ") + QString::number(view->m_nFrequency);
    }
    return mask;
}
