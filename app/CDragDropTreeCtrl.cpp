#include "app/CDragDropTreeCtrl.h"

#include "app/CommandIds.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/DisplayText.h"

#include <algorithm>

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CDragDropTreeCtrl::CDragDropTreeCtrl(QWidget *parent) : CEditTreeCtrl(parent)
{
    // The marks are set from code only; the rules below are the user's way.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    // Buttons and lines, but none at the root (no "lines at root" style).
    setRootIsDecorated(false);

    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &CDragDropTreeCtrl::ForgetRemovedItems);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &CDragDropTreeCtrl::ForgetAllItems);
}

CDragDropTreeCtrl::~CDragDropTreeCtrl()
{
    // The items go after this part of the object: nothing to forget then.
    disconnect(model(), nullptr, this, nullptr);
    if (m_bDragging)
        viewport()->releaseMouse();
}

// --- Items ---------------------------------------------------------------------

void *CDragDropTreeCtrl::ItemData(const QTreeWidgetItem *item)
{
    return CTreeWidgetSink::ItemData(item);
}

int CDragDropTreeCtrl::StateImage(const QTreeWidgetItem *item)
{
    return CTreeWidgetSink::StateImage(item);
}

QTreeWidgetItem *CDragDropTreeCtrl::ItemAtPoint(const QPoint &p) const
{
    return viewport()->rect().contains(p) ? itemAt(p) : nullptr;
}

bool CDragDropTreeCtrl::IsOnExpandButton(const QTreeWidgetItem *item, const QPoint &p) const
{
    // Where the view draws the button: the last indentation step before the
    // item, for items with children (top-level items only with root decoration).
    if (!item || item->childCount() == 0 || (!item->parent() && !rootIsDecorated()))
        return false;
    const QRect rect = visualItemRect(item);
    QStyleOption option;
    option.initFrom(this);
    option.rect = isRightToLeft() ? QRect(rect.right() + 1, rect.top(), indentation(), rect.height())
                                  : QRect(rect.left() - indentation(), rect.top(), indentation(), rect.height());
    return style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, this).contains(p);
}

void CDragDropTreeCtrl::Mark(QTreeWidgetItem *item, bool selected)
{
    if (item)
        item->setSelected(selected);
}

void CDragDropTreeCtrl::Append(QTreeWidgetItem *item)
{
    if (item && !m_selection.contains(item))
        m_selection.append(item);
}

void CDragDropTreeCtrl::SendCommand(int id)
{
    emit command(id);
}

// --- Selection -----------------------------------------------------------------

void CDragDropTreeCtrl::SelectItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_hClickItem = m_hFocusItem = item;
    Mark(item, true);
    Append(item);
}

void CDragDropTreeCtrl::ClearSelection()
{
    for (QTreeWidgetItem *item : std::as_const(m_selection))
        Mark(item, false);
    m_selection.clear();
}

bool CDragDropTreeCtrl::SharesParentWithSelection(const QTreeWidgetItem *item) const
{
    return m_selection.isEmpty() || m_selection.first()->parent() == item->parent();
}

void CDragDropTreeCtrl::ToggleItem(QTreeWidgetItem *item)
{
    if (!SharesParentWithSelection(item))
        return;
    if (m_selection.removeAll(item) > 0) {
        Mark(item, false);
    } else {
        Mark(item, true);
        m_selection.append(item);
    }
}

void CDragDropTreeCtrl::SelectRange(QTreeWidgetItem *item)
{
    if (!SharesParentWithSelection(item))
        return;
    QTreeWidgetItem *first = m_selection.isEmpty() ? item : m_selection.first();
    ClearSelection();
    QTreeWidgetItem *from = first;
    QTreeWidgetItem *to = item;
    if (visualItemRect(to).top() < visualItemRect(from).top())
        std::swap(from, to);
    // Down through the visible items; the children of an expanded item in
    // between are passed over, so the selection keeps one parent.
    for (QTreeWidgetItem *walk = from; walk; walk = itemBelow(walk)) {
        if (walk->parent() == item->parent()) {
            Mark(walk, true);
            m_selection.append(walk);
        }
        if (walk == to)
            break;
    }
}

void CDragDropTreeCtrl::RemoveFromSelection(bool (*unwanted)(const QTreeWidgetItem *))
{
    for (qsizetype i = m_selection.size() - 1; i >= 0; --i) {
        if (unwanted(m_selection[i])) {
            Mark(m_selection[i], false);
            m_selection.removeAt(i);
        }
    }
}

// --- Mouse ---------------------------------------------------------------------

