#include "CatalogFixtures.h"
#include "UndoFixtures.h"

#include "model/CCatalogEdit.h"

#include <gtest/gtest.h>

namespace
{

// A pane's edit through a working copy: one step that undoes and redoes the
// whole catalog exactly.
TEST(CatalogEditStep, UndoesAndRedoesTheWholeCatalog)
{
    CSLibraryManager catalog;
    catalog.name = "Den_IR.lib";
    CSLibrary *tv = catalog.AddLibrary("Sony", "Television", "TV-1");
    CLibraryKeyData power;
    power.name = "POWER";
    power.id = 1;
    power.data = "[38000]9000-4500 560-65535 ";
    tv->AddKey(power.name, &power, -1);
    catalog.AddLibrary("Acme", "Audio", "AMP");
    const std::string before = CatalogJson(catalog);

    RecordingFrame frame;
    CCatalogEdit edit(catalog);
    edit.Copy().AddLibrary("Acme", "Television", "LED");
    edit.Copy().RemoveLibrary(edit.Copy().libraries[1].get());
    EXPECT_EQ(CatalogJson(catalog), before) << "the catalog changes only when the step runs";

    CUndoHistory history;
    ASSERT_TRUE(PushUndo(history, edit.TakeStep(&frame)));
    EXPECT_EQ(edit.TakeStep(&frame), nullptr);
    const std::string after = CatalogJson(catalog);
    EXPECT_NE(after, before);
    ASSERT_EQ(catalog.libraries.size(), 2u);
    EXPECT_TRUE(IndexAgrees(catalog));

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(CatalogJson(catalog), before);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(CatalogJson(catalog), after);
    const RecordingFrame::Call modify{QStringLiteral("modify"), UndoObjectKind::Catalog, nullptr};
    EXPECT_EQ(frame.calls, (std::vector<RecordingFrame::Call>{modify, modify, modify}));
}

} // namespace
