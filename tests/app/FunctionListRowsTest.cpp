/*
 * Checks the helpers that turn library records into function-list rows: the text of each cell, NEC
 * recoding of burst data, the order of records on each output page, the header sort images and
 * clicks, and the row colours. Each test builds records with Record, runs one helper per case
 * against a table of expected values, and uses SCOPED_TRACE to name the failing case.
 * FunctionListOrder fills one CSLibrary with named records and placeholders, so every sort mode is
 * compared on the same data with and without standard functions first.
 */
#include "app/FunctionListRows.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "tests/signal/BurstBuilders.h"

#include <gtest/gtest.h>

using BurstBuilders::NecFrames;

namespace
{

// Builds a defined record (defined set to 1); tests that need a placeholder clear defined
// afterwards.
CLibraryKeyData Record(int id, const QString &name, const QString &data = QString())
{
    CLibraryKeyData record;
    record.id = id;
    record.name = name;
    record.data = data;
    record.defined = 1;
    return record;
}

// One row case: expected holds one text per list column, compared for columns 0 to
// kListColumnCount - 1, and protocol asks FormatRowTexts to recode the data as a protocol instead
// of listing the raw pairs.
struct CellCase {
    const char *what;
    CLibraryKeyData record;
    QString notation;
    bool protocol;
    FunctionRowTexts expected;
};

TEST(FunctionListRows, EveryCellOfARow)
{
    // Ids 2000 and 0 both give an empty number cell and the action CUSTOM, while 2004 shows as
    // VOLUME + <2>; the description reaches the last cell unchanged.
    CLibraryKeyData custom = Record(2000, QStringLiteral("My Func"), QStringLiteral("[38000]9000-4500 "));
    custom.description = QStringLiteral("kept as typed");
    // A four-digit carrier such as 3800 empties both the carrier and the data cell; repeat 2 with
    // min 5 and delay 0.25 reads "Rep: 5 / 0.250 s.", so the count shown is min and the delay
    // keeps three decimals.
    CLibraryKeyData volume = Record(2004, QStringLiteral("Vol"), QStringLiteral("[3800]9000-4500 "));
    volume.repeat = 2;
    volume.min = 5;
    volume.delay = 0.25;
    // With notation HEX each duration becomes four zero-padded hex digits: 9000 -> 2328, 4500 ->
    // 1194, 560 -> 0230, 65535 -> FFFF. Repeat -1 reads "No Rep." in the repeat cell.
    CLibraryKeyData noRepeat = Record(1, QStringLiteral("Hex"), QStringLiteral("[38000]9000-4500 560-65535"));
    noRepeat.repeat = -1;
    CLibraryKeyData nec = Record(0, QStringLiteral("Nec"), "[38000]" + NecFrames(0xFB04, 0x08, 1, 2));
    // Eight frames is the most that is recoded, each as " FB04-F708" joined by ";"; nine frames
    // give [Not Recognized].
    CLibraryKeyData nineFrames = Record(0, QStringLiteral("Nine"), "[38000]" + NecFrames(0xFB04, 0x08, 9, 0));
    CLibraryKeyData eightFrames =
        Record(0, QStringLiteral("Eight"), "[38000]" + NecFrames(0xFB04, 0x08, 8, 0));
    // Nine repeats are expected to appear as eight ", R" marks after the one frame.
    CLibraryKeyData nineRepeats =
        Record(0, QStringLiteral("Reps"), "[38000]" + NecFrames(0xFB04, 0x08, 1, 9));
    // With protocol on, a four-digit carrier empties the carrier cell and the data cell reads [Not
    // Recognized].
    CLibraryKeyData shortCarrier = Record(0, QStringLiteral("Short"), "[3800]" + NecFrames(0xFB04, 0x08));
    // A placeholder (defined 0) keeps its number 104 and its action text INPUT 4; with no data,
    // the carrier and data cells stay empty.
    CLibraryKeyData empty = Record(104, QStringLiteral("INPUT 4"));
    empty.defined = 0;

    const QString dec = QStringLiteral("DEC");
    const QString words = QStringLiteral(" FB04-F708");
    const std::vector<CellCase> cases = {
        {"custom id shows no number",
         custom,
         dec,
         false,
         {"", "CUSTOM", "My Func", "38000", "9000-4500 ", "Default / Default", "kept as typed"}},
        {"carrier under five digits",
         volume,
         dec,
         false,
         {"2004", "VOLUME + <2>", "Vol", "", "", "Rep: 5 / 0.250 s.", ""}},
        {"hex notation",
         noRepeat,
         QStringLiteral("HEX"),
         false,
         {"1", "POWER ON", "Hex", "38000", "2328-1194 0230-FFFF ", "No Rep. / Default", ""}},
        {"nec with repeats",
         nec,
         dec,
         true,
         {"", "CUSTOM", "Nec", "38000", "NEC:" + words + ", R, R", "Default / Default", ""}},
        {"nine frames",
         nineFrames,
         dec,
         true,
         {"", "CUSTOM", "Nine", "38000", "[Not Recognized]", "Default / Default", ""}},
        {"eight frames",
         eightFrames,
         dec,
         true,
         {"", "CUSTOM", "Eight", "38000", "NEC:" + (words + ";").repeated(7) + words, "Default / Default",
          ""}},
        {"nine repeats",
         nineRepeats,
         dec,
         true,
         {"", "CUSTOM", "Reps", "38000", "NEC:" + words + QStringLiteral(", R").repeated(8),
          "Default / Default", ""}},
        {"protocol without a burst",
         shortCarrier,
         dec,
         true,
         {"", "CUSTOM", "Short", "", "[Not Recognized]", "Default / Default", ""}},
        {"placeholder", empty, dec, false, {"104", "INPUT 4", "INPUT 4", "", "", "Default / Default", ""}},
    };
    for (const CellCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Checking column by column lets the two SCOPED_TRACE scopes name both the case and the
        // column of a mismatch; std::string gives readable failure output.
        const FunctionRowTexts cells = FormatRowTexts(c.record, c.notation, c.protocol);
        for (int column = 0; column < kListColumnCount; ++column) {
            SCOPED_TRACE(column);
            EXPECT_EQ(cells[column].toStdString(), c.expected[column].toStdString());
        }
    }
}

TEST(FunctionListRows, NecStopAndRepeatLimits)
{
    struct Case {
        const char *what;
        QString burst;
        bool ok;
        QString text;
    };
    const QString one = QStringLiteral("NEC: FB04-F708");
    // The stop space must be at least 2000, so 1999 is rejected and 2000 accepted. Each later
    // frame is appended as "; FB04-F708". A trailing repeat header without its end pair, a
    // trailing 560-560 pair, a bit space of 1200 that is neither 560 nor 1690, non-NEC timings and
    // an empty burst are each rejected.
    const std::vector<Case> cases = {
        {"stop space 1999", NecFrames(0xFB04, 0x08, 1, 0, 0xF7, 1999), false, ""},
        {"stop space 2000", NecFrames(0xFB04, 0x08, 1, 0, 0xF7, 2000), true, one},
        {"two frames", NecFrames(0xFB04, 0x08, 2, 0), true, one + "; FB04-F708"},
        {"repeat without its end pair", NecFrames(0xFB04, 0x08, 1, 0, 0xF7, 40000) + "9000-2250 ", false, ""},
        {"trailing pair that is no header", NecFrames(0xFB04, 0x08, 1, 0, 0xF7, 40000) + "560-560 ", false,
         ""},
        {"a bit that is neither",
         NecFrames(0xFB04, 0x08).replace(QStringLiteral("560-1690"), QStringLiteral("560-1200")), false, ""},
        {"not nec", QStringLiteral("2400-600 1200-600 "), false, ""},
        {"empty", QString(), false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // RecodeNec writes text only when it returns true, so for every rejected burst the text
        // must still read "untouched".
        QString text = QStringLiteral("untouched");
        EXPECT_EQ(RecodeNec(c.burst, text), c.ok);
        EXPECT_EQ(text.toStdString(), (c.ok ? c.text : QStringLiteral("untouched")).toStdString());
    }
}

// A library of one output and its placeholders (swout 1, no inputs).
class FunctionListOrder : public ::testing::Test
{
protected:
    // swout 1 puts 1001, 1003 and 1357 on output 1 and leaves 2003 beyond every page. Placeholders
    // come from AddEmptyKey, and 1 and 3 take the names POWER ON and POWER TOGGLE, as the Show
    // Standard test expects.
    void SetUp() override
    {
        library.swout = 1;
        library.swin = 0;
        Add(Record(0, QStringLiteral("b")));
        Add(Record(0, QStringLiteral("A")));
        Add(Record(0, QStringLiteral("a")));
        Add(Record(357, QStringLiteral("Far")));
        Add(Record(1357, QStringLiteral("Far1")));
        Add(Record(5, QStringLiteral("Five")));
        Add(Record(2, QStringLiteral("Two")));
        Add(Record(1003, QStringLiteral("Out1")));
        Add(Record(2003, QStringLiteral("Beyond")));
        // Placeholders, as a library of one output has them for its numbers.
        for (int id : {1, 3, 100, 1001, 358})
            ASSERT_TRUE(library.AddEmptyKey(id));
    }
    // ASSERT_TRUE inside a helper only returns from the helper, but gtest still records the
    // failure.
    void Add(const CLibraryKeyData &record) { ASSERT_TRUE(library.AddKey(record.name, &record, -1)); }

    // Returns the names of the first count rows of one output page; rows.at throws if output is
    // past the pages OrderOutputRows made, so rows[output] below is in range.
    std::vector<QString> Names(int output, int mode, bool showStandard, size_t count = 100)
    {
        const auto rows = OrderOutputRows(library, library.swout, mode, showStandard);
        std::vector<QString> names;
        for (size_t i = 0; i < rows.at(output).size() && i < count; ++i)
            names.push_back(rows[output][i]->name);
        return names;
    }

    CSLibrary library;
};

// Without standard functions first, placeholders are left out, and only the records with ids 2 and
// 5 swap between the number modes; the id-0 records and Far (357) follow them in both. Name order
// puts A before a and reverses exactly when descending.
TEST_F(FunctionListOrder, SortModesWithoutStandard)
{
    struct Case {
        int mode;
        std::vector<QString> expected;
    };
    const std::vector<Case> cases = {
        {kSortNameAscending, {"A", "a", "b", "Far", "Five", "Two"}},
        {kSortNameDescending, {"Two", "Five", "Far", "b", "a", "A"}},
        {kSortNumberAscending, {"Two", "Five", "A", "a", "b", "Far"}},
        {kSortNumberDescending, {"Five", "Two", "A", "a", "b", "Far"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Names(0, c.mode, false), c.expected);
    }
    // Output 1 holds 1003 and 1357, but not 2003, which lies past swout 1, nor placeholder 1001.
    EXPECT_EQ(Names(1, kSortNameAscending, false), (std::vector<QString>{"Far1", "Out1"}));
}

TEST_F(FunctionListOrder, ShowStandardPutsNumbersAndPlaceholdersFirst)
{
    // The library names placeholder 100 itself, so its name is looked up here.
    const QString hundred = library.FindKeyById(100)->name;
    // With Show Standard, ids 1, 2, 3, 5 and 100 come first in ascending id order, placeholders
    // included, in every mode but number descending, which reverses only this part; the rest keep
    // name order.
    const std::vector<QString> numbers = {"POWER ON", "Two", "POWER TOGGLE", "Five", hundred};
    // Takes a by value, so each case gets its own joined copy.
    const auto join = [](std::vector<QString> a, const std::vector<QString> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        int mode;
        std::vector<QString> expected;
    };
    const std::vector<Case> cases = {
        {kSortNameAscending, join(numbers, {"A", "a", "b", "Far"})},
        {kSortNameDescending, join(numbers, {"Far", "b", "a", "A"})},
        {kSortNumberAscending, join(numbers, {"A", "a", "b", "Far"})},
        {kSortNumberDescending,
         join({hundred, "Five", "POWER TOGGLE", "Two", "POWER ON"}, {"A", "a", "b", "Far"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Names(0, c.mode, true), c.expected);
    }
    // On output 1, placeholder 1001 shows as POWER ON <1> ahead of Out1 and Far1, which follow in
    // name-descending order.
    EXPECT_EQ(Names(1, kSortNameDescending, true), (std::vector<QString>{"POWER ON <1>", "Out1", "Far1"}));
    // Placeholder 358 (held, not defined) shows in no mode: checked by the
    // lists above, which end with the defined records.
    EXPECT_EQ(library.FindKeyById(358)->defined, 0);
}

TEST_F(FunctionListOrder, OutputsAreClampedToTheListPages)
{
    library.swout = 300;
    // 300 outputs give 257 pages, Common/All plus outputs 1 to 256; a negative count still yields
    // the Common/All page.
    EXPECT_EQ(OrderOutputRows(library, library.swout, kSortNameAscending, false).size(), 257u);
    EXPECT_EQ(OrderOutputRows(library, -3, kSortNameAscending, false).size(), 1u);
    // LastShownOutput clamps to 0..256: 300 -> 256, -1 -> 0, and 2 stays 2.
    EXPECT_EQ(LastShownOutput(300), 256);
    EXPECT_EQ(LastShownOutput(-1), 0);
    EXPECT_EQ(LastShownOutput(2), 2);
}

TEST(FunctionListRows, HeaderImagesAndClicks)
{
    struct Case {
        int mode;
        SortHeaderImages plain;
        SortHeaderImages standard;
    };
    // Each pair holds the two header images for a mode; with Show Standard on, name-ascending and
    // number-ascending share {6, 8}.
    const std::vector<Case> cases = {
        {kSortNameAscending, {3, 10}, {6, 8}},
        {kSortNameDescending, {3, 11}, {6, 9}},
        {kSortNumberAscending, {4, 8}, {6, 8}},
        {kSortNumberDescending, {5, 8}, {7, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(HeaderImagesFor(c.mode, false), c.plain);
        EXPECT_EQ(HeaderImagesFor(c.mode, true), c.standard);
    }
    // Name clicks without "Show Standard": 1 -> 2 -> 1; from a number mode to 1.
    EXPECT_EQ(SortModeAfterHeaderClick(1, kColumnName, false), 2);
    EXPECT_EQ(SortModeAfterHeaderClick(2, kColumnName, false), 1);
    EXPECT_EQ(SortModeAfterHeaderClick(3, kColumnName, false), 1);
    EXPECT_EQ(SortModeAfterHeaderClick(1, kColumnName, true), 2);
    EXPECT_EQ(SortModeAfterHeaderClick(2, kColumnName, true), 1);
    EXPECT_EQ(SortModeAfterHeaderClick(4, kColumnName, true), 2);
    // Action clicks toggle 3 and 4; from name mode 1 they go to 3 without Show Standard but to 4
    // with it. Name clicks from a number mode go to 1 without Show Standard (3 -> 1) and to 2 in
    // the one case with it (4 -> 2). A Description click keeps the mode.
    EXPECT_EQ(SortModeAfterHeaderClick(3, kColumnAction, false), 4);
    EXPECT_EQ(SortModeAfterHeaderClick(1, kColumnAction, false), 3);
    EXPECT_EQ(SortModeAfterHeaderClick(4, kColumnAction, true), 3);
    EXPECT_EQ(SortModeAfterHeaderClick(1, kColumnAction, true), 4);
    EXPECT_EQ(SortModeAfterHeaderClick(2, kColumnDescription, true), 2);
}

TEST(FunctionListRows, RowColours)
{
    struct Case {
        const char *what;
        QString data;
        int defined;
        int show;
        int unchanged;
        QString selected;
        RowColors expected;
    };
    // The second colour is white in every case except the selected one. A record counts as
    // selected when its name equals selected, which overrides every flag; the placeholder with "G"
    // keeps its own green. Hidden rows (show 0) take lighter shades of their shown colour, and
    // empty data, edited (unchanged 0) and as-read (unchanged 1) each have their own colour.
    const QColor white(255, 255, 255);
    const std::vector<Case> cases = {
        {"selected", "[38000]1-2 ", 1, 1, 1, "F", {white, QColor(51, 153, 255)}},
        {"placeholder", "", 0, 1, 0, "G", {QColor(0, 148, 0), white}},
        {"empty shown", "", 1, 1, 0, "", {QColor(158, 0, 64), white}},
        {"empty hidden", "", 1, 0, 0, "", {QColor(188, 60, 124), white}},
        {"edited shown", "x", 1, 1, 0, "", {QColor(0, 0, 158), white}},
        {"edited hidden", "x", 1, 0, 0, "", {QColor(80, 80, 238), white}},
        {"as read shown", "x", 1, 1, 1, "", {QColor(0, 0, 0), white}},
        {"as read hidden", "x", 1, 0, 1, "", {QColor(100, 100, 100), white}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CLibraryKeyData record = Record(1, QStringLiteral("F"), c.data);
        record.defined = c.defined;
        record.show = c.show;
        record.unchanged = c.unchanged;
        EXPECT_EQ(RowColorsFor(record, c.selected), c.expected);
    }
}

} // namespace
