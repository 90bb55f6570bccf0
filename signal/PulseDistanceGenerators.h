#pragma once

#include <QString>

// Burst texts for the pulse-distance protocols, where every data bit is one
// mark-space pair and the space length tells a one from a zero. Addresses and
// codes are hexadecimal texts; a text of the wrong length gives the empty
// burst and ok = false. Characters that are not upper-case hexadecimal digits
// read as 0 (the dialogs filter them out before). The carrier is the caller's:
// 38000 Hz for JVC, NEC, X-Sat and Sharp, 56000 Hz for RCA.
//
// `repeats` further frames follow the first one; 0 or less means one frame.

// Address and code 2 characters each. Repeat frames carry no leader.
QString BuildJvcBurst(const QString &address, const QString &code, int repeats, bool &ok);

// Address 4 characters (one 16-bit word, high byte first); code 2 characters
// (sent with its complement) or 4 (one 16-bit word). Leading blanks of the
// address and trailing blanks of the code are ignored, so that text typed
// into the function list reads like the dialog's. Repeats are NEC repeat codes.
QString BuildNecBurst(const QString &address, const QString &code, bool &ok, int repeats = 0);

// Address and code 2 characters each; every frame has its leader.
QString BuildXSatBurst(const QString &address, const QString &code, int repeats, bool &ok);

// Address 2 characters of at most 0x1F, code 2 characters. Each frame is the
// plain and then the inverted half, joined by a 40000 gap.
QString BuildSharpBurst(const QString &address, const QString &code, int repeats, bool &ok);

// Address 1 character, code 2; the frame repeats address and code inverted.
QString BuildRcaBurst(const QString &address, const QString &code, int repeats, bool &ok);
