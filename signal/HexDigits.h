#pragma once

#include <QString>

// Hexadecimal helpers of the protocol dialogs and generators. Only the sixteen
// upper-case digits count: the dialogs' boxes upper-case what is typed, so a
// lower-case letter here means text that never went through such a box.

// True when the text is exactly one of "0" to "9", "A" to "F".
bool IsHexDigit(const QString &text);

// The byte written by the first two characters, high digit first. A missing
// or unknown character counts 0, so "1G" is 0x10, "G1" is 0x01, "" is 0.
quint8 HexToByte(const QString &text);
