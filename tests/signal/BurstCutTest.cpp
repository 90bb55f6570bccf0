/*
 * Feeds CutBurstPairs a table of bursts and zero-based, inclusive pair ranges. The cut pairs
 * vanish and the remaining last space becomes 65535. A range past the end leaves the burst as it
 * was, and malformed text returns false.
 */
#include "signal/BurstCut.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(BurstCutTest, RemovesTheSelectedPairsAndEndsWithTheEndGap)
{
    struct Row {
        const char *burst;
        int first;
        int last;
        bool ok;
        const char *result;
    };
    const Row rows[] = {
        {"9000-4500 560-560 560-1690 560-65535 ", 1, 2, true, "9000-4500 560-65535 "},
        {"9000-4500 560-560 560-65535 ", 2, 2, true, "9000-4500 560-65535 "},
        {"9000-4500 560-560 560-65535 ", 0, 0, true, "560-560 560-65535 "},
        {"9000-4500 560-560 560-65535 ", 0, 2, true, ""},
        {"9000-4500 560-560 560-65535 ", 5, 9, true, "9000-4500 560-560 560-65535 "},
        {"9000-4500 560-560", 0, 0, true, "560-65535 "},
        {"", 0, 0, true, ""},
        {"9000-4500 -560 ", 0, 0, false, "unchanged"},
        {"9000-4500 560", 1, 1, false, "unchanged"},
        {"9000-4500 560-123456", 0, 0, false, "unchanged"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.burst);
        // Preset so that a false return which never writes the result still matches the expected
        // "unchanged" text.
        QString result = "unchanged";
        EXPECT_EQ(CutBurstPairs(row.burst, row.first, row.last, result), row.ok);
        EXPECT_EQ(result, row.result);
    }
}
