/*
 * Wraps a QMainWindow's dock widgets so that panes are addressed by integer id. CreatePane
 * registers each pane in m_panes and keeps its intended extent along its edge in m_unshownExtent
 * until it first becomes visible. ShowPane uses that entry to size a pane that was never shown,
 * through ResizeInItsArea. The layout is the frame's state tagged with LayoutVersion; it is
 * checked before restoring, and is kept by name through CPaneLayoutFile.
 */
#include "platform/CDockPaneManager.h"

#include "platform/CImageList.h"
#include "platform/CPaneLayoutFile.h"
#include "platform/CPaneTitleBar.h"
#include "platform/DockStateCheck.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>

#include <algorithm>
#include <optional>

namespace
{

const char *const PaneIdProperty = "paneId";

// Bottom breaks out of the switch so that every path returns, giving the bottom area for Bottom
// and for any value outside the enum.
Qt::DockWidgetArea AreaOf(CDockPaneManager::Edge edge)
{
    switch (edge) {
    case CDockPaneManager::Edge::Left:
        return Qt::LeftDockWidgetArea;
    case CDockPaneManager::Edge::Top:
        return Qt::TopDockWidgetArea;
    case CDockPaneManager::Edge::Right:
        return Qt::RightDockWidgetArea;
    case CDockPaneManager::Edge::Bottom:
        break;
    }
    return Qt::BottomDockWidgetArea;
}

} // namespace

CDockPaneManager::CDockPaneManager(QMainWindow *frame) : QObject(frame), m_frame(frame)
{
    // Panes at the top and bottom edges run the full width of the frame.
    frame->setCorner(Qt::TopLeftCorner, Qt::TopDockWidgetArea);
    frame->setCorner(Qt::TopRightCorner, Qt::TopDockWidgetArea);
    frame->setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    frame->setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
}

QDockWidget *CDockPaneManager::CreatePane(int id, const QString &caption, const QRect &rect, Edge edge,
                                          int options)
{
    auto *pane = new QDockWidget(caption, m_frame);
    // saveState and restoreState match dock widgets by object name, so a saved layout applies only
    // to panes created again with the same ids.
    pane->setObjectName(QStringLiteral("pane%1").arg(id));
    pane->setProperty(PaneIdProperty, id);
    QDockWidget::DockWidgetFeatures features = QDockWidget::DockWidgetMovable;
    if (!(options & NoClose))
        features |= QDockWidget::DockWidgetClosable;
    if (!(options & NoFloat))
        features |= QDockWidget::DockWidgetFloatable;
    pane->setFeatures(features);
    pane->setTitleBarWidget(new CPaneTitleBar(pane));
    // Until its owner gives it a view, a pane shows an empty window.
    pane->setWidget(new QWidget(pane));

    const Qt::DockWidgetArea area = AreaOf(edge);
    const bool across = edge == Edge::Top || edge == Edge::Bottom;
    m_frame->addDockWidget(area, pane, across ? Qt::Horizontal : Qt::Vertical);
    if (across)
        m_frame->resizeDocks({pane}, {rect.height()}, Qt::Vertical);
    else
        m_frame->resizeDocks({pane}, {rect.width()}, Qt::Horizontal);
    // The extent not applied now is kept: for a top pane with rect 300x120, height 120 is set here
    // and width 300 is stored for ShowPane.
    m_unshownExtent.insert(id, across ? rect.width() : rect.height());

    // The entry is dropped at the first visible change, so only a pane closed before it was ever
    // shown gets resized later.
    connect(pane, &QDockWidget::visibilityChanged, this, [this, id, pane](bool visible) {
        if (!visible)
            return;
        m_unshownExtent.remove(id);
        emit paneShowing(id, pane);
    });
    m_panes.insert(id, pane);
    return pane;
}

QDockWidget *CDockPaneManager::FindPane(int id) const
{
    return m_panes.value(id, nullptr);
}

int CDockPaneManager::PaneId(const QDockWidget *pane)
{
    // A widget without the property gives an invalid variant, whose toInt is 0, the same result as
    // for null.
    return pane ? pane->property(PaneIdProperty).toInt() : 0;
}

void CDockPaneManager::ClosePane(int id)
{
    if (QDockWidget *pane = FindPane(id))
        pane->close();
}

