#include "signal/BiphaseGenerators.h"

#include "signal/BurstText.h"
#include "signal/HexDigits.h"
#include "signal/NumberText.h"

int g_nRc6Toggle = 0;

namespace
{

constexpr int kNokiaHalf = 500;
constexpr int kRc5Half = 889;
constexpr int kRc6Half = 444;
constexpr int kRc6TrailerHalf = 889;

constexpr int kNokiaStartGap = 20000;
constexpr int kFrameGap = 50000;

QString Pair(int mark, int space)
{
    return QString::asprintf("%d-%d ", mark, space);
}

QString Fail(bool &ok)
{
    ok = false;
    return {};
}

// Bits above the value's width read as 0 rather than shifting out of range.
bool BitAt(unsigned value, int bit)
{
    return bit < 32 && ((value >> bit) & 1u);
}

// Nokia sends a one mark-first, least significant bit first.
void EmitNokiaByte(QString &burst, BiphaseEmitter &emitter, unsigned value)
{
    for (int bit = 0; bit < 8; ++bit)
        burst += EmitBiphaseBit(emitter, kNokiaHalf, BitAt(value, bit));
}

// RC-5 sends a one space-first, most significant bit first.
void EmitRc5Bits(QString &burst, BiphaseEmitter &emitter, int value, int bits)
{
    for (int bit = bits - 1; bit >= 0; --bit)
        burst += EmitBiphaseBit(emitter, kRc5Half, !BitAt(unsigned(value), bit));
}

// RC-6 sends a one mark-first, most significant bit first.
void EmitRc6Bits(QString &burst, BiphaseEmitter &emitter, unsigned value, int bits)
{
    for (int bit = bits - 1; bit >= 0; --bit)
        burst += EmitBiphaseBit(emitter, kRc6Half, BitAt(value, bit));
}

// Two characters at a time from the left; a last single character is one
// hexadecimal digit.
unsigned Rc6AddressValue(const QString &text)
{
    unsigned value = 0;
    qsizetype at = 0;
    while (text.size() - at > 2) {
        value = value * 256 + HexToByte(text.mid(at, 2));
        at += 2;
    }
    if (text.size() - at == 2)
        value = value * 256 + HexToByte(text.mid(at, 2));
    else if (text.size() - at == 1)
        value = value * 16 + HexToByte(QLatin1Char('0') + text.mid(at, 1));
    return value;
}

// Whole bytes two characters at a time, most significant first. A bit count
// that is not a multiple of 8 (the dialogs share the RC-5 count of 6 or 7)
// sends its remaining low bits from the characters left over, so the frame
// still carries the typed value.
void EmitRc6Code(QString &burst, BiphaseEmitter &emitter, const QString &code, int codeBits)
{
    qsizetype at = 0;
    int remaining = codeBits;
    while (code.size() - at >= 2 && remaining >= 8) {
        EmitRc6Bits(burst, emitter, HexToByte(code.mid(at, 2)), 8);
        at += 2;
        remaining -= 8;
    }
    if (remaining <= 0)
        return;
    const QString rest = code.mid(at);
    const unsigned value = rest.size() >= 2 ? HexToByte(rest) : HexToByte(QLatin1Char('0') + rest);
    EmitRc6Bits(burst, emitter, value, qMin(remaining, 8));
}

// Leaves the frame's last mark pending: the caller closes it with its gap.
void EmitRc6Frame(QString &burst, BiphaseEmitter &emitter, int mode, unsigned address, int addressBits,
                  const QString &code, int codeBits)
{
    burst += QLatin1StringView("2666-889 ");
    emitter = BiphaseEmitter();
    burst += EmitBiphaseBit(emitter, kRc6Half, true); // start bit
    EmitRc6Bits(burst, emitter, mode == RC6_MODE_0 ? 0b000 : 0b110, 3);
    if (mode == RC6_MODE_6A)
        g_nRc6Toggle = 0;
    else if (mode == RC6_MODE_6B)
        g_nRc6Toggle = 1;
    burst += EmitTrailerBit(emitter);
    g_nRc6Toggle = 1 - g_nRc6Toggle;
    EmitRc6Bits(burst, emitter, address, addressBits);
    EmitRc6Code(burst, emitter, code, codeBits);
}

// Pre-pulse and its gap, then the start bit (a one) already under way.
void BeginNokiaMessage(QString &burst, BiphaseEmitter &emitter)
{
    burst += QLatin1StringView("500-2500 ");
    emitter.pendingMark = kNokiaHalf;
    emitter.pendingSpace = kNokiaHalf;
}

// Appends the frame emitFrame writes and `repeats` copies of it, each after
// the frame gap; the end gap closes the last one.
template <typename EmitFrame>
QString AppendFrames(QString burst, BiphaseEmitter &emitter, int repeats, bool &ok, EmitFrame emitFrame)
{
    for (int frame = 0; frame <= repeats; ++frame) {
        if (frame > 0)
            burst += CloseBiphaseFrame(emitter, kFrameGap);
        emitFrame(burst);
    }
    burst += CloseBiphaseFrame(emitter, BURST_END_GAP);
    ok = true;
    return burst;
}

} // namespace

