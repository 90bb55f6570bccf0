#include "app/CatalogTreeItems.h"
#include "app/CPaneView.h"
#include "app/CommandIds.h"
#include "model/CSLibraryManager.h"
#include "platform/CTreeWidgetSink.h"
#include "tests/support/QtPrinters.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using namespace CatalogTreeItems;

// A catalog with "Television" under two brands and a model name repeated
// under another brand, shown in a tree as the catalog panes fill theirs.
class CatalogTreeItemsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        catalog.name = "Den_IR.lib";
        acmeTv = catalog.AddLibrary("Acme", "Television", "TV-1");
        catalog.AddLibrary("Acme", "Television", "TV-2");
        acmeAmp = catalog.AddLibrary("Acme", "Amplifier", "AMP");
        northTv = catalog.AddLibrary("Northwind", "Television", "NW-1");
        for (int i = 0; i < 40; ++i)
            catalog.AddLibrary("Zeta", "Projector", QString("P-%1").arg(i));
        tree.setHeaderHidden(true);
        tree.resize(200, 150);
        Fill();
    }

    void Fill()
    {
        tree.clear();
        CTreeWidgetSink sink(&tree);
        catalog.FillTree(sink, nullptr, true, true);
    }

    QTreeWidgetItem *Item(const QStringList &names) const
    {
        RowPath path;
        path.level = RootLevel + int(names.size());
        path.names = names;
        return FindPath(&tree, path);
    }

    static QStringList Models(const CSLibraryManager &catalog)
    {
        QStringList models;
        for (const auto &brand : catalog.brands)
            for (const auto &entry : brand->entries)
                for (const CSLibrary *library : entry->libraries)
                    models << brand->name + "/" + library->type->name + "/" + library->model;
        return models;
    }

    // Every check mark of the catalog, in one list.
    QList<int> Marks() const
    {
        QList<int> marks;
        for (const auto &brand : catalog.brands) {
            marks << brand->checkState;
            for (const auto &entry : brand->entries)
                marks << entry->checkState;
        }
        for (const auto &library : catalog.libraries)
            marks << library->checkState;
        return marks;
    }

    CSLibraryManager catalog;
    CSLibrary *acmeTv = nullptr;
    CSLibrary *acmeAmp = nullptr;
    CSLibrary *northTv = nullptr;
    QTreeWidget tree;
};

TEST(CatalogPaneToolBars, ListEveryButtonAndSeparatorInOrder)
{
    EXPECT_EQ(CPaneView::ToolBarCommands(IDR_LIBRARY_TOOLBAR),
              (QList<int>{32882, 32883, 32884, 32885, 32886, 0, 32887, 32888, 0, 32889}));
    EXPECT_EQ(CPaneView::ToolBarCommands(IDR_IMPORT_TOOLBAR),
              (QList<int>{32893, 32894, 0, 32895, 0, 32896, 32897, 0, 32898, 32899, 0, 32900}));
}

// Only the item is copied, whatever the user had ticked, and the ticks are
// as they were afterwards.
TEST_F(CatalogTreeItemsTest, CopyTakesTheItemAloneAndKeepsTheTicks)
{
    catalog.brands[2]->SetCheck(1); // Zeta, all of it
    acmeAmp->checkState = 1;
    acmeAmp->brand->UpdateCheck();
    const QList<int> ticked = Marks();

    const struct {
        QStringList item;
        QStringList copied;
    } cases[] = {
        {{"Acme", "Television"}, {"Acme/Television/TV-1", "Acme/Television/TV-2"}},
        {{"Northwind", "Television"}, {"Northwind/Television/NW-1"}},
        {{"Acme", "Television", "TV-2"}, {"Acme/Television/TV-2"}},
        {{"Acme"}, {"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Amplifier/AMP"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item.join("/").toStdString());
        QTreeWidgetItem *item = Item(c.item);
        EXPECT_NE(item, nullptr);
        auto copy = CopyItem(catalog, item, nullptr);
        EXPECT_NE(copy, nullptr);
        EXPECT_EQ(copy ? Models(*copy) : QStringList(), c.copied);
        EXPECT_EQ(Marks(), ticked);
    }
    EXPECT_EQ(CopyItem(catalog, tree.topLevelItem(0), nullptr), nullptr);
    EXPECT_EQ(CopyItem(catalog, nullptr, nullptr), nullptr);
    EXPECT_EQ(Marks(), ticked);
}

// After a snapshot has freed every object the old items showed, the top row
// is found again by its names alone.
TEST_F(CatalogTreeItemsTest, TopRowIsFoundAgainByNamesAfterTheObjectsAreFreed)
{
    tree.show();
    QTreeWidgetItem *row = Item({"Zeta", "Projector", "P-7"});
    ASSERT_NE(row, nullptr);
    ScrollToTop(&tree, row);
    const RowPath top = FirstVisibleRow(&tree);
    EXPECT_EQ(top.level, LibraryLevel);
    EXPECT_EQ(top.names, (QStringList{"Zeta", "Projector", "P-7"}));

    auto copy = catalog.CloneByJson();
    ASSERT_TRUE(catalog.RestoreFrom(copy.get())); // frees what the items show
    EXPECT_EQ(FirstVisibleRow(&tree).names, top.names);
    Fill();
    QTreeWidgetItem *found = FindPath(&tree, top);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(LibraryOf(found), catalog.libraries[catalog.FindLibraryIndex("P-7")].get());
    ScrollToTop(&tree, found);
    EXPECT_EQ(FirstVisibleRow(&tree).names, top.names);

    // Within a closed brand, its row goes to the top and it stays closed.
    Item({"Acme"})->setExpanded(false);
    ScrollToTop(&tree, Item({"Acme", "Television", "TV-2"}));
    EXPECT_FALSE(Item({"Acme"})->isExpanded());
    EXPECT_EQ(FirstVisibleRow(&tree).names, QStringList{"Acme"});

    tree.scrollToTop();
    EXPECT_TRUE(FirstVisibleRow(&tree).IsEmpty()); // the root row is not noted
    EXPECT_EQ(FindPath(&tree, RowPath()), nullptr);
}

// A device type has an item under each of its brands.
TEST_F(CatalogTreeItemsTest, SelectedDeviceTypeIsFoundUnderItsBrand)
{
    CSLibraryType *television = acmeTv->type;
    catalog.selectedObject = television;
    catalog.selectedKind = 22;
    EXPECT_EQ(SelectedItem(catalog, acmeTv->brand), Item({"Acme", "Television"}));
    EXPECT_EQ(SelectedItem(catalog, northTv->brand), Item({"Northwind", "Television"}));
    // Zeta has no television: the item the filler left the type.
    EXPECT_EQ(SelectedItem(catalog, catalog.brands[2].get()), Item({"Northwind", "Television"}));
    EXPECT_EQ(SelectedItem(catalog, nullptr), Item({"Northwind", "Television"}));

    catalog.selectedObject = acmeAmp;
    catalog.selectedKind = 23;
    EXPECT_EQ(SelectedItem(catalog, nullptr), Item({"Acme", "Amplifier", "AMP"}));
    catalog.selectedObject = acmeAmp->brand;
    catalog.selectedKind = 21;
    EXPECT_EQ(SelectedItem(catalog, nullptr), Item({"Acme"}));
    catalog.selectedObject = nullptr;
    EXPECT_EQ(SelectedItem(catalog, nullptr), nullptr);
}

} // namespace
