#pragma once

#include "model/FunctionNames.h"

#include <QString>

// What a text typed into a cell of the function list becomes in the record,
// worked out without a widget. The list opens the editors and hands the
// results to the frame as undo steps.

// The carrier a function gets when a burst or a carrier is typed into a row
// that has none yet: without one, the data would read back as no signal.
inline constexpr char kDefaultCarrier[] = "[38000]";

// The typed text as it is stored: CleanCellText (model/FunctionNames.h).

// The "[carrier]" the data begins with, up to and with the first "]"; empty
// when the data does not begin that way. Short carriers such as "[36k]" count:
// an edit of the burst or the carrier keeps what the other holds.
QString CarrierPrefixOf(const QString &data);

// The data after its carrier prefix; the whole data when it has none.
QString BurstOf(const QString &data);

// Whether a text typed as the carrier can go between "[" and "]": it begins
// with a whole number above 0 and holds no "]", which would end the carrier early.
bool IsCarrierText(const QString &text);

// The burst of a NEC text as the list writes it ("NEC: FB04-F708; FB04-F708, R"):
// each frame built by the NEC generator, frames joined by a 38504 gap, and one
// repeat code when the last frame is followed by ", R". False when no frame
// reached the generator or its last frame did not build.
bool NecTextToBurst(const QString &text, QString &burst);
