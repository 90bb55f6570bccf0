/*
 * Drives a CStateTreeCtrl, filled from a catalog of three libraries, with real mouse and key
 * events. It checks that ticking a box writes checkState into the catalog's libraries, brands and
 * type entries, and repaints the state image of every affected node. The fixture builds the
 * catalog, fills the tree through its sink and shows the frame. Node, State and BoxPoint turn the
 * tree handles stored in catalog objects into items, state images and a point inside an item's
 * box. Tests read the catalog objects and the tree side by side, so both must agree after each
 * click, key or refill.
 */
#include "app/CStateTreeCtrl.h"
#include "app/CommandIds.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "platform/CKeyRouter.h"
#include "platform/StateImages.h"
#include "tests/app/TreeFixture.h"

namespace
{

using Items = QList<QTreeWidgetItem *>;

// The import catalog in a check tree, as the "Import Explorer" fills it:
//   Den_IR
//     Sony: Television (TV-1), Amplifier Box (AMP)
//     Acme: Television (LED)
class StateTreeCtrlTest : public TreeFixture<CStateTreeCtrl>
{
protected:
    void SetUp() override
    {
        catalog.name = QStringLiteral("Den_IR.lib");
        tv = catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"), QStringLiteral("TV-1"));
        amp = catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Amplifier Box"), QStringLiteral("AMP"));
        led = catalog.AddLibrary(QStringLiteral("Acme"), QStringLiteral("Television"), QStringLiteral("LED"));
        // The tests take brands[0] to be Sony and brands[1] to be Acme, the order in which the
        // brands were first named above.
        sony = catalog.brands[0].get();
        acme = catalog.brands[1].get();
        // The tree is parented to the frame, so the frame's unique_ptr frees it. The layout then
        // gives the tree the whole frame.
        tree = new CStateTreeCtrl(frame.get());
        (new QVBoxLayout(frame.get()))->addWidget(tree);
        // The tree is filled before the frame is shown, so every test starts from a laid-out tree
        // with items in place.
        Fill();
        ShowFrame();
    }

    void Fill()
    {
        // Clearing first makes a refill replace the nodes rather than add a second root. The tests
        // read amp->treeItem after a refill, so the fill must leave each object naming its new
        // node.
        tree->clear();
        catalog.FillCheckTree(tree->Sink(), nullptr, true, true);
        // root is read again after each fill, because clear() deletes the old top-level item.
        root = tree->topLevelItem(0);
    }

    // Handles stored in catalog objects become items only through the sink's ItemOf.
    QTreeWidgetItem *Node(TreeItemHandle handle) const { return CTreeWidgetSink::ItemOf(handle); }
    int State(TreeItemHandle handle) const { return CTreeWidgetSink::StateImage(Node(handle)); }
    QPoint BoxPoint(TreeItemHandle handle) const
    {
        // The painted box is 13 pixels square, 1 pixel in from the item's left and centred in the
        // row. Adding (6, 6) to its corner lands mid-box. For a row 17 pixels high, (17 - 13) / 2
        // + 6 = 8, so the point is 7 right and 8 down from the item rect's top-left.
        return tree->visualItemRect(Node(handle)).topLeft() +
               QPoint(7, (tree->visualItemRect(Node(handle)).height() - 13) / 2 + 6);
    }
    void ClickBox(TreeItemHandle handle)
    {
        // The click goes through the window-system layer set up by TreeFixture, so the press and
        // release reach the tree as a real click on the box.
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, BoxPoint(handle));
    }
    // Index 0 of Sony's entries is Television and 1 is Amplifier Box, as the tests use them.
    CSLibraryEntry *Entry(CSLibraryBrand *brand, int i) const { return brand->entries[size_t(i)].get(); }

    CSLibraryManager catalog;
    CSLibrary *tv = nullptr;
    CSLibrary *amp = nullptr;
    CSLibrary *led = nullptr;
    CSLibraryBrand *sony = nullptr;
    CSLibraryBrand *acme = nullptr;
    // The top-level node standing for the catalog file itself; it carries no box.
    QTreeWidgetItem *root = nullptr;
};

