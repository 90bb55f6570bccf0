/*
 * Tests single function and library steps on one CSLibrary, and the CUndoHistory that keeps them.
 * The steps covered are deletes, adds, edits, replacements, settings and snapshots, clipboard
 * clones, steps whose objects were freed, and the history's depth and modified flag. The fixture
 * reads a library from JSON. FunctionStep binds a step to that library and a RecordingFrame, and
 * EditStep pairs a live record with its edited clone. Tests push steps through PushUndo, then call
 * the history's Undo and Redo and check names, indexes, data and the frame's call log. A function
 * step fails unless it has a library and objects.
 */
#include "LibraryFixtures.h"
#include "UndoFixtures.h"
#include "tests/support/QtPrinters.h"

#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"

#include <gtest/gtest.h>

namespace
{

// A library with three real functions among its placeholders, and the
// history and frame the steps run under.
class UndoSteps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library = std::make_unique<CSLibrary>();
        // The read library also holds placeholder records besides these three, so tests compare
        // names and indexes, not totals.
        ASSERT_TRUE(library->FromJson(ParseJson(R"({"model": "TV", "swout": 1, "swin": 0, "extkeys": {
            "Mine": {"id": 0, "data": "m"},
            "POWER ON": {"id": 1, "data": "p"},
            "Vol up": {"id": 1004, "data": "v"}}})"),
                                      false, false));
    }

    CLibraryKeyData *Find(const QString &name) const { return library->FindKeyByName(name); }
    // FindKeyIndex gives -1 for a name the library lacks, which is how the tests check that a
    // function is gone.
    int IndexOf(const QString &name) const { return library->FindKeyIndex(name, false); }

    std::unique_ptr<CUndoStep> FunctionStep(UndoOperation operation)
    {
        auto step = std::make_unique<CUndoStep>(operation, UndoObjectKind::Function);
        // Every step from here shares the one library and frame; tests that want no library or no
        // frame clear them afterwards.
        step->SetLibrary(library.get());
        step->frame = &frame;
        return step;
    }

    // An edit of a function as the function dialogs commit it.
    std::unique_ptr<CUndoStep> EditStep(const QString &name, const QString &newName, const QString &data)
    {
        auto step = FunctionStep(UndoOperation::Modified);
        auto copy = library->CloneKey(name);
        copy->name = newName;
        copy->data = data;
        // The object is the live record and the after side is the edited clone; Redo applies the
        // clone, and Undo puts the record's old content back.
        step->AddObject(Find(name));
        step->AddAfter(std::move(copy));
        return step;
    }

    std::unique_ptr<CSLibrary> library;
    CUndoHistory history;
    RecordingFrame frame;
};

TEST_F(UndoSteps, DeletingTwoFunctionsAndUndoingPutsThemBackWhereTheyWere)
{
    // The indexes are taken first so the undo can be checked to put each function back exactly
    // where it was.
    const int mine = IndexOf("Mine");
    const int power = IndexOf("POWER ON");
    const auto idsBefore = IdsOf(*library);

    auto step = FunctionStep(UndoOperation::Deleted);
    step->AddObject(Find("Mine"));
    step->AddObject(Find("POWER ON"));
    ASSERT_TRUE(PushUndo(history, std::move(step)));
    EXPECT_EQ(IndexOf("Mine"), -1);
    ASSERT_NE(Find("POWER ON"), nullptr); // the placeholder of number 1 is back
    EXPECT_TRUE(Find("POWER ON")->IsPlaceholder());

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(IndexOf("Mine"), mine);
    EXPECT_EQ(IndexOf("POWER ON"), power);
    EXPECT_EQ(Find("Mine")->data, QStringLiteral("m"));
    EXPECT_EQ(Find("POWER ON")->data, QStringLiteral("p"));
    // Equal ids show the placeholder that number 1 got on the delete was removed again when "POWER
    // ON" came back.
    EXPECT_EQ(IdsOf(*library), idsBefore); // the placeholder gave way again
    EXPECT_TRUE(ListsAgree(*library));

    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(IndexOf("Mine"), -1);
    // Redo moves the step back to the undo list and leaves the redo list empty.
    EXPECT_EQ(history.undoList.size(), 1u);
    EXPECT_TRUE(history.redoList.empty());
}

