/*
 * Tests the form's "Clone Output 1" button on a library read back from JSON, so it holds the
 * placeholders that reading makes. Each CloneCase writes its records into a fresh library, reads
 * that into the fixture's library, clicks an output tab, fixes what the Shift reader returns,
 * clicks the button and then checks records by id, checks that no name appears twice, counts one
 * undo step and passes the snapshot taken before the click to ExpectUndoRedo. A second
 * parameterised test clicks twice more and expects the JSON and the ordered list of real functions
 * to stay as the first run left them. The last tests place the user's own functions under copy
 * names in output 1 and check which of them the clone keeps.
 */
#include "FormFunctionsFixture.h"
#include "tests/support/QtPrinters.h"

#include <cmath>
#include <vector>

namespace
{

// Three distinct bursts, so a record's data shows which source it was copied from.
const char *const A = "[38000]9000-4500 560-65535 ";
const char *const B = "[36000]889-889 889-65535 ";
const char *const C = "[40000]500-65535 ";

// One record the case expects after the click, looked up by id.
struct Expected {
    int id;
    // With a null name the loop in the test expects FindKeyById to return null and checks nothing
    // else.
    const char *name; // null: no record of this id
    // Null data means the record must exist with defined == 0; non-null data means defined == 1
    // and the data must match.
    const char *data; // null: a placeholder
};

// One scenario: the library's output count, the tab that gets clicked, the Shift state, the
// records to write and the records to expect.
struct CloneCase {
    const char *name;
    int outputs;
    int tab;
    bool shift;
    std::vector<CLibraryKeyData> records;
    std::vector<Expected> expected;
    // When true, the library's JSON after the click must equal the JSON from before it, byte for
    // byte.
    bool libraryUnchanged = false;
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const CloneCase &c, std::ostream *out)
{
    *out << c.name;
}

// "Clone Output 1" on a library read as from a file, so it holds the
// placeholders reading makes; the output is chosen by a click on its tab.
class FormCloneOutputTest : public FormFunctionsTest, public ::testing::WithParamInterface<CloneCase>
{
protected:
    // Builds the library through a JSON round trip rather than adding records directly, so the
    // clone sees the same library a file would give.
    void Read(const CloneCase &c)
    {
        CSLibrary written;
        written.swout = c.outputs;
        // Two inputs are written for every case; only the output count varies.
        written.swin = 2;
        // AddKey with -1, as the fixture header also uses it, for each record. A record that
        // cannot be added fails the assertion, which names it.
        for (const CLibraryKeyData &record : c.records)
            ASSERT_TRUE(written.AddKey(record.name, &record, -1)) << record.name.toStdString();
        Json::Value object;
        // The written library is serialised, then read into the fixture's library. Show then
        // displays that library.
        written.ToJson(object, -1);
        ASSERT_TRUE(library.FromJson(object, false, false));
        Show();
    }
};

TEST_P(FormCloneOutputTest, CopiesAsTheOutputAndShiftSayAsOneStep)
{
    const CloneCase &c = GetParam();
    Read(c);
    ClickTab(c.tab);
    // The tab click must really have selected the tab, or the clone would act on another output.
    ASSERT_EQ(list->CurrentTab(), c.tab);
    // Replaces the real keyboard query, so the Shift state comes from the case and not from
    // whatever keys are down on the test machine.
    Form()->m_shiftKeyReader = [shift = c.shift] { return shift; };
    // Snapshot taken before the click. The libraryUnchanged check and ExpectUndoRedo both use it.
    const std::string before = LibraryJson();
    ClickForm(IDC_CLONE_OUTPUT1);

    // The clone records one undo step even in cases like "without a record of the number", where
    // the library stays the same.
    EXPECT_EQ(UndoSteps(), 1u) << "a step also when nothing was copied";
    for (const Expected &e : c.expected) {
        SCOPED_TRACE(e.id);
        const CLibraryKeyData *record = library.FindKeyById(e.id);
        if (!e.name) {
            EXPECT_EQ(record, nullptr);
            continue;
        }
        // A missing record is reported and skipped rather than dereferenced, so the remaining
        // expectations are still checked.
        if (!record) {
            ADD_FAILURE() << "no record with id " << e.id;
            continue;
        }
        EXPECT_EQ(record->name, e.name);
        // Guards against a copy left as a placeholder, and against a placeholder that the clone
        // wrongly filled.
        EXPECT_EQ(record->defined, e.data ? 1 : 0);
        if (e.data) {
            EXPECT_EQ(record->data, e.data);
        }
    }
    QStringList names = library.FunctionNames();
    // Converting the names to a set drops repeats. If any name is repeated, the set is smaller
    // than the list.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << "no name twice";
    if (c.libraryUnchanged) {
        EXPECT_EQ(LibraryJson(), before);
    }
    ExpectUndoRedo(before);
}

// Ids in these cases are the output number times 1000 plus the function number, with the output in
// the "<n>" suffix. For example, 1001 "POWER ON <1>" cloned onto output 3 becomes 3001 "POWER ON
// <3>". Common/All id 102 "INPUT 2" becomes 1102 "INPUT 2 <1>" on output 1. Custom functions use
// function number 0, so "Macro" gives 1000. When the target name is already taken, "_copy01" is
// appended. The name generator uses "Case" plus the index because the descriptive names contain
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormCloneOutputTest,
    ::testing::Values(CloneCase{"output 3 takes output 1's function on its number",
                                3,
                                3,
                                false,
                                {Record(1001, "POWER ON <1>", A)},
                                {{3001, "POWER ON <3>", A}, {1001, "POWER ON <1>", A}}},
                      CloneCase{"a two-digit output suffix goes before the new one",
                                3,
                                3,
                                false,
                                {Record(1004, "VOL <12>", A)},
                                {{3004, "VOL <3>", A}}},
                      CloneCase{"without a record of the number nothing is written",
                                3,
                                3,
                                false,
                                {Record(1009, "CHANNEL + <1>", A)},
                                {{3009, nullptr, nullptr}},
                                true},
                      CloneCase{
                          "output 1 takes the 25 standard numbers and the inputs of Common/All",
                          1,
                          1,
                          false,
                          {Record(1, "POWER ON", A), Record(102, "INPUT 2", B), Record(9, "CHANNEL +", C)},
                          {{1001, "POWER ON <1>", A}, {1102, "INPUT 2 <1>", B}, {1009, nullptr, nullptr}}},
                      CloneCase{"Shift on output 2 copies nothing",
                                2,
                                2,
                                true,
                                {Record(1001, "POWER ON <1>", A)},
                                {{2001, "POWER ON <2>", nullptr}},
                                true},
                      CloneCase{"Shift on output 1 copies all of Common/All, its custom functions to the end",
                                1,
                                1,
                                true,
                                {Record(9, "CHANNEL +", C), Record(0, "Macro", B)},
                                {{1009, nullptr, nullptr}, {1000, "Macro <1>", B}}},
                      CloneCase{"Shift on output 3 copies output 2",
                                3,
                                3,
                                true,
                                {Record(2001, "POWER ON <2>", A), Record(1002, "POWER OFF <1>", B)},
                                {{3001, "POWER ON <3>", A}, {3002, "POWER OFF <3>", nullptr}}},
                      CloneCase{"a placeholder of Common/All never replaces a real function",
                                1,
                                1,
                                false,
                                {Record(1101, "INPUT 1 <1>", B)},
                                {{101, "INPUT 1", nullptr}, {1101, "INPUT 1 <1>", B}},
                                true},
                      CloneCase{"a real function of the target number gives way",
                                3,
                                3,
                                false,
                                {Record(1001, "POWER ON <1>", A), Record(3001, "Old power", B)},
                                {{3001, "POWER ON <3>", A}}},
                      CloneCase{"a name another function bears becomes a copy name",
                                3,
                                3,
                                false,
                                {Record(1001, "POWER ON <1>", A), Record(3001, "Old power", B),
                                 Record(3000, "POWER ON <3>", C)},
                                {{3001, "POWER ON <3>_copy01", A}, {3000, "POWER ON <3>", C}}},
                      CloneCase{"the custom function replaces its earlier copy",
                                2,
                                2,
                                false,
                                {Record(1000, "Macro <1>", A), Record(2000, "Macro <2>", B)},
                                {{2000, "Macro <2>", A}}},
                      CloneCase{"a source named as its copy keeps its place and its name",
                                2,
                                2,
                                false,
                                {Record(1000, "user 1 <2>", A)},
                                {{1000, "user 1 <2>", A}, {2000, "user 1 <2>_copy01", A}}},
                      CloneCase{"Shift: a function of Common/All named as its copy keeps its place",
                                1,
                                1,
                                true,
                                {Record(0, "Lamp <1>", A)},
                                {{0, "Lamp <1>", A}, {1000, "Lamp <1>_copy01", A}}},
                      CloneCase{"a function of the copy's name outside the output keeps its place",
                                2,
                                2,
                                false,
                                {Record(1000, "Macro <1>", A), Record(0, "Macro <2>", B)},
                                {{0, "Macro <2>", B}, {2000, "Macro <2>_copy01", A}}},
                      CloneCase{"a copy this clone made keeps its place beside a later one of its name",
                                2,
                                2,
                                false,
                                {Record(1005, "Macro", A), Record(1000, "Macro <4>", B)},
                                {{2005, "Macro <2>", A}, {2000, "Macro <2>_copy01", B}}},
                      CloneCase{"two custom functions of one copy name both get a copy",
                                3,
                                3,
                                false,
                                {Record(1000, "Z", A), Record(1000, "Z <3>", B)},
                                {{1000, "Z", A}, {3000, "Z <3>_copy01", A}}}),
    [](const ::testing::TestParamInfo<CloneCase> &info) { return "Case" + std::to_string(info.index); });

