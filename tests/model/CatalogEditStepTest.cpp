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

// "New Model": the library the edit adds shows, once the step ran, the
// placeholders of its standard numbers and inputs, as after saving and
// opening the file again; the catalog's own libraries stay its objects.
TEST(CatalogEditStep, AnAddedModelHasThePlaceholdersOfAReadOne)
{
    CSLibraryManager catalog;
    catalog.name = "Den_IR.lib";
    CSLibrary *tv = catalog.AddLibrary("Sony", "Television", "TV-1");

    RecordingFrame frame;
    CCatalogEdit edit(catalog);
    edit.Copy().AddLibrary("Acme", "Television", "LED");
    CUndoHistory history;
    ASSERT_TRUE(PushUndo(history, edit.TakeStep(&frame)));
    ASSERT_EQ(catalog.libraries.size(), 2u);
    EXPECT_EQ(catalog.libraries[0].get(), tv);
    const CSLibrary &added = *catalog.libraries[1];
    EXPECT_EQ(added.model, "LED");
    EXPECT_EQ(added.brand->name, "Acme");

    Json::Value object(Json::objectValue);
    added.ToJson(object, -1);
    CSLibrary read;
    ASSERT_TRUE(read.FromJson(object, false, false));
    ASSERT_EQ(added.Functions().size(), read.Functions().size());
    EXPECT_EQ(added.Functions().size(), 116u); // 100 standard numbers and 16 inputs
    for (std::size_t i = 0; i < read.Functions().size(); ++i)
        EXPECT_EQ(*added.Functions()[i], *read.Functions()[i]) << i;

    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(catalog.libraries[1]->Functions().size(), 116u);
    EXPECT_TRUE(IndexAgrees(catalog));
}

} // namespace
