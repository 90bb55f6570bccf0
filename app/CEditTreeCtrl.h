#pragma once

#include "platform/IKeyPreTranslator.h"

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

signals:
    // A command to the owner (sent at once, as the classic WM_COMMAND).
    void command(int id);

protected:
    void keyPressEvent(QKeyEvent *event) override;

    // A label editor (or any other widget inside the tree) has the focus.
    bool IsEditingLabel() const;
};
