/*
 * Drives CDragDropTreeCtrl through DragDropTreeFixture with simulated clicks, presses, releases
 * and keys. Each test checks three things: the control's own ordered selection list m_selection,
 * the marks the view shows (MarkedItems, isSelected), and the items it remembers (focus, click,
 * anchor, expand, dragged). It also checks the command ids it emits, read through a QSignalSpy and
 * the fixture's CommandIds. Most spies are created only after a selection has been built, so they
 * count just the commands of the step under test. Fill stands for the pane's refill of the tree,
 * and deleting items checks that stale pointers are dropped.
 */
#include "app/CommandIds.h"
#include "platform/CKeyRouter.h"
#include "tests/app/TreeFixture.h"

namespace
{

using Items = QList<QTreeWidgetItem *>;

using DragDropTreeSelection = DragDropTreeFixture;

TEST_F(DragDropTreeSelection, StartsEmptyWithTheBottomZone)
{
    // A control built here rather than the fixture's tree, so the checks see only what the
    // constructor leaves; zone 4 is the lowest quarter of a row, as the zone cases of the drag
    // tests show.
    CDragDropTreeCtrl fresh;
    EXPECT_FALSE(fresh.m_bDragging);
    EXPECT_TRUE(fresh.m_selection.isEmpty());
    EXPECT_EQ(fresh.m_nInsertZone, 4);
    EXPECT_EQ(fresh.m_hFocusItem, nullptr);
    // The view's built-in selection is off, so a click never marks a row by itself; any mark on a
    // row comes from the control.
    EXPECT_EQ(fresh.selectionMode(), QAbstractItemView::NoSelection);
}

TEST_F(DragDropTreeSelection, APlainClickSelectsTheItemAndSends1009OnThePress)
{
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    Press(Type(0));
    EXPECT_EQ(CommandIds(commands), QList<int>{ID_TREE_SELCHANGED});
    // The spy counts from its creation, so one entry after the release means the release added
    // nothing, and comparing with the plain 1009 shows that ID_TREE_SELCHANGED has that value.
    Release(Type(0));
    EXPECT_EQ(CommandIds(commands), QList<int>{1009});
    EXPECT_EQ(tree->m_selection, Items{Type(0)});
    EXPECT_EQ(MarkedItems(), Items{Type(0)});
    EXPECT_EQ(tree->m_hFocusItem, Type(0));
    EXPECT_EQ(tree->m_hClickItem, Type(0));
    EXPECT_EQ(tree->m_hAnchor, Type(0));
    // The plain release copies the selection as it stood into m_draggedItems, here just the one
    // item.
    EXPECT_EQ(tree->m_draggedItems, Items{Type(0)});
    EXPECT_TRUE(tree->hasFocus());

    // A plain click elsewhere moves the one selected item, also to another parent.
    Click(beta->child(1));
    EXPECT_EQ(tree->m_selection, Items{beta->child(1)});
    EXPECT_EQ(MarkedItems(), Items{beta->child(1)});
    EXPECT_EQ(tree->m_hFocusItem, beta->child(1));
    // The second plain click adds one more 1009, even though its item has a different parent.
    EXPECT_EQ(CommandIds(commands), (QList<int>{1009, 1009}));
}

TEST_F(DragDropTreeSelection, CtrlClickTogglesSiblingsAndIgnoresItemsUnderAnotherParent)
{
    Click(Type(0));
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    Click(Type(2), Qt::ControlModifier);
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(2)}));

    // A Ctrl-click toggles only items that share the parent of the items already selected; CD's
    // parent differs, so nothing changes.
    Click(beta->child(0), Qt::ControlModifier); // CD, under Beta
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(2)}));
    EXPECT_EQ(MarkedItems(), (Items{Type(0), Type(2)}));
    EXPECT_FALSE(beta->child(0)->isSelected());

    Click(Type(0), Qt::ControlModifier); // off again
    EXPECT_EQ(tree->m_selection, Items{Type(2)});
    EXPECT_EQ(MarkedItems(), Items{Type(2)});
    EXPECT_TRUE(commands.isEmpty()); // Ctrl-clicks send nothing
    // Ctrl-clicks move neither the focus nor send anything, so the focus still points at the item
    // of the first plain click.
    EXPECT_EQ(tree->m_hFocusItem, Type(0)); // the plain click's
}

