// The catalog edits of the panes (CCatalogEdit) as undo steps: each kind of
// edit undoes and redoes the whole catalog exactly, the step holds only what
// the edit changed, the catalog gets its own objects back, and a step whose
// objects are gone fails without changing anything.
#include "CatalogFixtures.h"
#include "LibraryFixtures.h"
#include "UndoFixtures.h"

#include "model/CCatalogChange.h"
#include "model/CCatalogEdit.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Sony: Television (TV-1 with functions and settings, TV-2), Audio (AMP);
// Acme: Television (LED). Read from a document, then edited in place.
Json::Value CatalogDocument(const char *linkType)
{
    // The catalog is read from JSON so that it carries functions, settings and per-node expand
    // flags; the caller fills in the link type, so a test can load it as IR or RS232.
    Json::Value document = ParseJson(R"({
        "libraryName": "Den_IR.lib", "libraryFormat": "gc",
        "libraries": [
            {"brand": "Sony", "expand": true, "deviceTypes": [
                {"dtype": "Television", "dtid": 8, "dtn": "Television", "expand": false, "models": [
                    {"model": "TV-1", "comment": "living room", "swout": 1, "swin": 4, "delay": 0.25,
                     "extkeys": {"POWER": {"id": 3, "data": "[38000]1-2 "},
                                 "Mine": {"id": 0, "data": "[38000]3-4 ", "description": "mine"},
                                 "Zone": {"id": 1050, "data": "[38000]5-6 ", "repeat": 2}}},
                    {"model": "TV-2", "extkeys": {"Other": {"id": 0, "data": "[38000]7-8 "}}}]},
                {"dtype": "Audio", "models": [
                    {"model": "AMP", "baudrate": "9600", "extkeys": {"Loud": {"id": 0, "data": "[38000]9-9 "}}}]}]},
            {"brand": "Acme", "expand": false, "deviceTypes": [
                {"dtype": "Television", "models": [{"model": "LED"}]}]}]})");
    document["libraryType"] = linkType;
    return document;
}

// Identities of a catalog's brands, types and libraries in order; the defaulted == compares the
// pointer lists, so two snapshots are equal only when the catalog holds the very same objects in
// the same order.
struct Objects {
    std::vector<const void *> brands, types, libraries;
    bool operator==(const Objects &) const = default;
};

// Takes the raw addresses from the catalog's owning vectors without copying any object.
Objects ObjectsOf(const CSLibraryManager &catalog)
{
    Objects objects;
    for (const auto &brand : catalog.brands)
        objects.brands.push_back(brand.get());
    for (const auto &type : catalog.types)
        objects.types.push_back(type.get());
    for (const auto &library : catalog.libraries)
        objects.libraries.push_back(library.get());
    return objects;
}

// Name lookups through the catalog's index, each returning null when the name is not found.
CSLibraryBrand *Brand(const CSLibraryManager &catalog, const char *name)
{
    const int index = catalog.FindBrandIndex(QString::fromLatin1(name));
    return index < 0 ? nullptr : catalog.brands[index].get();
}

CSLibraryType *Type(const CSLibraryManager &catalog, const char *name)
{
    const int index = catalog.FindTypeIndex(QString::fromLatin1(name));
    return index < 0 ? nullptr : catalog.types[index].get();
}

CSLibrary *Library(const CSLibraryManager &catalog, const char *model)
{
    const int index = catalog.FindLibraryIndex(QString::fromLatin1(model));
    return index < 0 ? nullptr : catalog.libraries[index].get();
}

// A clipboard of the panes: Sony's TV-1 and a brand of its own, with functions.
Json::Value ClipboardDocument()
{
    // Its TV-1 clashes with the catalog's TV-1 under the same brand and type, and Zed with
    // Projector is new, so paste and import show how each treats a model that already exists.
    return ParseJson(R"({"libraryName": "", "libraries": [
        {"brand": "Sony", "deviceTypes": [{"dtype": "Television", "models": [
            {"model": "TV-1", "extkeys": {"POWER": {"id": 3, "data": "[38000]1-2 "},
                                          "Pasted": {"id": 0, "data": "[36000]1-1 "}}}]}]},
        {"brand": "Zed", "deviceTypes": [{"dtype": "Projector", "models": [
            {"model": "P-1", "extkeys": {"Lamp": {"id": 0, "data": "[38000]2-2 "}}}]}]}]})");
}

