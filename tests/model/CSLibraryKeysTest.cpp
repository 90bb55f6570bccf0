/*
 * Checks the function list of one CSLibrary: lookups by name, index, id and list row, the
 * selection, and how AddKey, RemoveKey, UpdateKey and CloneKey treat placeholders, the records
 * that stand for standard numbers no real function uses. The fixture reads a small library from
 * JSON so that placeholders fill the free numbers. The tests then compare indices, ids and record
 * pointers, and most end with the fixtures' ListsAgree. The copy-name tests fill a bare library
 * through AddEmptyKey and check how MakeCopyName counts on to a free name.
 */
#include "LibraryFixtures.h"

#include <gtest/gtest.h>

namespace
{

// A library with a few real functions and the placeholders of the numbers
// they leave free, as reading a file would give it (no inputs).
class LibraryKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reading puts placeholders in behind the four real functions, and the tests rely on the
        // order this gives: "Mine" at 0, "POWER ON" at 1, "Two" at 2, "Vol up" at 3 and the
        // placeholder "POWER OFF" at 4. ASSERT_TRUE here stops each test if the read fails.
        ASSERT_TRUE(library.FromJson(ParseJson(R"({"model": "TV", "swout": 2, "swin": 0, "extkeys": {
            "POWER ON": {"id": 1, "data": "p"},
            "Vol up": {"id": 1004, "data": "v"},
            "Mine": {"id": 0, "data": "m"},
            "Two": {"id": 2005, "data": "t"}}})"),
                                     false, false));
    }

    // Passes false as the second argument. With true a real function's name is not matched, so
    // "POWER ON" gives 1 here but -1 with true.
    int IndexOf(const char *name) const { return library.FindKeyIndex(QString::fromLatin1(name), false); }
    const CLibraryKeyData *Find(const char *name) const
    {
        // Returns a pointer into the library, so tests can check that a record keeps its address
        // across inserts and removals.
        return library.FindKeyByName(QString::fromLatin1(name));
    }

    CSLibrary library;
};

TEST_F(LibraryKeys, Lookups)
{
    EXPECT_EQ(IndexOf("Mine"), 0);
    EXPECT_EQ(IndexOf("POWER ON"), 1);
    // Names compare case-sensitively.
    EXPECT_EQ(IndexOf("power on"), -1);
    EXPECT_EQ(library.FindKeyIndex(QStringLiteral("POWER ON"), true), -1);
    EXPECT_EQ(library.FindKeyIndex(QStringLiteral("POWER OFF"), true), 4);
    EXPECT_EQ(library.FindKeyById(1004), Find("Vol up"));
    // No real function uses id 7, so FindKeyById returns its placeholder.
    EXPECT_EQ(library.FindKeyById(7)->name, QStringLiteral("MUTE OFF"));
    EXPECT_EQ(library.FindKeyById(3004), nullptr);

    // Both records get list row 3, so FindKey has to tell them apart by output alone; output 0 and
    // INT_MAX then match neither.
    library.Functions()[2]->listRow = 3; // Two, output 2
    library.Functions()[3]->listRow = 3; // Vol up, output 1
    EXPECT_EQ(library.FindKey(3, 1), Find("Vol up"));
    EXPECT_EQ(library.FindKey(3, 2), Find("Two"));
    EXPECT_EQ(library.FindKey(3, 0), nullptr);
    EXPECT_EQ(library.FindKey(3, INT_MAX), nullptr);

    // SelectKey sets the index and the name together; an unknown name resets them to -1 and an
    // empty string.
    library.SelectKey(QStringLiteral("Two"));
    EXPECT_EQ(library.selectedIndex, 2);
    EXPECT_EQ(library.selectedName, QStringLiteral("Two"));
    library.SelectKey(QStringLiteral("gone"));
    EXPECT_EQ(library.selectedIndex, -1);
    EXPECT_TRUE(library.selectedName.isEmpty());
}

