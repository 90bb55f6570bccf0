#include "app/CEditTreeCtrl.h"

#include "app/CommandIds.h"
#include "platform/CBoundedTextDelegate.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

CEditTreeCtrl::CEditTreeCtrl(QWidget *parent) : QTreeWidget(parent)
{
    // A tree control has no column header.
    setHeaderHidden(true);
    setColumnCount(1);
    // A pane may give the tree a delegate of its own, bounded the same way.
    setItemDelegate(new CBoundedTextDelegate(this));
}

CEditTreeCtrl::~CEditTreeCtrl() = default;

int CEditTreeCtrl::CommandOfKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return ID_TREE_UP;
    case Qt::Key_Down:
        return ID_TREE_DOWN;
    case Qt::Key_Delete:
        return ID_TREE_DELETE;
    case Qt::Key_Insert:
        return ID_TREE_INSERT;
    default:
        return 0;
    }
}

void CEditTreeCtrl::EditLabel(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QPersistentModelIndex index = indexFromItem(item);
    SetEditable(index, true);
    editItem(item);
    if (index.isValid() && indexWidget(index)) {
        m_labelIndex = index;
        return;
    }
    SetEditable(index, false);
}

void CEditTreeCtrl::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The view would make the item below or above current and open its
    // editor, if it were editable, before the delegate had handed over the
    // text of this one.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::SubmitModelCache;
    const bool ofLabel = editor && m_labelIndex.isValid() && indexWidget(m_labelIndex) == editor;
    QTreeWidget::closeEditor(editor, hint);
    // Only once the view has let go of the editor: a change of the item
    // while its editor is open sets the editor's text anew.
    if (ofLabel)
        SetEditable(std::exchange(m_labelIndex, QPersistentModelIndex()), false);
}

void CEditTreeCtrl::SetEditable(const QModelIndex &index, bool editable)
{
    if (QTreeWidgetItem *item = index.isValid() ? itemFromIndex(index) : nullptr)
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
}

bool CEditTreeCtrl::IsEditingLabel() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && focus != this && isAncestorOf(focus);
}

bool CEditTreeCtrl::PreTranslateMessage(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    return PreTranslateKey(static_cast<QKeyEvent *>(event)) == KeyRoute::Handled;
}

KeyRoute CEditTreeCtrl::PreTranslateKey(QKeyEvent *event)
{
    const int id = CommandOfKey(event->key());
    if (id == 0)
        return KeyRoute::Pass;
    // The label editor keeps its editing keys; neither the tree nor the
    // frame's table takes them from it.
    if (IsEditingLabel())
        return KeyRoute::Deliver;
    emit command(id);
    return KeyRoute::Handled;
}

void CEditTreeCtrl::keyPressEvent(QKeyEvent *event)
{
    // A key a label editor has no use for (Up, Insert, PageDown, Ctrl+End
    // ...) comes on here: it stays the editor's and does nothing, as in the
    // platform's edit control. The tree would move its current item under
    // the editor, and end the edit with it.
    if (IsEditingLabel()) {
        event->accept();
        return;
    }
    // Reached when no router took the key first.
    if (const int id = CommandOfKey(event->key())) {
        emit command(id);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
