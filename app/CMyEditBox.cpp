#include "app/CMyEditBox.h"

#include "app/CListFrame.h"
#include "platform/DisplayText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <utility>

CMyEditBox::CMyEditBox(CListFrame *owner, const QString &text, QWidget *parent)
    : QLineEdit(parent), m_strText(text), m_pOwner(owner)
{
    setObjectName(QStringLiteral("cellEditBox"));
    // A menu of its own would take the focus, and with it end the edit.
    setContextMenuPolicy(Qt::NoContextMenu);
    setFont(parent->font());
    DisplayText::SetEditText(this, text);
    selectAll();
    show();
    setFocus(Qt::OtherFocusReason);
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
        if (!HandOver())
            return;
        m_pOwner->FocusEditedList();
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
    // The box of a refusal takes the focus while the list has the text.
    if (event->reason() == Qt::PopupFocusReason || m_bHandingOver)
        return;
    if (HandOver())
        Close();
}

bool CMyEditBox::EndEdit()
{
    if (!HandOver())
        return false;
    if (hasFocus())
        m_pOwner->FocusEditedList();
    Close();
    return true;
}

void CMyEditBox::Cancel()
{
    // While the list has the text, the hand-over decides how the edit ends.
    if (m_bHandingOver)
        return;
    m_bCancelled = true;
    if (hasFocus())
        m_pOwner->FocusEditedList();
    Close();
}

bool CMyEditBox::HandOver()
{
    if (m_bCommitted || m_bCancelled)
        return true;
    // Asked again while a box of the hand-over is up: the edit goes on.
    if (m_bHandingOver)
        return false;
    CListFrame::TextCommit result;
    {
        const QScopedValueRollback handingOver(m_bHandingOver, true);
        result = m_pOwner->CommitTextEdit(text());
    }
    if (result == CListFrame::TextCommit::Refused) {
        setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_bCommitted = true;
    return true;
}

void CMyEditBox::Close()
{
    if (!std::exchange(m_bClosing, true))
        m_pOwner->CloseEditor(this);
}
