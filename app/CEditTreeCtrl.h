#pragma once

#include "platform/IKeyPreTranslator.h"

#include <QPersistentModelIndex>
#include <QTreeWidget>

class QKeyEvent;

// A tree control that turns the keys Up, Down, Delete and Insert into commands
// for the pane that holds it (ID_TREE_UP, ID_TREE_DOWN, ID_TREE_DELETE,
// ID_TREE_INSERT), so the tree itself never sees them.
//
// The keys are taken on the frame's pre-translate walk (CKeyRouter), before
// any widget gets them; a tree used without a router takes them in its own key
// handler instead. A label editor open in the tree keeps these four keys for
// itself (they move its caret and delete its text), and every other key it
// has no use for: none reaches the tree under it.
//
// A label is edited only when the pane asks (EditLabel), one at a time: an
// item is editable while its own label editor is open, and an edit ends
// there, whatever ended it. Tab and Shift+Tab end it as Enter does; the
// tree never moves on to edit the label of the item below or above.
//
// A label is drawn, and its row measured, by a bounded beginning of its text
// (CBoundedTextDelegate); the item keeps the whole text.
class CEditTreeCtrl : public QTreeWidget, public IKeyPreTranslator
{
    Q_OBJECT
public:
    explicit CEditTreeCtrl(QWidget *parent = nullptr);
    ~CEditTreeCtrl() override;

    // The classic PreTranslateMessage: true when the key press was turned into
    // a command. Other events are never handled here.
    bool PreTranslateMessage(QEvent *event);
    KeyRoute PreTranslateKey(QKeyEvent *event) override;

    // The command of one of the four keys; 0 for any other key.
    static int CommandOfKey(int key);

    // Opens the label editor of item (the classic EditLabel); nothing when
    // the view opens none.
    void EditLabel(QTreeWidgetItem *item);

signals:
    // A command to the owner (sent at once, as the classic WM_COMMAND).
    void command(int id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Every end of an edit passes here: the delegate's (Enter, Esc, Tab,
    // a focus loss, an end asked by the frame) and the view's own (a new
    // current item).
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

    // A label editor (or any other widget inside the tree) has the focus.
    bool IsEditingLabel() const;

private:
    void SetEditable(const QModelIndex &index, bool editable);

    // The item whose label editor EditLabel opened, while it is open.
    QPersistentModelIndex m_labelIndex;
};
