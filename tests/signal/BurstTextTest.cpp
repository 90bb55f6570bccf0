/*
 * Checks the burst text helpers through tables: parsing typed HEX or DEC text into decimal pairs,
 * formatting bursts as HEX, a HEX round trip, and function data that carries the carrier in a
 * bracket prefix. It also covers the end gap, pair appending and the single-word converters. Each
 * row holds an input and the exact string expected, so any change to padding, blanks or failure
 * rules shows up here.
 */
#include "signal/BurstText.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

struct ParseCase {
    const char *text;
    const char *notation;
    const char *burst;
    bool ok;
};

// A failing parse still returns the pairs read before the bad word, with the last space set to
// 65535: in the fifth HEX row 2328 is read, 1194 is dropped and 9000-65535 comes back. HEX words
// are four digits unless the value needs more, so 186A0 reads as 100000 while 02328 and 0FFFF
// fail. DEC text is not checked for digits, as the abc-def row shows.
const ParseCase PARSE_CASES[] = {
    {"2328-1194 0230-FFFF", "HEX", "9000-4500 560-65535 ", true},
    {"0000-0230 0230-FFFF ", "HEX", "0-560 560-65535 ", true},
    {"000G-0230 ", "HEX", "", false},
    {"    -0230 ", "HEX", "", false},
    {"2328-1194 0230+FFFF", "HEX", "9000-65535 ", false},
    {"2328-1194 230-FFFF", "HEX", "9000-65535 ", false},
    {"2328-", "HEX", "9000-65535 ", false},
    {"2328-1194", "HEX", "9000-65535 ", true},
    {"2328-1194+0230-FFFF", "HEX", "9000-65535 ", false},
    // Texts ending inside a word must fail, not read past their end.
    {"2328", "HEX", "", false},
    {"2328-1194 02", "HEX", "9000-65535 ", false},
    {"2328-1194 0230", "HEX", "9000-65535 ", false},
    {"2328-1194 ", "hex", "2328-65535 ", true}, // notation is case-sensitive: decimal check
    // A number above FFFF is one word of the digits it needs.
    {"2328-186A0 0230-FFFF ", "HEX", "9000-100000 560-65535 ", true},
    {"186a0-0230 0230-FFFF", "HEX", "100000-560 560-65535 ", true},
    {"2328-186A0", "HEX", "9000-65535 ", true},
    {"FFFFFFFF-0001", "HEX", "4294967295-65535 ", true},
    {"2328-00186A0 0230-FFFF", "HEX", "9000-100000 560-65535 ", true},
    // Longer words that are no such number still fail as words that run on.
    {"02328-1194 0230-FFFF", "HEX", "", false},
    {"2328-0FFFF 0230-FFFF", "HEX", "9000-65535 ", false},
    {"100000000-0001", "HEX", "", false},
    {"2328-186G0 0230-FFFF", "HEX", "9000-65535 ", false},
    {"2328-1194\n0230-FFFF", "HEX", "9000-65535 ", false},
    {"9000-4500 560-2000", "DEC", "9000-4500 560-65535 ", true},
    {"9000-4500 560-20000 ", "DEC", "9000-4500 560-65535 ", true},
    {"9000-4500 560-200000", "DEC", "", true},
    {"9000-4500 560-200000 ", "DEC", "9000-4500 560-65535 ", true},
    {"-100 ", "DEC", "", true},
    {"9000-4500 560", "DEC", "", true},
    {"abc-def ", "DEC", "abc-65535 ", true},
    {"", "DEC", "", true},
    {"", "HEX", "", true},
};

TEST(BurstText, ParseBurstTextTable)
{
    for (const ParseCase &c : PARSE_CASES) {
        // Starts ok at the opposite of the expected flag, so a parser that never sets it fails the
        // check.
        bool ok = !c.ok;
        const QString burst =
            ParseBurstText(QString::fromLatin1(c.text), QString::fromLatin1(c.notation), ok);
        EXPECT_EQ(burst, QString::fromLatin1(c.burst)) << c.text << " / " << c.notation;
        EXPECT_EQ(ok, c.ok) << c.text << " / " << c.notation;
    }
}