TEST_F(StateTreeCtrlTest, ClickingAnEmptyBoxTicksItAndTheLibraryBehindIt)
{
    ASSERT_EQ(State(tv->treeItem), StateImage::Unchecked);
    // The spy records every command the tree emits during the clicks, to show that a click on a
    // box emits none.
    QSignalSpy commands(tree, &CStateTreeCtrl::command);
    ClickBox(tv->treeItem);

    // One click marks TV-1, its brand and Sony's Television entry, but not its sibling AMP or
    // anything under Acme.
    EXPECT_EQ(tv->checkState, 1);
    EXPECT_EQ(sony->checkState, 1);
    EXPECT_EQ(Entry(sony, 0)->checkState, 1);
    EXPECT_EQ(amp->checkState, 0);
    EXPECT_EQ(State(tv->treeItem), StateImage::Checked);
    EXPECT_EQ(State(sony->treeItem), StateImage::Checked);
    EXPECT_EQ(State(Entry(sony, 0)->treeItem), StateImage::Checked);
    EXPECT_EQ(State(amp->treeItem), StateImage::Unchecked);
    EXPECT_EQ(State(led->treeItem), StateImage::Unchecked);
    EXPECT_EQ(State(acme->treeItem), StateImage::Unchecked);
    // A click on a box neither selects nor tells the pane.
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_TRUE(commands.isEmpty());

    // Ticked becomes unticked; the brand follows its libraries.
    ClickBox(tv->treeItem);
    // The brand's mark is cleared once none of its libraries is ticked.
    EXPECT_EQ(tv->checkState, 0);
    EXPECT_EQ(sony->checkState, 0);
    EXPECT_EQ(State(tv->treeItem), StateImage::Unchecked);
    EXPECT_EQ(State(sony->treeItem), StateImage::Unchecked);
    // Unticking a library leaves its device type's entry marked under the brand.
    EXPECT_EQ(Entry(sony, 0)->checkState, 1);
}

TEST_F(StateTreeCtrlTest, ABrandBoxTicksTheBrandWithAllItsTypesAndLibraries)
{
    // Ticking a brand spreads down to each of its type entries and libraries, here TV-1 and AMP,
    // while Acme's LED stays unticked.
    ClickBox(sony->treeItem);
    EXPECT_EQ(sony->checkState, 1);
    EXPECT_EQ(tv->checkState, 1);
    EXPECT_EQ(amp->checkState, 1);
    EXPECT_EQ(led->checkState, 0);
    for (TreeItemHandle handle : {sony->treeItem, Entry(sony, 0)->treeItem, Entry(sony, 1)->treeItem,
                                  tv->treeItem, amp->treeItem})
        EXPECT_EQ(State(handle), StateImage::Checked);
    EXPECT_EQ(State(acme->treeItem), StateImage::Unchecked);

    // A second click on the now ticked brand clears it and its libraries again.
    ClickBox(sony->treeItem);
    EXPECT_EQ(sony->checkState, 0);
    EXPECT_EQ(amp->checkState, 0);
    EXPECT_EQ(State(amp->treeItem), StateImage::Unchecked);
}

TEST_F(StateTreeCtrlTest, ADeviceTypeBoxTicksTheBrandsEntryForThatType)
{
    // "Television" under Acme: the same device type as under Sony.
    ClickBox(Entry(acme, 0)->treeItem);
    // The click on Acme's Television ticks LED beneath it and lifts the mark up to Acme.
    EXPECT_EQ(Entry(acme, 0)->checkState, 1);
    EXPECT_EQ(led->checkState, 1);
    EXPECT_EQ(acme->checkState, 1);
    EXPECT_EQ(tv->checkState, 0); // Sony's Television is another entry
    EXPECT_EQ(Entry(sony, 0)->checkState, 0);
    EXPECT_EQ(State(led->treeItem), StateImage::Checked);
    EXPECT_EQ(State(acme->treeItem), StateImage::Checked);
    EXPECT_EQ(State(Entry(sony, 0)->treeItem), StateImage::Unchecked);
}

TEST_F(StateTreeCtrlTest, ToggleStateLeavesOtherItemsCatalogsAlone)
{
    // A null item is refused with false, and nothing changes.
    EXPECT_FALSE(tree->ToggleState(nullptr));
    // The root: no box, no object; it becomes unticked like any other state.
    EXPECT_TRUE(tree->ToggleState(root));
    EXPECT_EQ(CTreeWidgetSink::StateImage(root), StateImage::Unchecked);
    // A library node without its object touches nothing.
    QTreeWidgetItem *bare = tree->InsertItemWithState(Node(Entry(sony, 1)->treeItem), QStringLiteral("bare"),
                                                      74, 74, StateImage::Unchecked);
    // Only the image flips and true is returned; Sony and AMP keep 0.
    EXPECT_TRUE(tree->ToggleState(bare));
    EXPECT_EQ(CTreeWidgetSink::StateImage(bare), StateImage::Checked);
    EXPECT_EQ(sony->checkState, 0);
    EXPECT_EQ(amp->checkState, 0);
}