// A step may list its functions in any order (a multiple selection is kept in
// the order it was clicked); the library order must not depend on it.
TEST_F(UndoSteps, SeveralFunctionsKeepTheirOrderWhateverTheOrderOfTheObjects)
{
    const QStringList namesBefore = library->FunctionNames();
    auto remove = FunctionStep(UndoOperation::Deleted);
    // The objects are listed opposite to their library order; undo must still give the original
    // name order.
    remove->AddObject(Find("Vol up")); // the later function first
    remove->AddObject(Find("Mine"));
    ASSERT_TRUE(PushUndo(history, std::move(remove)));
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(library->FunctionNames(), namesBefore);
    EXPECT_TRUE(ListsAgree(*library));

    const struct {
        int insertPosition;
        int firstIndex; // where the first of the two goes; -1 the end
    } inserts[] = {{-1, -1}, {1, 1}};
    for (const auto &row : inserts) {
        SCOPED_TRACE(row.insertPosition);
        auto add = FunctionStep(UndoOperation::Added);
        add->AddObject(std::make_unique<CLibraryKeyData>(MakeFunction(QStringLiteral("First"), 0)));
        add->AddObject(std::make_unique<CLibraryKeyData>(MakeFunction(QStringLiteral("Second"), 0)));
        add->insertPosition = row.insertPosition;
        if (!PushUndo(history, std::move(add))) {
            ADD_FAILURE() << "not recorded";
            continue;
        }
        // With -1, a list that holds n functions after the push has "First" at n-2 and "Second" at
        // n-1.
        const int first = row.firstIndex < 0 ? int(library->Functions().size()) - 2 : row.firstIndex;
        EXPECT_EQ(IndexOf("First"), first);
        EXPECT_EQ(IndexOf("Second"), first + 1);
        EXPECT_TRUE(history.Undo());
        EXPECT_EQ(library->FunctionNames(), namesBefore);
    }
}

TEST_F(UndoSteps, AddingInsertsOwnCopiesAtThePositionAndTakesThemOut)
{
    auto step = FunctionStep(UndoOperation::Added);
    auto record = std::make_unique<CLibraryKeyData>(MakeFunction(QStringLiteral("New"), 0));
    step->AddObject(std::move(record));
    // The new function goes to index 1 and the functions after it move down by one.
    step->insertPosition = 1;
    const size_t count = library->Functions().size();
    ASSERT_TRUE(PushUndo(history, std::move(step)));
    EXPECT_EQ(IndexOf("New"), 1);
    EXPECT_EQ(library->Functions().size(), count + 1);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(IndexOf("New"), -1);
    EXPECT_EQ(library->Functions().size(), count);
    ASSERT_TRUE(history.Redo()); // the step kept its copy for the next insertion
    EXPECT_EQ(IndexOf("New"), 1);
}

TEST_F(UndoSteps, RenameUndoesAndRedoes)
{
    const int index = IndexOf("Vol up");
    // A rename keeps the function's index; only its name and data change.
    ASSERT_TRUE(
        PushUndo(history, EditStep(QStringLiteral("Vol up"), QStringLiteral("Louder"), QStringLiteral("x"))));
    EXPECT_EQ(IndexOf("Vol up"), -1);
    EXPECT_EQ(IndexOf("Louder"), index);
    EXPECT_EQ(Find("Louder")->data, QStringLiteral("x"));

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(IndexOf("Louder"), -1);
    EXPECT_EQ(IndexOf("Vol up"), index);
    EXPECT_EQ(Find("Vol up")->data, QStringLiteral("v"));

    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(IndexOf("Louder"), index);
    EXPECT_TRUE(ListsAgree(*library));
}