void CDragDropTreeCtrl::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event, p, event->modifiers());
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(event, p, event->modifiers());
    event->accept();
}

void CDragDropTreeCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event, event->position().toPoint(), event->modifiers());
    event->accept();
}

void CDragDropTreeCtrl::mouseMoveEvent(QMouseEvent *event)
{
    OnMouseMove(event, event->position().toPoint());
}

void CDragDropTreeCtrl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(event->position().toPoint());
    event->accept();
}

void CDragDropTreeCtrl::OnLButtonDown(QMouseEvent *event, const QPoint &p, Qt::KeyboardModifiers modifiers)
{
    const bool leftButton = event->button() == Qt::LeftButton;
    setFocus(Qt::MouseFocusReason);
    QTreeWidgetItem *item = ItemAtPoint(p);

    if (IsOnExpandButton(item, p)) {
        // The tree expands or collapses the item. Only a real left click
        // does: the right button's default handling has no such effect.
        if (leftButton) {
            m_hExpandItem = item;
            QTreeWidget::mousePressEvent(event);
            // The tree's own click notification comes for this click only.
            ClearSelection();
        }
        SendCommand(ID_TREE_SELCHANGED);
        return;
    }
    if (leftButton) {
        m_bLeftDown = true;
        m_pressPoint = p;
    }
    if (!item)
        return;
    if (!item->parent()) {
        // Root items are never selected.
        m_hFocusItem = item;
        SendCommand(ID_TREE_SELCHANGED);
        return;
    }
    if (modifiers & Qt::ControlModifier) {
        ToggleItem(item);
        return;
    }
    if (m_selection.isEmpty()) {
        m_hClickItem = m_hFocusItem = item;
        if (!(modifiers & Qt::ShiftModifier))
            m_hAnchor = item;
        Mark(item, true);
        m_selection.append(item);
        SendCommand(ID_TREE_SELCHANGED);
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        SelectRange(item);
        return;
    }
    m_hAnchor = item;
    if (m_selection.size() == 1) {
        m_hClickItem = m_hFocusItem = item;
        ClearSelection();
        Mark(item, true);
        m_selection.append(item);
        SendCommand(ID_TREE_SELCHANGED);
    }
    // With two or more selected the selection collapses on the release, so
    // that a drag of the whole selection can start first.
}

void CDragDropTreeCtrl::OnLButtonUp(QMouseEvent *event, const QPoint &p, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(p);
    m_bLeftDown = false;
    const bool dragging = m_bDragging;
    bool multipleDropped = false;
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        m_draggedItems = m_selection;
        if (m_selection.size() >= 2) {
            ClearSelection();
            if (dragging && m_hClickItem) {
                Mark(m_hClickItem, true);
                m_selection.append(m_hClickItem);
            }
            multipleDropped = true;
        }
        if (dragging)
            SendCommand(ID_TREE_DROP);
    }
    if (dragging) {
        EndDrag();
    } else if (multipleDropped) {
        m_hFocusItem = m_hClickItem = m_hAnchor;
        if (m_hAnchor) {
            Mark(m_hAnchor, true);
            m_selection.append(m_hAnchor);
        }
        SendCommand(ID_TREE_SELCHANGED);
    }
    if (event && event->button() == Qt::LeftButton)
        QTreeWidget::mouseReleaseEvent(event);
    m_hDropTarget = nullptr;
}