class CatalogEditUndo : public ::testing::Test
{
protected:
    // Every test starts from the IR variant; a test may call Load again to replace it.
    void SetUp() override { Load("IR"); }

    // Makes a new catalog, replacing any earlier one, and then edits it in place so that it no
    // longer matches the document it was read from.
    void Load(const char *linkType)
    {
        catalog = std::make_unique<CSLibraryManager>();
        ASSERT_TRUE(catalog->FromJson(CatalogDocument(linkType), QStringLiteral("Den_IR.lib"), false, false));
        // Edits since the file was read: a function added (the library has
        // made its placeholders), another library's settings.
        CSLibrary *tv1 = Library(*catalog, "TV-1");
        const CLibraryKeyData added = MakeFunction(QStringLiteral("Added"), 0, QStringLiteral("[40000]1-1 "));
        ASSERT_TRUE(tv1->AddKey(added.name, &added, 1));
        Library(*catalog, "LED")->comment = QStringLiteral("edited in place");
        ASSERT_TRUE(IndexAgrees(*catalog));
    }

    // One pane edit through CCatalogEdit, checked on both sides. Returns the
    // step's change for the caller's checks, null when the edit failed.
    const CCatalogChange *Edit(const std::function<bool(CSLibraryManager &)> &change)
    {
        // Records the catalog's JSON and object identities before the edit, for the undo checks.
        before = CatalogJson(*catalog);
        objectsBefore = ObjectsOf(*catalog);
        // The change works only on the edit's copy; the catalog itself is untouched until the step
        // runs.
        CCatalogEdit edit(*catalog);
        // A failed change returns null before any step is made, leaving the history as it was.
        if (!change(edit.Copy()))
            return nullptr;
        // The expected result is taken from the edited copy before TakeStep, after which the edit
        // gives no further step.
        after = PaneEditReference(edit.Copy());
        EXPECT_FALSE(after.empty());
        EXPECT_EQ(CatalogJson(*catalog), before) << "the catalog changes only when the step runs";
        auto step = edit.TakeStep(&frame);
        // Kept before the move so the step's change can still be read once the history owns the
        // step.
        const CUndoStep *held = step.get();
        // PushUndo runs the step, and only then does the catalog take on the copy's content.
        if (!PushUndo(history, std::move(step)))
            return nullptr;
        EXPECT_TRUE(CatalogJson(*catalog) == after) << LineDifferences(CatalogJson(*catalog), after);
        EXPECT_TRUE(IndexAgrees(*catalog));
        return held->CatalogChange();
    }

    // Held through unique_ptr so a test can free it, as a newly opened catalog would replace it.
    std::unique_ptr<CSLibraryManager> catalog;
    CUndoHistory history;
    // Records every notification the steps send, for checks on how many runs happened and of what
    // kind.
    RecordingFrame frame;
    std::string before, after;
    Objects objectsBefore;
};

// --- Each kind of pane edit --------------------------------------------------

struct PaneEdit {
    const char *name;
    std::function<bool(CSLibraryManager &)> change;
    // Device libraries the step holds apart after its redo and after its undo.
    std::size_t heldAfterRedo;
    std::size_t heldAfterUndo;
};

class EachPaneEdit : public CatalogEditUndo, public ::testing::WithParamInterface<PaneEdit>
{
};

