#include "platform/CInPlaceEditGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace
{

// The widget of the application's windows that a press at pos of window
// reaches.
QWidget *WidgetAt(const QWindow *window, const QPoint &pos)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window)
            continue;
        QWidget *child = top->childAt(pos);
        return child ? child : top;
    }
    return nullptr;
}

// The editor's own parts count as the editor, its drop-down among them,
// which is a window of its own.
bool IsPartOf(const QWidget *widget, const QWidget *editor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == editor)
            return true;
    }
    return false;
}

} // namespace

CInPlaceEditGuard::CInPlaceEditGuard(std::function<QWidget *()> openEditor, std::function<bool()> endEdit,
                                     QObject *parent)
    : QObject(parent), m_openEditor(std::move(openEditor)), m_endEdit(std::move(endEdit))
{
    qApp->installEventFilter(this);
}

CInPlaceEditGuard::~CInPlaceEditGuard()
{
    qApp->removeEventFilter(this);
}

bool CInPlaceEditGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto *window = qobject_cast<QWindow *>(watched);
    if (!window || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    const QWidget *editor = m_openEditor();
    if (!editor)
        return false;
    const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
    if (IsPartOf(WidgetAt(window, pos), editor))
        return false;
    return !m_endEdit();
}
