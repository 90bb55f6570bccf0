/*
 * Joins bursts: FindEndGap accepts only an end gap that stands as a whole space field, and
 * JoinBurstAfterDelay puts the delay in its place before the added burst.
 */
#include "signal/BurstJoin.h"

#include "signal/BurstText.h"

qsizetype FindEndGap(const QString &burst)
{
    static const QString endGap = QString::number(BURST_END_GAP);
    for (qsizetype at = burst.indexOf(endGap); at >= 0; at = burst.indexOf(endGap, at + 1)) {
        const qsizetype after = at + endGap.size();
        const bool startsField = at > 0 && burst.at(at - 1) == u'-';
        const bool endsField = after == burst.size() || burst.at(after) == u' ';
        if (startsField && endsField)
            return at;
    }
    return -1;
}

QString JoinBurstAfterDelay(const QString &burst, int delay, const QString &added)
{
    const qsizetype endGap = FindEndGap(burst);
    if (endGap < 0)
        return added;
    // Example: "9000-4500 560-65535 " with delay 40000 gives "9000-4500 560-40000 " followed by
    // the added burst.
    return burst.left(endGap) + QString::asprintf("%d ", delay) + added;
}
