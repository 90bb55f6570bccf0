#pragma once

#include <QString>

// "Add" of the protocol generators: a new burst behind the one already there.

// Index of the first end gap of a burst text: the first space field that is
// exactly 65535 (after a "-", before a blank or the end). A longer number that
// merely holds those digits ("165535", "655350") is no end gap. -1 when none.
qsizetype FindEndGap(const QString &burst);

// The burst cut at its first end gap, whose space becomes `delay`, then the
// added burst; what followed that end gap is dropped. A burst without an end
// gap (the empty burst among them) gives the added burst alone.
QString JoinBurstAfterDelay(const QString &burst, int delay, const QString &added);
