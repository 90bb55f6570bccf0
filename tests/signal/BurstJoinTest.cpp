#include "signal/BurstJoin.h"

#include <gtest/gtest.h>

namespace
{

struct JoinCase {
    const char *burst;
    int delay;
    const char *added;
    const char *joined;
};

} // namespace

TEST(BurstJoinTest, CutsAtTheFirstWholeEndGapOnly)
{
    const JoinCase cases[] = {
        {"9000-4500 560-65535 ", 40000, "9000-4500 560-65535 ", "9000-4500 560-40000 9000-4500 560-65535 "},
        // A space of 65535 between two frames is the first end gap: the rest goes.
        {"100-65535 200-300 400-65535 ", 5000, "1-65535 ", "100-5000 1-65535 "},
        // Digits of 65535 inside longer numbers are no end gap.
        {"165535-4500 560-655350 560-65535 ", 40000, "1-65535 ", "165535-4500 560-655350 560-40000 1-65535 "},
        {"65535-100 560-65535 ", 7, "1-65535 ", "65535-100 560-7 1-65535 "},
        {"560-65535", 40000, "1-65535 ", "560-40000 1-65535 "},
        // Nothing to add to: the new burst alone, no bare delay in front.
        {"", 40000, "9000-4500 560-65535 ", "9000-4500 560-65535 "},
        {"560-165535 ", 40000, "1-65535 ", "1-65535 "},
    };
    for (const JoinCase &row : cases) {
        SCOPED_TRACE(row.burst);
        EXPECT_EQ(
            JoinBurstAfterDelay(QString::fromLatin1(row.burst), row.delay, QString::fromLatin1(row.added)),
            QString::fromLatin1(row.joined));
    }
}