// FormatBurstText writes four upper-case hex digits per duration and more only above FFFF, so
// 70000 gives 11170, and it ends with a blank. Text it cannot read as pairs gives an empty string,
// and DEC returns the input untouched.
TEST(BurstText, FormatBurstTextTable)
{
    const struct {
        const char *burst;
        const char *notation;
        const char *shown;
    } cases[] = {
        {"9000-4500 560-65535 ", "HEX", "2328-1194 0230-FFFF "},
        {"9000-4500 560-65535", "HEX", "2328-1194 0230-FFFF "},
        {"70000-100 ", "HEX", "11170-0064 "},
        {"9000-100000 560-65535 ", "HEX", "2328-186A0 0230-FFFF "},
        {"9000-4500 560-200000", "HEX", ""},
        {"9000", "HEX", ""},
        {"-100 ", "HEX", ""},
        {"99999999999-1 ", "HEX", "FFFFFFFF-0001 "}, // saturates instead of overflowing
        {"anything", "DEC", "anything"},
        {"", "HEX", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatBurstText(QString::fromLatin1(c.burst), QString::fromLatin1(c.notation)),
                  QString::fromLatin1(c.shown))
            << c.burst;
}

// What HEX shows reads back as the same burst, whatever its durations.
TEST(BurstText, HexAndDecimalRoundTrip)
{
    // Covers the four-digit limit from both sides (65535 against 65536) and values up to 32 bits,
    // so a width change that loses digits breaks the round trip.
    const char *bursts[] = {
        "9000-4500 560-560 560-1690 0-65535 ",
        "1-1 1-65535 ",
        "65535-65535 65535-65535 ",
        "65536-65536 65536-65535 ",
        "9000-100000 560-65535 ",
        "200000-200000 100000-65536 1-65535 ",
        "4294967295-65535 ",
    };
    for (const char *text : bursts) {
        SCOPED_TRACE(text);
        const QString burst = QString::fromLatin1(text);
        const QString shown = FormatBurstText(burst, QStringLiteral("HEX"));
        bool ok = false;
        EXPECT_EQ(ParseBurstText(shown, QStringLiteral("HEX"), ok), burst) << shown.toStdString();
        EXPECT_TRUE(ok);
    }
}

// Stored data keeps its burst readable whatever the carrier: a carrier of
// fewer than five digits is padded with zeros.
TEST(BurstText, StoredFunctionDataReadsBackWhole)
{
    // Carriers run from 0 to six digits; each must come back from SplitFunctionData together with
    // the unchanged burst.
    const struct {
        int carrier;
        const char *data;
    } cases[] = {
        {0, "[00000]2222-4500 560-65535 "},       {5, "[00005]2222-4500 560-65535 "},
        {9999, "[09999]2222-4500 560-65535 "},    {38000, "[38000]2222-4500 560-65535 "},
        {455000, "[455000]2222-4500 560-65535 "},
    };
    const QString burst = QStringLiteral("2222-4500 560-65535 ");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.carrier);
        const QString data = StoredFunctionData(c.carrier, burst);
        EXPECT_EQ(data, QString::fromLatin1(c.data));
        int carrier = -1;
        EXPECT_EQ(SplitFunctionData(data, carrier), burst);
        EXPECT_EQ(carrier, c.carrier);
    }
}

