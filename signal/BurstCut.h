#pragma once

#include <QString>

// Removes pairs first to last (counted from 0, inclusive) from a burst text
// and gives the last remaining pair the end gap. False, with result left
// alone, when the text does not hold mark-space pairs; an empty text gives
// the empty text.
bool CutBurstPairs(const QString &burst, int first, int last, QString &result);
