/*
 * Tests undo steps on catalog-level objects: brand and device-type renames, whole-catalog
 * snapshots and a catalog clipboard. The fixture builds a catalog with one library holding the
 * function "Mine". Its helpers make steps that pair a live object (AddObject) with an edited clone
 * (AddAfter), and PushUndo puts them on a CUndoHistory. A RecordingFrame logs the refresh calls
 * each step makes, so the tests check both the catalog's content and what the frame was told. They
 * also show that once a snapshot has replaced the catalog's content, older steps on its brands,
 * types, libraries or functions fail, change nothing and are dropped.
 */
#include "CatalogFixtures.h"
#include "LibraryFixtures.h"
#include "UndoFixtures.h"

#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"

#include <gtest/gtest.h>

namespace
{

// Steps on a catalog of one brand, type and library with one function.
class CatalogUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs again inside the clipboard test after the catalog was reset, so it must build
        // everything from nothing.
        catalog = std::make_unique<CSLibraryManager>();
        library =
            catalog->AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"), QStringLiteral("TV"));
        ASSERT_NE(library, nullptr);
        const CLibraryKeyData mine = MakeFunction(QStringLiteral("Mine"), 0);
        // Position -1 is the append position that the insert tests in the step tests rely on.
        ASSERT_TRUE(library->AddKey(mine.name, &mine, -1));
    }

    // The fixture adds a single library, so index 0 is the brand and the device type that
    // AddLibrary created for it.
    CSLibraryBrand *Brand() const { return catalog->brands.at(0).get(); }
    CSLibraryType *Type() const { return catalog->types.at(0).get(); }

    std::unique_ptr<CUndoStep> RenameBrand(const QString &name)
    {
        // ModifiedRebuild makes the frame receive "rebuild" rather than "modify", which the first
        // test checks on the last call.
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedRebuild, UndoObjectKind::Brand);
        auto copy = Brand()->Clone();
        copy->name = name;
        step->AddObject(Brand());
        step->AddAfter(std::move(copy));
        // Only brand renames and catalog snapshots get the frame; type renames run without one, so
        // their runs add no calls to frame.calls.
        step->frame = &frame;
        return step;
    }

    std::unique_ptr<CUndoStep> RenameType(const QString &name)
    {
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedRebuild, UndoObjectKind::DeviceType);
        auto copy = Type()->Clone();
        copy->SetName(name);
        step->AddObject(Type());
        step->AddAfter(std::move(copy));
        return step;
    }

    // A catalog-pane edit: the whole catalog replaced by an edited copy.
    std::unique_ptr<CUndoStep> CatalogSnapshot()
    {
        // The copy goes through JSON, so its brands, types and libraries are new objects; applying
        // it replaces the catalog's content while the manager object stays the same.
        auto copy = catalog->CloneByJson();
        copy->AddLibrary(QStringLiteral("Acme"), QStringLiteral("Audio"), QStringLiteral("AMP"));
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
        step->AddObject(catalog.get());
        step->AddAfter(std::move(copy));
        step->frame = &frame;
        return step;
    }

    std::unique_ptr<CSLibraryManager> catalog;
    CSLibrary *library = nullptr;
    CUndoHistory history;
    RecordingFrame frame;
};

TEST_F(CatalogUndo, BrandAndTypeRenamesUndoAndRedo)
{
    ASSERT_TRUE(PushUndo(history, RenameBrand(QStringLiteral("Sonny"))));
    ASSERT_TRUE(PushUndo(history, RenameType(QStringLiteral("Cable Box"))));
    EXPECT_EQ(Brand()->name, QStringLiteral("Sonny"));
    EXPECT_EQ(Type()->name, QStringLiteral("Cable Box"));
    // The rename changes typeIndex along with the name, and the undo at the next lines must
    // restore both values.
    EXPECT_EQ(Type()->typeIndex, 32);

    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Brand()->name, QStringLiteral("Sony"));
    EXPECT_EQ(Type()->name, QStringLiteral("Television"));
    EXPECT_EQ(Type()->typeIndex, 8);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(Brand()->name, QStringLiteral("Sonny"));
    // Three calls, because only the brand step has a frame: its push, its undo and its redo. The
    // two type-step runs add none.
    EXPECT_EQ(frame.calls.size(), 3u);
    EXPECT_EQ(frame.calls.back().what, QStringLiteral("rebuild"));
    EXPECT_EQ(frame.calls.back().kind, UndoObjectKind::Brand);
}

TEST_F(CatalogUndo, CatalogSnapshotUndoesAndRedoesInPlace)
{
    CSLibraryManager *before = catalog.get();
    ASSERT_TRUE(PushUndo(history, CatalogSnapshot()));
    EXPECT_EQ(ModelNames(*catalog), (QStringList{"TV", "AMP"}));
    EXPECT_TRUE(IndexAgrees(*catalog));
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(ModelNames(*catalog), (QStringList{"TV"}));
    EXPECT_NE(catalog->libraries[0]->FindKeyByName(QStringLiteral("Mine")), nullptr);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(ModelNames(*catalog), (QStringList{"TV", "AMP"}));
    // Push, undo and redo all work in place: the manager object is the one the test held before
    // the push.
    EXPECT_EQ(catalog.get(), before);
    const RecordingFrame::Call modify{QStringLiteral("modify"), UndoObjectKind::Catalog, nullptr};
    // Each of the three runs sends a "modify" call for the Catalog kind with no object.
    EXPECT_EQ(frame.calls, (std::vector<RecordingFrame::Call>{modify, modify, modify}));
}

