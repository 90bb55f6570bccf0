/*
 * Checks the sinks that fill Qt widgets through handles. CTreeWidgetSink inserts items under a
 * parent handle, stores normal, selected and state image indices and a data pointer on each item,
 * and expands or collapses items; static accessors read these back from the QTreeWidgetItem that
 * ItemOf maps a handle to. Once the check tree is filled, the tree's delegate is a
 * CStateImageDelegate that paints the state box, and the paint test compares grabbed pixels with
 * the state image list. CComboBoxSink appends strings or inserts them in case-insensitive order,
 * returning the index used.
 */
#include "platform/CComboBoxSink.h"
#include "platform/CStateImageDelegate.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/ResourceImages.h"
#include "platform/StateImages.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using namespace ResourceImages;

class TreeSinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tree.setHeaderHidden(true);
        // A fixed size keeps all four rows of the filled tree on the viewport, so they can be
        // grabbed.
        m_tree.resize(260, 200);
    }

    // What a check-tree filler does: a root without a box, then boxed nodes.
    void FillCheckTree()
    {
        // The root gets NoImage, so no box is drawn for it; the other three items cover Checked,
        // Unchecked and Partly.
        m_root = m_sink.InsertItemWithState(nullptr, "Den_IR.lib", CatalogRootImage, CatalogRootImage,
                                            StateImage::NoImage);
        m_brand = m_sink.InsertItemWithState(m_root, "Acme", BrandImage, BrandImage, StateImage::Checked);
        // The data is the address of a fixture int, and later checks compare it by address.
        m_sink.SetItemData(m_brand, &m_brandObject);
        m_type = m_sink.InsertItemWithState(m_brand, "Television", DeviceTypeImage, DeviceTypeImage,
                                            StateImage::Unchecked);
        m_library = m_sink.InsertItemWithState(m_type, "TV-100", DeviceLibraryImage, DeviceLibraryImage,
                                               StateImage::Partly);
        // Every level down to the device type is expanded, so all four rows are visible for the
        // paint test.
        m_sink.Expand(m_type, true);
        m_sink.Expand(m_brand, true);
        m_sink.Expand(m_root, true);
    }

    static QTreeWidgetItem *Item(TreeItemHandle handle) { return CTreeWidgetSink::ItemOf(handle); }

    QTreeWidget m_tree;
    // Built from the tree's address; m_tree is declared first, so it is constructed before the
    // sink.
    CTreeWidgetSink m_sink{&m_tree};
    int m_brandObject = 0;
    TreeItemHandle m_root = nullptr, m_brand = nullptr, m_type = nullptr, m_library = nullptr;
};

TEST_F(TreeSinkTest, FillsTextsImagesDataAndStructure)
{
    FillCheckTree();
    ASSERT_EQ(m_tree.topLevelItemCount(), 1);
    QTreeWidgetItem *root = m_tree.topLevelItem(0);
    EXPECT_EQ(root, Item(m_root));
    EXPECT_EQ(root->text(0), "Den_IR.lib");
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0), Item(m_brand));
    EXPECT_EQ(Item(m_brand)->child(0), Item(m_type));
    EXPECT_EQ(Item(m_type)->child(0), Item(m_library));

    const struct {
        TreeItemHandle item;
        int image;
        int state;
    } expected[] = {{m_root, CatalogRootImage, StateImage::NoImage},
                    {m_brand, BrandImage, StateImage::Checked},
                    {m_type, DeviceTypeImage, StateImage::Unchecked},
                    {m_library, DeviceLibraryImage, StateImage::Partly}};
    for (const auto &e : expected) {
        // Each item was inserted with the same normal and selected image, so both accessors must
        // give that image.
        EXPECT_EQ(CTreeWidgetSink::Image(Item(e.item)), e.image);
        EXPECT_EQ(CTreeWidgetSink::SelectedImage(Item(e.item)), e.image);
        EXPECT_EQ(CTreeWidgetSink::StateImage(Item(e.item)), e.state);
        EXPECT_FALSE(Item(e.item)->icon(0).isNull());
    }
    EXPECT_EQ(CTreeWidgetSink::ItemData(Item(m_brand)), &m_brandObject);
    // An item that was never given data returns null.
    EXPECT_EQ(CTreeWidgetSink::ItemData(Item(m_type)), nullptr);
    EXPECT_TRUE(Item(m_root)->isExpanded());
    EXPECT_TRUE(Item(m_type)->isExpanded());

    // The icon is the catalog image itself.
    const QImage shown =
        Item(m_brand)->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, CatalogImageList().Image(BrandImage).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(TreeSinkTest, NewChildrenGoLastAndCollapseIsKept)
{
    TreeItemHandle root = m_sink.InsertItem(nullptr, "root", CatalogRootImage, CatalogRootImage);
    // B, A and C are inserted in that order and keep it, because children are appended, not
    // sorted.
    for (const char *name : {"B", "A", "C"})
        m_sink.InsertItem(root, name, BrandImage, BrandImage);
    TreeItemHandle second = m_sink.InsertItem(nullptr, "second", CatalogRootImage, CatalogRootImage);
    m_sink.Expand(root, true);
    // Expanding and then collapsing the root leaves it collapsed.
    m_sink.Expand(root, false);
    EXPECT_EQ(Item(root)->child(0)->text(0), "B");
    EXPECT_EQ(Item(root)->child(2)->text(0), "C");
    EXPECT_EQ(m_tree.topLevelItem(1), Item(second));
    EXPECT_FALSE(Item(root)->isExpanded());
    // A tree without boxes keeps its own delegate.
    EXPECT_EQ(qobject_cast<CStateImageDelegate *>(m_tree.itemDelegate()), nullptr);
}

