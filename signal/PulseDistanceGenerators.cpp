/*
 * Builds burst texts for the pulse-distance protocols as runs of "mark-space " pairs in
 * microseconds. Each builder first checks the lengths of its hex texts, converts them with
 * HexToByte, then appends one pair text per data bit from the protocol's BitPairs table, in the
 * bit order the matching decoder reads. Every builder sets ok on all of its paths and ends the
 * burst with its closing mark and a 65535 space. X-Sat, Sharp and RCA build one frame and hand it
 * to FramesWithRepeats, while JVC and NEC write their repeat frames inline.
 */
#include "signal/PulseDistanceGenerators.h"

#include "signal/HexDigits.h"

namespace
{

// The two pair texts of one protocol's data bits.
struct BitPairs {
    // The pair text sent for a 1 bit; `zero` is the one sent for a 0 bit.
    QLatin1StringView one;
    QLatin1StringView zero;
};

// Appends bit 0 first; for example, value 0x05 with 8 bits gives one, zero, one and then five
// zeros.
void AppendLsbFirst(QString &burst, unsigned value, int bits, const BitPairs &pairs)
{
    for (int bit = 0; bit < bits; ++bit)
        burst += (value >> bit) & 1u ? pairs.one : pairs.zero;
}

// Appends the highest of the `bits` bits first; for example, value 0xA with 4 bits gives one,
// zero, one, zero, and bits above `bits` are ignored.
void AppendMsbFirst(QString &burst, unsigned value, int bits, const BitPairs &pairs)
{
    for (int bit = bits - 1; bit >= 0; --bit)
        burst += (value >> bit) & 1u ? pairs.one : pairs.zero;
}

// Sets ok to false and returns the empty burst, so each check in a builder fails in a single
// statement.
QString Fail(bool &ok)
{
    ok = false;
    return {};
}

// The frame and `repeats` copies of it, each after the frame's closing mark
// with the frame gap; the last closing mark ends the burst.
QString FramesWithRepeats(const QString &frame, int repeats, int closingMark, int frameGap, bool &ok)
{
    // For example, closing mark 526 and gap 50000 give "526-50000 ".
    const QString separator = QString::asprintf("%d-%d ", closingMark, frameGap);
    QString burst = frame;
    // A repeats value of 0 or less adds no copies.
    for (int repeat = 0; repeat < repeats; ++repeat)
        burst += separator + frame;
    burst += QString::asprintf("%d-65535 ", closingMark);
    ok = true;
    return burst;
}

// The high byte of a 4-character text first: "FB04" is 0xFB04.
unsigned HexWord(const QString &text)
{
    return unsigned(HexToByte(text.left(2))) * 256 + HexToByte(text.mid(2, 2));
}

// The pair lengths here equal the ones the decoders pass to ReadDistanceBits, so a generated burst
// decodes back to the same address and code.
const BitPairs kJvcBits{QLatin1StringView("526-1574 "), QLatin1StringView("526-524 ")};
const BitPairs kNecBits{QLatin1StringView("560-1690 "), QLatin1StringView("560-560 ")};
const BitPairs kXSatBits{QLatin1StringView("526-1474 "), QLatin1StringView("526-474 ")};
const BitPairs kSharpBits{QLatin1StringView("320-1680 "), QLatin1StringView("320-680 ")};
const BitPairs kRcaBits{QLatin1StringView("500-2000 "), QLatin1StringView("500-1000 ")};

} // namespace

QString BuildJvcBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    if (address.size() != 2 || code.size() != 2)
        return Fail(ok);
    const quint8 addressByte = HexToByte(address);
    const quint8 codeByte = HexToByte(code);

    // The leader is written once; repeat frames carry none.
    QString burst = QStringLiteral("8400-4200 ");
    // The loop runs repeats + 1 times, so repeats 0 gives one frame.
    for (int frame = 0; frame <= repeats; ++frame) {
        if (frame > 0)
            burst += QLatin1StringView("526-50000 ");
        AppendLsbFirst(burst, addressByte, 8, kJvcBits);
        AppendLsbFirst(burst, codeByte, 8, kJvcBits);
    }
    burst += QLatin1StringView("526-65535 ");
    ok = true;
    return burst;
}