TEST_F(StateTreeCtrlTest, SpaceTogglesTheCaretItemFromAnyStateToUnticked)
{
    // The router is in place for every Space below and is deleted by hand at the end, before the
    // frame goes.
    auto *router = new CKeyRouter(frame.get());
    // These two nodes are in states that a click never produces, to see where Space takes them.
    QTreeWidgetItem *partly = tree->InsertItemWithState(root, QStringLiteral("Partly"), 75, 75, StateImage::Partly);
    QTreeWidgetItem *hatched =
        tree->InsertItemWithState(root, QStringLiteral("Hatched"), 75, 75, StateImage::Unavailable);
    Click(partly);
    tree->setCurrentItem(partly); // as the pane does on 1009
    // Partly goes to Unchecked on the first Space, then alternates between Checked and Unchecked.
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(CTreeWidgetSink::StateImage(partly), StateImage::Unchecked);
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(CTreeWidgetSink::StateImage(partly), StateImage::Checked);
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(CTreeWidgetSink::StateImage(partly), StateImage::Unchecked);

    tree->setCurrentItem(hatched);
    QTest::keyClick(tree, Qt::Key_Space);
    // Unavailable likewise becomes Unchecked rather than staying hatched.
    EXPECT_EQ(CTreeWidgetSink::StateImage(hatched), StateImage::Unchecked);

    // Through the catalog: the library's mark follows.
    tree->setCurrentItem(Node(amp->treeItem));
    // Space on a library node goes through the catalog as a click would: AMP is ticked and Sony's
    // image follows.
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(amp->checkState, 1);
    EXPECT_EQ(State(sony->treeItem), StateImage::Checked);
    delete router;
}

TEST_F(StateTreeCtrlTest, InsertItemWithStateAppendsAFilledNode)
{
    // A null parent appends a top-level node after the root.
    QTreeWidgetItem *first = tree->InsertItemWithState(nullptr, QStringLiteral("Other"), 71, 72, StateImage::Partly);
    EXPECT_EQ(tree->topLevelItem(tree->topLevelItemCount() - 1), first);
    EXPECT_EQ(first->text(0), QStringLiteral("Other"));
    // The image and selected image keep the two numbers given, and the node gets a non-null icon.
    EXPECT_EQ(CTreeWidgetSink::Image(first), 71);
    EXPECT_EQ(CTreeWidgetSink::SelectedImage(first), 72);
    EXPECT_EQ(CTreeWidgetSink::StateImage(first), StateImage::Partly);
    EXPECT_FALSE(first->icon(0).isNull());
    QTreeWidgetItem *child = tree->InsertItemWithState(root, QStringLiteral("Last"), 74, 74, StateImage::Checked);
    EXPECT_EQ(root->child(root->childCount() - 1), child);
    EXPECT_EQ(CTreeWidgetSink::StateImage(child), StateImage::Checked);
}

TEST_F(StateTreeCtrlTest, OffTheBoxTheClickIsTheDragDropTreesClick)
{
    QSignalSpy commands(tree, &CStateTreeCtrl::command);
    // The click lands at the item's centre, away from the box. So it selects the item and emits
    // one selection-changed command without touching checkState.
    Click(Node(amp->treeItem));
    EXPECT_EQ(tree->m_selection, Items{Node(amp->treeItem)});
    EXPECT_EQ(CommandIds(commands), QList<int>{ID_TREE_SELCHANGED});
    EXPECT_EQ(amp->checkState, 0);
    EXPECT_EQ(State(amp->treeItem), StateImage::Unchecked);
}