TEST_F(TreeSinkTest, PaintsTheStateImagesInFrontOfTheIcons)
{
    FillCheckTree();
    auto *delegate = qobject_cast<CStateImageDelegate *>(m_tree.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    m_tree.show();
    const QImage grab = m_tree.viewport()->grab().toImage();
    const CImageList states = StateImageList();

    for (TreeItemHandle handle : {m_brand, m_type, m_library}) {
        // StateImageRect maps a row's rectangle to the place where the delegate draws that row's
        // box.
        const QRect box = delegate->StateImageRect(m_tree.visualItemRect(Item(handle)));
        const QImage expected = states.Image(CTreeWidgetSink::StateImage(Item(handle)));
        SCOPED_TRACE(Item(handle)->text(0).toStdString());
        // Opaque pixels of the box are on screen exactly.
        int compared = 0;
        int differing = 0;
        QPoint firstDiffering;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (qAlpha(expected.pixel(x, y)) == 255) {
                    const QRgb shown = grab.pixel(box.left() + x, box.top() + y) & 0xFFFFFF;
                    if (shown != (expected.pixel(x, y) & 0xFFFFFF)) {
                        if (differing == 0)
                            firstDiffering = QPoint(x, y);
                        ++differing;
                    }
                    ++compared;
                }
        EXPECT_EQ(differing, 0) << "first at " << firstDiffering.x() << "," << firstDiffering.y();
        // More than 40 opaque pixels must be compared, so a mostly transparent image cannot pass
        // by comparing almost nothing.
        EXPECT_GT(compared, 40);
    }
    // The root has no box: the place where one would be stays background.
    const QRect rootBox = delegate->StateImageRect(m_tree.visualItemRect(Item(m_root)));
    // At the root's box position the screen must differ from a pixel of the state images, since no
    // box is drawn there.
    EXPECT_NE(grab.pixel(rootBox.topLeft()) & 0xFFFFFF, states.Image(1).pixel(0, 0) & 0xFFFFFF);

    // Changing a box repaints it.
    CTreeWidgetSink::SetStateImage(Item(m_type), StateImage::Checked);
    const QImage after = m_tree.viewport()->grab().toImage();
    const QRect box = delegate->StateImageRect(m_tree.visualItemRect(Item(m_type)));
    EXPECT_EQ(after.pixel(box.left() + 5, box.top() + 8) & 0xFFFFFF,
              states.Image(StateImage::Checked).pixel(5, 8) & 0xFFFFFF);
}

TEST(ComboSinkTest, AppendsOrSortsWithoutRegardToCase)
{
    QComboBox plain;
    // Without the sort flag each string goes to the end, so "alpha" lands at 1 after "Zeta".
    CComboBoxSink appending(&plain);
    EXPECT_EQ(appending.AddString("Zeta"), 0);
    EXPECT_EQ(appending.AddString("alpha"), 1);
    EXPECT_EQ(plain.itemText(1), "alpha");

    QComboBox sortedBox;
    // Sorted insertion ignores case. "apple TV" goes before "Cable Box" at 0, and "AV-Receiver"
    // falls between "apple" and "Cable" at 1. "cable box" equals "Cable Box" ignoring case and
    // lands after it, at 3.
    CComboBoxSink sorted(&sortedBox, true);
    const struct {
        const char *text;
        int index;
    } steps[] = {{"Television", 0}, {"Cable Box", 0}, {"apple TV", 0}, {"AV-Receiver", 1}, {"cable box", 3}};
    for (const auto &s : steps)
        EXPECT_EQ(sorted.AddString(s.text), s.index) << s.text;
    QStringList shown;
    for (int i = 0; i < sortedBox.count(); ++i)
        shown << sortedBox.itemText(i);
    EXPECT_EQ(shown, QStringList({"apple TV", "AV-Receiver", "Cable Box", "cable box", "Television"}));
}

} // namespace
