#pragma once

#include <QString>

// Cutting learned IR codes out of the text a controller streams while
// learning. A code is "[" carrier "]" followed by mark-space pairs
// ("9000-4500 ") and ends with the end gap "-65535".
namespace LearnedCode
{

// How far the text waiting in the form may grow before it is trimmed: a
// controller that never stops talking cannot fill the memory.
constexpr int BufferCap = 64 * 1024;
// With "Single Burst" on, a code ends at its first space longer than this
// (microseconds).
constexpr unsigned SingleBurstGap = 18000;

enum class Burst { Whole, Single };

// The first complete code of text into code; returns the index in text just
// after that code's "-65535", or 0 (code empty) when no valid code is found.
// The carrier takes 4 to 7 characters; every mark and space must read as a
// non-zero decimal number (leading digits, saturating).
int ParseLearnedSegment(const QString &text, QString &code, Burst burst);

// Drops what stands before the character preceding the first "[".
void DropBeforeFirstCode(QString &buffer);
// Drops everything up to and including the first "-65535"; false when there
// is none.
bool DropThroughEndGap(QString &buffer);

// Every complete code at the front of buffer taken out, broken ones skipped;
// the last good one is returned (empty when there was none).
QString TakeLastCode(QString &buffer, Burst burst);

// What one batch of learned text gave.
enum class Outcome {
    NoCode,    // nothing complete yet
    WrongData, // text up to an end gap held no valid code and was dropped
    Code,      // code holds the code
};
struct Batch {
    Outcome outcome = Outcome::NoCode;
    QString code;
};
// The cutting of one batch once it has been appended to buffer. While a
// dialog is open every complete code is consumed and the last one returned;
// with none open the first code is returned and stays in buffer, to be found
// again until a dialog takes it.
Batch CutBatch(QString &buffer, Burst burst, bool dialogOpen);

// Keeps buffer within BufferCap: past it, the first complete code (when
// keepFirstCode and there is one) and the newest text stay.
void CapBuffer(QString &buffer, bool keepFirstCode);

} // namespace LearnedCode