TEST_F(LibraryKeys, RemovingAndPuttingBackARealStandardFunction)
{
    // Kept so the end of the test can show that the undo leaves other records at the same address.
    const CLibraryKeyData *vol = Find("Vol up");
    // The clone carries the record's position, which serves as the undo's insert index.
    const std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(QStringLiteral("POWER ON"));
    ASSERT_NE(copy, nullptr);
    const int index = copy->position;
    const size_t count = library.Functions().size();

    // POWER ON holds a standard number, so removing it appends a placeholder with the same name
    // and id 1 and the count stays the same. The selection moves to the previous row, index - 1.
    ASSERT_TRUE(library.RemoveKey(QStringLiteral("POWER ON"), false));
    EXPECT_EQ(library.Functions().size(), count);
    EXPECT_EQ(library.Functions().back()->id, 1);
    EXPECT_EQ(library.Functions().back()->name, QStringLiteral("POWER ON"));
    EXPECT_TRUE(library.Functions().back()->IsPlaceholder());
    EXPECT_EQ(library.selectedIndex, index - 1);

    // Undo puts it back where it was; the placeholder of its name gives way.
    ASSERT_TRUE(library.AddKey(copy->name, copy.get(), index));
    // The size staying at count and the placeholder search failing both show that the insert
    // replaced the placeholder rather than adding a record.
    EXPECT_EQ(IndexOf("POWER ON"), index);
    EXPECT_EQ(library.Functions()[index]->id, 1);
    EXPECT_EQ(library.Functions()[index]->defined, 1);
    EXPECT_EQ(library.Functions()[index]->data, QStringLiteral("p"));
    EXPECT_EQ(library.FindKeyIndex(QStringLiteral("POWER ON"), true), -1);
    EXPECT_EQ(library.Functions().size(), count);
    EXPECT_EQ(library.selectedIndex, index);
    // Other records kept their identity through it all.
    EXPECT_EQ(Find("Vol up"), vol);
    EXPECT_TRUE(ListsAgree(library));
}

TEST_F(LibraryKeys, InsertAfterTheLastRowOverAPlaceholderLandsAtTheEnd)
{
    const CLibraryKeyData mute = MakeFunction(QStringLiteral("Mute"), 6);
    const int end = static_cast<int>(library.Functions().size());
    // end is one past the last row. The placeholder of id 6 stands before it and gives way, so the
    // rows shift and Mute lands at end - 1, with its position field updated to match.
    ASSERT_TRUE(library.AddKey(mute.name, &mute, end));
    EXPECT_EQ(IndexOf("Mute"), end - 1);
    EXPECT_EQ(Find("Mute")->position, end - 1);
    EXPECT_EQ(Find("Mute")->id, 6);
    EXPECT_EQ(library.FindKeyById(6), Find("Mute"));
    EXPECT_TRUE(ListsAgree(library));

    // Inserted before a placeholder that stands behind the one giving way, it
    // still lands right before that placeholder.
    const CLibraryKeyData play = MakeFunction(QStringLiteral("Play"), 12);
    // Found with true, so this is the index of a placeholder.
    const int rewind = library.FindKeyIndex(QStringLiteral("REW"), true);
    ASSERT_TRUE(library.AddKey(play.name, &play, rewind));
    EXPECT_EQ(library.FunctionNames().at(IndexOf("Play") + 1), QStringLiteral("REW"));

    // A placeholder after the insert point does not move it.
    const CLibraryKeyData stop = MakeFunction(QStringLiteral("Stop"), 13);
    // Stop's placeholder stands after row 1, so removing it does not shift the insert point.
    ASSERT_TRUE(library.AddKey(stop.name, &stop, 1));
    EXPECT_EQ(IndexOf("Stop"), 1);
}

