#pragma once

#include "app/CEditTreeCtrl.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

#include <memory>

class QLabel;
class QMouseEvent;
class QPaintEvent;

// The catalog tree of the panes: a selection of several items that share one
// parent, dragging them with a drag image, and commands that tell the pane
// about selections (ID_TREE_SELCHANGED), drags (ID_TREE_DRAGMOVE), drops
// (ID_TREE_DROP), right clicks (ID_TREE_RIGHTCLICK) and double-clicks
// (ID_TREE_DOUBLECLICK). The pane reads the details from the fields below.
//
// The tree's own selection model only shows the marks: the view's selection
// mode is NoSelection and the marks are set from code, so the user changes
// them only through the rules here. The tree's current item (its caret) is
// the pane's to set; the tree moves it only where the default handling does.
//
// A pane connects command(int); fills the tree with clear() and the catalog's
// filler over a CTreeWidgetSink; selects from code with SelectItem (and makes
// the item current with setCurrentItem, the classic "selected item"); reads
// m_hExpandItem in its itemExpanded/itemCollapsed handlers and clears it;
// edits a label with EditLabel (the tree starts no edit by itself) and, for
// the "Import Explorer", expands on ID_TREE_DOUBLECLICK itself.
//
// Every remembered item (the selection, the anchor, the focus, click and
// expand items, the dragged items, the drop target and the insert mark) is
// forgotten when its item leaves the tree, by clear() or by deleting or
// taking the item or one of its ancestors, so a refill never leaves one
// pointing at a freed item.
class CDragDropTreeCtrl : public CEditTreeCtrl
{
    Q_OBJECT
public:
    explicit CDragDropTreeCtrl(QWidget *parent = nullptr);
    ~CDragDropTreeCtrl() override;

    // m_hClickItem = m_hFocusItem = item; marks it selected and appends it to
    // m_selection (once). For the panes, to select an item from code.
    void SelectItem(QTreeWidgetItem *item);
    // Removes the selected mark from every item of m_selection and empties it.
    void ClearSelection();

    // The classic tree's insert mark: a line before or after item, painted
    // over the tree; null removes it.
    void SetInsertMark(QTreeWidgetItem *item, bool after = true);
    QTreeWidgetItem *InsertMarkItem() const { return m_hInsertMark; }
    bool InsertMarkAfter() const { return m_bInsertMarkAfter; }
    void SetInsertMarkColor(const QColor &color);
    QColor InsertMarkColor() const { return m_insertMarkColor; }

    // The item data the catalog's fillers store (CTreeWidgetSink), the state
    // image index, and whether p lies on the expand button of item.
    static void *ItemData(const QTreeWidgetItem *item);
    static int StateImage(const QTreeWidgetItem *item);
    bool IsOnExpandButton(const QTreeWidgetItem *item, const QPoint &p) const;
    // The item at a point of the viewport; null outside it.
    QTreeWidgetItem *ItemAtPoint(const QPoint &p) const;

    // The drag image (a frameless window that follows the cursor) while a
    // drag runs, else null.
    const QLabel *DragImage() const { return m_pDragImage.get(); }
    // The picture of the drag image for the items of m_selection; null when
    // it is empty. White shows transparent.
    QImage DragBitmap() const;
    // Where the drag image's top-left corner sits from the cursor (the hot
    // spot of the classic image list at -5, -5).
    static constexpr QPoint DragImageOffset{5, 5};

    bool m_bDragging = false;
    // The selected items in the order they were selected; all have the same
    // parent and none is a root item.
    QList<QTreeWidgetItem *> m_selection;
    QTreeWidgetItem *m_hAnchor = nullptr;     // item of the last plain click: the collapse target
    QTreeWidgetItem *m_hFocusItem = nullptr;  // item clicked last; the panes' current item
    // Copy of m_selection taken at each left-button release without Shift
    // or Ctrl held: the items of the last drag.
    QList<QTreeWidgetItem *> m_draggedItems;
    QTreeWidgetItem *m_hClickItem = nullptr;  // item selected by the last click or double-click
    QTreeWidgetItem *m_hExpandItem = nullptr; // expand button clicked last; the panes read and clear it
    // Where the cursor is on the drop target: 1 top quarter, 2 second, 3
    // third, 4 bottom quarter.
    qint16 m_nInsertZone = 4;
    QTreeWidgetItem *m_hDropTarget = nullptr; // item under the cursor during a drag

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The handlers of the classic message map, for the check tree above.
    void OnLButtonDown(QMouseEvent *event, const QPoint &p, Qt::KeyboardModifiers modifiers);
    void OnLButtonUp(QMouseEvent *event, const QPoint &p, Qt::KeyboardModifiers modifiers);
    void OnMouseMove(QMouseEvent *event, const QPoint &p);
    void OnRButtonDown(QMouseEvent *event, const QPoint &p, Qt::KeyboardModifiers modifiers);
    void OnLButtonDblClk(const QPoint &p);
    void DefaultMouseMove(QMouseEvent *event);

private:
    void Mark(QTreeWidgetItem *item, bool selected);
    void Append(QTreeWidgetItem *item);
    void SendCommand(int id);
    void ToggleItem(QTreeWidgetItem *item);
    void SelectRange(QTreeWidgetItem *item);
    bool SharesParentWithSelection(const QTreeWidgetItem *item) const;
    void RemoveFromSelection(bool (*unwanted)(const QTreeWidgetItem *));

    void BeginDrag(const QPoint &p);
    std::unique_ptr<QLabel> CreateDragImage() const;
    void EndDrag();
    void RemoveInsertMark();
    QRect TextRect(const QTreeWidgetItem *item) const;

    void ForgetRemovedItems(const QModelIndex &parent, int first, int last);
    void ForgetAllItems();

    std::unique_ptr<QLabel> m_pDragImage;
    bool m_bLeftDown = false; // a left press that may still become a drag
    QPoint m_pressPoint;
    QTreeWidgetItem *m_hInsertMark = nullptr;
    bool m_bInsertMarkAfter = true;
    QColor m_insertMarkColor = Qt::black;
};
