// Decoders for protocols that send every bit as one pair: a fixed mark and a
// long or short space.

#include "signal/DecoderSupport.h"
#include "signal/ProtocolRecognizer.h"

#include "model/BuiltinTables.h"

using namespace DecoderSupport;

namespace
{

// Short names for the bit orders passed to ReadDistanceBits below.
constexpr BitOrder LSB_FIRST = BitOrder::LeastSignificantFirst;
constexpr BitOrder MSB_FIRST = BitOrder::MostSignificantFirst;

// NEC: a space of this length or more after a frame starts another full
// frame, a shorter one the repeat frames.
constexpr int NEC_FULL_FRAME_GAP = 3500;
// Caps how many full frames are read before any further frame must be a repeat frame.
constexpr int NEC_MAX_FULL_FRAMES = 8;

// Reads repeat frames until no pair is left, each a 9000-2250 leader and then an end pair with a
// 560 mark, and appends ", R" for each one. It returns false as soon as a pair does not match, and
// true when no pair is left at the start.
bool ReadNecRepeats(const CWaveFormData &view, int index, DecodedText &out)
{
    while (HasPair(view, index)) {
        int endSpace = 0;
        if (!ReadLeader(view, index, 9000, 2250) || !ReadEndPair(view, index, 560, 10000, endSpace))
            return false;
        out.Append(QLatin1StringView(", R"));
    }
    return true;
}

} // namespace

bool DecodeJVC(QString &text, const CWaveFormData &view)
{
    int index = 0;
    // Only the first frame has a leader; later frames follow straight after the previous end pair,
    // as BuildJvcBurst writes them.
    if (!ReadLeader(view, index, 8400, 4200))
        return false;
    DecodedText out(QLatin1StringView("JVC [ "), view.m_nPairs < 70);
    // At most 16 frames are read; the loop ends early once no pair follows an end pair.
    for (int frame = 0; frame < 16; ++frame) {
        std::uint32_t bits = 0;
        int endSpace = 0;
        if (!ReadDistanceBits(view, index, 16, 526, 1574, 524, LSB_FIRST, bits) ||
            !ReadEndPair(view, index, 526, 10000, endSpace))
            return false;
        // The 16 bits arrive low bit first, so the low byte is the address and the high byte the
        // code, each printed as two hex digits.
        out.AddAddressAndCode(ByteToHex(bits), ByteToHex(bits >> 8));
        if (!HasPair(view, index))
            break;
    }
    text = out.Close();
    return true;
}

bool DecodeXSat(QString &text, const CWaveFormData &view)
{
    int index = 0;
    DecodedText out(QLatin1StringView("X-Sat [ "), view.m_nPairs < 70);
    for (int frame = 0; frame < 16; ++frame) {
        // From the second frame on, the next pair must look like a leader before it is read;
        // HasPair at the end of the previous pass guarantees that m_Pairs[index] exists.
        if (frame > 0) {
            const PulsePair &next = view.m_Pairs[index];
            if (next.mark < 7000 || next.space < 3000)
                return false;
        }
        std::uint32_t address = 0;
        std::uint32_t code = 0;
        int endSpace = 0;
        // A frame is the 8000-4000 leader, 8 address bits, a 526-4000 pair read as a second
        // leader, 8 code bits, then the end pair.
        if (!ReadLeader(view, index, 8000, 4000) ||
            !ReadDistanceBits(view, index, 8, 526, 1474, 474, LSB_FIRST, address) ||
            !ReadLeader(view, index, 526, 4000) ||
            !ReadDistanceBits(view, index, 8, 526, 1474, 474, LSB_FIRST, code) ||
            !ReadEndPair(view, index, 526, 10000, endSpace))
            return false;
        out.AddAddressAndCode(ByteToHex(address), ByteToHex(code));
        if (!HasPair(view, index))
            break;
    }
    text = out.Close();
    return true;
}