// Every real function of the library in its order: id, name, data.
QStringList Functions(const CSLibrary &library)
{
    // Only defined records are listed, in library order, so placeholders are left out and a
    // reordering of the real functions still shows as a difference.
    QStringList functions;
    for (const auto &record : library.Functions()) {
        if (record->defined)
            functions << QStringLiteral("%1 %2 %3").arg(record->id).arg(record->name, record->data);
    }
    return functions;
}

// Run again, the clone replaces the copies it made before in the output,
// under whatever name they took: the library stays as the first run left it.
TEST_P(FormCloneOutputTest, RunAgainReplacesTheCopiesItMadeBefore)
{
    // The first click sets the state that later runs must reproduce exactly.
    const CloneCase &c = GetParam();
    Read(c);
    ClickTab(c.tab);
    Form()->m_shiftKeyReader = [shift = c.shift] { return shift; };
    ClickForm(IDC_CLONE_OUTPUT1);
    const std::string once = LibraryJson();
    const QStringList functions = Functions(library);
    // Runs 2 and 3 must each reproduce both the JSON and the function order. This catches a clone
    // that stacks "_copy02" names or moves its earlier copies.
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ClickForm(IDC_CLONE_OUTPUT1);
        EXPECT_EQ(LibraryJson(), once);
        EXPECT_EQ(Functions(library), functions);
    }
}