// Each pane edit is checked against two paths: the step, and a JSON clone restored into a fresh
// manager.
TEST_P(EachPaneEdit, UndoesAndRedoesTheWholeCatalogExactly)
{
    const PaneEdit &paneEdit = GetParam();
    // The result a snapshot through JSON gave, for the same edit.
    auto oldCopy = catalog->CloneByJson();
    ASSERT_TRUE(paneEdit.change(*oldCopy));
    CSLibraryManager oldResult;
    ASSERT_TRUE(oldResult.RestoreFrom(oldCopy.get()));

    const CCatalogChange *change = Edit(paneEdit.change);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(CatalogJson(*catalog) == CatalogJson(oldResult))
        << LineDifferences(CatalogJson(*catalog), CatalogJson(oldResult));
    EXPECT_EQ(change->HeldLibraries(), paneEdit.heldAfterRedo);
    const Objects objectsAfter = ObjectsOf(*catalog);
    // The libraries the edit left alone stay the catalog's own objects.
    std::size_t kept = 0;
    // Counts the libraries after the edit that are the same objects as before; the rest must be
    // exactly those the step holds after undo. Example: DeleteALibrary keeps 3 of 4 and holds 0,
    // so 3+0=3; NewModelInANewBrandAndType keeps all 4 and holds 1, so 4+1=5.
    for (const void *library : objectsAfter.libraries)
        kept += std::count(objectsBefore.libraries.begin(), objectsBefore.libraries.end(), library);
    EXPECT_EQ(kept + paneEdit.heldAfterUndo, objectsAfter.libraries.size());

    // Two undo and redo rounds show the step can be replayed, with the held counts switching back
    // each time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(history.Undo());
        EXPECT_TRUE(CatalogJson(*catalog) == before) << LineDifferences(CatalogJson(*catalog), before);
        EXPECT_TRUE(ObjectsOf(*catalog) == objectsBefore) << "the very objects come back";
        EXPECT_TRUE(IndexAgrees(*catalog));
        EXPECT_EQ(change->HeldLibraries(), paneEdit.heldAfterUndo);
        EXPECT_TRUE(history.Redo());
        EXPECT_TRUE(CatalogJson(*catalog) == after) << LineDifferences(CatalogJson(*catalog), after);
        EXPECT_TRUE(ObjectsOf(*catalog) == objectsAfter);
        EXPECT_TRUE(IndexAgrees(*catalog));
        EXPECT_EQ(change->HeldLibraries(), paneEdit.heldAfterRedo);
    }
    // The push, two undos and two redos make five runs, each reporting a modify of the catalog
    // with no object.
    const RecordingFrame::Call modify{QStringLiteral("modify"), UndoObjectKind::Catalog, nullptr};
    EXPECT_EQ(frame.calls, std::vector<RecordingFrame::Call>(5, modify));
    for (const auto &library : catalog->libraries)
        EXPECT_TRUE(ListsAgree(*library)) << library->model.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachPaneEdit,
    ::testing::Values(
        PaneEdit{
            "NewModelInANewBrandAndType",
            [](CSLibraryManager &copy) { return copy.AddLibrary("Zenith", "Projector", "P-9") != nullptr; },
            0, 1},
        PaneEdit{
            "NewModelUnderAnExistingBrandAndType",
            [](CSLibraryManager &copy) { return copy.AddLibrary("Sony", "Television", "TV-1") != nullptr; },
            0, 1},
        PaneEdit{"DeleteALibrary",
                 [](CSLibraryManager &copy) { return copy.RemoveLibrary(Library(copy, "AMP")); }, 1, 0},
        PaneEdit{"DeleteABrandsLastLibrary",
                 [](CSLibraryManager &copy) { return copy.RemoveLibrary(Library(copy, "LED")); }, 1, 0},
        PaneEdit{"DeleteADeviceTypeOfABrand",
                 [](CSLibraryManager &copy) {
                     // Sony's Television has TV-1 and TV-2, so the step holds those two libraries
                     // after its redo.
                     return copy.RemoveBrandType(Brand(copy, "Sony"), Type(copy, "Television"));
                 },
                 2, 0},
        PaneEdit{"DeleteABrand", [](CSLibraryManager &copy) { return copy.RemoveBrand(Brand(copy, "Sony")); },
                 3, 0},
        PaneEdit{
            "PasteWithFunctions",
            [](CSLibraryManager &copy) { return copy.FromJson(ClipboardDocument(), QString(), true, true); },
            0, 2},
        PaneEdit{
            "ImportAddMergingFunctionsIntoALibraryOfTheSameModel",
            [](CSLibraryManager &copy) { return copy.FromJson(ClipboardDocument(), QString(), true, false); },
            1, 2},
        PaneEdit{"CollapseAll",
                 [](CSLibraryManager &copy) {
                     // Only expand flags change, so no library is held in either direction.
                     copy.SetExpandAll(false);
                     return true;
                 },
                 0, 0},
        PaneEdit{"ExpandOneBrand",
                 [](CSLibraryManager &copy) {
                     Brand(copy, "Acme")->SetExpand(1);
                     return true;
                 },
                 0, 0},
        PaneEdit{"RenameABrandADeviceTypeAndAModel",
                 [](CSLibraryManager &copy) {
                     // Renames on all three levels in one step; the expected held count is one
                     // library each way.
                     Brand(copy, "Acme")->name = copy.MakeBrandCopyName("Sony");
                     Type(copy, "Audio")->SetName("Amplifier");
                     Library(copy, "TV-2")->model = copy.MakeModelCopyName("TV-1");
                     return true;
                 },
                 1, 1},
        PaneEdit{"NothingChanged", [](CSLibraryManager &) { return true; }, 0, 0}),
    [](const ::testing::TestParamInfo<PaneEdit> &info) { return std::string(info.param.name); });

