#pragma once

#include <QString>

#include <optional>

// Function data is "[carrier]" followed by a burst text: mark-space pairs in
// microseconds written "%d-%d ", the last space being the open end gap.

inline constexpr int BURST_END_GAP = 65535;

// Reads a burst typed in the given notation ("HEX" or anything else for
// decimal) back into a burst text that always ends with the end gap. ok turns
// false only for a malformed HEX text; the converted part is returned then.
// HEX words are four characters, or more for a number above FFFF written
// with the digits it needs.
QString ParseBurstText(const QString &text, const QString &notation, bool &ok);

// The burst text as shown in the given notation; "HEX" writes every number
// as four hexadecimal digits, or as many as a number above FFFF needs, so
// that reading the shown text back gives the same durations. Empty for a
// malformed text.
QString FormatBurstText(const QString &burst, const QString &notation);

// The text with its last space replaced by the end gap, or the empty text
// when it holds no pair.
QString SetEndGap(const QString &burst);

// The burst text of function data; carrier receives the hertz (0 when absent
// or negative). Data whose "]" stands before index 6 gives an empty burst.
QString SplitFunctionData(const QString &functionData, int &carrier);

// The "[carrier]" an edit stores: the carrier text with zeros in front up to
// five characters ("0" as "[00000]", "36k" as "[0036k]", the same number
// read), since SplitFunctionData reads no burst behind a shorter one.
QString StoredCarrierPrefix(const QString &carrierText);
// Function data as an edit stores it: that prefix of the carrier, then the
// burst text.
QString StoredFunctionData(int carrier, const QString &burst);

// Function data after an edit that changed its carrier, its burst or both
// (a value given for each that changed): what was not changed stays as
// stored, byte for byte, the carrier's text included ("[36k]", "[38.5k]")
// and a burst behind a carrier that SplitFunctionData does not read. A new
// carrier is written as StoredFunctionData writes it; a new burst keeps the
// stored carrier's text with the zeros in front it needs to be read. The
// carrier's text ends at the first "]"; data without one is all burst.
QString EditedFunctionData(const QString &stored, std::optional<int> carrier,
                           const std::optional<QString> &burst);

void AppendPulsePair(QString &burst, int mark, int space);

QString HexWordToDecimal(const QString &word);
// "%04X": four digits up to FFFF, more for a larger number.
QString DecimalToHexWord(const QString &number);
