#include "platform/CInPlaceEditGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QWheelEvent>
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

// A wheel over the editor is its own where a combo box of it takes the
// wheel to change its choice; a text box has no use for it and hands it to
// the view under it, which would scroll the editor's cell away.
bool EditorTakesWheel(const QWidget *widget, const QWidget *editor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QComboBox *>(widget))
            return true;
        if (widget == editor)
            return false;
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
    QPoint pos;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        break;
    case QEvent::Wheel:
        pos = static_cast<QWheelEvent *>(event)->position().toPoint();
        break;
    default:
        return false;
    }
    const auto *window = qobject_cast<QWindow *>(watched);
    if (!window || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    const QWidget *editor = m_openEditor();
    if (!editor)
        return false;
    const QWidget *target = WidgetAt(window, pos);
    if (IsPartOf(target, editor) && (event->type() != QEvent::Wheel || EditorTakesWheel(target, editor)))
        return false;
    return !m_endEdit();
}
