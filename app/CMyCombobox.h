#pragma once

#include <QComboBox>

class CListFrame;

// The drop-down list the function list opens over an "Action ID" cell, with
// "CUSTOM" and the free names of the row's output. A choice (a click on an
// entry, or Enter) is handed to the list once; closing the drop-down without
// a choice, Esc, or the frame ending the edit hands over nothing. The box
// closes once the drop-down has closed or the focus has left it, and deletes
// itself after the current event. No key goes on from the box to the list
// under it.
//
// While it is open the main frame's in-place-editing flag is on, so the
// frame's Delete and clipboard keys leave the function alone.
class CMyCombobox : public QComboBox
{
    Q_OBJECT
public:
    // Offers names (which outlive the box) over the parent (the list's
    // viewport) and takes the focus; the drop-down is not open yet.
    CMyCombobox(CListFrame *owner, const QStringList *names, QWidget *parent);
    ~CMyCombobox() override;

    // Ends the edit without a choice.
    void Dismiss();

    void hidePopup() override;

    bool m_bCommitted = false;
    bool m_bCancelled = false;
    CListFrame *m_pOwner;        // not owned
    const QStringList *m_pNames; // the list's m_strNames

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void OnActivated(int index);
    void Commit(int index);
    void Close();

    // Set while a key or the wheel moves through the entries of the closed
    // box: that moves the choice but does not make it.
    bool m_bBrowsing = false;
    bool m_bClosing = false;
};
