#pragma once

#include <QObject>

#include <functional>

class QWidget;

// A mouse press anywhere outside an open in-place editor (a list cell's or
// a tree label's) ends its edit first, as Enter would, before the press
// reaches its widget or moves the focus. When the edit stays open (its
// text was refused with a box that said why), the press goes nowhere: the
// click on another item, button or pane does not happen, and the editor
// keeps the text for the user to mend.
//
// A turn of the mouse wheel ends the edit the same way, before it scrolls
// the view under the editor (the editor's cell would leave it) or changes
// anything elsewhere; only a combo box that is the editor keeps the wheel
// for its choice.
//
// It watches the presses and wheels that the window system hands to the
// application's windows, which come before any widget or focus change sees
// them. Those while a modal window or a popup is up are theirs.
class CInPlaceEditGuard : public QObject
{
    Q_OBJECT
public:
    // openEditor: the editor of the edit open now, or null. endEdit: ends
    // it; false when it stays open.
    CInPlaceEditGuard(std::function<QWidget *()> openEditor, std::function<bool()> endEdit, QObject *parent);
    ~CInPlaceEditGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<QWidget *()> m_openEditor;
    std::function<bool()> m_endEdit;
};