// The user's own functions in the output a clone copies into: a function
// doubled or pasted there, or made under a copy name of a clone's copy.
class FormCloneOverUserFunctionsTest : public FormFunctionsTest
{
protected:
    // Output 1 with Shift always on, so every Clone() copies all of Common/All into output 1.
    void SetUp() override
    {
        FormFunctionsTest::SetUp();
        library.swout = 1;
        Form()->m_shiftKeyReader = [] { return true; };
    }
    void Clone()
    {
        // Tab 1 is output 1. The assertion stops the helper if the tab did not become current.
        ClickTab(1);
        ASSERT_EQ(list->CurrentTab(), 1);
        ClickForm(IDC_CLONE_OUTPUT1);
    }
    // Id and data of the function of that name, or "none".
    QString Function(const QString &name) const
    {
        // A placeholder counts as "none", just like a missing record.
        const CLibraryKeyData *record = library.FindKeyByName(name);
        if (!record || !record->defined)
            return QStringLiteral("none");
        // Gives "id data description". With an empty description the string ends in a space, which
        // is why the expected strings below end with one.
        return QStringLiteral("%1 %2 %3").arg(record->id).arg(record->data, record->description);
    }
};

// The first run of the clone meets functions of copy names it never made:
// they stay as the user left them, and the copies take the names they would
// have had.
TEST_F(FormCloneOverUserFunctionsTest, KeepsFunctionsOfCopyNamesItDidNotMake)
{
    // Two Common/All functions whose copies in output 1 would be named "Fan <1>" and "Dup <1>".
    Add(Record(0, "Fan", A));
    Add(Record(0, "Dup", B));
    // A user function already under the name a second copy of "Dup" would take, holding different
    // data (C).
    Add(Record(1000, "Dup <1>_copy01", C));
    // Holds the same data as the copy of "Fan" but has its own description, so it is not alike.
    CLibraryKeyData doubled = Record(1000, "Fan <1>_copy01", A);
    doubled.description = QStringLiteral("mine");
    Add(doubled);
    Show();
    const std::string before = LibraryJson();

    Clone();
    // Both user functions survive unchanged, and the copies take the plain names "Fan <1>" and
    // "Dup <1>" instead of copy names.
    EXPECT_EQ(Function("Dup <1>_copy01"), QStringLiteral("1000 %1 ").arg(C));
    EXPECT_EQ(Function("Fan <1>_copy01"), QStringLiteral("1000 %1 mine").arg(A));
    EXPECT_EQ(Function("Fan <1>"), QStringLiteral("1000 %1 ").arg(A));
    EXPECT_EQ(Function("Dup <1>"), QStringLiteral("1000 %1 ").arg(B));
    ExpectUndoRedo(before);

    // Run again, it leaves what the first run left.
    const std::string once = LibraryJson();
    Clone();
    EXPECT_EQ(LibraryJson(), once);
}