TEST_F(DragDropTreeSelection, ShiftClickThreeRowsDownSelectsFour)
{
    Click(Type(0));
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    Click(Type(3), Qt::ShiftModifier);
    // The range runs from the anchor Type(0) to Type(3), both ends included: 0, 1, 2, 3, which is
    // four items for three rows down.
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1), Type(2), Type(3)}));
    EXPECT_EQ(MarkedItems(), (Items{Type(0), Type(1), Type(2), Type(3)}));
    EXPECT_TRUE(commands.isEmpty());

    // From the first selected item upwards: the walk still goes top-down.
    Click(Type(4), Qt::ShiftModifier);
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1), Type(2), Type(3), Type(4)}));
    Click(Type(4));
    Click(Type(2));
    // The plain click made Type(2) the anchor; the range upwards to Type(0) is still stored
    // top-down as 0, 1, 2, not 2, 1, 0.
    Click(Type(0), Qt::ShiftModifier);
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1), Type(2)}));

    // Under another parent: ignored.
    Click(beta->child(1), Qt::ShiftModifier);
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1), Type(2)}));
}

TEST_F(DragDropTreeSelection, AShiftRangePassesOverTheChildrenOfExpandedItemsBetween)
{
    // The child sits right below Type(1) once Type(1) is expanded, so a walk by itemBelow from
    // Type(0) to Type(2) meets it and must skip it, because its parent differs.
    auto *model = new QTreeWidgetItem(Type(1), QStringList(QStringLiteral("VCR-1")));
    Type(1)->setExpanded(true);
    ASSERT_EQ(tree->itemBelow(Type(1)), model);
    Click(Type(0));
    Click(Type(2), Qt::ShiftModifier);
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1), Type(2)}));
    EXPECT_FALSE(model->isSelected());
}

TEST_F(DragDropTreeSelection, APlainClickInAThreeItemSelectionKeepsThreeUntilTheRelease)
{
    Click(Type(0));
    Click(Type(1), Qt::ControlModifier);
    Click(Type(2), Qt::ControlModifier);
    ASSERT_EQ(tree->m_selection.size(), 3);
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);

    // A press on an item that is already part of a multiple selection only moves the anchor; all
    // three stay selected, so a drag started here would carry all three.
    Press(Type(1));
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1), Type(2)}));
    EXPECT_EQ(MarkedItems(), (Items{Type(0), Type(1), Type(2)}));
    EXPECT_EQ(tree->m_hAnchor, Type(1));
    EXPECT_TRUE(commands.isEmpty());

    Release(Type(1));
    EXPECT_EQ(tree->m_selection, Items{Type(1)});
    EXPECT_EQ(MarkedItems(), Items{Type(1)});
    EXPECT_EQ(tree->m_hFocusItem, Type(1));
    EXPECT_EQ(tree->m_hClickItem, Type(1));
    // The release copies the three items into m_draggedItems before it collapses the selection to
    // the pressed item, and only the collapse sends 1009.
    EXPECT_EQ(tree->m_draggedItems, (Items{Type(0), Type(1), Type(2)}));
    EXPECT_EQ(CommandIds(commands), QList<int>{ID_TREE_SELCHANGED});
}

TEST_F(DragDropTreeSelection, AReleaseWithCtrlOrShiftKeepsTheSelection)
{
    Click(Type(0));
    Click(Type(1), Qt::ControlModifier);
    // Emptying m_draggedItems first shows that a release with Shift neither copies the selection
    // nor collapses it.
    tree->m_draggedItems.clear();
    Click(Type(2), Qt::ShiftModifier);
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1), Type(2)}));
    EXPECT_TRUE(tree->m_draggedItems.isEmpty());
}

