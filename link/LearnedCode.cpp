/*
 * Finds learned codes in the controller text collected so far. A code runs from a '[' through a
 * ']' closing its carrier, then mark-space pairs, to the end gap "-65535". ParseLearnedSegment
 * checks one code and returns the offset just past it. CutBatch, TakeLastCode and the drop helpers
 * remove used text from the front of the buffer, and CapBuffer holds the buffer to BufferCap
 * characters.
 */
#include "link/LearnedCode.h"

#include <limits>

namespace LearnedCode
{

namespace
{

const QString EndGap = QStringLiteral("-65535");

// The leading decimal digits of text; 0 without any, saturating at the
// largest unsigned value.
unsigned LeadingDigits(QStringView text)
{
    constexpr unsigned Max = std::numeric_limits<unsigned>::max();
    unsigned value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        const unsigned digit = c.unicode() - u'0';
        // Saturates before the multiply can wrap: once value exceeds (Max - digit) / 10, the
        // result is Max.
        value = value > (Max - digit) / 10 ? Max : value * 10 + digit;
    }
    return value;
}

// Checks the pairs of seg after its carrier; with a single burst, seg is cut
// at the first long space. False for a pair that does not read.
bool CheckPairs(QString &seg, qsizetype at, Burst burst)
{
    while (at < seg.size()) {
        const qsizetype dash = seg.indexOf(u'-', at);
        // Each mark needs digits before a dash and must not read as 0.
        if (dash <= at || LeadingDigits(QStringView(seg).sliced(at, dash - at)) == 0)
            return false;
        qsizetype blank = seg.indexOf(u' ', dash + 1);
        // With no blank after the dash, or one right after it, everything left is read as the
        // space and must be 1 to 5 characters long.
        if (blank == dash + 1 || blank < 0) {
            const qsizetype rest = seg.size() - dash - 1;
            if (rest < 1 || rest > 5)
                return false;
            blank = seg.size();
        }
        const unsigned space = LeadingDigits(QStringView(seg).sliced(dash + 1, blank - dash - 1));
        if (burst == Burst::Single && space > SingleBurstGap) {
            // The pair's space becomes 65535, and every pair after it is dropped.
            seg = seg.left(dash + 1) + QStringLiteral("65535 ");
            return true;
        }
        if (space == 0)
            return false;
        at = blank + 1;
    }
    return true;
}

} // namespace

int ParseLearnedSegment(const QString &text, QString &code, Burst burst)
{
    code.clear();
    const qsizetype endGap = text.indexOf(EndGap);
    if (endGap < 1)
        return 0;
    qsizetype end = endGap + EndGap.size();

    qsizetype begin = text.indexOf(u'[');
    if (begin < 0)
        return 0;
    if (begin >= end) {
        // The first end gap belongs to a broken code; take the code after it.
        const qsizetype next = text.indexOf(EndGap, begin);
        if (next < 1)
            return 0;
        end = next + EndGap.size();
    }
    // Moves begin on to the last '[' before end, so the start of an unfinished code ahead of it is
    // skipped.
    for (qsizetype next = text.indexOf(u'[', begin + 2); next >= 0 && next < end;
         next = text.indexOf(u'[', begin + 2))
        begin = next;

    QString seg = text.mid(begin, end - begin) + QLatin1Char(' ');
    const qsizetype close = seg.indexOf(u']');
    // seg starts at '[', so the bracketed carrier must hold 4 to 7 characters.
    if (close < 5 || close > 8)
        return 0;
    if (!CheckPairs(seg, close + 1, burst))
        return 0;
    code = seg;
    return static_cast<int>(end);
}

void DropBeforeFirstCode(QString &buffer)
{
    const qsizetype open = buffer.indexOf(u'[');
    // One character before the '[' is kept: "ab[" becomes "b[".
    if (open >= 1)
        buffer.remove(0, open - 1);
}

bool DropThroughEndGap(QString &buffer)
{
    const qsizetype at = buffer.indexOf(EndGap);
    if (at < 0)
        return false;
    buffer.remove(0, at + EndGap.size());
    return true;
}

QString TakeLastCode(QString &buffer, Burst burst)
{
    QString last;
    for (;;) {
        QString code;
        const int end = ParseLearnedSegment(buffer, code, burst);
        // Each good code is remembered and removed, and text with no code is dropped through its
        // end gap. This repeats until neither is left.
        if (end > 0) {
            last = code;
            buffer.remove(0, end);
        } else if (!DropThroughEndGap(buffer)) {
            return last;
        }
    }
}

Batch CutBatch(QString &buffer, Burst burst, bool dialogOpen)
{
    Batch batch;
    DropBeforeFirstCode(buffer);
    const int end = ParseLearnedSegment(buffer, batch.code, burst);
    // With no code but an end gap present, the text up to the gap is discarded as wrong data.
    // Otherwise the text stays until more bytes arrive.
    if (end == 0) {
        if (DropThroughEndGap(buffer))
            batch.outcome = Outcome::WrongData;
        return batch;
    }
    batch.outcome = Outcome::Code;
    // With the dialog open, the latest complete code in the buffer replaces the first.
    if (dialogOpen) {
        buffer.remove(0, end);
        const QString later = TakeLastCode(buffer, burst);
        if (!later.isEmpty())
            batch.code = later;
    }
    return batch;
}

void CapBuffer(QString &buffer, bool keepFirstCode)
{
    if (buffer.size() <= BufferCap)
        return;
    QString kept;
    if (keepFirstCode) {
        QString code;
        const int end = ParseLearnedSegment(buffer, code, Burst::Whole);
        // The first code is kept only when it fits in half the cap. The rest is the newest
        // characters, for BufferCap characters in all.
        if (end > 0 && end <= BufferCap / 2)
            kept = buffer.left(end);
    }
    buffer = kept + buffer.right(BufferCap - kept.size());
}

} // namespace LearnedCode
