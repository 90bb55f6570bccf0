#pragma once

#include "platform/IKeyPreTranslator.h"

#include <QLineEdit>

class CListFrame;

// The edit box the function list opens over a text cell. Enter hands the
// text to the list, Esc drops it, and losing the focus hands it over too
// unless Enter or Esc came first. Enter, Delete, Esc and every key with Ctrl
// stay in the box: the frame's shortcuts never see them while it is open.
// No key goes on from the box to the list under it.
//
// A text the list refuses with a box (one the library file cannot hold, a
// burst that does not read) stays in the box, which keeps the focus for the
// user to mend it or give it up with Esc.
//
// The box lives only while the cell is edited: once it has ended, it hides
// and deletes itself after the current event, never while one of its own
// calls runs (the refusal's box runs an event loop inside them).
class CMyEditBox : public QLineEdit, public IKeyPreTranslator
{
    Q_OBJECT
public:
    // Shows text over the parent (the list's viewport) and takes the focus.
    CMyEditBox(CListFrame *owner, const QString &text, QWidget *parent);
    ~CMyEditBox() override;

    // Ends the edit as a loss of focus would: the text is handed over unless
    // the edit has ended already. False when the text was refused: the box
    // stays open with it.
    bool EndEdit();
    // Ends the edit as Esc would: the text is dropped.
    void Cancel();

    KeyRoute PreTranslateKey(QKeyEvent *event) override;

    bool m_bCommitted = false; // the text has been handed over
    bool m_bCancelled = false; // Esc: the text is dropped
    QString m_strText;         // the cell's text when the edit began
    CListFrame *m_pOwner;      // not owned

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Hands the text to the list unless the edit has ended; false when the
    // list refused it and the edit goes on.
    bool HandOver();
    void Close();

    bool m_bClosing = false;
    bool m_bHandingOver = false; // the list has the text; a box of its refusal may be up
};