TEST_F(StateTreeCtrlTest, TheCursorShowsWhetherTheBoxUnderItCanBeTicked)
{
    QTreeWidgetItem *hatched =
        tree->InsertItemWithState(root, QStringLiteral("Hatched"), 75, 75, StateImage::Unavailable);
    // Images are compared because the tree sets bitmap cursors built from its own two pixmaps.
    auto shown = [&] { return Viewport()->cursor().pixmap().toImage(); };
    const QImage check = tree->m_hCheckCursor.pixmap().toImage();
    const QImage noCheck = tree->m_hNoCheckCursor.pixmap().toImage();
    ASSERT_FALSE(check.isNull());
    ASSERT_NE(check, noCheck);

    // Over a box that can be ticked, the viewport shows the check bitmap, and over an Unavailable
    // box the no-check one. Off any box it goes back to the arrow.
    QTest::mouseMove(Viewport(), BoxPoint(tv->treeItem));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown(), check);
    QTest::mouseMove(Viewport(), BoxPoint(CTreeWidgetSink::HandleOf(hatched)));
    EXPECT_EQ(shown(), noCheck);
    QTest::mouseMove(Viewport(), Centre(Node(tv->treeItem)));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(Viewport(), BoxPoint(sony->treeItem));
    EXPECT_EQ(shown(), check);
    QTest::mouseMove(Viewport(), Centre(root)); // no box at the root
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StateTreeCtrlTest, ARefillLeavesNothingStale)
{
    // Clicking the label gives the tree a focus item. A refill must drop it along with the
    // selection, and boxes must still work on the new nodes.
    Click(Node(tv->treeItem));
    ASSERT_EQ(tree->m_hFocusItem, Node(tv->treeItem));
    Fill();
    EXPECT_EQ(tree->m_hFocusItem, nullptr);
    EXPECT_TRUE(tree->m_selection.isEmpty());
    ClickBox(amp->treeItem);
    EXPECT_EQ(amp->checkState, 1);
}

// Fault mended: a node the catalog still remembers but the tree no longer
// holds is not written to when the marks are shown again.
TEST_F(StateTreeCtrlTest, MarksAreShownOnlyOnItemsOfTheTree)
{
    // AMP's object keeps the old handle while the tree no longer holds that node. The brand click
    // must still tick AMP in the catalog and show TV-1's mark.
    delete Node(amp->treeItem); // amp->treeItem now names a freed item
    ClickBox(sony->treeItem);
    EXPECT_EQ(amp->checkState, 1);
    EXPECT_EQ(State(tv->treeItem), StateImage::Checked);
}

// The boxes as painted: bitmap 133's frame (28, 81, 128), inside (244, 246,
// 248) and blue tick (20, 80, 210), 1 pixel from the item's left, centred.
TEST_F(StateTreeCtrlTest, TheBoxesArePaintedFromBitmap133)
{
    ClickBox(tv->treeItem);
    // Grabs the viewport as painted, after the click has ticked TV-1 and, with it, Sony.
    const QImage shot = Viewport()->grab().toImage();
    auto box = [&](TreeItemHandle handle) {
        const QRect rect = tree->visualItemRect(Node(handle));
        // Top-left of the 13-pixel box: 1 pixel in from the left and centred in the row height.
        return QPoint(rect.left() + 1, rect.top() + (rect.height() - 13) / 2);
    };
    const QColor frameColour(28, 81, 128), inside(244, 246, 248), tick(20, 80, 210);
    for (TreeItemHandle handle : {tv->treeItem, amp->treeItem, sony->treeItem}) {
        const QPoint at = box(handle);
        // Both corners, (0, 0) and (12, 12), are frame pixels, and (1, 1) is inside, for ticked
        // and unticked boxes alike.
        EXPECT_EQ(shot.pixelColor(at), frameColour);
        EXPECT_EQ(shot.pixelColor(at + QPoint(12, 12)), frameColour);
        EXPECT_EQ(shot.pixelColor(at + QPoint(1, 1)), inside);
    }
    // Two tick pixels appear in each ticked box; the same spot in AMP's unticked box is the inside
    // colour.
    EXPECT_EQ(shot.pixelColor(box(tv->treeItem) + QPoint(5, 8)), tick);
    EXPECT_EQ(shot.pixelColor(box(tv->treeItem) + QPoint(9, 4)), tick);
    EXPECT_EQ(shot.pixelColor(box(sony->treeItem) + QPoint(5, 8)), tick);
    EXPECT_EQ(shot.pixelColor(box(amp->treeItem) + QPoint(5, 8)), inside);
    // The root has no box: its row starts with its icon.
    EXPECT_NE(shot.pixelColor(box(CTreeWidgetSink::HandleOf(root))), frameColour);
}

} // namespace