TEST_F(LibraryKeys, InsertChoosesTheId)
{
    // Each case gives the id the source asks for and the id AddKey is expected to store.
    const struct {
        const char *name;
        int sourceId;
        int storedId;
    } cases[] = {
        {"Again two", 2005, 2000},                   // held by a real function: custom number of its output
        {"Custom", 1000, 1000},                      // custom numbers are never taken over
        {"Other mine", 0, 0},      {"Free", 77, 77}, // placeholder gives way
        {"Unheld", 3004, 3004},                      // no record with that id
    };
    for (const auto &c : cases) {
        CLibraryKeyData source = MakeFunction(QString::fromLatin1(c.name), c.sourceId);
        // Nonzero values here let the checks below show that AddKey resets once and again to 0 and
        // listRow to -1, while it keeps unchanged.
        source.once = 4;
        source.again = 5;
        source.listRow = 6;
        source.unchanged = 1;
        SCOPED_TRACE(c.name);
        // -1 as the index; each insert also selects the new name, which is checked below.
        EXPECT_TRUE(library.AddKey(source.name, &source, -1));
        const CLibraryKeyData *stored = Find(c.name);
        if (!stored) {
            ADD_FAILURE() << "not stored";
            continue;
        }
        // Worked case: "Again two" asks for 2005, which the real function "Two" holds, so it gets
        // 2000, the custom number of output 2. 1000 is already custom and is kept. 3004 has no
        // holder and is kept.
        EXPECT_EQ(stored->id, c.storedId);
        EXPECT_EQ(stored->once, 0);
        EXPECT_EQ(stored->again, 0);
        EXPECT_EQ(stored->listRow, -1);
        EXPECT_EQ(stored->unchanged, 1);
        EXPECT_EQ(stored->position, IndexOf(c.name));
        EXPECT_EQ(library.selectedName, source.name);
    }
    EXPECT_EQ(library.FindKeyIndex(QStringLiteral("CLEAR"), true), -1);
    EXPECT_TRUE(ListsAgree(library));
}

TEST_F(LibraryKeys, RefusedInsertChangesNothing)
{
    // Snapshot of every id, compared after the refused calls.
    const auto before = IdsOf(library);
    const CLibraryKeyData taken = MakeFunction(QStringLiteral("Mine"), 0);
    // "Mine" is already a real function's name.
    EXPECT_FALSE(library.AddKey(taken.name, &taken, 0));
    // A placeholder's name is a clash unless that placeholder gives way.
    const CLibraryKeyData named = MakeFunction(QStringLiteral("MUTE ON"), 1000);
    EXPECT_FALSE(library.AddKey(named.name, &named, 0));
    // Too far: the placeholder of number 6 must stay.
    const CLibraryKeyData far = MakeFunction(QStringLiteral("Far"), 6);
    // Index size + 1 is past the end even after the placeholder of 6 would be removed, so the call
    // is refused and that placeholder stays.
    EXPECT_FALSE(library.AddKey(far.name, &far, static_cast<int>(library.Functions().size()) + 1));
    // A null source is refused.
    EXPECT_FALSE(library.AddKey(QStringLiteral("Null"), nullptr, 0));
    EXPECT_EQ(IdsOf(library), before);
}

TEST_F(LibraryKeys, InsertNameMayBelongToThePlaceholderThatGivesWay)
{
    // The selected name is cleared when its placeholder goes.
    library.SelectKey(QStringLiteral("MUTE ON"));
    const CLibraryKeyData mute = MakeFunction(QStringLiteral("MUTE ON"), 6);
    // Passes selectedName itself as the name, although removing the placeholder clears that field.
    // The checks show the name still arrives intact and ends up selected.
    ASSERT_TRUE(library.AddKey(library.selectedName, &mute, 0));
    EXPECT_EQ(library.FunctionNames().at(0), QStringLiteral("MUTE ON"));
    EXPECT_EQ(library.selectedName, QStringLiteral("MUTE ON"));

    // Name and source are the placeholder itself.
    CLibraryKeyData *placeholder = library.FindKeyById(7);
    // The source record is the very placeholder that gives way, so it is removed during the
    // insert. The stored record still gets id 7 and the name MUTE OFF.
    ASSERT_TRUE(library.AddKey(placeholder->name, placeholder, 1));
    EXPECT_EQ(library.FunctionNames().at(1), QStringLiteral("MUTE OFF"));
    EXPECT_EQ(library.Functions()[1]->id, 7);
    EXPECT_TRUE(ListsAgree(library));
}

