/*
 * Checks that the library catalog fills real Qt widgets through its sink adapters: a tree widget
 * through CTreeWidgetSink and combo boxes through CComboBoxSink. The fixture builds one catalog of
 * three libraries under two brands, Sony with two device types and Acme with one. It keeps
 * pointers to two of the libraries to compare with the data stored on tree items. The tree tests
 * walk the filled items for text, image indices, expansion, item data and check-state images, then
 * paint the tree once.
 */
#include "model/CSLibraryManager.h"
#include "platform/CComboBoxSink.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/StateImages.h"

#include <QComboBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

// The catalog filling real widgets, as the catalog panes and the new-model
// dialog use them.
class CatalogWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root node shows this name without its ".lib" ending, as the first tree test expects.
        catalog.name = QStringLiteral("Den_IR.lib");
        // Each call gives brand, type and model in that order. Brands and types keep the order
        // they were first added in, and the expected child lists rely on that order.
        tv = catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"), QStringLiteral("TV-1"));
        amp = catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Amplifier Box"),
                                 QStringLiteral("AMP"));
        catalog.AddLibrary(QStringLiteral("Acme"), QStringLiteral("Television"), QStringLiteral("LED"));
        tree.setHeaderHidden(true);
        tree.resize(300, 300);
    }

    // Collects the column-0 texts of the direct children only, in row order; grandchildren are not
    // included.
    static QStringList Texts(const QTreeWidgetItem *parent)
    {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts.append(parent->child(i)->text(0));
        return texts;
    }

    CSLibraryManager catalog;
    CSLibrary *tv = nullptr;
    CSLibrary *amp = nullptr;
    QTreeWidget tree;
};

TEST_F(CatalogWidgets, TreeFillsAQTreeWidget)
{
    CTreeWidgetSink sink(&tree);
    // Clearing the flag on the second brand leaves its node collapsed, while Sony, left untouched,
    // comes out expanded.
    catalog.brands[1]->expand = 0; // Acme
    catalog.FillTree(sink, nullptr, true, true);

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Den_IR"));
    EXPECT_EQ(CTreeWidgetSink::Image(root), 71);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(Texts(root), (QStringList{"Sony", "Acme"}));

    QTreeWidgetItem *sony = root->child(0);
    EXPECT_EQ(CTreeWidgetSink::Image(sony), 72);
    EXPECT_EQ(CTreeWidgetSink::SelectedImage(sony), 72);
    EXPECT_EQ(CTreeWidgetSink::ItemData(sony), catalog.brands[0].get());
    EXPECT_TRUE(sony->isExpanded());
    EXPECT_FALSE(root->child(1)->isExpanded());
    EXPECT_FALSE(sony->icon(0).isNull());
    EXPECT_EQ(Texts(sony), (QStringList{"Television", "Amplifier Box"}));

    QTreeWidgetItem *box = sony->child(1);
    EXPECT_EQ(CTreeWidgetSink::Image(box), 73);
    EXPECT_EQ(Texts(box), (QStringList{"AMP"}));
    EXPECT_EQ(CTreeWidgetSink::Image(box->child(0)), 74);
    EXPECT_EQ(CTreeWidgetSink::ItemData(box->child(0)), amp);
    // Filling writes the node's handle back onto the library, so the library can later find its
    // own tree item.
    EXPECT_EQ(amp->treeItem, CTreeWidgetSink::HandleOf(box->child(0)));
    EXPECT_EQ(CTreeWidgetSink::StateImage(box->child(0)), StateImage::NoImage);

    // Painting the shown tree must yield a real pixmap rather than a null one.
    tree.show();
    EXPECT_FALSE(tree.grab().isNull());
}

TEST_F(CatalogWidgets, CheckTreeFillsAQTreeWidgetWithStateImages)
{
    CTreeWidgetSink sink(&tree);
    // Checking Sony marks every entry under it checked. Unchecking its Television entry afterwards
    // turns off only that type and its TV-1 model, so Amplifier Box and AMP stay checked. Acme is
    // never touched and reads unchecked.
    catalog.brands[0]->SetCheck(1);
    catalog.brands[0]->entries[0]->SetCheck(0); // Television of Sony, with TV-1
    catalog.FillCheckTree(sink, nullptr, true, true);

    QTreeWidgetItem *root = tree.topLevelItem(0);
    ASSERT_NE(root, nullptr);
    // The root gets no state image at all, unlike the brand nodes below it.
    EXPECT_EQ(CTreeWidgetSink::StateImage(root), StateImage::NoImage);
    QTreeWidgetItem *sony = root->child(0);
    QTreeWidgetItem *acme = root->child(1);
    EXPECT_EQ(CTreeWidgetSink::StateImage(sony), StateImage::Checked);
    EXPECT_EQ(CTreeWidgetSink::StateImage(acme), StateImage::Unchecked);
    EXPECT_EQ(CTreeWidgetSink::StateImage(sony->child(0)), StateImage::Unchecked);
    EXPECT_EQ(CTreeWidgetSink::StateImage(sony->child(1)), StateImage::Checked);
    QTreeWidgetItem *tvNode = sony->child(0)->child(0);
    EXPECT_EQ(tvNode->text(0), QStringLiteral("TV-1"));
    EXPECT_EQ(CTreeWidgetSink::Image(tvNode), 74);
    EXPECT_EQ(CTreeWidgetSink::StateImage(tvNode), StateImage::Unchecked);
    EXPECT_EQ(CTreeWidgetSink::ItemData(tvNode), tv);
    EXPECT_EQ(CTreeWidgetSink::StateImage(sony->child(1)->child(0)), StateImage::Checked);

    tree.show();
    EXPECT_FALSE(tree.grab().isNull());
}

TEST_F(CatalogWidgets, CombosFillQComboBoxes)
{
    QComboBox brands;
    CComboBoxSink brandSink(&brands);
    // With the "All Types" filter each brand appears once, in catalog order.
    catalog.FillBrandComboForType(brandSink, QStringLiteral("All Types"));
    ASSERT_EQ(brands.count(), 2);
    EXPECT_EQ(brands.itemText(0), QStringLiteral("Sony"));
    EXPECT_EQ(brands.itemText(1), QStringLiteral("Acme"));

    // As the new-model dialog fills its sorted device-type box.
    QComboBox types;
    CComboBoxSink typeSink(&types, true);
    // Television is in the box before the fill, yet the count stays two. It is not added a second
    // time, though both brands carry it, and the sorted box puts Amplifier Box first.
    typeSink.AddString(QStringLiteral("Television"));
    catalog.FillTypeComboForBrand(typeSink, QStringLiteral("All Brands"), true);
    ASSERT_EQ(types.count(), 2);
    EXPECT_EQ(types.itemText(0), QStringLiteral("Amplifier Box"));
    EXPECT_EQ(types.itemText(1), QStringLiteral("Television"));
}

} // namespace
