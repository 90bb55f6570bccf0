#include "app/CommandIds.h"
#include "tests/app/TreeFixture.h"

#include <QLabel>

namespace
{

using Items = QList<QTreeWidgetItem *>;

// What the pane sees when a command arrives.
struct Seen {
    int id = 0;
    QTreeWidgetItem *dropTarget = nullptr;
    int zone = 0;
    Items dragged;
    bool imageShown = false;
};

class DragDropTreeDrag : public DragDropTreeFixture
{
protected:
    void SetUp() override
    {
        DragDropTreeFixture::SetUp();
        QObject::connect(tree, &CDragDropTreeCtrl::command, tree, [this](int id) {
            seen.append({id, tree->m_hDropTarget, tree->m_nInsertZone, tree->m_draggedItems,
                         tree->DragImage() && tree->DragImage()->isVisible()});
        });
    }

    // Presses on item and moves the mouse with the button held by the drag
    // distance (and a pixel), downwards.
    void StartDrag(QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(item, modifiers);
        QTest::mouseMove(Viewport(), Centre(item) + QPoint(0, QApplication::startDragDistance() + 1));
    }
    void MoveTo(const QPoint &p) { QTest::mouseMove(Viewport(), p); }
    // Moves onto item (one more 1010 while dragging), forgets what was seen,
    // then releases there.
    void DropOn(QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        MoveTo(Centre(item));
        seen.clear();
        Release(item, modifiers);
    }
    QList<int> Ids() const
    {
        QList<int> ids;
        for (const Seen &s : seen)
            ids.append(s.id);
        return ids;
    }

    QList<Seen> seen;
};

TEST_F(DragDropTreeDrag, DraggingTheSelectionReportsMovesAndTheDrop)
{
    Click(Type(0));
    Click(Type(1), Qt::ControlModifier);
    seen.clear();

    // Within the drag distance nothing starts.
    Press(Type(1));
    MoveTo(Centre(Type(1)) + QPoint(0, QApplication::startDragDistance() - 1));
    EXPECT_FALSE(tree->m_bDragging);
    MoveTo(Centre(Type(1)) + QPoint(0, QApplication::startDragDistance() + 1));
    ASSERT_TRUE(tree->m_bDragging);
    ASSERT_NE(tree->DragImage(), nullptr);
    EXPECT_TRUE(tree->DragImage()->isVisible());
    EXPECT_TRUE(tree->DragImage()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(QWidget::mouseGrabber(), Viewport());
    // The dragged items stay in the list but are drawn plain.
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1)}));
    EXPECT_TRUE(MarkedItems().isEmpty());
    EXPECT_TRUE(seen.isEmpty());

    // Each move: the drop target and the zone, then 1010; the image follows.
    MoveTo(Centre(Type(3)));
    ASSERT_EQ(Ids(), QList<int>{ID_TREE_DRAGMOVE});
    EXPECT_EQ(seen[0].dropTarget, Type(3));
    EXPECT_EQ(tree->DragImage()->pos(), Viewport()->mapToGlobal(Centre(Type(3))) + QPoint(5, 5));

    Release(Type(3));
    ASSERT_EQ(Ids(), (QList<int>{ID_TREE_DRAGMOVE, ID_TREE_DROP}));
    const Seen &drop = seen[1];
    EXPECT_EQ(drop.dropTarget, Type(3));
    EXPECT_EQ(drop.dragged, (Items{Type(0), Type(1)}));
    EXPECT_TRUE(drop.imageShown); // sent before the image goes

    EXPECT_FALSE(tree->m_bDragging);
    EXPECT_EQ(tree->DragImage(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(tree->m_hDropTarget, nullptr);
    // The item of the first click stays selected.
    EXPECT_EQ(tree->m_selection, Items{Type(0)});
    EXPECT_EQ(MarkedItems(), Items{Type(0)});
    EXPECT_EQ(tree->m_draggedItems, (Items{Type(0), Type(1)}));
}

TEST_F(DragDropTreeDrag, TheInsertZoneIsTheQuarterOfTheRowUnderTheCursor)
{
    Click(Type(0));
    StartDrag(Type(0));
    ASSERT_TRUE(tree->m_bDragging);
    const QRect row = tree->visualItemRect(beta->child(0));
    const int t = row.top();
    const int h = row.height();
    const int x = row.center().x();
    const struct {
        int y;
        int zone;
    } cases[] = {{t, 1},         {t + h / 4 - 1, 1},     {t + h / 4, 2},     {t + h / 2 - 1, 2},
                 {t + h / 2, 3}, {t + 3 * h / 4 - 1, 3}, {t + 3 * h / 4, 4}, {t + h - 1, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y - t) + " of " + std::to_string(h));
        seen.clear();
        MoveTo(QPoint(x, c.y));
        EXPECT_EQ(Ids(), QList<int>{ID_TREE_DRAGMOVE});
        if (seen.isEmpty())
            continue;
        EXPECT_EQ(seen[0].dropTarget, beta->child(0));
        EXPECT_EQ(seen[0].zone, c.zone);
    }

    // Below the last item: 1010 all the same, with no drop target.
    seen.clear();
    MoveTo(QPoint(x, Viewport()->height() - 3));
    ASSERT_EQ(Ids(), QList<int>{ID_TREE_DRAGMOVE});
    EXPECT_EQ(seen[0].dropTarget, nullptr);

    // The drop normalises the zone: 2 counts as 1, 3 as 4.
    MoveTo(QPoint(x, t + h / 4));
    Release(beta->child(0));
    EXPECT_EQ(tree->m_nInsertZone, 1);
    EXPECT_EQ(seen.last().zone, 2);
}

