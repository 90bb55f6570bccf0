// Decoders for protocols that send every bit as two equal halves, one mark and
// one space. Neighbouring halves of the same level merge into one duration, so
// the walk keeps track of whether the next mark starts a new bit (atBoundary)
// or finishes the bit that the previous space began.

#include "signal/DecoderSupport.h"
#include "signal/ProtocolRecognizer.h"

using namespace DecoderSupport;

namespace
{

constexpr int END_PAIR_SPACE = 10000; // a longer space closes a frame
constexpr int MAX_FRAMES = 16;

// One frame's walk over its pairs.
struct BiphaseFrame {
    BitList bits;
    bool atBoundary = false;
    int endSpace = -1; // measured end gap, -1 when the frame had no end pair
};

// The data pairs of a frame and its end pair. longHalf2 and shortHalf are the
// two- and one-half durations of marks and spaces alike; firstHalfBit is
// the value of a bit that starts with its mark. A closing mark that starts a
// new bit adds that bit. Fails when a pair fits neither duration, the pairs
// run out, or more than maxBits are read; after maxPairs pairs the frame ends
// without an end pair.
bool ReadBiphaseData(const CWaveFormData &view, int &index, BiphaseFrame &frame, int longHalf2, int shortHalf,
                     int firstHalfBit, int maxBits, int maxPairs)
{
    for (int pair = 0; pair < maxPairs; ++pair) {
        if (!HasPair(view, index))
            return false;
        const ClassifiedPair measured = ClassifyPulsePair(view, index, longHalf2, shortHalf, 0, 0);
        if (measured.space > END_PAIR_SPACE) {
            if (measured.mark != longHalf2 && measured.mark != shortHalf)
                return false;
            const bool singleFinishingMark = !frame.atBoundary && measured.mark == shortHalf;
            if (!singleFinishingMark)
                frame.bits.Append(firstHalfBit);
            frame.endSpace = measured.space;
            ++index;
            return true;
        }
        const ClassifiedPair c = ClassifyPulsePair(view, index, longHalf2, shortHalf, longHalf2, shortHalf);
        if (c.mark == 1 || c.space == 1)
            return false;
        ApplyBiphasePair(frame.bits, frame.atBoundary, c.mark == shortHalf, c.space == longHalf2,
                         firstHalfBit);
        ++index;
        if (frame.bits.Count() > maxBits)
            return false;
    }
    return true;
}

bool IsFinalFrame(const CWaveFormData &view, int index, const BiphaseFrame &frame)
{
    return frame.endSpace == 65535 || !HasPair(view, index);
}

// The timing of a protocol whose frame is a leader, one start pair and the
// data pairs.
struct BiphaseTiming {
    int leaderMark;
    int leaderSpace;
    int startMark;    // mark of the pair after the leader
    int longHalf2;    // two halves
    int shortHalf;    // one half
    int firstHalfBit; // value of a bit that starts with its mark
    int maxBits;
    int minBits;
};

// RC-5: two start bits, a toggle of 0, five address bits and six code bits
// (seven in our extended form, written "%dexp"). The start pair's mark holds
// the second start bit and the toggle.
constexpr BiphaseTiming RC5_TIMING{889, 889, 1778, 1778, 889, 0, 12, 11};
// Nokia: leader, a start bit of 1 and 16 data bits.
constexpr BiphaseTiming NOKIA_TIMING{500, 2500, 500, 1000, 500, 1, 16, 16};

// The start pair's long space also begins the first data bit; a short one
// leaves the next mark to start it.
bool ReadBiphaseFrame(const CWaveFormData &view, int &index, BiphaseFrame &frame, const BiphaseTiming &timing)
{
    if (!ReadLeader(view, index, timing.leaderMark, timing.leaderSpace) || !HasPair(view, index))
        return false;
    const ClassifiedPair start = ClassifyPulsePair(view, index, timing.startMark, timing.startMark,
                                                   timing.longHalf2, timing.shortHalf);
    if (start.mark != timing.startMark)
        return false;
    if (start.space == timing.longHalf2)
        frame.bits.Append(1 - timing.firstHalfBit);
    else if (start.space == timing.shortHalf)
        frame.atBoundary = true;
    else
        return false;
    ++index;
    return ReadBiphaseData(view, index, frame, timing.longHalf2, timing.shortHalf, timing.firstHalfBit,
                           timing.maxBits, 16) &&
           frame.bits.Count() >= timing.minBits;
}

struct Rc6Frame {
    BitList mode;
    BiphaseFrame data;
    int trailer = 0;
};

enum class Rc6Next { FirstDataAfterZeroTrailer, Data };

// Start bit and mode bits. trailerSeen tells that the last mode bit's space
// already held the first half of a trailer of 0.
bool ReadRc6Mode(const CWaveFormData &view, int &index, Rc6Frame &frame, bool &trailerSeen)
{
    bool &atBoundary = frame.data.atBoundary;
    const ClassifiedPair start = ClassifyPulsePair(view, index, 444, 444, 888, 444);
    if (start.mark != 444)
        return false;
    if (start.space == 444)
        atBoundary = true;
    else if (start.space == 888)
        frame.mode.Append(0);
    else
        return false;
    ++index;

    trailerSeen = false;
    for (int modePair = 0; frame.mode.Count() < 3; ++modePair, ++index) {
        if (!HasPair(view, index))
            return false;
        if (modePair > 0) {
            // The last mode bit's space merged with the first half of a
            // trailer of 0.
            const ClassifiedPair measured = ClassifyPulsePair(view, index, 888, 444, 0, 0);
            if (measured.space >= 1111) {
                if ((measured.mark != 888 && measured.mark != 444) || (!atBoundary && measured.mark != 888))
                    return false;
                frame.mode.Append(1);
                atBoundary = false;
                frame.trailer = 0;
                trailerSeen = true;
                ++index;
                return true;
            }
        }
        const ClassifiedPair c = ClassifyPulsePair(view, index, 888, 444, 888, 444);
        if (c.mark == 1 || c.space == 1)
            return false;
        ApplyBiphasePair(frame.mode, atBoundary, c.mark == 444, c.space == 888, 1);
    }
    return true;
}

// A trailer of 1 whose pair has been read: a long space also holds the first
// half of a data bit of 0.
void TakeTrailerOfOne(Rc6Frame &frame, const ClassifiedPair &c, Rc6Next &next)
{
    frame.trailer = 1;
    if (c.space == 1333)
        frame.data.bits.Append(0);
    frame.data.atBoundary = c.space == 889;
    next = Rc6Next::Data;
}

// The pair holding the trailer bit, whose halves last 889.
bool ReadRc6Trailer(const CWaveFormData &view, int &index, Rc6Frame &frame, Rc6Next &next)
{
    if (!HasPair(view, index))
        return false;
    if (!frame.data.atBoundary) {
        const ClassifiedPair c = ClassifyPulsePair(view, index, 1333, 444, 1333, 889);
        if (c.mark == 1 || c.space == 1)
            return false;
        ++index;
        if (c.mark == 444) {
            frame.trailer = 0;
            next = Rc6Next::FirstDataAfterZeroTrailer;
        } else {
            TakeTrailerOfOne(frame, c, next);
        }
        return true;
    }
    const ClassifiedPair c = ClassifyPulsePair(view, index, 889, 889, 1333, 889);
    if (c.mark != 889 || c.space == 1)
        return false;
    ++index;
    TakeTrailerOfOne(frame, c, next);
    return true;
}

// After a trailer of 0 the trailer's mark half merges with a data bit of 1.
bool ReadRc6FirstDataBit(const CWaveFormData &view, int &index, Rc6Frame &frame)
{
    if (!HasPair(view, index))
        return false;
    const ClassifiedPair c = ClassifyPulsePair(view, index, 1333, 889, 888, 444);
    if (c.mark == 1 || c.space == 1)
        return false;
    ++index;
    BitList &bits = frame.data.bits;
    if (c.mark == 1333) {
        bits.Append(1);
        if (c.space == 888)
            bits.Append(0);
        frame.data.atBoundary = c.space == 444;
    } else {
        bits.Append(0);
        frame.data.atBoundary = false;
    }
    return true;
}

// RC-6 data pairs, up to 256 per frame, then the end pair.
bool ReadRc6Data(const CWaveFormData &view, int &index, Rc6Frame &frame)
{
    const int maxBits = frame.mode.MostSignificantFirst() == 0 ? 16 : 32;
    return ReadBiphaseData(view, index, frame.data, 888, 444, 1, maxBits, 256);
}

bool ReadRc6Frame(const CWaveFormData &view, int &index, Rc6Frame &frame)
{
    if (!ReadLeader(view, index, 2666, 889) || !HasPair(view, index))
        return false;
    bool trailerSeen = false;
    if (!ReadRc6Mode(view, index, frame, trailerSeen))
        return false;
    Rc6Next next = Rc6Next::FirstDataAfterZeroTrailer;
    if (!trailerSeen && !ReadRc6Trailer(view, index, frame, next))
        return false;
    if (next == Rc6Next::FirstDataAfterZeroTrailer && !ReadRc6FirstDataBit(view, index, frame))
        return false;
    return ReadRc6Data(view, index, frame) && frame.data.bits.Count() >= 16;
}

QString Rc6FrameText(const Rc6Frame &frame, int pairCount)
{
    const bool longForm = pairCount >= 39;
    QString text = pairCount >= 38 ? QStringLiteral("M=") : QStringLiteral("Mode=");
    text += QString::number(frame.mode.MostSignificantFirst());
    text += frame.trailer == 1 ? QLatin1StringView("b, ") : QLatin1StringView("a, ");
    if (!longForm)
        text += QLatin1StringView("Addr=");
    const QString separator = longForm ? QStringLiteral("-") : QStringLiteral(", Code=");
    const std::uint32_t data = frame.data.bits.MostSignificantFirst();
    if (frame.data.bits.Count() == 16)
        return text + ByteToHex(data >> 8) + u'h' + separator + ByteToHex(data) + u'h';
    return text + ByteToHex(data >> 24) + ByteToHex(data >> 16) + u'h' + separator + ByteToHex(data >> 8) +
           ByteToHex(data) + u'h';
}

// RC-5 frames of 12 bits carry the seventh code bit of our extended form.
void AddRc5Frame(DecodedText &out, const BitList &bits)
{
    const std::uint32_t number = bits.MostSignificantFirst();
    if (bits.Count() == 12)
        out.AddAddressAndCode(QString::number(number / 128), QString::asprintf("%dexp", int(number % 128)));
    else
        out.AddAddressAndCode(QString::number(number / 64), QString::number(number % 64));
}

void AddNokiaFrame(DecodedText &out, const BitList &bits)
{
    const int first = bits.Count() - 16;
    const std::uint32_t code = bits.LeastSignificantFirst(first, 8);
    const std::uint32_t address = bits.LeastSignificantFirst(first + 8, 8);
    if (code == 0xFE && address == 0xFF)
        out.AddFrame(QStringLiteral("S"));
    else
        out.AddAddressAndCode(ByteToHex(address), ByteToHex(code));
}

using AddFrame = void (*)(DecodedText &out, const BitList &bits);

// Reads frames with timing up to the last one; addFrame writes each.
bool DecodeBiphaseFrames(QString &text, const CWaveFormData &view, DecodedText out,
                         const BiphaseTiming &timing, AddFrame addFrame)
{
    int index = 0;
    for (int frameNumber = 0; frameNumber < MAX_FRAMES; ++frameNumber) {
        BiphaseFrame frame;
        if (!ReadBiphaseFrame(view, index, frame, timing))
            return false;
        addFrame(out, frame.bits);
        if (IsFinalFrame(view, index, frame))
            break;
    }
    text = out.Close();
    return true;
}

} // namespace

bool DecodeRC5(QString &text, const CWaveFormData &view)
{
    return DecodeBiphaseFrames(text, view, DecodedText(QLatin1StringView("RC-5 [ "), view.m_nPairs < 16),
                               RC5_TIMING, AddRc5Frame);
}

bool DecodeNokia(QString &text, const CWaveFormData &view)
{
    return DecodeBiphaseFrames(text, view, DecodedText(QLatin1StringView("Nokia [ "), view.m_nPairs < 20),
                               NOKIA_TIMING, AddNokiaFrame);
}

bool DecodeRC6(QString &text, const CWaveFormData &view)
{
    int index = 0;
    DecodedText out(QLatin1StringView("RC-6 [ "), false);
    for (int frameNumber = 0; frameNumber < MAX_FRAMES; ++frameNumber) {
        Rc6Frame frame;
        if (!ReadRc6Frame(view, index, frame))
            return false;
        out.AddFrame(Rc6FrameText(frame, view.m_nPairs));
        if (IsFinalFrame(view, index, frame.data))
            break;
    }
    text = out.Close();
    return true;
}