TEST_F(UndoSteps, RefreshCallsFollowTheOperation)
{
    using Call = RecordingFrame::Call;
    const auto kind = UndoObjectKind::Function;
    const QString change = QStringLiteral("change");

    // A delete reports "change" with no object on redo, and with the record put back on undo.
    auto deleted = FunctionStep(UndoOperation::Deleted);
    deleted->AddObject(Find("Mine"));
    ASSERT_TRUE(deleted->Redo());
    ASSERT_TRUE(deleted->Undo());
    // The object handed over is the record now in the library, not the one deleted.
    EXPECT_EQ(frame.calls, (std::vector<Call>{{change, kind, nullptr}, {change, kind, Find("Mine")}}));

    frame.calls.clear();
    auto added = FunctionStep(UndoOperation::Added);
    added->AddObject(std::make_unique<CLibraryKeyData>(MakeFunction(QStringLiteral("New"), 0)));
    ASSERT_TRUE(added->Redo());
    // The call is taken before the undo, while "New" is still in the library to be found.
    const Call redone{change, kind, Find("New")};
    ASSERT_TRUE(added->Undo());
    EXPECT_EQ(frame.calls, (std::vector<Call>{redone, {change, kind, nullptr}}));

    frame.calls.clear();
    auto replaced = FunctionStep(UndoOperation::Replaced);
    // A Replaced step takes a record named like an existing one and swaps the data, here "m" for
    // "new"; undo swaps it back.
    replaced->AddObject(std::make_unique<CLibraryKeyData>(MakeFunction(QStringLiteral("Mine"), 0, "new")));
    ASSERT_TRUE(replaced->Redo());
    EXPECT_EQ(Find("Mine")->data, QStringLiteral("new"));
    // Taken before the undo; the second expected call looks "Mine" up again after the undo, so it
    // names the record then in the library.
    const Call replacedCall{change, kind, Find("Mine")};
    ASSERT_TRUE(replaced->Undo());
    EXPECT_EQ(Find("Mine")->data, QStringLiteral("m"));
    EXPECT_EQ(frame.calls, (std::vector<Call>{replacedCall, {change, kind, Find("Mine")}}));

    const struct {
        UndoOperation operation;
        const char *refresh;
    } modifies[] = {{UndoOperation::Modified, "modify"},
                    {UndoOperation::ModifiedSnapshot, "modify"},
                    {UndoOperation::ModifiedRebuild, "rebuild"}};
    for (const auto &row : modifies) {
        SCOPED_TRACE(row.refresh);
        frame.calls.clear();
        auto step = EditStep(QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("d"));
        // The operation is a public field, so one edit step is reused under each of the three
        // operations.
        step->operation = row.operation;
        if (!step->Redo()) {
            ADD_FAILURE() << "not run";
            continue;
        }
        EXPECT_TRUE(step->Undo());
        const Call call{QString::fromLatin1(row.refresh), kind, nullptr};
        EXPECT_EQ(frame.calls, (std::vector<Call>{call, call}));
    }

    // A failed run and a step without a frame refresh nothing.
    frame.calls.clear();
    auto failing = FunctionStep(UndoOperation::Deleted);
    failing->AddObject(std::make_unique<CLibraryKeyData>(MakeFunction(QStringLiteral("absent"), 0)));
    // A delete of a record the library does not hold fails, and a failed run makes no frame call.
    EXPECT_FALSE(failing->Redo());
    auto silent = EditStep(QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("d"));
    silent->frame = nullptr;
    // Without a frame the edit still succeeds but reports nothing.
    EXPECT_TRUE(silent->Redo());
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(UndoSteps, FunctionStepsFailWithoutObjectsLibraryOrTheRightKind)
{
    auto noObjects = FunctionStep(UndoOperation::Deleted);
    EXPECT_FALSE(noObjects->Redo());

    auto noLibrary = std::make_unique<CUndoStep>(UndoOperation::Deleted, UndoObjectKind::Function);
    noLibrary->AddObject(Find("Mine"));
    EXPECT_FALSE(noLibrary->Redo());
    auto editWithoutLibrary = EditStep(QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("d"));
    editWithoutLibrary->SetLibrary(nullptr);
    EXPECT_FALSE(editWithoutLibrary->Redo());

    // Library steps accept only the modify operations; these three fail both ways and leave the
    // functions alone.
    for (UndoOperation operation : {UndoOperation::Deleted, UndoOperation::Added, UndoOperation::Replaced}) {
        CUndoStep step(operation, UndoObjectKind::Library);
        step.AddObject(library.get());
        step.SetLibrary(library.get());
        EXPECT_FALSE(step.Redo());
        EXPECT_FALSE(step.Undo());
    }
    EXPECT_NE(Find("Mine"), nullptr);
}

TEST_F(UndoSteps, LibrarySettingsAndSnapshots)
{
    auto settings = library->CloneSettings();
    settings->swin = 2;
    settings->encrypt = QStringLiteral("HEX");
    // The settings step changes swin and encrypt; the larger swin brings in an "INPUT 2" function,
    // and undo takes it away again.
    CUndoStep rebuild(UndoOperation::ModifiedRebuild, UndoObjectKind::Library);
    rebuild.AddObject(library.get());
    rebuild.AddAfter(std::move(settings));
    ASSERT_TRUE(rebuild.Redo());
    EXPECT_EQ(library->encrypt, QStringLiteral("HEX"));
    EXPECT_NE(Find("INPUT 2"), nullptr);
    ASSERT_TRUE(rebuild.Undo());
    EXPECT_EQ(library->encrypt, QStringLiteral("DEC"));
    EXPECT_EQ(Find("INPUT 2"), nullptr);
    EXPECT_NE(Find("Mine"), nullptr); // settings steps leave the functions alone

    auto edited = library->CloneByJson();
    ASSERT_TRUE(edited->RemoveKey(QStringLiteral("Mine"), false));
    edited->swout = 0;
    // A snapshot replaces the whole library, functions and swout included; undo brings back both
    // "Mine" and swout 1.
    CUndoStep snapshot(UndoOperation::ModifiedSnapshot, UndoObjectKind::Library);
    snapshot.AddObject(library.get());
    snapshot.AddAfter(std::move(edited));
    ASSERT_TRUE(snapshot.Redo());
    EXPECT_EQ(Find("Mine"), nullptr);
    EXPECT_EQ(library->swout, 0);
    ASSERT_TRUE(snapshot.Undo());
    EXPECT_EQ(Find("Mine")->data, QStringLiteral("m"));
    EXPECT_EQ(library->swout, 1);
}

TEST_F(UndoSteps, CloneCopiesTheFunctionAsItIsAtPasteTime)
{
    CUndoStep clipboard(UndoOperation::Added, UndoObjectKind::Function);
    clipboard.AddObject(library->CloneKey(QStringLiteral("Vol up")));
    clipboard.SetLibrary(library.get());
    clipboard.frame = &frame;
    // insertPosition, library and frame are copied into the clone along with the operation.
    clipboard.insertPosition = 2;
    // The function changes after the copy; the clone takes the function as it is now in the
    // library, not the copy held.
    Find("Vol up")->data = QStringLiteral("changed since the copy");

    auto paste = clipboard.Clone();
    ASSERT_EQ(paste->ObjectCount(), 1u);
    CLibraryKeyData *copy = paste->ObjectAt<CLibraryKeyData>(0);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, clipboard.ObjectAt<CLibraryKeyData>(0));
    EXPECT_EQ(copy->data, QStringLiteral("changed since the copy"));
    EXPECT_EQ(paste->operation, UndoOperation::Added);
    EXPECT_EQ(paste->insertPosition, 2);
    EXPECT_EQ(paste->Library(), library.get());
    EXPECT_EQ(paste->frame, &frame);
    // The clone starts with empty before and after lists.
    EXPECT_TRUE(paste->before.empty() && paste->after.empty());

    // What the function list does with the copy before pushing it.
    copy->name = library->MakeCopyName(copy->name);
    ASSERT_TRUE(PushUndo(history, std::move(paste)));
    // MakeCopyName gave "Vol up_copy01" here, inserted at the clipboard's position 2.
    EXPECT_EQ(IndexOf("Vol up_copy01"), 2);
    EXPECT_EQ(clipboard.ObjectAt<CLibraryKeyData>(0)->name, QStringLiteral("Vol up")); // pastable again

    CUndoStep libraryClipboard(UndoOperation::Added, UndoObjectKind::Library);
    libraryClipboard.AddObject(library.get());
    // Cloning a library step makes a new library with the same model.
    auto libraryCopy = libraryClipboard.Clone();
    ASSERT_EQ(libraryCopy->ObjectCount(), 1u);
    EXPECT_NE(libraryCopy->ObjectAt<CSLibrary>(0), library.get());
    EXPECT_EQ(libraryCopy->ObjectAt<CSLibrary>(0)->model, QStringLiteral("TV"));
}