QString BuildNecBurst(const QString &address, const QString &code, bool &ok, int repeats)
{
    QString trimmedAddress = address;
    while (trimmedAddress.startsWith(QLatin1Char(' ')))
        trimmedAddress.remove(0, 1);
    QString trimmedCode = code;
    while (trimmedCode.endsWith(QLatin1Char(' ')))
        trimmedCode.chop(1);

    if (trimmedAddress.size() != 4 || (trimmedCode.size() != 2 && trimmedCode.size() != 4))
        return Fail(ok);

    const unsigned addressWord = HexWord(trimmedAddress);
    unsigned codeWord;
    if (trimmedCode.size() == 2) {
        const quint8 codeByte = HexToByte(trimmedCode);
        // For code 0x04 the word is 0xFB04; because it is sent low bit first, the code byte goes
        // out before its complement, matching bits 16 to 31 in DecodeNEC.
        codeWord = unsigned(quint8(~codeByte)) << 8 | codeByte;
    } else {
        codeWord = HexWord(trimmedCode);
    }

    QString burst = QStringLiteral("9000-4500 ");
    AppendLsbFirst(burst, addressWord, 16, kNecBits);
    AppendLsbFirst(burst, codeWord, 16, kNecBits);
    // Each repeat closes the previous frame with a 560 mark and a 50000 gap, then adds the
    // 9000-2250 repeat leader; the next 560 mark closes it.
    for (int repeat = 0; repeat < repeats; ++repeat)
        burst += QLatin1StringView("560-50000 9000-2250 ");
    burst += QLatin1StringView("560-65535 ");
    ok = true;
    return burst;
}

QString BuildXSatBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    if (address.size() != 2 || code.size() != 2)
        return Fail(ok);

    QString frame = QStringLiteral("8000-4000 ");
    AppendLsbFirst(frame, HexToByte(address), 8, kXSatBits);
    // A separator pair sits between the address byte and the code byte; DecodeXSat reads it as a
    // second leader.
    frame += QLatin1StringView("526-4000 ");
    AppendLsbFirst(frame, HexToByte(code), 8, kXSatBits);

    return FramesWithRepeats(frame, repeats, 526, 50000, ok);
}

QString BuildSharpBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    if (address.size() != 2 || code.size() != 2)
        return Fail(ok);
    const quint8 addressByte = HexToByte(address);
    // Only 5 address bits are sent, so anything above 0x1F is refused rather than cut off.
    if (addressByte > 0x1F)
        return Fail(ok);
    const quint8 codeByte = HexToByte(code);

    // The second half repeats the address with the code inverted and the
    // expansion and check bits swapped, so a receiver can verify the pair.
    QString frame;
    AppendLsbFirst(frame, addressByte, 5, kSharpBits);
    AppendLsbFirst(frame, codeByte, 8, kSharpBits);
    frame += kSharpBits.one;
    frame += kSharpBits.zero;
    // The gap between the plain half and the inverted half.
    frame += QLatin1StringView("320-40000 ");
    AppendLsbFirst(frame, addressByte, 5, kSharpBits);
    AppendLsbFirst(frame, quint8(~codeByte), 8, kSharpBits);
    frame += kSharpBits.zero;
    frame += kSharpBits.one;

    return FramesWithRepeats(frame, repeats, 320, 50000, ok);
}

QString BuildRcaBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    if (address.size() != 1 || code.size() != 2)
        return Fail(ok);
    // Prefixing '0' lets HexToByte read the single digit as a byte; for example, "A" becomes "0A",
    // which is 0x0A.
    const unsigned addressNibble = HexToByte(QLatin1Char('0') + address);
    const unsigned codeByte = HexToByte(code);

    QString frame = QStringLiteral("4000-4000 ");
    AppendMsbFirst(frame, addressNibble, 4, kRcaBits);
    AppendMsbFirst(frame, codeByte, 8, kRcaBits);
    // The complement sets every high bit, but only the low 4 bits are emitted; for example, 0xA
    // sends 0x5.
    AppendMsbFirst(frame, ~addressNibble, 4, kRcaBits);
    AppendMsbFirst(frame, ~codeByte, 8, kRcaBits);

    return FramesWithRepeats(frame, repeats, 500, 10000, ok);
}