void CDockPaneManager::ShowPane(int id)
{
    QDockWidget *pane = FindPane(id);
    if (!pane)
        return;
    // A pane closed before it was ever laid out would open squeezed to its
    // title beside its neighbour; it opens at its initial size instead.
    const std::optional<int> extent =
        m_unshownExtent.contains(id) ? std::optional<int>(m_unshownExtent.value(id)) : std::nullopt;
    // The extent is read before this line, because showing can fire visibilityChanged, whose
    // handler erases the entry.
    pane->show();
    pane->raise();
    if (extent)
        ResizeInItsArea(pane, *extent);
}

// Qt moves a lone pane only part of the way towards a new size; naming its
// neighbours in the area as well sets the sizes exactly. The neighbours share
// the rest of the room in their present proportions and keep at least a third
// of it.
void CDockPaneManager::ResizeInItsArea(QDockWidget *pane, int extent)
{
    // Activating the layout first places the pane, so its area and the widget sizes read below are
    // current.
    m_frame->layout()->activate();
    const Qt::DockWidgetArea area = m_frame->dockWidgetArea(pane);
    const Qt::Orientation along =
        area & (Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea) ? Qt::Horizontal : Qt::Vertical;
    const auto extentOf = [along](const QWidget *widget) {
        return along == Qt::Vertical ? widget->height() : widget->width();
    };
    QList<QDockWidget *> neighbours;
    int neighboursExtent = 0;
    for (QDockWidget *other : std::as_const(m_panes)) {
        if (other != pane && other->isVisible() && !other->isFloating() &&
            m_frame->dockWidgetArea(other) == area) {
            neighbours.append(other);
            neighboursExtent += extentOf(other);
        }
    }
    const int room = neighboursExtent + extentOf(pane);
    if (!neighbours.isEmpty())
        extent = std::min(extent, room - room / 3);
    QList<QDockWidget *> docks{pane};
    QList<int> sizes{extent};
    for (QDockWidget *other : std::as_const(neighbours)) {
        docks.append(other);
        // A zero total would divide by zero, so neighbours then all get 0.
        sizes.append(neighboursExtent > 0 ? extentOf(other) * (room - extent) / neighboursExtent : 0);
    }
    m_frame->resizeDocks(docks, sizes, along);
}

bool CDockPaneManager::IsClosed(int id) const
{
    const QDockWidget *pane = FindPane(id);
    return !pane || pane->isHidden();
}

void CDockPaneManager::SetPaneIcon(int id, const QIcon &icon)
{
    QDockWidget *pane = FindPane(id);
    if (!pane)
        return;
    pane->setWindowIcon(icon);
    if (auto *title = qobject_cast<CPaneTitleBar *>(pane->titleBarWidget()))
        title->SetIcon(icon);
}

void CDockPaneManager::SetPaneIcons(const CImageList &icons, const QList<int> &ids)
{
    for (int i = 0; i < ids.size(); ++i)
        SetPaneIcon(ids[i], icons.Icon(i));
}

void CDockPaneManager::AttachView(int id, QWidget *view)
{
    if (QDockWidget *pane = FindPane(id)) {
        QWidget *old = pane->widget();
        pane->setWidget(view);
        // The old widget, at first the placeholder from CreatePane, is deleted once control
        // returns to the event loop. Attaching the current view again keeps it.
        if (old && old != view)
            old->deleteLater();
    }
}

QByteArray CDockPaneManager::SaveState() const
{
    return m_frame->saveState(LayoutVersion);
}

bool CDockPaneManager::RestoreState(const QByteArray &state)
{
    // A damaged layout file must not take the toolkit down with it.
    if (!IsRestorableDockState(state))
        return false;
    return m_frame->restoreState(state, LayoutVersion);
}

bool CDockPaneManager::LoadLayout(const QString &path, const QString &name)
{
    const auto state = CPaneLayoutFile(path).Load(name);
    // A file or name that cannot be loaded yields no state, so the result is false before
    // RestoreState is called.
    return state && RestoreState(*state);
}

bool CDockPaneManager::SaveLayout(const QString &path, const QString &name, QString *error) const
{
    return CPaneLayoutFile(path).Save(name, SaveState(), error);
}