// --- Steps whose objects are gone ----------------------------------------------

TEST_F(UndoSteps, EditDeleteUndoUndoRestoresTheFunction)
{
    ASSERT_TRUE(PushUndo(
        history, EditStep(QStringLiteral("Vol up"), QStringLiteral("Vol up"), QStringLiteral("edited"))));
    auto remove = FunctionStep(UndoOperation::Deleted);
    remove->AddObject(Find("Vol up"));
    ASSERT_TRUE(PushUndo(history, std::move(remove))); // frees the record the edit was made on

    ASSERT_TRUE(history.Undo()); // a new record comes back
    EXPECT_EQ(Find("Vol up")->data, QStringLiteral("edited"));
    ASSERT_TRUE(history.Undo()); // the edit finds it by name
    EXPECT_EQ(Find("Vol up")->data, QStringLiteral("v"));
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(history.Redo());
    // The two redos are the edit, then the delete, so the function is gone again.
    EXPECT_EQ(Find("Vol up"), nullptr);
    ASSERT_TRUE(history.Undo());
    // Undoing the delete brings back the edited content, because the edit is still applied.
    EXPECT_EQ(Find("Vol up")->data, QStringLiteral("edited"));
}

// The action column moves "POWER ON" to the custom number and keeps its name;
// the placeholder its old number gets back must not take the same name, or
// deleting the function could not be undone and the function would be lost.
TEST_F(UndoSteps, AFunctionMovedToTheCustomNumberUnderItsStandardNameCanBeDeletedAndPutBack)
{
    // Id 0 is the custom number; the function keeps its standard name "POWER ON".
    auto custom = library->CloneKey(QStringLiteral("POWER ON"));
    custom->id = 0;
    auto move = FunctionStep(UndoOperation::Modified);
    move->AddObject(Find("POWER ON"));
    move->AddAfter(std::move(custom));
    ASSERT_TRUE(PushUndo(history, std::move(move)));
    // Exactly one "POWER ON" after the move: the placeholder number 1 gets back takes a different
    // name.
    EXPECT_EQ(library->FunctionNames().count(QStringLiteral("POWER ON")), 1);

    auto remove = FunctionStep(UndoOperation::Deleted);
    remove->AddObject(Find("POWER ON"));
    ASSERT_TRUE(PushUndo(history, std::move(remove)));
    ASSERT_TRUE(history.Undo());
    ASSERT_NE(Find("POWER ON"), nullptr);
    EXPECT_EQ(Find("POWER ON")->data, QStringLiteral("p"));
    ASSERT_TRUE(history.Undo());
    // Undoing the move returns the function to number 1, and still only one function carries the
    // name.
    EXPECT_EQ(Find("POWER ON")->id, 1);
    EXPECT_EQ(library->FunctionNames().count(QStringLiteral("POWER ON")), 1);
    EXPECT_TRUE(ListsAgree(*library));

    // The same on a switch output, with the library read back from a
    // snapshot in between: reading fills in the placeholders of free numbers.
    const CLibraryKeyData power1 = MakeFunction(QStringLiteral("POWER ON <1>"), 1001, "q");
    ASSERT_TRUE(library->AddKey(power1.name, &power1, -1));
    custom = library->CloneKey(power1.name);
    // 1000 plays the part that 0 played above, for the function at 1001.
    custom->id = 1000;
    move = FunctionStep(UndoOperation::Modified);
    move->AddObject(Find(power1.name));
    move->AddAfter(std::move(custom));
    ASSERT_TRUE(PushUndo(history, std::move(move)));
    auto snapshot = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Library);
    snapshot->AddObject(library.get());
    // The snapshot reads the library back through JSON, which fills in placeholders for the free
    // numbers.
    snapshot->AddAfter(library->CloneByJson());
    ASSERT_TRUE(PushUndo(history, std::move(snapshot)));
    // Reading back did not add a second function under the same name.
    EXPECT_EQ(library->FunctionNames().count(power1.name), 1);
    remove = FunctionStep(UndoOperation::Deleted);
    remove->AddObject(Find(power1.name));
    ASSERT_TRUE(PushUndo(history, std::move(remove)));
    ASSERT_TRUE(history.Undo());
    ASSERT_NE(Find(power1.name), nullptr);
    EXPECT_EQ(Find(power1.name)->data, QStringLiteral("q"));
}