// --- Exactness beyond what a copy through JSON kept ------------------------------

TEST_F(CatalogEditUndo, LinkTypeAndControlValuesComeBackOnUndo)
{
    // RS232 loads with linkType 1; undo must keep that value and every library's control.
    Load("RS232");
    ASSERT_EQ(catalog->linkType, 1);
    ASSERT_NE(
        Edit([](CSLibraryManager &copy) { return copy.AddLibrary("Sony", "Audio", "AMP-2") != nullptr; }),
        nullptr);
    EXPECT_EQ(catalog->linkType, 1);
    EXPECT_EQ(Library(*catalog, "AMP-2")->control, 1) << "a new model takes the catalog's link type";
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(catalog->linkType, 1);
    EXPECT_EQ(CatalogJson(*catalog), before);
    for (const auto &library : catalog->libraries)
        EXPECT_EQ(library->control, 1);
}

TEST_F(CatalogEditUndo, MergingTwoLibrariesOfTheCopyIsReadAsASnapshotWasAndUndoesExactly)
{
    // Two models of one brand and device type under one name: reading the
    // copy makes them one library, as it did.
    auto oldCopy = catalog->CloneByJson();
    // TV-2 takes the name TV-1 under the same brand and type; RestoreFrom merges the two into one
    // library, leaving three.
    Library(*oldCopy, "TV-2")->model = QStringLiteral("TV-1");
    CSLibraryManager oldResult;
    ASSERT_TRUE(oldResult.RestoreFrom(oldCopy.get()));

    const std::string original = CatalogJson(*catalog);
    const Objects objects = ObjectsOf(*catalog);
    CCatalogEdit edit(*catalog);
    // The same rename on the edit's copy; running the step must give the merged result.
    Library(edit.Copy(), "TV-2")->model = QStringLiteral("TV-1");
    ASSERT_TRUE(PushUndo(history, edit.TakeStep(&frame)));
    EXPECT_TRUE(CatalogJson(*catalog) == CatalogJson(oldResult))
        << LineDifferences(CatalogJson(*catalog), CatalogJson(oldResult));
    EXPECT_EQ(catalog->libraries.size(), 3u);
    EXPECT_TRUE(IndexAgrees(*catalog));
    ASSERT_TRUE(history.Undo());
    // Undo brings back both libraries as the very same objects.
    EXPECT_EQ(CatalogJson(*catalog), original);
    EXPECT_TRUE(ObjectsOf(*catalog) == objects);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(CatalogJson(*catalog), CatalogJson(oldResult));
}

TEST_F(CatalogEditUndo, ACatalogWhoseIndexMergesLibrariesIsCopiedAsASnapshotWas)
{
    // A rename outside the panes left two libraries of one model side by side.
    Library(*catalog, "TV-2")->model = QStringLiteral("TV-1");
    const std::string original = CatalogJson(*catalog);
    const Objects objects = ObjectsOf(*catalog);
    auto oldCopy = catalog->CloneByJson();

    CCatalogEdit edit(*catalog);
    // The edit's copy matches a JSON clone, so copying keeps the two same-named libraries as a
    // clone did.
    EXPECT_EQ(CatalogJson(edit.Copy()), CatalogJson(*oldCopy));
    edit.Copy().AddLibrary("Acme", "Audio", "A-1");
    const std::string edited = CatalogJson(edit.Copy());
    ASSERT_TRUE(PushUndo(history, edit.TakeStep(&frame)));
    EXPECT_EQ(CatalogJson(*catalog), edited);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(CatalogJson(*catalog), original) << "the two libraries come back as they were";
    EXPECT_TRUE(ObjectsOf(*catalog) == objects);
}