TEST_F(DragDropTreeSelection, ARootClickSends1009AndSelectsNothing)
{
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    // A root click sends 1009 and moves the focus to the root, but the root never enters
    // m_selection or gets marked.
    Click(root);
    EXPECT_EQ(CommandIds(commands), QList<int>{ID_TREE_SELCHANGED});
    EXPECT_EQ(tree->m_hFocusItem, root);
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_TRUE(MarkedItems().isEmpty());

    // With a selection: it stays.
    Click(Type(3));
    Click(root);
    EXPECT_EQ(tree->m_hFocusItem, root);
    // The root click changes the focus only; m_hClickItem keeps the last plain-clicked item.
    EXPECT_EQ(tree->m_hClickItem, Type(3));
    EXPECT_EQ(tree->m_selection, Items{Type(3)});
    EXPECT_FALSE(root->isSelected());

    Click(root, Qt::ControlModifier);
    Click(root, Qt::ShiftModifier);
    EXPECT_FALSE(root->isSelected());
    // Each of the five clicks, whatever its modifier, sends exactly one 1009: root, Type(3), root,
    // Ctrl+root, Shift+root.
    EXPECT_EQ(CommandIds(commands), (QList<int>{1009, 1009, 1009, 1009, 1009}));
}

// As the Part has it: any release without Shift or Ctrl collapses a multiple
// selection to the item of the last plain click, also after a root click.
TEST_F(DragDropTreeSelection, AReleaseAnywhereCollapsesAMultipleSelectionToTheAnchor)
{
    Click(Type(1));
    Click(Type(3), Qt::ShiftModifier);
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    Click(root);
    // Two commands: the 1009 of the press on the root, then the 1009 of the release that collapses
    // 1..3 to the anchor Type(1), which also takes the focus back from the root.
    EXPECT_EQ(CommandIds(commands), (QList<int>{1009, 1009}));
    EXPECT_EQ(tree->m_selection, Items{Type(1)});
    EXPECT_EQ(tree->m_hFocusItem, Type(1));
    EXPECT_FALSE(root->isSelected());
}

TEST_F(DragDropTreeSelection, AClickBelowTheItemsChangesNothing)
{
    Click(Type(3));
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    // Five pixels above the viewport's bottom edge, under the last row, so no item is hit and
    // neither the selection nor the spy changes.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, Viewport()->height() - 5));
    EXPECT_EQ(tree->m_selection, Items{Type(3)});
    EXPECT_TRUE(commands.isEmpty());
}

TEST_F(DragDropTreeSelection, TheExpandButtonNotesTheItemTogglesItAndClearsTheSelection)
{
    Click(beta->child(0));
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    ASSERT_TRUE(acme->isExpanded());
    // ButtonPoint gives the fixture's point on acme's expand button; this click toggles acme and
    // empties the selection, but it leaves the focus where it was.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, ButtonPoint(acme));
    EXPECT_FALSE(acme->isExpanded());
    EXPECT_EQ(tree->m_hExpandItem, acme);
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_TRUE(MarkedItems().isEmpty());
    EXPECT_EQ(tree->m_hFocusItem, beta->child(0)); // the focus stays
    EXPECT_EQ(CommandIds(commands), QList<int>{ID_TREE_SELCHANGED});

    // Clearing the note first shows that the second button click sets it again.
    tree->m_hExpandItem = nullptr; // as the pane takes the note
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, ButtonPoint(acme));
    EXPECT_TRUE(acme->isExpanded());
    EXPECT_EQ(tree->m_hExpandItem, acme);

    // The root has no button (no lines at the root): a click there is a root click.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(tree->visualItemRect(root).left() + 2, Centre(root).y()));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(tree->m_hFocusItem, root);
}