TEST_F(UndoSteps, LibrarySnapshotThenUndoOfAnOlderFunctionStep)
{
    ASSERT_TRUE(PushUndo(history,
                         EditStep(QStringLiteral("Mine"), QStringLiteral("Ours"), QStringLiteral("edited"))));
    auto edited = library->CloneByJson();
    edited->comment = QStringLiteral("snapshot");
    auto snapshot = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Library);
    snapshot->AddObject(library.get());
    snapshot->AddAfter(std::move(edited));
    ASSERT_TRUE(PushUndo(history, std::move(snapshot))); // every record of the library is replaced

    ASSERT_TRUE(history.Undo());
    // After the snapshot's undo, the edit finds "Ours" by name among the restored records and
    // renames it back to "Mine".
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(IndexOf("Ours"), -1);
    EXPECT_EQ(Find("Mine")->data, QStringLiteral("m"));
    EXPECT_TRUE(history.undoList.empty());
    // Both undos succeeded, so both steps now wait on the redo list.
    EXPECT_EQ(history.redoList.size(), 2u);
}

TEST_F(UndoSteps, StepsOfAFreedLibraryFailAndAreDropped)
{
    ASSERT_TRUE(
        PushUndo(history, EditStep(QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("x"))));
    auto settings = library->CloneSettings();
    settings->comment = QStringLiteral("c");
    auto settingsStep = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Library);
    settingsStep->AddObject(library.get());
    settingsStep->AddAfter(std::move(settings));
    ASSERT_TRUE(PushUndo(history, std::move(settingsStep)));

    // Both steps refer to the freed library; each undo fails, is dropped and makes no frame call.
    library.reset();
    frame.calls.clear();
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Undo());
    EXPECT_TRUE(history.undoList.empty());
    EXPECT_TRUE(history.redoList.empty());
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(UndoSteps, PasteOfAClipboardWhoseSourceIsGonePastesNothing)
{
    auto makeClipboard = [this] {
        auto clipboard = FunctionStep(UndoOperation::Added);
        clipboard->AddObject(library->CloneKey(QStringLiteral("Mine")));
        return clipboard;
    };

    // The function copied was deleted since.
    auto clipboard = makeClipboard();
    // Once the source function is gone, Clone finds nothing to copy, and a paste with no objects
    // is refused.
    ASSERT_TRUE(library->RemoveKey(QStringLiteral("Mine"), false));
    auto paste = clipboard->Clone();
    EXPECT_EQ(paste->ObjectCount(), 0u);
    EXPECT_FALSE(PushUndo(history, std::move(paste)));

    // The library it was copied from was freed (a catalog snapshot, New, Open).
    SetUp();
    clipboard = makeClipboard();
    // Freeing the library leaves the clipboard's clone with neither objects nor a library, so its
    // Redo fails.
    library.reset();
    paste = clipboard->Clone();
    EXPECT_EQ(paste->ObjectCount(), 0u);
    EXPECT_EQ(paste->Library(), nullptr);
    EXPECT_FALSE(paste->Redo());
    EXPECT_TRUE(history.undoList.empty());
}

