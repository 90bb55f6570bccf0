#pragma once

#include <QString>

// Burst texts for the bi-phase protocols (Nokia NRC17, RC-5, RC-6). Each bit
// is two equal halves, one lit and one dark; neighbouring halves of the same
// level join into one longer mark or space, so the pairs of the burst text do
// not line up with the bits. The carrier is the caller's: 38000 Hz for Nokia,
// 36000 Hz for RC-5 and RC-6. `repeats` further frames follow the first one;
// 0 or less means one frame. Failure gives the empty text and ok = false.

// The pair under construction: its mark is already lit but not yet written.
struct BiphaseEmitter {
    int pendingMark = 0;
    int pendingSpace = 0; // 0 while the pending mark is the last lit half
};

// Feeds one bit of half length `halfLength`; returns the pair it completes
// (empty when the bit only lengthens the pending mark).
QString EmitBiphaseBit(BiphaseEmitter &emitter, int halfLength, bool markFirst);

// Writes the pending mark with `gap` as its space; the pending space is
// absorbed by the gap.
QString CloseBiphaseFrame(const BiphaseEmitter &emitter, int gap);

// RC-6 trailer toggle, shared by every RC-6 generation of the run: 0 at start.
extern int g_nRc6Toggle;

// The RC-6 trailer bit (halves of 889): a one while g_nRc6Toggle is set.
QString EmitTrailerBit(BiphaseEmitter &emitter);

// Address and code 2 hexadecimal characters each. A start message (command
// 0xFE, address 0xFF) goes once in front; then the data message, code first.
QString BuildNokiaBurst(const QString &address, const QString &code, int repeats, bool &ok);

// Address and code as decimal numbers; sends the low 5 address bits and the
// low `codeBits` (6 or 7) code bits, toggle bit 0. A 7-bit code is sent as a
// seventh code bit after the address.
QString BuildRc5Burst(const QString &address, const QString &code, int repeats, int codeBits, bool &ok);

enum Rc6Mode { RC6_MODE_0 = 0, RC6_MODE_6A = 1, RC6_MODE_6B = 2 };

// Mode 0 takes 2 hexadecimal characters each; modes 6A and 6B take
// (bits + 1) / 4 characters. Mode 6A sends trailer 0, 6B trailer 1, mode 0
// alternates it from frame to frame through g_nRc6Toggle.
QString BuildRc6Burst(const QString &address, const QString &code, int repeats, int mode, int addressBits,
                      int codeBits, bool &ok);
