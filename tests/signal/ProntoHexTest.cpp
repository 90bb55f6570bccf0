#include "signal/ProntoHex.h"

#include "signal/BurstText.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

TEST(ProntoHex, ReadsLearnedCodes)
{
    const struct {
        const char *text;
        const char *functionData;
    } cases[] = {
        {"0000 006D 0001 0001 0156 00AB 0015 0040", "[38028]8993-4496 552-65535 "},
        {"0000 006D 0000 0000", "[38028]"},
        // One surplus word is tolerated and takes the end gap.
        {"0000 006D 0001 0000 0156 00AB 0015", "[38028]8993-4496 552-65535 "},
        {"0000 006d 0001 0000 0156 00ab", "[38028]8993-65535 "},
        {"0000,006D,0001,0000,0156,00AB", "[38028]8993-65535 "},
        {"  0000\n006D\r\n0001 0000\t0156 00AB\n", "[38028]8993-65535 "},
        // Fewer durations than declared are accepted.
        {"0000 006D 0002 0002 0156 00AB", "[38028]8993-65535 "},
        {"0000 0067 0000 0000", "[40244]"},
        {"0000 0068 0000 0000", "[39857]"},
        {"0000 006C 0000 0000", "[38380]"},
        {"0000 0073 0000 0000", "[36044]"},
        // A carrier below 10000 Hz gets zeros in front, so that the burst
        // behind it reads back.
        {"0000 019F 0000 0000", "[09988]"},
        {"0000 01A0 0001 0000 0156 00AB", "[09964]34322-65535 "},
        {"0000 FFFF 0000 0000", "[00063]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = false;
        const QString functionData = ParseProntoHex(QString::fromLatin1(c.text), ok);
        EXPECT_EQ(functionData, QString::fromLatin1(c.functionData));
        EXPECT_TRUE(ok);
        // What is stored reads back with the burst behind the carrier.
        int carrier = 0;
        const QString burst = SplitFunctionData(functionData, carrier);
        EXPECT_GT(carrier, 0);
        EXPECT_EQ(QStringLiteral("[%1]").arg(carrier, 5, 10, QLatin1Char('0')) + burst, functionData);
    }
}

TEST(ProntoHex, RefusesWhatIsNotALearnedCode)
{
    const char *const texts[] = {
        "",
        "   ",
        "0000 006D 0001 0000 0156 00AB 0015 0040", // a second surplus word
        "0001 006D 0001 0000 0156 00AB",           // not the learned format
        "0000 0000 0001 0000 0156 00AB",           // no carrier
        "0000 006D 0001",                          // no repeat count
        "0000 006D 0001 0000 0156 000",            // a short last word reads 0
        "0000 006D 0001 0000 0156 00AB 0 15",      // a short word shifts the reading into "0 15"
    };
    for (const char *text : texts) {
        bool ok = true;
        ParseProntoHex(QString::fromLatin1(text), ok);
        EXPECT_FALSE(ok) << text;
    }
}

TEST(ProntoHex, LargeCountsAndDurationsStayInRange)
{
    bool ok = false;
    EXPECT_EQ(ParseProntoHex(QStringLiteral("0000 FFFF FFFF FFFF FFFF FFFF"), ok),
              QStringLiteral("[00063]1036112059-65535 "));
    EXPECT_TRUE(ok);
}

} // namespace