// --- History ---------------------------------------------------------------------

// A step without objects succeeds and changes nothing.
std::unique_ptr<CUndoStep> EmptyStep(int marker)
{
    // insertPosition serves only as a marker, so the order of steps in the lists can be checked.
    auto step = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Library);
    step->insertPosition = marker;
    return step;
}

TEST(UndoHistory, KeepsTheNewestHundredSteps)
{
    CUndoHistory history;
    // 101 pushes at a depth of 100 drop the oldest, so the markers run from 1 to 100.
    for (int i = 0; i < 101; ++i)
        history.Push(EmptyStep(i));
    ASSERT_EQ(history.undoList.size(), 100u);
    EXPECT_EQ(history.undoList.front()->insertPosition, 1);
    EXPECT_EQ(history.undoList.back()->insertPosition, 100);

    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(history.Undo());
    // Undo on an empty list returns false.
    EXPECT_FALSE(history.Undo());
    EXPECT_TRUE(history.undoList.empty());
    ASSERT_EQ(history.redoList.size(), 100u);
    EXPECT_EQ(history.redoList.back()->insertPosition, 1); // the oldest is redone first

    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(history.undoList.back()->insertPosition, 1);
    EXPECT_EQ(history.redoList.size(), 99u);

    // Destroy empties both lists, after which there is nothing to redo.
    history.Destroy();
    EXPECT_TRUE(history.undoList.empty() && history.redoList.empty());
    EXPECT_FALSE(history.Redo());
}

