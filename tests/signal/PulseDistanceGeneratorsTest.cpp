/*
 * Tests the pulse-distance burst generators and the HexDigits helpers. Generator gives each
 * builder the shape (address, code, repeats, ok); BuildNecBurst takes ok before its repeat count,
 * so it is wrapped in lambdas where a Generator is needed. The tests compare whole burst strings
 * for single frames, check that n repeats add n frames joined by each protocol's separator, check
 * NEC's byte order and complements, and check that badly sized text returns an empty string with
 * ok false.
 */
#include "signal/PulseDistanceGenerators.h"
#include "signal/HexDigits.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Generator = std::function<QString(const QString &, const QString &, int, bool &)>;

// IsHexDigit accepts exactly one character from 0-9 or A-F. HexToByte takes the first character as
// the high nibble and the second as the low; any other character, lower case too, or a missing one
// counts as 0, and characters past the second are ignored: "1G" gives 0x10, "F" gives 0xF0, "12FF"
// gives 0x12.
TEST(HexDigits, OnlyUpperCaseDigitsCount)
{
    EXPECT_TRUE(IsHexDigit(QStringLiteral("0")));
    EXPECT_TRUE(IsHexDigit(QStringLiteral("F")));
    EXPECT_FALSE(IsHexDigit(QStringLiteral("f")));
    EXPECT_FALSE(IsHexDigit(QStringLiteral("G")));
    EXPECT_FALSE(IsHexDigit(QString()));
    EXPECT_FALSE(IsHexDigit(QStringLiteral("00")));

    EXPECT_EQ(HexToByte(QStringLiteral("A5")), 0xA5);
    EXPECT_EQ(HexToByte(QStringLiteral("1G")), 0x10);
    EXPECT_EQ(HexToByte(QStringLiteral("G1")), 0x01);
    EXPECT_EQ(HexToByte(QStringLiteral("a5")), 0x05);
    EXPECT_EQ(HexToByte(QStringLiteral("F")), 0xF0);
    EXPECT_EQ(HexToByte(QString()), 0);
    EXPECT_EQ(HexToByte(QStringLiteral("12FF")), 0x12);
}

// Each expected burst is one frame closing with a 65535 space. In JVC, after the 8400-4200 leader,
// each bit is a 526 mark with a 524 space for 0 or 1574 for 1, low bit first, so address 0x12
// reads 0,1,0,0,1,0,0,0. X-Sat uses 474 and 1474 and puts a 526-4000 pair between its eight
// address and eight code bits.
TEST(PulseDistanceGenerators, GiveTheExactFramesOfEachProtocol)
{
    const QString jvc = QStringLiteral(
        "8400-4200 526-524 526-1574 526-524 526-524 526-1574 526-524 526-524 526-524 526-524 526-524 "
        "526-1574 526-524 526-1574 526-1574 526-524 526-524 526-65535 ");
    const QString xsat = QStringLiteral(
        "8000-4000 526-474 526-1474 526-474 526-474 526-1474 526-474 526-474 526-474 526-4000 526-474 "
        "526-474 526-1474 526-474 526-1474 526-1474 526-474 526-474 526-65535 ");
    const QString sharp = QStringLiteral(
        "320-1680 320-680 320-680 320-680 320-680 320-680 320-1680 320-680 320-680 320-680 320-680 320-680 "
        "320-680 320-1680 320-680 320-40000 320-1680 320-680 320-680 320-680 320-680 320-1680 320-680 "
        "320-1680 320-1680 320-1680 320-1680 320-1680 320-1680 320-680 320-1680 320-65535 ");
    const QString rca = QStringLiteral(
        "4000-4000 500-1000 500-2000 500-1000 500-2000 500-2000 500-1000 500-2000 500-1000 500-1000 "
        "500-1000 500-2000 500-2000 500-2000 500-1000 500-2000 500-1000 500-1000 500-2000 500-1000 "
        "500-2000 500-2000 500-2000 500-1000 500-1000 500-65535 ");
    const struct {
        const char *name;
        Generator generate;
        const char *address;
        const char *code;
        QString expected;
    } cases[] = {
        {"JVC", BuildJvcBurst, "12", "34", jvc},
        {"X-Sat", BuildXSatBurst, "12", "34", xsat},
        {"Sharp", BuildSharpBurst, "01", "02", sharp},
        {"RCA", BuildRcaBurst, "5", "A3", rca},
    };
    for (const auto &c : cases) {
        bool ok = false;
        EXPECT_EQ(c.generate(QString::fromLatin1(c.address), QString::fromLatin1(c.code), 0, ok), c.expected)
            << c.name;
        EXPECT_TRUE(ok) << c.name;
    }
}

