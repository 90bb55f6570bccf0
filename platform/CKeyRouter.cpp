#include "platform/CKeyRouter.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QWidget>

CKeyRouter::CKeyRouter(QWidget *frame) : QObject(frame), m_frame(frame)
{
    qApp->installEventFilter(this);
}

CKeyRouter::~CKeyRouter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void CKeyRouter::SetHandler(QWidget *widget, Handler handler)
{
    if (!m_handlers.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget] { m_handlers.remove(widget); });
    m_handlers.insert(widget, std::move(handler));
}

void CKeyRouter::RemoveHandler(QWidget *widget)
{
    m_handlers.remove(widget);
}

bool CKeyRouter::Route(QWidget *target, QKeyEvent *event)
{
    for (QWidget *widget = target; widget; widget = widget->parentWidget()) {
        switch (AskWidget(widget, event)) {
        case KeyRoute::Handled:
            return true;
        case KeyRoute::Deliver:
            return false;
        case KeyRoute::Pass:
            break;
        }
        if (widget == m_frame) {
            const int command = m_accelerators.CommandFor(event);
            if (command == 0)
                return false;
            emit commandTriggered(command);
            return true;
        }
        if (EndsWalk(widget))
            return false;
    }
    return false;
}

KeyRoute CKeyRouter::AskWidget(QWidget *widget, QKeyEvent *event)
{
    const auto handler = m_handlers.constFind(widget);
    if (handler != m_handlers.constEnd()) {
        const KeyRoute route = (*handler)(event);
        if (route != KeyRoute::Pass)
            return route;
    }
    if (auto *translator = dynamic_cast<IKeyPreTranslator *>(widget))
        return translator->PreTranslateKey(event);
    return KeyRoute::Pass;
}

bool CKeyRouter::EndsWalk(const QWidget *widget) const
{
    // A window of its own (a dialog, a box, a menu) keeps its keys; a pane
    // that floats beside the frame still belongs to it.
    return widget->isWindow() && !qobject_cast<const QDockWidget *>(widget);
}

bool CKeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // An unused key travels on to the parents of its first receiver, and the
    // filter sees each step; walk only for the first.
    auto *target = static_cast<QWidget *>(watched);
    QWidget *focus = QApplication::focusWidget();
    const bool first = focus ? target == focus : target->isWindow();
    if (!first)
        return QObject::eventFilter(watched, event);
    return Route(target, static_cast<QKeyEvent *>(event));
}