// A step dropped at depth takes its change with it: no undo leads back to
// where the lists were last emptied, so the library stays modified until then.
TEST(UndoHistory, ADroppedStepKeepsTheLibraryModifiedUntilTheListsAreEmptied)
{
    CUndoHistory history;
    EXPECT_FALSE(history.IsModified());
    // Exactly depth pushes drop nothing, so undoing them all returns to the unmodified state.
    for (int i = 0; i < history.depth; ++i)
        history.Push(EmptyStep(i));
    EXPECT_TRUE(history.IsModified());
    while (history.Undo()) {
    }
    EXPECT_FALSE(history.IsModified()) << "nothing was dropped: back where it started";

    history.Destroy();
    // One push past the depth drops a step, so undoing everything still leaves the library
    // modified until Destroy.
    for (int i = 0; i <= history.depth; ++i)
        history.Push(EmptyStep(i));
    while (history.Undo()) {
    }
    EXPECT_TRUE(history.undoList.empty());
    EXPECT_TRUE(history.IsModified());
    history.Destroy();
    EXPECT_FALSE(history.IsModified());
}

TEST_F(UndoSteps, AFailedRedoOrUndoDropsTheStep)
{
    auto remove = FunctionStep(UndoOperation::Deleted);
    remove->AddObject(Find("Mine"));
    ASSERT_TRUE(PushUndo(history, std::move(remove)));
    ASSERT_TRUE(history.Undo());
    // The record that the delete's redo would remove is already gone, so the redo fails and the
    // step is dropped.
    ASSERT_TRUE(library->RemoveKey(QStringLiteral("Mine"), false)); // redo has nothing left to remove
    EXPECT_FALSE(history.Redo());
    EXPECT_TRUE(history.undoList.empty());
    EXPECT_TRUE(history.redoList.empty());

    ASSERT_TRUE(
        PushUndo(history, EditStep(QStringLiteral("Vol up"), QStringLiteral("Vol up"), QStringLiteral("x"))));
    ASSERT_TRUE(library->RemoveKey(QStringLiteral("Vol up"), false));
    // The edit's record was removed, so its undo fails and the step leaves both lists.
    EXPECT_FALSE(history.Undo());
    EXPECT_TRUE(history.undoList.empty());
    EXPECT_TRUE(history.redoList.empty());
}

} // namespace
