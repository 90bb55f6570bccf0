#pragma once

#include <QString>

// Function data ("[carrier]" + burst text) from a Pronto HEX code in the
// learned format, whose first word is 0000. Words are four hexadecimal digits
// (either case) separated by anything else. The once and the repeat part are
// written one after the other, each pair once; one word more than the declared
// pairs need is tolerated and takes the end gap. The carrier is stored as
// the edits store it (StoredFunctionData), so a slow one reads back. ok is
// false for anything else, and the returned text is then of no use.
QString ParseProntoHex(const QString &text, bool &ok);
