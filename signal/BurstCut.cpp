/*
 * Cuts a range of mark-space pairs out of a burst text by splitting pairs off the front of a copy,
 * copying those outside the range, then closing the kept text with SetEndGap.
 */
#include "signal/BurstCut.h"

#include "signal/BurstText.h"

namespace
{

constexpr int MAX_LAST_SPACE_DIGITS = 5; // a final space without a blank

} // namespace

bool CutBurstPairs(const QString &burst, int first, int last, QString &result)
{
    QString rest = burst;
    QString kept;
    for (int i = 0; !rest.isEmpty(); ++i) {
        // The range is inclusive: first 1 and last 2 on a burst of four pairs keeps pairs 0 and 3.
        const bool keep = i < first || i > last;
        const qsizetype dash = rest.indexOf(u'-');
        if (dash <= 0)
            return false;
        if (keep)
            kept += rest.left(dash + 1);
        rest.remove(0, dash + 1);

        const qsizetype blank = rest.indexOf(u' ');
        QString space;
        if (blank >= 1) {
            space = rest.left(blank);
            rest.remove(0, blank + 1);
        } else {
            if (rest.isEmpty() || rest.size() > MAX_LAST_SPACE_DIGITS)
                return false;
            space = rest;
            rest.clear();
        }
        if (keep)
            kept += space + u' ';
    }
    result = SetEndGap(kept);
    return true;
}