TEST_F(DragDropTreeDrag, ASingleDraggedItemIsMarkedAgainAfterTheDrop)
{
    Click(Type(2));
    StartDrag(Type(2));
    ASSERT_TRUE(tree->m_bDragging);
    EXPECT_FALSE(Type(2)->isSelected());
    DropOn(Type(4));
    EXPECT_EQ(Ids(), QList<int>{ID_TREE_DROP});
    EXPECT_EQ(tree->m_selection, Items{Type(2)});
    EXPECT_TRUE(Type(2)->isSelected());
}

TEST_F(DragDropTreeDrag, AReleaseWithCtrlEndsTheDragWithoutADrop)
{
    Click(Type(0));
    Click(Type(1), Qt::ControlModifier);
    seen.clear();
    StartDrag(Type(1), Qt::ControlModifier); // the press toggles Type(1) off
    ASSERT_TRUE(tree->m_bDragging);
    DropOn(Type(3), Qt::ControlModifier);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_FALSE(tree->m_bDragging);
    EXPECT_EQ(tree->DragImage(), nullptr);
    EXPECT_EQ(tree->m_selection, Items{Type(0)});
    EXPECT_EQ(MarkedItems(), Items{Type(0)});
}

TEST_F(DragDropTreeDrag, ARightClickEndsTheDragWithADropOnNothing)
{
    Click(Type(0));
    StartDrag(Type(0));
    MoveTo(Centre(Type(3)));
    ASSERT_TRUE(tree->m_bDragging);
    seen.clear();
    QTest::mousePress(Viewport(), Qt::RightButton, Qt::NoModifier, Centre(Type(3)));
    ASSERT_EQ(Ids(), QList<int>{ID_TREE_DROP});
    EXPECT_EQ(seen[0].dropTarget, nullptr);
    EXPECT_EQ(seen[0].dragged, Items{Type(0)});
    EXPECT_FALSE(tree->m_bDragging);
    EXPECT_EQ(tree->DragImage(), nullptr);
    QTest::mouseRelease(Viewport(), Qt::RightButton, Qt::NoModifier, Centre(Type(3)));
    Release(Type(3));
    EXPECT_EQ(Ids(), QList<int>{ID_TREE_DROP});
}