void CDragDropTreeCtrl::OnMouseMove(QMouseEvent *event, const QPoint &p)
{
    if (m_bDragging) {
        if (m_pDragImage)
            m_pDragImage->move(viewport()->mapToGlobal(p) + DragImageOffset);
        m_hDropTarget = ItemAtPoint(p);
        if (m_hDropTarget) {
            const QRect row = visualItemRect(m_hDropTarget);
            const int t = row.top();
            const int h = row.height();
            m_nInsertZone = p.y() < t + h / 4 ? 1 : p.y() < t + h / 2 ? 2 : p.y() < t + 3 * h / 4 ? 3 : 4;
        }
        SendCommand(ID_TREE_DRAGMOVE);
        return;
    }
    // The drag starts once the mouse left the press point by the system's
    // drag distance with the left button held, at most once per press.
    if (m_bLeftDown && (event->buttons() & Qt::LeftButton) &&
        (p - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        m_bLeftDown = false;
        BeginDrag(m_pressPoint);
    }
    DefaultMouseMove(event);
}

void CDragDropTreeCtrl::DefaultMouseMove(QMouseEvent *event)
{
    // With a button held the item view would rubber-band select and walk its
    // current item along with the mouse; the classic tree only tracks.
    if (event && event->buttons() == Qt::NoButton)
        QTreeWidget::mouseMoveEvent(event);
}

void CDragDropTreeCtrl::OnRButtonDown(QMouseEvent *event, const QPoint &p, Qt::KeyboardModifiers modifiers)
{
    if (m_bDragging) {
        // The drag ends as by a release, with no drop target.
        m_hDropTarget = nullptr;
        OnLButtonUp(nullptr, p, modifiers);
        return;
    }
    if (m_selection.isEmpty())
        return;
    OnLButtonDown(event, p, modifiers);
    RemoveFromSelection([](const QTreeWidgetItem *item) { return ItemData(item) == nullptr; });
    if (m_selection.isEmpty())
        return;
    SendCommand(ID_TREE_RIGHTCLICK);
}

void CDragDropTreeCtrl::OnLButtonDblClk(const QPoint &p)
{
    setFocus(Qt::MouseFocusReason);
    QTreeWidgetItem *item = ItemAtPoint(p);
    if (!item)
        return;
    // The selection keeps one parent and never holds a root item.
    if (m_selection.size() == 1 || !SharesParentWithSelection(item))
        ClearSelection();
    m_hAnchor = m_hClickItem = m_hFocusItem = item;
    if (item->parent()) {
        Mark(item, true);
        Append(item);
    }
    SendCommand(ID_TREE_DOUBLECLICK);
}

// --- Dragging ------------------------------------------------------------------

namespace
{

// The drag image: for each item a connector line, its icon and its text in a
// frame, on white that shows transparent.
constexpr int LineX = 1;        // the connector line
constexpr int TickLength = 5;   // the tick from the line towards the icon
constexpr int IconGap = 3;      // between the tick and the icon
constexpr int IconSize = 16;
constexpr int TextInset = 3;    // from the frame to the text
constexpr int RowGap = 2;       // between rows
constexpr int IconLeft = LineX + TickLength + IconGap;
constexpr int FrameLeft = IconLeft + IconSize;

} // namespace

void CDragDropTreeCtrl::BeginDrag(const QPoint &p)
{
    RemoveFromSelection([](const QTreeWidgetItem *item) { return ItemData(item) == nullptr; });
    const bool anyDraggable = std::any_of(m_selection.cbegin(), m_selection.cend(),
                                          [](const QTreeWidgetItem *item) { return StateImage(item) < 8; });
    if (!anyDraggable)
        return;
    RemoveFromSelection([](const QTreeWidgetItem *item) { return StateImage(item) >= 8; });
    if (m_selection.isEmpty())
        return;

    m_bDragging = true;
    m_pDragImage = CreateDragImage();
    if (m_pDragImage) {
        // The hot spot (-5, -5) sits 5 pixels right of and below the top-left
        // corner of the text of the item under the press.
        const QTreeWidgetItem *item = ItemAtPoint(p);
        const QPoint hotSpot = item ? TextRect(item).topLeft() + QPoint(5, 5) : p;
        m_pDragImage->move(viewport()->mapToGlobal(hotSpot) + DragImageOffset);
        m_pDragImage->show();
        viewport()->grabMouse();
    }
    // The dragged items are drawn plain while the drag runs.
    for (QTreeWidgetItem *item : std::as_const(m_selection))
        Mark(item, false);
}

QImage CDragDropTreeCtrl::DragBitmap() const
{
    if (m_selection.isEmpty())
        return QImage();
    const QFontMetrics metrics(font());
    int textWidth = 0;
    for (const QTreeWidgetItem *item : m_selection)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(DisplayText::Bounded(item->text(0))));
    const int rowHeight = std::max(metrics.height(), IconSize);
    const int step = rowHeight + RowGap;
    const int count = int(m_selection.size());
    QImage bitmap(FrameLeft + TextInset + textWidth + TextInset + 1, count * step, QImage::Format_RGB32);
    bitmap.fill(Qt::white);

    QPainter painter(&bitmap);
    painter.setFont(font());
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *item = m_selection[i];
        const int top = 1 + i * step;
        const int tickY = top + rowHeight / 2;
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // Down to the next row's line, or to the tick for the last row.
        painter.drawLine(LineX, top, LineX, i + 1 < count ? top + step - 1 : tickY);
        painter.drawLine(LineX, tickY, LineX + TickLength - 1, tickY);
        painter.drawPixmap(IconLeft, top + (rowHeight - IconSize) / 2, item->icon(0).pixmap(IconSize, IconSize));
        const QRect frame(FrameLeft, top, bitmap.width() - FrameLeft, rowHeight);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.drawText(frame.adjusted(TextInset, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         DisplayText::Bounded(item->text(0)));
    }
    return bitmap;
}