// A copy that holds what the clone's copy holds gives way to it, so that
// no run piles up copies alike; the clone's exact name is its own.
TEST_F(FormCloneOverUserFunctionsTest, ACopyAlikeGivesWay)
{
    // "Fan <1>" holds B, so the clone replaces it with A. "Fan <1>_copy03" already holds A with
    // nothing else different.
    Add(Record(0, "Fan", A));
    Add(Record(1000, "Fan <1>", B));
    Add(Record(1000, "Fan <1>_copy03", A));
    Show();

    Clone();
    EXPECT_EQ(Function("Fan <1>"), QStringLiteral("1000 %1 ").arg(A));
    EXPECT_EQ(Function("Fan <1>_copy03"), "none");
    // filter matches every name containing "Fan <1>", copy names included, so a count of 1 shows
    // no copy was left beside the clone's own.
    EXPECT_EQ(library.FunctionNames().filter(QStringLiteral("Fan <1>")).size(), 1);
}

// A function under a copy name that holds what the copy holds but for a
// delay of -0.0, which the file writes as such, is the user's: the clone
// leaves it, and the library as saved, read again, holds it with that delay.
TEST_F(FormCloneOverUserFunctionsTest, KeepsACopyThatDiffersOnlyInTheSignOfAZero)
{
    Add(Record(0, "Fan", A));
    CLibraryKeyData mine = Record(1000, "Fan <1>_copy01", A);
    // -0.0 compares equal to 0.0, so only its sign makes this function differ from the copy the
    // clone would make.
    mine.delay = -0.0;
    Add(mine);
    Show();
    const std::string before = LibraryJson();

    Clone();
    EXPECT_EQ(Function("Fan <1>"), QStringLiteral("1000 %1 ").arg(A));
    EXPECT_EQ(Function("Fan <1>_copy01"), QStringLiteral("1000 %1 ").arg(A));
    ExpectUndoRedo(before);

    const std::string saved = LibraryJson();
    Json::Value object;
    // Parses the saved text back into JSON and reads it into a new library, checking that the sign
    // survives both writing and reading.
    ASSERT_TRUE(ParseJsonDocument(saved.data(), saved.data() + saved.size(), object));
    CSLibrary read;
    ASSERT_TRUE(read.FromJson(object, false, false));
    const CLibraryKeyData *kept = read.FindKeyByName(QStringLiteral("Fan <1>_copy01"));
    ASSERT_NE(kept, nullptr);
    // This holds for -0.0 as well, so the signbit check on the next line is what proves the sign
    // was kept.
    EXPECT_EQ(kept->delay, 0.0);
    EXPECT_TRUE(std::signbit(kept->delay));
    const CLibraryKeyData *copy = read.FindKeyByName(QStringLiteral("Fan <1>"));
    ASSERT_NE(copy, nullptr);
    // The clone's own copy keeps a positive zero delay.
    EXPECT_FALSE(std::signbit(copy->delay));
}