TEST_F(DragDropTreeDrag, NoDragForItemsWithAStateImageOf8OrMore)
{
    Click(Type(0));
    Click(Type(1), Qt::ControlModifier);
    CTreeWidgetSink::SetStateImage(Type(0), 8);
    CTreeWidgetSink::SetStateImage(Type(1), 9);
    seen.clear();
    StartDrag(Type(1));
    MoveTo(Centre(Type(4)));
    EXPECT_FALSE(tree->m_bDragging);
    EXPECT_EQ(tree->DragImage(), nullptr);
    EXPECT_NE(QWidget::mouseGrabber(), Viewport());
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(tree->m_selection, (Items{Type(0), Type(1)})); // refused: the selection stays

    // Mixed: only the items below 8 go.
    Release(Type(4));
    Click(Type(0));
    Click(Type(2), Qt::ControlModifier);
    seen.clear();
    StartDrag(Type(2));
    ASSERT_TRUE(tree->m_bDragging);
    EXPECT_EQ(tree->m_selection, Items{Type(2)});
    DropOn(Type(4));
    ASSERT_EQ(Ids(), QList<int>{ID_TREE_DROP});
    EXPECT_EQ(seen[0].dragged, Items{Type(2)});
}

TEST_F(DragDropTreeDrag, ItemsWithoutItemDataAreLeftOutOfADrag)
{
    Click(Type(0));
    Click(Type(1), Qt::ControlModifier);
    Click(Type(2), Qt::ControlModifier);
    Type(0)->setData(0, CTreeWidgetSink::ItemDataRole, QVariant());
    Type(2)->setData(0, CTreeWidgetSink::ItemDataRole, QVariant());
    seen.clear();
    StartDrag(Type(1));
    ASSERT_TRUE(tree->m_bDragging);
    EXPECT_EQ(tree->m_selection, Items{Type(1)});
    DropOn(Type(3));
    ASSERT_EQ(Ids(), QList<int>{ID_TREE_DROP});
    EXPECT_EQ(seen[0].dragged, Items{Type(1)});

    // Nothing but dataless items: no drag at all.
    Click(Type(0));
    Click(Type(2), Qt::ControlModifier);
    seen.clear();
    StartDrag(Type(2));
    MoveTo(Centre(Type(4)));
    EXPECT_FALSE(tree->m_bDragging);
    EXPECT_TRUE(tree->m_selection.isEmpty());
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(DragDropTreeDrag, ARefillDuringADragForgetsTheDropTarget)
{
    Click(Type(0));
    StartDrag(Type(0));
    MoveTo(Centre(Type(3)));
    ASSERT_EQ(tree->m_hDropTarget, Type(3));
    Fill();
    EXPECT_EQ(tree->m_hDropTarget, nullptr);
    EXPECT_TRUE(tree->m_selection.isEmpty());
    seen.clear();
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, Centre(Type(3)));
    ASSERT_EQ(Ids(), QList<int>{ID_TREE_DROP});
    EXPECT_TRUE(seen[0].dragged.isEmpty());
    EXPECT_FALSE(tree->m_bDragging);
    EXPECT_EQ(tree->DragImage(), nullptr);
}