TEST_F(CatalogUndo, CatalogSnapshotThenUndoOfOlderBrandTypeLibraryAndFunctionSteps)
{
    ASSERT_TRUE(PushUndo(history, RenameBrand(QStringLiteral("Sonny"))));
    ASSERT_TRUE(PushUndo(history, RenameType(QStringLiteral("Telly"))));

    auto settings = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Library);
    auto newSettings = library->CloneSettings();
    newSettings->comment = QStringLiteral("edited");
    settings->AddObject(library);
    settings->AddAfter(std::move(newSettings));
    ASSERT_TRUE(PushUndo(history, std::move(settings)));

    auto edit = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Function);
    auto editedFunction = library->CloneKey(QStringLiteral("Mine"));
    editedFunction->data = QStringLiteral("edited");
    edit->AddObject(library->FindKeyByName(QStringLiteral("Mine")));
    edit->AddAfter(std::move(editedFunction));
    edit->SetLibrary(library);
    ASSERT_TRUE(PushUndo(history, std::move(edit)));

    ASSERT_TRUE(PushUndo(history, CatalogSnapshot())); // frees every brand, type and library
    ASSERT_TRUE(history.Undo());                       // and so does taking it back
    EXPECT_EQ(ModelNames(*catalog), (QStringList{"TV"}));

    // The older steps refer to objects that are gone: each fails and is dropped.
    frame.calls.clear();
    // The four older steps, newest first, are the function edit, the library settings, the type
    // rename and the brand rename.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(history.Undo());
    EXPECT_TRUE(history.undoList.empty());
    // Failed steps are dropped, not moved, so only the snapshot's undo is left to redo.
    EXPECT_EQ(history.redoList.size(), 1u);
    EXPECT_TRUE(frame.calls.empty());
    // Nothing was changed by them.
    EXPECT_EQ(Brand()->name, QStringLiteral("Sonny"));
    EXPECT_EQ(Type()->name, QStringLiteral("Telly"));
    EXPECT_EQ(catalog->libraries[0]->comment, QStringLiteral("edited"));
    EXPECT_EQ(catalog->libraries[0]->FindKeyByName(QStringLiteral("Mine"))->data, QStringLiteral("edited"));
    EXPECT_TRUE(IndexAgrees(*catalog));
}

TEST_F(CatalogUndo, StepsOfARemovedBrandOrAFreedCatalogFail)
{
    ASSERT_TRUE(PushUndo(history, RenameBrand(QStringLiteral("Sonny"))));
    // Removing the brand frees the object the rename step holds, so the undo that follows fails.
    ASSERT_TRUE(catalog->RemoveBrand(Brand()));
    EXPECT_FALSE(history.Undo());

    ASSERT_TRUE(PushUndo(history, CatalogSnapshot()));
    catalog.reset(); // New or Open replaced the catalog
    EXPECT_FALSE(history.Undo());
    // Each failed step was dropped, so both lists end empty.
    EXPECT_TRUE(history.undoList.empty() && history.redoList.empty());
}

TEST_F(CatalogUndo, CatalogClipboardOwnsItsCopy)
{
    // A copy from the catalog tree: a partial catalog the step owns.
    CUndoStep clipboard(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
    // The clipboard step owns this clone, so the clone outlives the reset of the catalog it came
    // from.
    clipboard.AddObject(catalog->CloneByJson());
    CSLibraryManager *held = clipboard.ObjectAt<CSLibraryManager>(0);
    ASSERT_NE(held, nullptr);
    catalog.reset();
    ASSERT_EQ(clipboard.ObjectAt<CSLibraryManager>(0), held);
    EXPECT_EQ(ModelNames(*held), (QStringList{"TV"}));

    // Clone makes a fresh copy of the held catalog: a different pointer with the same libraries.
    auto paste = clipboard.Clone();
    ASSERT_EQ(paste->ObjectCount(), 1u);
    CSLibraryManager *pasted = paste->ObjectAt<CSLibraryManager>(0);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, held);
    EXPECT_EQ(ModelNames(*pasted), (QStringList{"TV"}));

    // Brands and device types are left out of a paste copy.
    CUndoStep brandClipboard(UndoOperation::Modified, UndoObjectKind::Brand);
    // The catalog was reset above, so the fixture is rebuilt to have a live brand to hold.
    SetUp();
    brandClipboard.AddObject(Brand());
    // Cloning a brand step gives a step with no objects.
    EXPECT_EQ(brandClipboard.Clone()->ObjectCount(), 0u);
}

} // namespace