TEST_F(LibraryKeys, RemoveSelectsThePreviousFunction)
{
    // Both calls are refused: an unknown name, and a real function's name when the second argument
    // asks for a placeholder.
    EXPECT_FALSE(library.RemoveKey(QStringLiteral("gone"), false));
    EXPECT_FALSE(library.RemoveKey(QStringLiteral("Mine"), true));

    const size_t count = library.Functions().size();
    // "Mine" has a custom id, so no placeholder replaces it. It sat at row 0 with nothing before
    // it, so row 0, now POWER ON, is selected.
    ASSERT_TRUE(library.RemoveKey(QStringLiteral("Mine"), false));
    EXPECT_EQ(library.Functions().size(), count - 1); // custom: nothing put back
    EXPECT_EQ(library.selectedIndex, 0);
    EXPECT_EQ(library.selectedName, QStringLiteral("POWER ON"));

    // With true the placeholder MUTE ON is removed. Nothing replaces a placeholder, so id 6 is
    // gone and the count drops once more.
    ASSERT_TRUE(library.RemoveKey(QStringLiteral("MUTE ON"), true));
    EXPECT_EQ(library.Functions().size(), count - 2); // only a placeholder goes
    EXPECT_EQ(library.FindKeyById(6), nullptr);
    EXPECT_EQ(library.selectedName, QStringLiteral("VOLUME -"));

    CSLibrary single;
    const CLibraryKeyData only = MakeFunction(QStringLiteral("Only"), 0);
    // The return value is not checked; the library starts empty, so row 0 is the only place to
    // insert.
    single.AddKey(only.name, &only, 0);
    // Removing the only function leaves no previous row, so the selection becomes -1 and the name
    // empty.
    ASSERT_TRUE(single.RemoveKey(only.name, false));
    EXPECT_EQ(single.selectedIndex, -1);
    EXPECT_TRUE(single.selectedName.isEmpty());
    EXPECT_TRUE(single.Functions().empty());
}

TEST_F(LibraryKeys, UpdateMovesPlaceholdersWithTheNumber)
{
    // Nonzero once and listRow on the target let the checks below show that UpdateKey keeps them,
    // even though the source holds different values.
    CLibraryKeyData *vol = library.FindKeyByName(QStringLiteral("Vol up"));
    vol->once = 7;
    vol->listRow = 2;
    CLibraryKeyData edited = *vol;
    edited.name = QStringLiteral("Vol down");
    edited.id = 1005;
    edited.data = QStringLiteral("vd");
    edited.once = 0;
    edited.unchanged = 0;
    // The target keeps its address and takes name, id and data from the source. The old id 1004
    // gets a placeholder at the end, and FindKeyById(1005) now finds the updated record.
    ASSERT_TRUE(library.UpdateKey(&edited, vol));
    EXPECT_EQ(Find("Vol down"), vol);
    EXPECT_EQ(vol->id, 1005);
    EXPECT_EQ(vol->data, QStringLiteral("vd"));
    EXPECT_EQ(vol->once, 7); // once, again and listRow stay
    EXPECT_EQ(vol->listRow, 2);
    EXPECT_EQ(library.FindKeyById(1005), vol);
    EXPECT_EQ(library.Functions().back()->id, 1004);
    EXPECT_TRUE(library.Functions().back()->IsPlaceholder());
    EXPECT_EQ(library.Functions().back()->name, QStringLiteral("VOLUME + <1>"));
    EXPECT_TRUE(ListsAgree(library));

    // The number of another real function of the output gives the custom number.
    CLibraryKeyData clash = *Find("Two");
    // 2005 is held by "Two", a real function of output 2, so the updated record falls back to
    // 2000, as AddKey does.
    clash.id = 2005;
    CLibraryKeyData *moved = library.FindKeyByName(QStringLiteral("Vol down"));
    ASSERT_TRUE(library.UpdateKey(&clash, moved));
    EXPECT_EQ(moved->id, 2000);
    EXPECT_EQ(moved->name, QStringLiteral("Two")); // no uniqueness test here
}

TEST_F(LibraryKeys, UpdateOfAMissingFunctionChangesNothing)
{
    const auto before = IdsOf(library);
    const QStringList names = library.FunctionNames();
    const CLibraryKeyData source = MakeFunction(QStringLiteral("New"), 7);
    const CLibraryKeyData stale = MakeFunction(QStringLiteral("Not here"), 4);
    // stale is not in the library, so nothing is updated; null on either side is refused as well.
    EXPECT_FALSE(library.UpdateKey(&source, &stale));
    EXPECT_FALSE(library.UpdateKey(nullptr, &stale));
    EXPECT_FALSE(library.UpdateKey(&source, nullptr));
    EXPECT_EQ(IdsOf(library), before);
    EXPECT_EQ(library.FunctionNames(), names);
}