// The drag image: one row per item, a connector line with a tick, the icon,
// the text in a frame; white is see-through.
TEST_F(DragDropTreeDrag, TheDragImageDrawsARowPerItem)
{
    Click(Type(0));
    Click(Type(3), Qt::ControlModifier);
    const QImage bitmap = tree->DragBitmap();
    const QFontMetrics metrics(tree->font());
    const int rowHeight = std::max(metrics.height(), 16);
    const int textWidth = std::max(metrics.horizontalAdvance("TV"), metrics.horizontalAdvance("AMP"));
    ASSERT_EQ(bitmap.size(), QSize(25 + 3 + textWidth + 3 + 1, 2 * (rowHeight + 2)));
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const int second = 1 + rowHeight + 2;
    // The line joins the rows and stops at the last row's tick.
    for (int y = 1; y <= second + rowHeight / 2; ++y)
        EXPECT_EQ(bitmap.pixelColor(1, y), black) << y;
    EXPECT_EQ(bitmap.pixelColor(1, second + rowHeight / 2 + 1), white);
    EXPECT_EQ(bitmap.pixelColor(1, 0), white);
    for (int x = 1; x <= 5; ++x)
        EXPECT_EQ(bitmap.pixelColor(x, 1 + rowHeight / 2), black) << x;
    EXPECT_EQ(bitmap.pixelColor(6, 1 + rowHeight / 2), white);
    // The frame from the icon's end to the right edge.
    EXPECT_EQ(bitmap.pixelColor(25, 1), black);
    EXPECT_EQ(bitmap.pixelColor(bitmap.width() - 1, 1), black);
    EXPECT_EQ(bitmap.pixelColor(25, rowHeight), black);
    // The icon is the item's own.
    const QImage icon = Type(0)->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int compared = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(icon.pixel(x, y)) == 255) {
                EXPECT_EQ(bitmap.pixel(9 + x, 1 + (rowHeight - 16) / 2 + y), icon.pixel(x, y));
                ++compared;
            }
    EXPECT_GT(compared, 20);

    // The window shows only what is drawn.
    StartDrag(Type(3));
    ASSERT_NE(tree->DragImage(), nullptr);
    const QRegion shape = tree->DragImage()->mask();
    EXPECT_TRUE(shape.contains(QPoint(1, 1)));
    EXPECT_FALSE(shape.contains(QPoint(1, 0)));
    EXPECT_FALSE(shape.contains(QPoint(6, 1 + rowHeight / 2)));
    Release(Type(3));

    tree->ClearSelection();
    EXPECT_TRUE(tree->DragBitmap().isNull());
}

// The insert mark: a 2-pixel line on the border before or after the item,
// from its left to the right edge, with 6-pixel bars at both ends.
TEST_F(DragDropTreeDrag, TheInsertMarkIsPaintedOnTheItemsBorder)
{
    tree->SetInsertMarkColor(QColor(255, 0, 0));
    tree->SetInsertMark(Type(2), false);
    const QRect row = tree->visualItemRect(Type(2));
    const int right = Viewport()->width() - 1;
    QImage shot = Viewport()->grab().toImage();
    const QColor red(255, 0, 0);
    const QColor base = tree->palette().color(QPalette::Base);
    for (int x : {row.left(), row.left() + 30, right}) {
        EXPECT_EQ(shot.pixelColor(x, row.top() - 1), red) << x;
        EXPECT_EQ(shot.pixelColor(x, row.top()), red) << x;
    }
    EXPECT_EQ(shot.pixelColor(row.left(), row.top() - 3), red);
    EXPECT_EQ(shot.pixelColor(row.left() + 1, row.top() + 2), red);
    EXPECT_EQ(shot.pixelColor(row.left() + 2, row.top() - 3), base);
    EXPECT_EQ(shot.pixelColor(row.left() - 1, row.top()), base); // the line starts at the item
    EXPECT_EQ(shot.pixelColor(row.left() + 30, row.top() - 3), base);
    EXPECT_EQ(shot.pixelColor(row.left() + 30, row.top() + 1), base);

    tree->SetInsertMark(Type(2), true);
    shot = Viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(row.left() + 30, row.bottom()), red);
    EXPECT_EQ(shot.pixelColor(row.left() + 30, row.bottom() + 1), red);
    EXPECT_EQ(shot.pixelColor(row.left() + 30, row.top()), base);

    // The end of a drag removes it.
    Click(Type(0));
    StartDrag(Type(0));
    Release(Type(0));
    EXPECT_EQ(tree->InsertMarkItem(), nullptr);
    shot = Viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(row.left() + 30, row.bottom() + 1), base);
}

} // namespace