// --- Older steps, and steps whose objects are gone ------------------------------

TEST_F(CatalogEditUndo, OlderStepsFindTheirObjectsAgainOnceThePaneEditIsUndone)
{
    const std::string original = CatalogJson(*catalog);
    CSLibrary *tv1 = Library(*catalog, "TV-1");

    // A hand-built brand rename step: the catalog's Sony is recorded together with a renamed clone
    // as its state after the step.
    auto rename = std::make_unique<CUndoStep>(UndoOperation::ModifiedRebuild, UndoObjectKind::Brand);
    auto brand = Brand(*catalog, "Sony")->Clone();
    brand->name = QStringLiteral("Sonny");
    rename->AddObject(Brand(*catalog, "Sony"));
    rename->AddAfter(std::move(brand));
    // Running it makes the brand Sonny, the name the pane edit below looks up.
    ASSERT_TRUE(PushUndo(history, std::move(rename)));

    auto settings = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Library);
    auto newSettings = tv1->CloneSettings();
    newSettings->comment = QStringLiteral("new comment");
    settings->AddObject(tv1);
    settings->AddAfter(std::move(newSettings));
    ASSERT_TRUE(PushUndo(history, std::move(settings)));

    // A function deletion step for TV-1's Mine, tied to TV-1 through SetLibrary.
    auto remove = std::make_unique<CUndoStep>(UndoOperation::Deleted, UndoObjectKind::Function);
    remove->AddObject(tv1->FindKeyByName(QStringLiteral("Mine")));
    remove->SetLibrary(tv1);
    ASSERT_TRUE(PushUndo(history, std::move(remove)));
    const std::string edited = CatalogJson(*catalog);

    // The pane edit takes away the brand, device type and library they work on.
    ASSERT_NE(Edit([](CSLibraryManager &copy) { return copy.RemoveBrand(Brand(copy, "Sonny")); }), nullptr);
    // TV-1 left the catalog with Sonny.
    EXPECT_EQ(Library(*catalog, "TV-1"), nullptr);

    // Undoing the pane edit restores the same objects, so the three older steps, which hold raw
    // pointers to Sony, TV-1 and its function, find them again.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(CatalogJson(*catalog), edited);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(history.Undo()) << "older step " << i;
    EXPECT_TRUE(CatalogJson(*catalog) == original) << LineDifferences(CatalogJson(*catalog), original);
    // After every undo TV-1 is the original object again.
    EXPECT_EQ(Library(*catalog, "TV-1"), tv1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(history.Redo()) << "step " << i;
    EXPECT_EQ(Library(*catalog, "TV-1"), nullptr);
    // All four steps were redone, so none waits to be redone.
    EXPECT_TRUE(history.undoList.size() == 4 && history.redoList.empty());
}