std::unique_ptr<QLabel> CDragDropTreeCtrl::CreateDragImage() const
{
    const QImage bitmap = DragBitmap();
    if (bitmap.isNull())
        return nullptr;
    auto label = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                                       Qt::WindowTransparentForInput |
                                                       Qt::WindowDoesNotAcceptFocus);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setObjectName(QStringLiteral("dragImage"));
    const QPixmap pixmap = QPixmap::fromImage(bitmap);
    label->setPixmap(pixmap);
    label->resize(pixmap.size());
    // White is transparent: the window takes the shape of what is drawn.
    label->setMask(pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return label;
}

void CDragDropTreeCtrl::EndDrag()
{
    m_bDragging = false;
    if (QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
    m_pDragImage.reset();
    RemoveInsertMark();
    // The items left selected show their marks again.
    for (QTreeWidgetItem *item : std::as_const(m_selection))
        Mark(item, true);
}

void CDragDropTreeCtrl::RemoveInsertMark()
{
    if (m_nInsertZone == 2)
        m_nInsertZone = 1;
    else if (m_nInsertZone == 3)
        m_nInsertZone = 4;
    SetInsertMark(nullptr, m_nInsertZone == 4);
    m_hDropTarget = nullptr;
}

QRect CDragDropTreeCtrl::TextRect(const QTreeWidgetItem *item) const
{
    QRect rect = visualItemRect(item);
    // The check tree paints a state image before the icon.
    if (StateImage(item) > 0)
        rect.setLeft(rect.left() + 16);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = rect;
    option.text = DisplayText::Bounded(item->text(0));
    option.icon = item->icon(0);
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    return style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
}

// --- Insert mark ---------------------------------------------------------------

void CDragDropTreeCtrl::SetInsertMark(QTreeWidgetItem *item, bool after)
{
    if (!item && !m_hInsertMark)
        return;
    m_hInsertMark = item;
    m_bInsertMarkAfter = after;
    viewport()->update();
}

void CDragDropTreeCtrl::SetInsertMarkColor(const QColor &color)
{
    m_insertMarkColor = color;
    viewport()->update();
}

void CDragDropTreeCtrl::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    if (!m_hInsertMark)
        return;
    const QRect row = visualItemRect(m_hInsertMark);
    if (row.isEmpty())
        return; // inside a collapsed item
    // A 2-pixel line on the border before or after the item, from the item to
    // the right edge, with 6-pixel bars at both ends.
    const int y = m_bInsertMarkAfter ? row.bottom() + 1 : row.top();
    const int left = row.left();
    const int right = viewport()->width() - 1;
    QPainter painter(viewport());
    painter.fillRect(QRect(left, y - 1, right - left + 1, 2), m_insertMarkColor);
    painter.fillRect(QRect(left, y - 3, 2, 6), m_insertMarkColor);
    painter.fillRect(QRect(right - 1, y - 3, 2, 6), m_insertMarkColor);
}

// --- Items leaving the tree ----------------------------------------------------

void CDragDropTreeCtrl::ForgetRemovedItems(const QModelIndex &parent, int first, int last)
{
    QTreeWidgetItem *parentItem = itemFromIndex(parent); // null for the top level
    // An item goes with the removed rows when it or one of its ancestors is one.
    auto gone = [&](const QTreeWidgetItem *item) {
        for (const QTreeWidgetItem *walk = item; walk; walk = walk->parent()) {
            if (walk->parent() != parentItem)
                continue;
            const int row = parentItem ? parentItem->indexOfChild(const_cast<QTreeWidgetItem *>(walk))
                                       : indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(walk));
            return row >= first && row <= last;
        }
        return false;
    };
    auto forget = [&](QTreeWidgetItem *&item) {
        if (item && gone(item))
            item = nullptr;
    };
    forget(m_hAnchor);
    forget(m_hFocusItem);
    forget(m_hClickItem);
    forget(m_hExpandItem);
    forget(m_hDropTarget);
    forget(m_hInsertMark);
    m_selection.removeIf(gone);
    m_draggedItems.removeIf(gone);
}

void CDragDropTreeCtrl::ForgetAllItems()
{
    m_hAnchor = m_hFocusItem = m_hClickItem = m_hExpandItem = m_hDropTarget = m_hInsertMark = nullptr;
    m_selection.clear();
    m_draggedItems.clear();
}
