#include "app/CMyCombobox.h"

#include "app/CListFrame.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <utility>

CMyCombobox::CMyCombobox(CListFrame *owner, const QStringList *names, QWidget *parent)
    : QComboBox(parent), m_pOwner(owner), m_pNames(names)
{
    setObjectName(QStringLiteral("cellComboBox"));
    addItems(*m_pNames);
    setFont(parent->font());
    connect(this, &QComboBox::activated, this, &CMyCombobox::OnActivated);
    show();
    setFocus(Qt::OtherFocusReason);
}

CMyCombobox::~CMyCombobox() = default;

void CMyCombobox::Dismiss()
{
    if (!m_bCommitted)
        m_bCancelled = true;
    QComboBox::hidePopup();
    if (hasFocus())
        m_pOwner->FocusEditedList();
    Close();
}

void CMyCombobox::hidePopup()
{
    QComboBox::hidePopup();
    // A choice from the drop-down arrives after it has closed (activated);
    // without one the edit ends here, with nothing handed over.
    if (!m_bClosing && hasFocus())
        m_pOwner->FocusEditedList();
    Close();
}

void CMyCombobox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        Commit(currentIndex());
        return;
    case Qt::Key_Escape:
        event->accept();
        m_bCancelled = true;
        m_pOwner->FocusEditedList();
        Close();
        return;
    default: {
        const QScopedValueRollback browsing(m_bBrowsing, true);
        QComboBox::keyPressEvent(event);
        // A key the box has no use for (Left, Right ...) stays here all the
        // same: passed on, it would move the list's current cell under the
        // box.
        event->accept();
    }
    }
}

void CMyCombobox::wheelEvent(QWheelEvent *event)
{
    const QScopedValueRollback browsing(m_bBrowsing, true);
    QComboBox::wheelEvent(event);
}

void CMyCombobox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // The box's own drop-down takes the focus while it is open.
    if (event->reason() == Qt::PopupFocusReason || view()->isVisible())
        return;
    Close();
}

void CMyCombobox::OnActivated(int index)
{
    if (!m_bBrowsing)
        Commit(index);
}

void CMyCombobox::Commit(int index)
{
    if (m_bCommitted || m_bCancelled)
        return;
    m_bCommitted = true;
    if (hasFocus())
        m_pOwner->FocusEditedList();
    Close();
    m_pOwner->CommitComboEdit(index);
}

void CMyCombobox::Close()
{
    if (!std::exchange(m_bClosing, true))
        m_pOwner->CloseEditor(this);
}