TEST_F(LibraryKeys, UpdateFromAPlaceholderOfTheSameLibrary)
{
    // Both records belong to the library; the source goes when its number is taken.
    const CLibraryKeyData *placeholder = library.FindKeyById(1005);
    ASSERT_TRUE(placeholder->IsPlaceholder());
    CLibraryKeyData *vol = library.FindKeyByName(QStringLiteral("Vol up"));
    // The source is the library's own placeholder of 1005. It is removed when vol takes that
    // number, yet vol still gets that id and the placeholder's name.
    ASSERT_TRUE(library.UpdateKey(placeholder, vol));
    EXPECT_EQ(vol->id, 1005);
    EXPECT_EQ(vol->name, QStringLiteral("VOLUME - <1>"));
    EXPECT_TRUE(ListsAgree(library));
}

TEST_F(LibraryKeys, CloneKeyIsASeparateCopy)
{
    CLibraryKeyData *vol = library.FindKeyByName(QStringLiteral("Vol up"));
    vol->once = 3;
    vol->again = 4;
    vol->listRow = 5;
    vol->description = QStringLiteral("d");
    vol->delay = 1.5;
    // The clone copies the record but resets once, again and listRow, as AddKey does.
    const std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(vol->name);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), vol);
    EXPECT_EQ(copy->id, 1004);
    EXPECT_EQ(copy->position, IndexOf("Vol up"));
    EXPECT_EQ(copy->description, QStringLiteral("d"));
    EXPECT_EQ(copy->delay, 1.5);
    EXPECT_EQ(copy->unchanged, 1);
    EXPECT_EQ(copy->once, 0);
    EXPECT_EQ(copy->again, 0);
    EXPECT_EQ(copy->listRow, -1);
    // An unknown name gives no clone.
    EXPECT_EQ(library.CloneKey(QStringLiteral("gone")), nullptr);
}

// Only the names matter to the copy name.
void TakeName(CSLibrary &library, const QString &name)
{
    // Adds a blank record and overwrites the last entry of functionNames directly, so no AddKey
    // check or id choice is involved.
    library.AddEmptyKey(0);
    library.functionNames.back() = name;
}

TEST(LibraryCopyName, CountsOnToTheFirstFreeName)
{
    CSLibrary library;
    // These names are already taken. "Mute_copy01" and "Play_copy99_copy01" block the first
    // counters tried below.
    for (const char *name :
         {"Mute", "Mute_copy01", "Mute_copy07", "Mute_copyAB", "Play_copy99", "Play_copy99_copy01", "_copy5"})
        TakeName(library, QString::fromLatin1(name));

    // Worked cases: "Mute" tries Mute_copy01, which is taken, then gets 02. "Mute_copy07"
    // continues its own counter to 08. "Mute_copyAB" has no digits, so _copy01 is appended.
    // "Play_copy99" cannot count past 99, so it appends a new counter; 01 is taken, which gives
    // 02.
    const struct {
        const char *name;
        const char *copy;
    } cases[] = {
        {"Free", "Free"},
        {"Mute", "Mute_copy02"},
        {"Mute_copy01", "Mute_copy02"},
        {"Mute_copy07", "Mute_copy08"},
        {"Mute_copyAB", "Mute_copyAB_copy01"},
        {"Play_copy99", "Play_copy99_copy02"},
        // Shorter than "_copy" and two characters: no counter to continue.
        {"_copy5", "_copy5_copy01"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(library.MakeCopyName(QString::fromLatin1(c.name)), QString::fromLatin1(c.copy)) << c.name;
}

TEST(LibraryCopyName, EndsWhenEveryCounterIsTaken)
{
    CSLibrary library;
    TakeName(library, QStringLiteral("X"));
    // Fills every counter from 01 to 99 after "X" and after "X_copy01". Both levels run out, so a
    // third _copy01 is appended to "X_copy01_copy01".
    for (int counter = 1; counter <= 99; ++counter) {
        TakeName(library, QString::asprintf("X_copy%02d", counter));
        TakeName(library, QString::asprintf("X_copy01_copy%02d", counter));
    }
    EXPECT_EQ(library.MakeCopyName(QStringLiteral("X")), QStringLiteral("X_copy01_copy01_copy01"));
}

} // namespace