TEST_F(CatalogEditUndo, AStepFailsWithoutChangeWhenItsCatalogIsFreed)
{
    ASSERT_NE(Edit([](CSLibraryManager &copy) { return copy.RemoveLibrary(Library(copy, "AMP")); }), nullptr);
    catalog.reset(); // New or Open replaced the catalog
    frame.calls.clear();
    // With its catalog freed the step cannot run: it fails, is dropped from the undo list and
    // sends the frame nothing.
    EXPECT_FALSE(history.Undo());
    EXPECT_TRUE(history.undoList.empty());
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(CatalogEditUndo, AStepFailsWithoutChangeWhenAnotherSnapshotReplacedItsObjects)
{
    ASSERT_NE(
        Edit([](CSLibraryManager &copy) { return copy.AddLibrary("Zed", "Projector", "P-1") != nullptr; }),
        nullptr);
    // A snapshot of old: the whole catalog read anew, every object freed.
    auto snapshot = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
    auto copy = catalog->CloneByJson();
    copy->RemoveLibrary(Library(*copy, "LED"));
    snapshot->AddObject(catalog.get());
    snapshot->AddAfter(std::move(copy));
    ASSERT_TRUE(PushUndo(history, std::move(snapshot)));
    // Undoing the snapshot leaves a catalog whose objects the pane edit's step never held.
    ASSERT_TRUE(history.Undo());
    const std::string now = CatalogJson(*catalog);
    const Objects objects = ObjectsOf(*catalog);
    frame.calls.clear();

    EXPECT_FALSE(history.Undo()) << "the pane edit's libraries are gone";
    EXPECT_EQ(CatalogJson(*catalog), now);
    EXPECT_TRUE(ObjectsOf(*catalog) == objects);
    EXPECT_TRUE(frame.calls.empty());
    // The failed step is dropped, leaving the undo list empty.
    EXPECT_TRUE(history.undoList.empty());
}

TEST_F(CatalogEditUndo, ARedoFailsWithoutChangeWhenTheCatalogIsNotAsItsUndoLeftIt)
{
    ASSERT_NE(Edit([](CSLibraryManager &copy) { return copy.RemoveLibrary(Library(copy, "AMP")); }), nullptr);
    ASSERT_TRUE(history.Undo());
    // Changed outside the history: the step cannot know this catalog.
    ASSERT_TRUE(catalog->RemoveLibrary(Library(*catalog, "LED")));
    const std::string now = CatalogJson(*catalog);
    // The step finds a catalog other than the one its undo left, so it refuses without change and
    // the redo list is cleared.
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(CatalogJson(*catalog), now);
    EXPECT_TRUE(IndexAgrees(*catalog));
    EXPECT_TRUE(history.redoList.empty());
}

TEST_F(CatalogEditUndo, AClipboardOfARemovedLibraryReadsItWhileTheStepHoldsItAndNothingOnceItIsFreed)
{
    CSLibrary *tv1 = Library(*catalog, "TV-1");
    // A step kept outside the history, holding a clone of Mine and pointing at TV-1 as its
    // library.
    CUndoStep clipboard(UndoOperation::Added, UndoObjectKind::Function);
    clipboard.AddObject(tv1->CloneKey(QStringLiteral("Mine")));
    clipboard.SetLibrary(tv1);

    ASSERT_NE(Edit([](CSLibraryManager &copy) { return copy.RemoveLibrary(Library(copy, "TV-1")); }),
              nullptr);
    EXPECT_EQ(clipboard.Library(), tv1) << "held by the step, out of the catalog";
    auto paste = clipboard.Clone();
    ASSERT_EQ(paste->ObjectCount(), 1u);
    // The cloned function keeps its data while TV-1 lives on only inside the pane edit's step.
    EXPECT_EQ(paste->ObjectAt<CLibraryKeyData>(0)->data, QStringLiteral("[38000]3-4 "));

    history.Destroy(); // the step and the library it held go
    // Once the holding step is destroyed, the clipboard step no longer reports the library and its
    // clone holds no objects.
    EXPECT_EQ(clipboard.Library(), nullptr);
    EXPECT_EQ(clipboard.Clone()->ObjectCount(), 0u);
}

TEST_F(CatalogEditUndo, TheCatalogBecomesTheCopyAlsoWhenItsLibraryChangedMeanwhile)
{
    CSLibrary *amp = Library(*catalog, "AMP");
    const std::string original = CatalogJson(*catalog);
    CCatalogEdit edit(*catalog);
    edit.Copy().SetExpandAll(false);
    const std::string edited = CatalogJson(edit.Copy());
    // Before the step runs, the catalog's own AMP changes, and LED goes.
    amp->comment = QStringLiteral("changed meanwhile");
    ASSERT_TRUE(catalog->RemoveLibrary(Library(*catalog, "LED")));
    const std::string meanwhile = CatalogJson(*catalog);

    // Running the step puts the copy's state in place, overriding the changes made meanwhile.
    ASSERT_TRUE(PushUndo(history, edit.TakeStep(&frame)));
    EXPECT_TRUE(CatalogJson(*catalog) == edited) << LineDifferences(CatalogJson(*catalog), edited);
    EXPECT_NE(Library(*catalog, "AMP"), amp) << "the copy's AMP, not the changed one";
    ASSERT_TRUE(history.Undo());
    // Undo restores the catalog as it was when the step ran, with the changed AMP object, not the
    // state before the edit was begun.
    EXPECT_EQ(CatalogJson(*catalog), meanwhile);
    EXPECT_EQ(Library(*catalog, "AMP"), amp);
    EXPECT_NE(meanwhile, original);
}

TEST_F(CatalogEditUndo, AStepNeverRunIsFreedWithItsCopy)
{
    CCatalogEdit edit(*catalog);
    edit.Copy().RemoveBrand(Brand(edit.Copy(), "Acme"));
    auto step = edit.TakeStep(&frame);
    // TakeStep gives its step only once; a second call returns null.
    EXPECT_EQ(edit.TakeStep(&frame), nullptr);
    EXPECT_FALSE(step->Undo()) << "nothing to take back before it ran";
    // Freeing the unrun step leaves the catalog with both its brands and a consistent index.
    step.reset();
    EXPECT_EQ(catalog->brands.size(), 2u);
    EXPECT_TRUE(IndexAgrees(*catalog));
}

// --- The exact copy of a device library --------------------------------------------

TEST(CatalogEditLibraryCopy, CopiesAndComparesEveryField)
{
    CSLibraryManager catalog;
    ASSERT_TRUE(catalog.FromJson(CatalogDocument("IR"), QStringLiteral("Den_IR.lib"), false, false));
    const CSLibrary &library = *Library(catalog, "TV-1");
    // CloneWhole copies every content field and keeps the catalog name, but the copy is linked to
    // no brand.
    auto copy = library.CloneWhole();
    EXPECT_TRUE(copy->SameContent(library));
    EXPECT_EQ(copy->functions.size(), library.functions.size());
    EXPECT_EQ(copy->functionItems.size(), library.functions.size());
    EXPECT_EQ(copy->brand, nullptr);
    EXPECT_EQ(copy->catalogName, QStringLiteral("Den_IR.lib"));

    // The library makes its placeholders since: the copy is still the same.
    ASSERT_NE(library.FindKeyByName(QStringLiteral("INPUT 1")), nullptr);
    EXPECT_TRUE(copy->SameContent(library));
    EXPECT_EQ(copy->Functions().size(), library.Functions().size());

    // Each edit changes one content field or the function list; each clone must then differ from
    // the library, so SameContent compares all of them.
    const std::vector<std::function<void(CSLibrary &)>> edits = {
        [](CSLibrary &l) { l.model += "x"; },
        [](CSLibrary &l) { l.flowcntr = "RTS"; },
        [](CSLibrary &l) { l.delay = 0.5; },
        [](CSLibrary &l) { l.swin = 2; },
        [](CSLibrary &l) { l.level = -4.0; },
        [](CSLibrary &l) { l.comment.clear(); },
        [](CSLibrary &l) { l.catalogName.clear(); },
        [](CSLibrary &l) { l.control = 2; },
        [](CSLibrary &l) { l.day = 31; },
        [](CSLibrary &l) { l.selectedIndex = 0; },
        [](CSLibrary &l) { l.functions[0]->data = "[1]1-1 "; },
        [](CSLibrary &l) { l.functions[1]->repeat = 5; },
        [](CSLibrary &l) { l.functions[2]->unchanged = 0; },
        [](CSLibrary &l) {
            const CLibraryKeyData record = MakeFunction("New", 0);
            l.AddKey(record.name, &record, -1);
        },
        [](CSLibrary &l) { l.RemoveKey(l.functions[0]->name, false); },
    };
    // Each edit works on its own fresh clone, so one edit cannot hide or cause another's
    // difference.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        auto edited = library.CloneWhole();
        edits[i](*edited);
        EXPECT_FALSE(edited->SameContent(library)) << "edit " << i;
    }
    // Tree items and check state are not content.
    auto marked = library.CloneWhole();
    marked->checkState = 1;
    // Any non-null handle will do; SameContent ignores tree items and check state.
    marked->treeItem = reinterpret_cast<TreeItemHandle>(0x10);
    EXPECT_TRUE(marked->SameContent(library));
}

} // namespace