// A carrier typed as text (the list's frequency cell) is stored so that the
// burst behind it reads back.
TEST(BurstText, ACarrierTextIsStoredWithAtLeastFiveCharacters)
{
    // The typed text is padded at the front to five characters, not converted: 36k becomes 0036k,
    // and reading that prefix back yields 36.
    const struct {
        QString typed;
        QString prefix;
        int carrier; // what the reading takes
    } cases[] = {
        {"5", "[00005]", 5}, {"36k", "[0036k]", 36}, {"38000", "[38000]", 38000}, {"455000", "[455000]", 455000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(StoredCarrierPrefix(c.typed), c.prefix);
        int carrier = 0;
        EXPECT_EQ(SplitFunctionData(StoredCarrierPrefix(c.typed) + "9000-4500 ", carrier), "9000-4500 ");
        EXPECT_EQ(carrier, c.carrier);
    }
}

// An edit writes anew only the part it changed; the other stays as stored.
TEST(BurstText, EditedFunctionDataKeepsWhatWasNotChanged)
{
    // An absent optional means the stored part is kept. A new carrier is written as five-digit
    // decimal, while a kept carrier text is only padded (36k to 0036k). Stored data with no
    // prefix, or empty data, gains one.
    const struct {
        const char *stored;
        std::optional<int> carrier;
        std::optional<QString> burst;
        const char *data;
    } cases[] = {
        {"[36k]1-2 ", std::nullopt, std::nullopt, "[36k]1-2 "},
        {"[36k]1-2 ", 36000, std::nullopt, "[36000]1-2 "},
        {"[36k]1-2 ", std::nullopt, QStringLiteral("7-65535 "), "[0036k]7-65535 "},
        {"[38.5k]1-2 ", std::nullopt, QStringLiteral("7-65535 "), "[38.5k]7-65535 "},
        {"[38000]1-2 ", 9000, QStringLiteral("7-65535 "), "[09000]7-65535 "},
        {"1-2 ", 40000, std::nullopt, "[40000]1-2 "},
        {"", std::nullopt, QStringLiteral("7-65535 "), "[00000]7-65535 "},
        // The carrier ends where the reading ends it.
        {"x38000]1-2 ", std::nullopt, QStringLiteral("7-65535 "), "[38000]7-65535 "},
        {"x38000]1-2 ", 40000, std::nullopt, "[40000]1-2 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(EditedFunctionData(QString::fromLatin1(c.stored), c.carrier, c.burst), c.data);
    }
}

// SetEndGap keeps every pair, sets the last space to 65535 and adds the trailing blank; text
// without both a mark and a space gives an empty string.
TEST(BurstText, SetEndGapTable)
{
    const struct {
        const char *burst;
        const char *result;
    } cases[] = {
        {"9000-4500 ", "9000-65535 "},
        {"1-2", "1-65535 "},
        {"9000-4500 560-560", "9000-4500 560-65535 "},
        {"x-", ""},
        {"12", ""},
        {"-123", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SetEndGap(QString::fromLatin1(c.burst)), QString::fromLatin1(c.result)) << c.burst;
}

// A bracketed carrier needs at least five characters to be read, so [9999] yields neither burst
// nor carrier. A negative or non-numeric carrier reads as 0 but keeps the burst, one too large
// clamps to 2147483647, and data without a prefix gives nothing.
TEST(BurstText, SplitFunctionDataTable)
{
    const struct {
        const char *data;
        const char *burst;
        int carrier;
    } cases[] = {
        {"[38000]9000-4500 560-65535 ", "9000-4500 560-65535 ", 38000},
        {"[9999]9000-65535 ", "", 0},
        {"[-38000]100-65535 ", "100-65535 ", 0},
        {"[38000]", "", 38000},
        {"[abcde]1-65535 ", "1-65535 ", 0},
        {"[99999999999]1-65535 ", "1-65535 ", 2147483647},
        {"9000-4500 ", "", 0},
        {"", "", 0},
    };
    for (const auto &c : cases) {
        int carrier = -1;
        EXPECT_EQ(SplitFunctionData(QString::fromLatin1(c.data), carrier), QString::fromLatin1(c.burst))
            << c.data;
        EXPECT_EQ(carrier, c.carrier) << c.data;
    }
}

// Each pair is written as mark, dash, space and a blank, and a negative mark keeps its minus sign,
// so -1 and 65535 give -1-65535.
TEST(BurstText, AppendPulsePairWritesSignedValues)
{
    QString burst;
    AppendPulsePair(burst, 9000, 4500);
    EXPECT_EQ(burst, QStringLiteral("9000-4500 "));
    AppendPulsePair(burst, -1, 65535);
    EXPECT_EQ(burst, QStringLiteral("9000-4500 -1-65535 "));
}

// HexWordToDecimal skips a leading blank, accepts lower case, clamps at 4294967295 and gives 0 for
// G1. DecimalToHexWord pads to four digits, widens above 65535, stops at a non-digit and turns a
// negative value into 0000.
TEST(BurstText, WordConverters)
{
    EXPECT_EQ(HexWordToDecimal(QStringLiteral("FFFF")), QStringLiteral("65535"));
    EXPECT_EQ(HexWordToDecimal(QStringLiteral(" 1a")), QStringLiteral("26"));
    EXPECT_EQ(HexWordToDecimal(QStringLiteral("FFFFFFFFF")), QStringLiteral("4294967295"));
    EXPECT_EQ(HexWordToDecimal(QStringLiteral("G1")), QStringLiteral("0"));
    EXPECT_EQ(DecimalToHexWord(QStringLiteral("560")), QStringLiteral("0230"));
    EXPECT_EQ(DecimalToHexWord(QStringLiteral("65535")), QStringLiteral("FFFF"));
    EXPECT_EQ(DecimalToHexWord(QStringLiteral("65536")), QStringLiteral("10000"));
    EXPECT_EQ(DecimalToHexWord(QStringLiteral(" 12x")), QStringLiteral("000C"));
    EXPECT_EQ(DecimalToHexWord(QStringLiteral("-5")), QStringLiteral("0000"));
}

} // namespace