TEST_F(DragDropTreeSelection, ARightClickSelectsAsALeftClickThenSends1014)
{
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    // With an empty selection a right click does nothing at all: no command, no selection.
    RightClick(Type(1)); // nothing selected: nothing happens
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_TRUE(tree->m_selection.isEmpty());

    Click(Type(0));
    commands.clear();
    // With a selection, a right click first selects like a left click (1009) and then sends the
    // right-click command.
    RightClick(Type(1));
    EXPECT_EQ(tree->m_selection, Items{Type(1)});
    EXPECT_EQ(tree->m_hFocusItem, Type(1));
    EXPECT_EQ(CommandIds(commands), (QList<int>{ID_TREE_SELCHANGED, ID_TREE_RIGHTCLICK}));

    // Items without item data leave the selection; with none left, no 1014.
    Type(2)->setData(0, CTreeWidgetSink::ItemDataRole, QVariant());
    commands.clear();
    RightClick(Type(2));
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_FALSE(Type(2)->isSelected());
    EXPECT_EQ(CommandIds(commands), QList<int>{ID_TREE_SELCHANGED});

    // A right click never expands or collapses.
    Click(Type(0));
    // A right click on acme's expand button leaves acme expanded.
    QTest::mouseClick(Viewport(), Qt::RightButton, Qt::NoModifier, ButtonPoint(acme));
    EXPECT_TRUE(acme->isExpanded());
}

TEST_F(DragDropTreeSelection, ADoubleClickSelectsTheItemAndSends1018)
{
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, Centre(Type(2)));
    EXPECT_EQ(CommandIds(commands), (QList<int>{ID_TREE_SELCHANGED, ID_TREE_DOUBLECLICK}));
    EXPECT_EQ(tree->m_selection, Items{Type(2)});
    EXPECT_EQ(tree->m_hAnchor, Type(2));
    EXPECT_EQ(tree->m_hClickItem, Type(2));
    EXPECT_EQ(tree->m_hFocusItem, Type(2));
    EXPECT_TRUE(acme->isExpanded());

    // Judgement: a Ctrl double-click on a selected sibling appends it once.
    Click(Type(3), Qt::ControlModifier);
    // Type(4) ends up in the list once, after Type(2) and Type(3), even though the double-click
    // delivers more than one press on it.
    QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::ControlModifier, Centre(Type(4)));
    EXPECT_EQ(tree->m_selection, (Items{Type(2), Type(3), Type(4)}));

    // A double-click on the root sends 1018 and selects nothing.
    tree->ClearSelection();
    commands.clear();
    QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, Centre(root));
    EXPECT_EQ(CommandIds(commands), (QList<int>{ID_TREE_SELCHANGED, ID_TREE_DOUBLECLICK}));
    EXPECT_EQ(tree->m_hFocusItem, root);
    EXPECT_FALSE(root->isSelected());
    EXPECT_FALSE(tree->m_selection.contains(root));
}

TEST_F(DragDropTreeSelection, UpSends1004AndTheSelectionStays)
{
    // The key router on the fixture's frame routes Up to the tree; it is deleted at the end of the
    // test so later tests run without it.
    auto *router = new CKeyRouter(frame.get());
    Click(Type(1));
    Click(Type(2), Qt::ControlModifier);
    // Setting the current item beforehand lets the check after Up show that the tree's caret did
    // not move.
    tree->setCurrentItem(Type(1)); // as the pane does on 1009
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(CommandIds(commands), QList<int>{ID_TREE_UP});
    EXPECT_EQ(tree->m_selection, (Items{Type(1), Type(2)}));
    EXPECT_EQ(MarkedItems(), (Items{Type(1), Type(2)}));
    EXPECT_EQ(tree->currentItem(), Type(1));
    EXPECT_EQ(tree->m_hFocusItem, Type(1));
    delete router;
}

TEST_F(DragDropTreeSelection, SelectItemAndClearSelectionFromCode)
{
    tree->SelectItem(Type(4));
    // A second call on the same item leaves one entry, not two.
    tree->SelectItem(Type(4));
    EXPECT_EQ(tree->m_selection, Items{Type(4)});
    EXPECT_EQ(tree->m_hFocusItem, Type(4));
    EXPECT_EQ(tree->m_hClickItem, Type(4));
    EXPECT_TRUE(Type(4)->isSelected());
    tree->ClearSelection();
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_FALSE(Type(4)->isSelected());
    // ClearSelection empties the list and the marks but keeps the focus item.
    EXPECT_EQ(tree->m_hFocusItem, Type(4));
}

