#include "app/CMyEditBox.h"

#include "app/CListFrame.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

CMyEditBox::CMyEditBox(CListFrame *owner, const QString &text, QWidget *parent)
    : QLineEdit(parent), m_strText(text), m_pOwner(owner)
{
    setObjectName(QStringLiteral("cellEditBox"));
    // A menu of its own would take the focus, and with it end the edit.
    setContextMenuPolicy(Qt::NoContextMenu);
    setFont(parent->font());
    setText(text);
    selectAll();
    show();
    // The focus first: the editor it takes it from ends its edit and
    // switches the flag off on the way.
    setFocus(Qt::OtherFocusReason);
    m_pOwner->SetInPlaceEditing(true);
}

CMyEditBox::~CMyEditBox() = default;

KeyRoute CMyEditBox::PreTranslateKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return KeyRoute::Deliver;
    default:
        return event->modifiers().testFlag(Qt::ControlModifier) ? KeyRoute::Deliver : KeyRoute::Pass;
    }
}

void CMyEditBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // Marked first: the focus leaves the box before the list has the text.
        m_bCommitted = true;
        {
            const QString typed = text();
            m_pOwner->FocusEditedList();
            m_pOwner->CommitTextEdit(typed);
        }
        Close();
        return;
    case Qt::Key_Escape:
        event->accept();
        m_bCancelled = true;
        m_pOwner->FocusEditedList();
        Close();
        return;
    default:
        QLineEdit::keyPressEvent(event);
        // A key the line has no use for (Up, Down, PageUp, PageDown,
        // Ctrl+Home ...) stays here all the same, as in the platform's edit
        // control: passed on, it would move the list's current row under the
        // box, and the selected function with it.
        event->accept();
    }
}

void CMyEditBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    HandOver();
    Close();
}

void CMyEditBox::EndEdit()
{
    HandOver();
    if (hasFocus())
        m_pOwner->FocusEditedList();
    Close();
}

void CMyEditBox::HandOver()
{
    if (m_bCommitted || m_bCancelled)
        return;
    // A box shown by the commit takes the focus; the edit is over by then.
    m_bCommitted = true;
    m_pOwner->CommitTextEdit(text());
}

void CMyEditBox::Close()
{
    if (!std::exchange(m_bClosing, true))
        m_pOwner->CloseEditor(this);
}
