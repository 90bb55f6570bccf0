/*
 * Checks the tables that turn a function id into a display name and a typed name back into a
 * standard number, the free names a library offers for one output, a fresh record's defaults, and
 * the narrowing of wide text to eight-bit bytes. Each test compares results with literal
 * expectations, and the cases carry edge inputs: negative and extreme ids, non-ASCII letters that
 * fold, characters above 255, NULs and reused buffers.
 */
#include "model/FunctionNames.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/JsonFields.h"
#include "model/TextConversion.h"

#include <gtest/gtest.h>
#include <utility>

namespace
{

TEST(FunctionNames, DisplayNameOfEveryKindOfId)
{
    // The expected names read an id as thousands for the output and the rest as the function: 2004
    // is VOLUME + on output 2, and INT_MAX, 2147483647, splits into 2147483 and 647, which reads
    // INPUT 547 as 101 reads INPUT 1.
    const struct {
        int id;
        const char *name;
    } cases[] = {
        {0, "CUSTOM"},
        {3000, "CUSTOM"},
        {1, "POWER ON"},
        {100, "SOURCE"},
        {101, "INPUT 1"},
        {999, "INPUT 899"},
        {1100, "SOURCE <1>"},
        {1101, "INPUT 1 <1>"},
        {2004, "VOLUME + <2>"},
        {1103, "INPUT 3 <1>"},
        {38, "P10"},
        {28, "0"},
        // Ids from a file can be anything; none may read outside the tables.
        {-5, "CUSTOM"},
        {-1005, "CUSTOM"},
        {INT_MIN, "CUSTOM"},
        {INT_MAX, "INPUT 547 <2147483>"},
    };
    // The id is streamed on failure so the failing case is named.
    for (const auto &c : cases)
        EXPECT_EQ(CSLibrary::GetFunctionName(c.id), QString::fromLatin1(c.name)) << c.id;
}

TEST(FunctionNames, StandardNumberOfNameIgnoresCaseAndPrefersLowestNumber)
{
    // A result of 0 means no standard spelling matched; the match is exact apart from case, so a
    // trailing space or a display suffix such as <2> finds nothing.
    const struct {
        const char *name;
        int number;
    } cases[] = {
        {"power", 3},        {"Power", 3},      {"POWER ON", 1},  {"power on", 1}, {"Dash", 38},
        {"+100", 38},        {"+10", 38},       {"Options", 83},  {"Back", 81},    {"BACK", 81},
        {"back", 81},        {"Vol. +", 4},     {"ch -", 10},     {"<<", 15},      {"Display", 21},
        {"source", 100},     {"RESERVE_1", 99}, {"#", 89},        {"CUSTOM", 0},   {"INPUT 1", 0},
        {"VOLUME + <2>", 0}, {"", 0},           {"POWER ON ", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CSLibrary::FindStandardFunction(QString::fromLatin1(c.name)), c.number) << c.name;

    // Beyond ASCII, case folding still decides: the Kelvin sign and the long s
    // fold to 'k' and 's'; a letter with an accent or a no-break space is no spelling.
    const std::pair<QString, int> wide[] = {
        {QStringLiteral("S\u212AIPNEXT"), 17}, {QStringLiteral("\u017Fource"), 100},
        {QStringLiteral("P\u00D6WER"), 0},     {QStringLiteral("POWER\u00A0ON"), 0},
        {QStringLiteral("\u212A"), 0},
    };
    // Names are printed through toStdString, so a failure still shows which wide spelling failed.
    for (const auto &[name, number] : wide)
        EXPECT_EQ(CSLibrary::FindStandardFunction(name), number) << name.toStdString();
}

TEST(FunctionNames, EveryDisplayedNameIsRecognisedAsItsOwnNumber)
{
    // Every standard number must come back from its own display name, except where two rows share
    // a spelling.
    for (int number = 1; number <= kStandardFunctionCount; ++number) {
        // Row 91 "BACK" is also a spelling of 81, which wins.
        const int expected = number == 91 ? 81 : number;
        EXPECT_EQ(CSLibrary::FindStandardFunction(StandardFunctionName(number)), expected) << number;
    }
    // Numbers outside the table give an empty name rather than reading past it.
    EXPECT_TRUE(StandardFunctionName(-1).isEmpty());
    EXPECT_TRUE(StandardFunctionName(kFunctionNameCount).isEmpty());
}

// Only empty records of the asked output are offered: 1005 is defined, 4 is output 0 and 2005
// output 2, which leaves 1004, 1101 and 1999 after CUSTOM.
TEST(FunctionNames, FreeNamesAreCustomThenPlaceholdersOfTheOutput)
{
    CSLibrary library;
    library.AddEmptyKey(1004);
    library.AddEmptyKey(4);
    library.AddEmptyKey(1101);
    library.AddEmptyKey(2005);
    library.AddEmptyKey(1000 + 999);

    CLibraryKeyData defined;
    defined.name = QStringLiteral("Mine");
    defined.id = 1005;
    defined.defined = 1;
    library.AddKey(defined.name, &defined, -1);

    // The list starts non-empty to show that the call appends.
    QStringList names{QStringLiteral("kept")};
    library.GetFreeFunctionNames(names, 1);
    EXPECT_EQ(names, (QStringList{"kept", "CUSTOM", "VOLUME + <1>", "INPUT 1 <1>", "INPUT 899 <1>"}));

    QStringList none;
    // An output with no empty records still offers CUSTOM.
    library.GetFreeFunctionNames(none, 3);
    EXPECT_EQ(none, QStringList{"CUSTOM"});
}

TEST(FunctionRecord, FreshRecordDefaults)
{
    // These defaults are what a record read without those fields is compared against.
    const CLibraryKeyData record;
    EXPECT_TRUE(record.name.isEmpty());
    EXPECT_TRUE(record.data.isEmpty());
    EXPECT_TRUE(record.description.isEmpty());
    EXPECT_EQ(record.checksum, QStringLiteral("0"));
    EXPECT_EQ(record.min, 1);
    EXPECT_EQ(record.show, 1);
    EXPECT_EQ(record.listRow, -1);
    for (int field : {record.id, record.once, record.again, record.param, record.repeat, record.unchanged,
                      record.position, record.defined})
        EXPECT_EQ(field, 0);
    EXPECT_EQ(record.delay, 0.0);
}

TEST(TextConversion, EightBitTextKeepsEveryCharacter)
{
    // Characters up to 255 map to the byte of the same value, so the text comes back unchanged.
    const QString latin1 = QStringLiteral("Caf\u00e9 \u00ff\u0001");
    EXPECT_EQ(WideToStdString(latin1), std::string("Caf\xe9 \xff\x01"));
    EXPECT_EQ(StdStringToWide(WideToStdString(latin1)), latin1);

    // A character above 255 becomes '?' and the rest of the text stays.
    EXPECT_EQ(WideToStdString(QStringLiteral("a\u20acb\u0100c")), "a?b?c");
    // A character outside the 16-bit range is one character and gives one '?', not two.
    EXPECT_EQ(WideToStdString(QStringLiteral("x\U0001F600y")), "x?y");

    // The expected string is built with an explicit length so the leading NUL is compared too.
    const QString withNul = QString(QChar(0)) + QStringLiteral("z");
    EXPECT_EQ(WideToStdString(withNul), std::string("\0z", 2));
}

// Texts are narrowed several characters at a time: a character above 255 at
// any place of a run, or a run cut short, must come out the same.
TEST(TextConversion, EveryPlaceOfAWideCharacterAndEveryLength)
{
    const QString ascii = QStringLiteral("abcdefghijk\u00e9m");
    std::string reused;
    // Every prefix is tried, from empty to the whole text with its é, and the wide character is
    // put at each place before the prefix's end.
    for (qsizetype length = 0; length <= ascii.size(); ++length) {
        const QString plain = ascii.left(length);
        SCOPED_TRACE(plain.toStdString());
        // The same buffer is written for each length, so a longer earlier text must not leave
        // bytes behind.
        WideToStdString(plain, reused);
        EXPECT_EQ(reused, plain.toLatin1().toStdString());
        for (qsizetype at = 0; at < length; ++at) {
            for (const QString &wide : {QStringLiteral("\u0100"), QStringLiteral("\U0001F600")}) {
                const QString text = plain.left(at) + wide + plain.mid(at);
                const std::string expected = (plain.left(at) + "?" + plain.mid(at)).toLatin1().toStdString();
                SCOPED_TRACE(at);
                EXPECT_EQ(WideToStdString(text), expected);
            }
        }
    }
}

// One buffer takes text after text, longer and shorter, and JSON strings made
// the same way keep every byte, a NUL included.
TEST(TextConversion, ReusedBufferAndJsonStringsHoldExactlyEachText)
{
    const struct {
        QString text;
        std::string bytes;
    } cases[] = {
        {QStringLiteral("[38000]9000-4500 560-1690 560-560 560-65535 \u00e9"),
         "[38000]9000-4500 560-1690 560-560 560-65535 \xe9"},
        {QStringLiteral("x\U0001F600y"), "x?y"},
        {QString(), ""},
        {QString(QChar(0)) + QStringLiteral("z\u20ac"), std::string("\0z?", 3)},
        {QStringLiteral("Caf\u00e9 Audio"), "Caf\xe9 Audio"},
    };
    // The buffer starts longer than several cases, so each call must replace its contents rather
    // than append to them.
    std::string buffer = "left over from before";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        WideToStdString(c.text, buffer);
        EXPECT_EQ(buffer, c.bytes);
        const Json::Value value = JsonString(c.text);
        EXPECT_EQ(value.type(), Json::stringValue);
        const char *begin = nullptr;
        const char *end = nullptr;
        // Begin and end pointers are read rather than a C string, so an embedded NUL is not taken
        // as the end.
        EXPECT_TRUE(value.getString(&begin, &end));
        EXPECT_EQ(std::string(begin, end), c.bytes);
    }
}

} // namespace