// Fault mended: the remembered items were left pointing at freed items after
// the pane's refill.
TEST_F(DragDropTreeSelection, ARefillForgetsEveryRememberedItem)
{
    Click(Type(0));
    Click(Type(1), Qt::ControlModifier);
    Click(Type(2), Qt::ControlModifier);
    Click(Type(3), Qt::ControlModifier);
    // Sets every remembered item so that the refill has something to clear: the dragged list from
    // this release, the expand note, the insert mark and, with the press, the anchor.
    Release(Type(3)); // m_draggedItems
    tree->m_hExpandItem = acme;
    tree->SetInsertMark(Type(1));
    Press(Type(1)); // anchor noted, the collapse waits for the release
    ASSERT_EQ(tree->m_hAnchor, Type(1));

    Fill(); // what the pane does after every edit
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_TRUE(tree->m_draggedItems.isEmpty());
    EXPECT_EQ(tree->m_hAnchor, nullptr);
    EXPECT_EQ(tree->m_hFocusItem, nullptr);
    EXPECT_EQ(tree->m_hClickItem, nullptr);
    EXPECT_EQ(tree->m_hExpandItem, nullptr);
    EXPECT_EQ(tree->InsertMarkItem(), nullptr);

    // The release after the refill touches nothing that is gone.
    QSignalSpy commands(tree, &CDragDropTreeCtrl::command);
    // The collapse that the press left pending refers to items the refill removed, so the release
    // sends nothing and marks nothing.
    Release(Type(1));
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_TRUE(MarkedItems().isEmpty());
}

TEST_F(DragDropTreeSelection, DeletingAnItemForgetsItAndItsDescendantsOnly)
{
    Click(beta->child(0));
    Click(beta->child(1), Qt::ControlModifier);
    tree->m_hExpandItem = acme;
    tree->m_hAnchor = Type(4);
    tree->m_draggedItems = {beta->child(0), beta->child(1)};

    // CD was the plain click's item; the Ctrl-click left the focus on it, so both the click item
    // and the focus are cleared with it, while its sibling stays selected.
    delete beta->takeChild(0); // CD
    EXPECT_EQ(tree->m_selection, Items{beta->child(0)});
    EXPECT_EQ(tree->m_draggedItems, Items{beta->child(0)});
    EXPECT_EQ(tree->m_hClickItem, nullptr); // was CD
    EXPECT_EQ(tree->m_hFocusItem, nullptr);

    // acme is the expand note and the anchor Type(4) is its child, so both are cleared; beta's
    // remaining child is not under acme and stays selected.
    delete acme; // with its five types
    EXPECT_EQ(tree->m_hExpandItem, nullptr);
    EXPECT_EQ(tree->m_hAnchor, nullptr);
    EXPECT_EQ(tree->m_selection.size(), 1);

    // Deleting the root takes every item with it, so the selection and the dragged list end empty.
    delete root;
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_TRUE(tree->m_draggedItems.isEmpty());
}

} // namespace

namespace
{

// The marks set from code are painted as the view paints selected rows.
TEST_F(DragDropTreeSelection, TheSelectedItemsArePaintedHighlighted)
{
    Click(Type(1));
    Click(Type(2), Qt::ControlModifier);
    const QImage shot = Viewport()->grab().toImage();
    const QColor highlight = tree->palette().color(QPalette::Active, QPalette::Highlight);
    // Samples the row two pixels in from its right end at its vertical centre, where nothing but
    // the row background is drawn.
    auto rightOfText = [&](const QTreeWidgetItem *item) {
        const QRect rect = tree->visualItemRect(item);
        return shot.pixelColor(rect.right() - 2, rect.center().y());
    };
    // The row's far end: only the highlight is drawn there.
    EXPECT_EQ(rightOfText(Type(1)), highlight);
    EXPECT_EQ(rightOfText(Type(2)), highlight);
    EXPECT_NE(rightOfText(Type(0)), highlight);
    EXPECT_NE(rightOfText(Type(3)), highlight);
}

} // namespace
