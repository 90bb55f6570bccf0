#include "platform/ScreenFit.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace
{

const QString ControlsName = QStringLiteral("dialogControls");
const QString ScrollName = QStringLiteral("dialogScroll");

QScreen *ScreenForDialog(const QDialog &dialog)
{
    if (const QWidget *parent = dialog.parentWidget())
        return parent->window()->screen();
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return dialog.screen();
}

// The window system's frame around a window, known only once the window is
// shown: a dialog is framed as its parent's window is, or as another window
// of the program that is up.
QMargins FrameMargins(const QDialog &dialog)
{
    const QWidget *window = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!window || !window->isVisible()) {
        window = nullptr;
        for (const QWidget *other : QApplication::topLevelWidgets()) {
            if (other != &dialog && other->isVisible()) {
                window = other;
                break;
            }
        }
    }
    if (!window)
        return QMargins();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

QSize SizeBeforeShow(const QDialog &dialog)
{
    if (dialog.testAttribute(Qt::WA_Resized))
        return dialog.size();
    return dialog.sizeHint().expandedTo(dialog.minimumSize()).boundedTo(dialog.maximumSize());
}

// The dialog's size within `room`, with scroll bars where its controls do
// not fit: a bar along one edge takes room from the other direction.
QSize ScrolledSize(QSize controls, QSize room, int bar)
{
    bool vertical = controls.height() > room.height();
    const bool horizontal = controls.width() + (vertical ? bar : 0) > room.width();
    if (horizontal && !vertical)
        vertical = controls.height() + bar > room.height();
    return QSize(std::min(controls.width() + (vertical ? bar : 0), room.width()),
                 std::min(controls.height() + (horizontal ? bar : 0), room.height()));
}

// Moves every control of the dialog, and its layout if it has one, onto a
// widget inside a scroll area that fills the dialog. The controls keep their
// places, their order and whether they were hidden.
void WrapInScrollArea(QDialog &dialog, QSize controlsSize)
{
    auto *controls = new QWidget;
    controls->setObjectName(ControlsName);
    if (QLayout *layout = dialog.layout())
        controls->setLayout(layout); // taken over from the dialog
    else
        controls->setFixedSize(controlsSize);
    const QObjectList children = dialog.children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget->parentWidget() != &dialog)
            continue;
        const QPoint at = widget->pos();
        widget->setParent(controls);
        widget->move(at);
    }

    auto *scroll = new QScrollArea;
    scroll->setObjectName(ScrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(controls);
    auto *fill = new QVBoxLayout(&dialog);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
}

} // namespace

QScreen *ScreenFit::ScreenOf(const QRect &rect)
{
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(rect);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best ? best : QGuiApplication::primaryScreen();
}

QSize ScreenFit::DesktopExtent()
{
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    if (desktop.isEmpty())
        return QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    return desktop.size();
}

QRect ScreenFit::KeepInside(const QRect &rect, const QRect &area)
{
    const QSize size = rect.size().boundedTo(area.size());
    const int x = std::clamp(rect.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(rect.y(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

QRect ScreenFit::KeepOnScreen(const QRect &frame)
{
    const QScreen *screen = ScreenOf(frame);
    return screen ? KeepInside(frame, screen->availableGeometry()) : frame;
}

void ScreenFit::FitDialog(QDialog &dialog)
{
    const QScreen *screen = ScreenForDialog(dialog);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMargins(dialog);
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = SizeBeforeShow(dialog);
    if (size.width() <= room.width() && size.height() <= room.height())
        return;

    const bool fixedSize = dialog.minimumSize() == dialog.maximumSize();
    if (!dialog.findChild<QScrollArea *>(ScrollName, Qt::FindDirectChildrenOnly))
        WrapInScrollArea(dialog, size);
    const QSize fitted = ScrolledSize(size, room, dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (fixedSize) {
        dialog.setFixedSize(fitted);
    } else {
        dialog.setMaximumSize(room);
        dialog.resize(fitted);
    }

    // Over the middle of the parent, as the dialog would open, then inside
    // the area.
    const QSize outer = fitted.grownBy(frame);
    const QPoint centre = dialog.parentWidget() ? dialog.parentWidget()->window()->frameGeometry().center()
                                                : area.center();
    const QRect placed = KeepInside(QRect(centre - QPoint(outer.width() / 2, outer.height() / 2), outer), area);
    dialog.move(placed.topLeft());
}

QWidget *ScreenFit::DialogControls(QDialog &dialog)
{
    if (auto *controls = dialog.findChild<QWidget *>(ControlsName))
        return controls;
    return &dialog;
}