// A copy of a clone's copy pasted into the output and edited there is the
// user's: the next run of the clone keeps it.
TEST_F(FormCloneOverUserFunctionsTest, KeepsAPastedCopyEditedSince)
{
    Add(Record(0, "A", A));
    Show();
    // The first run creates "A <1>" with data A in output 1.
    Clone();
    ASSERT_EQ(Function("A <1>"), QStringLiteral("1000 %1 ").arg(A));

    Select(QStringLiteral("A <1>"));
    // Duplicating gives "A <1>_copy01" with the same data, which is alike the clone's copy until
    // it is edited.
    ClickForm(IDC_DUPLICATE);
    ASSERT_EQ(Function("A <1>_copy01"), QStringLiteral("1000 %1 ").arg(A));
    CLibraryKeyData *pasted = library.FindKeyByName(QStringLiteral("A <1>_copy01"));
    // A double-click on the description cell of the duplicate's row opens an editor, which becomes
    // the focus widget that the typing goes to.
    QTest::mouseDClick(list->List(1)->viewport(), Qt::LeftButton, {},
                       CellCentre(1, pasted->listRow, kColumnDescription));
    QWidget *box = QApplication::focusWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "edited");
    QTest::keyClick(box, Qt::Key_Return);
    // The description now differs, so the next run must treat this copy as the user's.
    ASSERT_EQ(Function("A <1>_copy01"), QStringLiteral("1000 %1 edited").arg(A));

    Clone();
    EXPECT_EQ(Function("A <1>_copy01"), QStringLiteral("1000 %1 edited").arg(A));
    EXPECT_EQ(Function("A <1>"), QStringLiteral("1000 %1 ").arg(A));
}

// Without a switch output shown, nothing happens and nothing is recorded.
TEST_F(FormFunctionsTest, CloneOnCommonAllDoesNothing)
{
    // Two outputs exist, but tab 0 is clicked, so no switch output is shown.
    library.swout = 2;
    Add(Record(1001, "POWER ON <1>", A));
    Show();
    ClickTab(0);
    ClickForm(IDC_CLONE_OUTPUT1);
    // Zero undo steps: the click on this tab records nothing, unlike the one step a clone on an
    // output records even when it copies nothing.
    EXPECT_EQ(UndoSteps(), 0u);
}

} // namespace