QString EmitBiphaseBit(BiphaseEmitter &emitter, int halfLength, bool markFirst)
{
    QString completed;
    if (markFirst) {
        if (emitter.pendingSpace > 0) {
            completed = Pair(emitter.pendingMark, emitter.pendingSpace);
            emitter.pendingMark = halfLength;
        } else {
            emitter.pendingMark += halfLength;
        }
        emitter.pendingSpace = halfLength;
    } else {
        completed = Pair(emitter.pendingMark, emitter.pendingSpace + halfLength);
        emitter.pendingMark = halfLength;
        emitter.pendingSpace = 0;
    }
    return completed;
}

QString CloseBiphaseFrame(const BiphaseEmitter &emitter, int gap)
{
    return Pair(emitter.pendingMark, gap);
}

QString EmitTrailerBit(BiphaseEmitter &emitter)
{
    return EmitBiphaseBit(emitter, kRc6TrailerHalf, g_nRc6Toggle != 0);
}

QString BuildNokiaBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    if (address.size() != 2 || code.size() != 2)
        return Fail(ok);
    const quint8 addressByte = HexToByte(address);
    const quint8 codeByte = HexToByte(code);

    QString burst;
    BiphaseEmitter emitter;
    BeginNokiaMessage(burst, emitter);
    EmitNokiaByte(burst, emitter, 0xFE);
    EmitNokiaByte(burst, emitter, 0xFF);
    burst += CloseBiphaseFrame(emitter, kNokiaStartGap);
    return AppendFrames(burst, emitter, repeats, ok, [&](QString &frames) {
        BeginNokiaMessage(frames, emitter);
        EmitNokiaByte(frames, emitter, codeByte);
        EmitNokiaByte(frames, emitter, addressByte);
    });
}

QString BuildRc5Burst(const QString &address, const QString &code, int repeats, int codeBits, bool &ok)
{
    if (!BeginsWithNumber(address) || !BeginsWithNumber(code))
        return Fail(ok);
    const int addressValue = ReadSignedDecimal(address);
    const int codeValue = ReadSignedDecimal(code);

    BiphaseEmitter emitter;
    return AppendFrames(QString(), emitter, repeats, ok, [&](QString &burst) {
        // The first start bit's dark half is the silence before the frame,
        // so only its lit half is pending.
        emitter.pendingMark = kRc5Half;
        emitter.pendingSpace = 0;
        EmitRc5Bits(burst, emitter, 1, 1); // second start bit
        EmitRc5Bits(burst, emitter, 0, 1); // toggle
        EmitRc5Bits(burst, emitter, addressValue, 5);
        EmitRc5Bits(burst, emitter, codeValue, codeBits);
    });
}

QString BuildRc6Burst(const QString &address, const QString &code, int repeats, int mode, int addressBits,
                      int codeBits, bool &ok)
{
    const bool lengthsFit =
        mode == RC6_MODE_0 ? address.size() == 2 && code.size() == 2
                           : address.size() == (addressBits + 1) / 4 && code.size() == (codeBits + 1) / 4;
    if (!lengthsFit)
        return Fail(ok);
    const unsigned addressValue = Rc6AddressValue(address);

    BiphaseEmitter emitter;
    return AppendFrames(QString(), emitter, repeats, ok, [&](QString &burst) {
        EmitRc6Frame(burst, emitter, mode, addressValue, addressBits, code, codeBits);
    });
}
