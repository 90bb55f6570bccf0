/*
 * Tests the Nokia, RC-5 and RC-6 burst generators, which turn address and code texts into
 * "mark-space " pair text. The last frame ends in a 65535 space, and repeats are joined by 50000.
 * A refused text gives an empty string and sets ok to false. The fixture zeroes the global
 * g_nRc6Toggle before and after each test, because RC-6 generation reads it and, in some modes,
 * flips it.
 */
#include "signal/BiphaseGenerators.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

class BiphaseGenerators : public ::testing::Test
{
protected:
    void SetUp() override { g_nRc6Toggle = 0; }
    void TearDown() override { g_nRc6Toggle = 0; }
};

TEST_F(BiphaseGenerators, NokiaSendsTheStartMessageOnceThenTheDataMessages)
{
    const QString start = QStringLiteral("500-2500 500-1000 1000-500 ") +
                          QStringLiteral("500-500 ").repeated(13) + "500-20000 ";
    const QString data = QStringLiteral("500-2500 500-1000 1000-1000 500-500 500-500 500-500 500-500 500-500 "
                                        "1000-1000 500-500 500-500 500-500 500-500 500-500 500-500 500-");
    bool ok = false;
    // With repeats 0, the start message, which ends in a 20000 gap, is followed by one data
    // message. With repeats 1, a second data message follows after 50000, and the start message is
    // not sent again.
    EXPECT_EQ(BuildNokiaBurst(QStringLiteral("01"), QStringLiteral("02"), 0, ok), start + data + "65535 ");
    EXPECT_TRUE(ok);
    EXPECT_EQ(BuildNokiaBurst(QStringLiteral("01"), QStringLiteral("02"), 1, ok),
              start + data + "50000 " + data + "65535 ");

    // Set to true first, so the check proves that the refusal clears it.
    ok = true;
    // A one-digit address is refused.
    EXPECT_EQ(BuildNokiaBurst(QStringLiteral("1"), QStringLiteral("02"), 0, ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(BiphaseGenerators, Rc5SendsStartToggleAddressAndSixOrSevenCodeBits)
{
    const QString sixBit =
        QStringLiteral("889-889 1778-889 889-889 889-1778 1778-1778 1778-889 889-1778 889-889 1778-889 889-");
    const struct {
        const char *address;
        const char *code;
        int repeats;
        int codeBits;
        QString expected;
    } cases[] = {
        {"5", "12", 0, 6, sixBit + "65535 "},
        {"5", "12", 1, 6, sixBit + "50000 " + sixBit + "65535 "},
        {"5", "76", 0, 7,
         QStringLiteral("889-889 1778-889 889-889 889-1778 1778-1778 889-889 1778-889 889-1778 889-889 "
                        "1778-889 889-65535 ")},
        {"0", "0", 0, 6,
         QStringLiteral("889-889 1778-889 ") + QStringLiteral("889-889 ").repeated(10) + "889-65535 "},
        // Only the low bits are sent: 37 and 76 have the same low 5 and 6 bits as 5 and 12.
        {" 37", "76xyz", 0, 6, sixBit + "65535 "},
        {"+5", "-52", 0, 6, sixBit + "65535 "},
    };
    // The low-bits cases also show that a leading space is skipped, trailing letters are ignored,
    // and signs are taken. For example, "-52" keeps the low six bits 001100, which is 12, the same
    // as "12".
    for (const auto &c : cases) {
        bool ok = false;
        EXPECT_EQ(BuildRc5Burst(QString::fromLatin1(c.address), QString::fromLatin1(c.code), c.repeats,
                                c.codeBits, ok),
                  c.expected)
            << c.address << "/" << c.code;
        EXPECT_TRUE(ok);
    }

    // Empty, sign-only, blank and non-numeric addresses are all refused.
    for (const char *address : {"x", "", "-", " "}) {
        bool ok = true;
        EXPECT_EQ(BuildRc5Burst(QString::fromLatin1(address), QStringLiteral("12"), 0, 6, ok), QString());
        EXPECT_FALSE(ok) << address;
    }
    bool ok = true;
    EXPECT_EQ(BuildRc5Burst(QStringLiteral("5"), QStringLiteral("x"), 0, 6, ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(BiphaseGenerators, Rc6ModeZeroAlternatesTheTrailerAcrossCalls)
{
    const QString trailerZero = QStringLiteral(
        "2666-889 444-888 444-444 444-444 444-889 889-444 444-444 444-444 444-444 444-444 888-888 444-444 "
        "444-444 444-444 444-444 444-444 888-444 444-888 444-444 444-65535 ");
    const QString trailerOne = QStringLiteral(
        "2666-889 444-888 444-444 444-444 1333-1333 444-444 444-444 444-444 444-444 888-888 444-444 444-444 "
        "444-444 444-444 444-444 888-444 444-888 444-444 444-65535 ");
    bool ok = false;
    EXPECT_EQ(BuildRc6Burst(QStringLiteral("04"), QStringLiteral("0C"), 0, RC6_MODE_0, 8, 8, ok),
              trailerZero);
    EXPECT_TRUE(ok);
    // In mode 0 each call flips the toggle, so two calls give the 0 trailer and then the 1
    // trailer.
    EXPECT_EQ(g_nRc6Toggle, 1);
    EXPECT_EQ(BuildRc6Burst(QStringLiteral("04"), QStringLiteral("0C"), 0, RC6_MODE_0, 8, 8, ok), trailerOne);
    EXPECT_EQ(g_nRc6Toggle, 0);

    // Repeat frames of one burst alternate too.
    EXPECT_EQ(BuildRc6Burst(QStringLiteral("04"), QStringLiteral("0C"), 1, RC6_MODE_0, 8, 8, ok),
              trailerZero.chopped(6) + "50000 " + trailerOne);
    // chopped(6) drops the first frame's "65535 " end gap. Two frames flip the toggle twice, back
    // to 0.
    EXPECT_EQ(g_nRc6Toggle, 0);
}

TEST_F(BiphaseGenerators, Rc6ModesSixAAndSixBFixTheTrailer)
{
    const QString sixA = QStringLiteral(
        "2666-889 444-444 444-444 444-888 444-889 889-444 444-444 444-444 444-444 444-444 888-888 444-444 "
        "444-444 444-444 444-444 444-444 888-444 444-888 444-444 444-65535 ");
    // Mode 6A gives the same burst whatever the toggle, and always leaves it at 1.
    for (int toggle : {0, 1}) {
        g_nRc6Toggle = toggle;
        bool ok = false;
        EXPECT_EQ(BuildRc6Burst(QStringLiteral("04"), QStringLiteral("0C"), 0, RC6_MODE_6A, 8, 8, ok), sixA);
        EXPECT_TRUE(ok);
        EXPECT_EQ(g_nRc6Toggle, 1);
    }

    // 6B: start 1, mode 110, then a trailer one whose lit half joins the
    // last mode bit's mark; address 0x1234 and code 0x5678 follow MSB first.
    g_nRc6Toggle = 0;
    bool ok = false;
    const QString sixB =
        BuildRc6Burst(QStringLiteral("1234"), QStringLiteral("5678"), 0, RC6_MODE_6B, 16, 16, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(sixB.startsWith(QStringLiteral("2666-889 444-444 444-444 444-888 1333-1333 ")));
    // Mode 6B leaves the toggle unchanged.
    EXPECT_EQ(g_nRc6Toggle, 0);
    EXPECT_EQ(sixB, QStringLiteral("2666-889 444-444 444-444 444-888 1333-1333 444-444 444-444 888-888 "
                                   "444-444 888-888 444-444 444-444 888-444 444-888 888-888 444-444 444-444 "
                                   "888-888 888-888 888-444 444-888 444-444 888-444 444-444 444-444 444-888 "
                                   "444-444 444-444 444-65535 "));
}

TEST_F(BiphaseGenerators, Rc6CodeOfSixOrSevenBitsCarriesTheTypedValue)
{
    // The dialogs can pass the RC-5 count of 6 or 7 code bits: the frame then
    // carries the low bits of the typed value, 0000101 and 000101.
    bool ok = false;
    // Seven code bits of "05" give 0000101. Six bits of "5" give 000101, and the two bursts differ
    // only by that extra leading 0.
    const QString seven = BuildRc6Burst(QStringLiteral("04"), QStringLiteral("05"), 0, RC6_MODE_6A, 8, 7, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(seven,
              QStringLiteral("2666-889 444-444 444-444 444-888 444-889 889-444 444-444 444-444 444-444 "
                             "444-444 888-888 444-444 444-444 444-444 444-444 444-444 888-888 888-65535 "));
    const QString six = BuildRc6Burst(QStringLiteral("04"), QStringLiteral("5"), 0, RC6_MODE_6A, 8, 6, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(six, QStringLiteral("2666-889 444-444 444-444 444-888 444-889 889-444 444-444 444-444 444-444 "
                                  "444-444 888-888 444-444 444-444 444-444 444-444 888-888 888-65535 "));
}

TEST_F(BiphaseGenerators, Rc6RefusesTextsOfTheWrongLength)
{
    // These cases include a mode-0 address with four digits and 16 bits. It has the right length
    // for its bit count, yet it is still refused.
    const struct {
        const char *address;
        const char *code;
        int mode;
        int addressBits;
        int codeBits;
    } cases[] = {
        {"4", "0C", RC6_MODE_0, 8, 8},       {"04", "C", RC6_MODE_0, 8, 8},
        {"0004", "0C", RC6_MODE_0, 16, 8},   {"04", "0C", RC6_MODE_6A, 16, 8},
        {"1234", "56", RC6_MODE_6B, 16, 16},
    };
    for (const auto &c : cases) {
        // Set to 1 so a refusal can be seen to leave the toggle alone.
        g_nRc6Toggle = 1;
        bool ok = true;
        EXPECT_EQ(BuildRc6Burst(QString::fromLatin1(c.address), QString::fromLatin1(c.code), 0, c.mode,
                                c.addressBits, c.codeBits, ok),
                  QString())
            << c.address << "/" << c.code;
        EXPECT_FALSE(ok);
        EXPECT_EQ(g_nRc6Toggle, 1) << "a refused call leaves the toggle";
    }
}

} // namespace