bool DecodeNEC(QString &text, const CWaveFormData &view)
{
    int index = 0;
    DecodedText out(QLatin1StringView("NEC [ "), view.m_nPairs < 80);
    for (int fullFrames = 0;;) {
        std::uint32_t bits = 0;
        int endSpace = 0;
        if (!ReadLeader(view, index, 9000, 4500) ||
            !ReadDistanceBits(view, index, 32, 560, 1690, 560, LSB_FIRST, bits) ||
            !ReadEndPair(view, index, 560, 2000, endSpace))
            return false;
        // Bits 0 to 15 are the address, 16 to 23 the code and 24 to 31 its complement; code 0x04
        // with complement 0xFB gives 0x04 ^ 0xFB = 0xFF and passes.
        const std::uint32_t address = bits & 0xFFFF;
        const std::uint32_t code = (bits >> 16) & 0xFF;
        const std::uint32_t invertedCode = bits >> 24;
        if ((code ^ invertedCode) != 0xFF)
            return false;
        // The 16-bit address prints high byte first, then the low byte, followed by the code byte.
        out.AddAddressAndCode(ByteToHex(address >> 8) + ByteToHex(address), ByteToHex(code));
        ++fullFrames;

        if (!HasPair(view, index))
            break;
        const ClassifiedPair next = ClassifyPulsePair(view, index, 9000, 9000, 0, 0);
        // The pair after a frame must be classified as a 9000 mark with a space of at least 2000,
        // or the whole burst is refused.
        if (next.mark != 9000 || next.space < 2000)
            return false;
        // Past the last full frame the repeat test runs, and fails on a full one.
        if (next.space >= NEC_FULL_FRAME_GAP && fullFrames < NEC_MAX_FULL_FRAMES)
            continue;
        if (!ReadNecRepeats(view, index, out))
            return false;
        break;
    }
    text = out.Close();
    return true;
}

bool DecodeRCA(QString &text, const CWaveFormData &view)
{
    int index = 0;
    DecodedText out(QLatin1StringView("RCA [ "), view.m_nPairs < 80);
    for (int frame = 0; frame < 8; ++frame) {
        std::uint32_t bits = 0;
        int endSpace = 0;
        if (!ReadLeader(view, index, 4000, 4000) ||
            !ReadDistanceBits(view, index, 24, 500, 2000, 1000, MSB_FIRST, bits) ||
            !ReadEndPair(view, index, 500, 6000, endSpace))
            return false;
        // The 24 bits arrive high bit first: the upper 12 bits hold a 4-bit address and an 8-bit
        // code, and the lower 12 bits hold their complement. For example, address 0xA with code
        // 0x3C gives high = 0xA3C, which needs low = 0x5C3.
        const std::uint32_t high = bits >> 12;
        const std::uint32_t low = bits & 0xFFF;
        if (low != (~high & 0xFFF))
            return false;
        // The address is the single hex digit of high >> 8, and the code is the low byte of high.
        out.AddAddressAndCode(g_strHexDigits[high >> 8], ByteToHex(high));
        if (!HasPair(view, index))
            break;
    }
    text = out.Close();
    return true;
}

bool DecodeSharp(QString &text, const CWaveFormData &view)
{
    int index = 0;
    DecodedText out(QLatin1StringView("Sharp [ "), view.m_nPairs < 80);
    for (int framePair = 0; framePair < 8; ++framePair) {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        int endSpace = 0;
        // A frame pair is two 15-bit halves without leaders, each followed by an end pair with a
        // 320 mark.
        if (!ReadDistanceBits(view, index, 15, 320, 1680, 680, LSB_FIRST, first) ||
            !ReadEndPair(view, index, 320, 3000, endSpace) ||
            !ReadDistanceBits(view, index, 15, 320, 1680, 680, LSB_FIRST, second) ||
            !ReadEndPair(view, index, 320, 3000, endSpace))
            return false;
        // Bits 0 to 4 are the address and bits 5 to 12 the code; the top two bits of each half are
        // not checked.
        const std::uint32_t address = first & 0x1F;
        const std::uint32_t code = (first >> 5) & 0xFF;
        // The second half must repeat the address and carry the inverted code.
        if ((second & 0x1F) != address || ((second >> 5) & 0xFF) != (~code & 0xFF))
            return false;
        out.AddAddressAndCode(ByteToHex(address), ByteToHex(code));
        // A 65535 space is the burst's end mark, so decoding stops there even if pairs follow.
        if (endSpace == 65535 || !HasPair(view, index))
            break;
    }
    text = out.Close();
    return true;
}