TEST(PulseDistanceGenerators, RepeatFramesFollowTheProtocolsSeparators)
{
    bool ok = false;
    const QString jvc = BuildJvcBurst(QStringLiteral("12"), QStringLiteral("34"), 0, ok);
    // Leader "8400-4200 " and end pair "526-65535 " are ten characters each; a JVC repeat has no
    // leader and follows a 526-50000 pair.
    const QString jvcBits = jvc.mid(10, jvc.size() - 10 - 10); // without leader and final pair
    EXPECT_EQ(BuildJvcBurst(QStringLiteral("12"), QStringLiteral("34"), 1, ok),
              QStringLiteral("8400-4200 ") + jvcBits + QStringLiteral("526-50000 ") + jvcBits +
                  QStringLiteral("526-65535 "));

    const QString rca = BuildRcaBurst(QStringLiteral("5"), QStringLiteral("A3"), 0, ok);
    // RCA repeats its whole frame, leader included, after 500-10000, and X-Sat and Sharp after
    // 50000 spaces; a count of n gives n + 1 frames.
    const QString rcaFrame = rca.chopped(10);
    EXPECT_EQ(BuildRcaBurst(QStringLiteral("5"), QStringLiteral("A3"), 1, ok),
              rcaFrame + QStringLiteral("500-10000 ") + rcaFrame + QStringLiteral("500-65535 "));

    const QString xsatFrame = BuildXSatBurst(QStringLiteral("12"), QStringLiteral("34"), 0, ok).chopped(10);
    EXPECT_EQ(BuildXSatBurst(QStringLiteral("12"), QStringLiteral("34"), 8, ok),
              xsatFrame + (QStringLiteral("526-50000 ") + xsatFrame).repeated(8) +
                  QStringLiteral("526-65535 "));

    const QString sharpFrame = BuildSharpBurst(QStringLiteral("01"), QStringLiteral("02"), 0, ok).chopped(10);
    EXPECT_EQ(BuildSharpBurst(QStringLiteral("01"), QStringLiteral("02"), 2, ok),
              sharpFrame + (QStringLiteral("320-50000 ") + sharpFrame).repeated(2) +
                  QStringLiteral("320-65535 "));
    EXPECT_TRUE(ok);
}

// Low bit first, each bit a 560 mark with a 560 space for 0 or 1690 for 1.
QString NecBits(unsigned value)
{
    QString bits;
    for (int bit = 0; bit < 8; ++bit)
        bits += (value >> bit) & 1 ? QStringLiteral("560-1690 ") : QStringLiteral("560-560 ");
    return bits;
}

TEST(PulseDistanceGenerators, NecSendsAddressWordAndCodeWithComplement)
{
    // Address "FB04" goes low byte first, 04 then FB, and code 08 is followed by its complement F7
    // = 0x08 ^ 0xFF.
    const QString frame =
        QStringLiteral("9000-4500 ") + NecBits(0x04) + NecBits(0xFB) + NecBits(0x08) + NecBits(0xF7);
    bool ok = false;
    EXPECT_EQ(BuildNecBurst(QStringLiteral("FB04"), QStringLiteral("08"), ok), frame + "560-65535 ");
    EXPECT_TRUE(ok);

    // Blanks before the address and after the code are the function list's.
    ok = false;
    // A code written as F708, its complement in the high byte, gives the same frame as 08.
    EXPECT_EQ(BuildNecBurst(QStringLiteral("  FB04"), QStringLiteral("F708  "), ok), frame + "560-65535 ");
    EXPECT_TRUE(ok);

    // Each repeat adds a 560-50000 end pair and a 9000-2250 repeat leader; a negative count adds
    // none.
    EXPECT_EQ(BuildNecBurst(QStringLiteral("FB04"), QStringLiteral("08"), ok, 2),
              frame + "560-50000 9000-2250 560-50000 9000-2250 560-65535 ");
    EXPECT_EQ(BuildNecBurst(QStringLiteral("FB04"), QStringLiteral("08"), ok, -3), frame + "560-65535 ");
}

TEST(PulseDistanceGenerators, RefuseTextsOfTheWrongLength)
{
    const struct {
        const char *name;
        Generator generate;
        const char *address;
        const char *code;
    } cases[] = {
        {"JVC short address", BuildJvcBurst, "1", "34"},
        {"JVC long code", BuildJvcBurst, "12", "345"},
        {"NEC 3-digit address", [](auto &a, auto &c, int r, bool &ok) { return BuildNecBurst(a, c, ok, r); },
         "FB4", "08"},
        {"NEC 3-digit code", [](auto &a, auto &c, int r, bool &ok) { return BuildNecBurst(a, c, ok, r); },
         "FB04", "008"},
        {"NEC inner blank kept", [](auto &a, auto &c, int r, bool &ok) { return BuildNecBurst(a, c, ok, r); },
         "FB04 ", "08"},
        {"X-Sat", BuildXSatBurst, "123", "34"},
        {"Sharp address above 1F", BuildSharpBurst, "20", "02"},
        {"Sharp short code", BuildSharpBurst, "01", "2"},
        {"RCA two-digit address", BuildRcaBurst, "05", "A3"},
        {"RCA short code", BuildRcaBurst, "5", "A"},
    };
    // ok starts true so each refusal has to clear it. Leading blanks on the NEC address are
    // allowed but a trailing one is not, RCA takes a one-digit address, and Sharp rejects 20.
    for (const auto &c : cases) {
        bool ok = true;
        EXPECT_EQ(c.generate(QString::fromLatin1(c.address), QString::fromLatin1(c.code), 0, ok), QString())
            << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

TEST(PulseDistanceGenerators, SharpTakesTheHighestFiveBitAddress)
{
    bool ok = false;
    // 1F passes while 20 above is refused.
    EXPECT_FALSE(BuildSharpBurst(QStringLiteral("1F"), QStringLiteral("00"), 0, ok).isEmpty());
    EXPECT_TRUE(ok);
}

} // namespace
