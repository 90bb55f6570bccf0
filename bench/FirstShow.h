#pragma once

// How long a program takes until its first window is on the screen: from the
// moment the launching script started the process (SOLVANE_LAUNCH_NS, its
// CLOCK_REALTIME in nanoseconds) until that window's first expose has been
// handled, which is when its first paint is done. Without the variable the
// time counts from the watcher's creation. The figure is printed as one line
// "first window after <milliseconds> ms at <width> x <height>", which
// scripts/startup.sh reads, and the application quits.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace FirstShow
{

// Without any display the windows go offscreen, so that a run of every
// benchmark works on a machine with none; call before the QApplication.
inline void UseOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double LaunchMs()
{
    const QByteArray launch = qgetenv("SOLVANE_LAUNCH_NS");
    return launch.isEmpty() ? NowMs() : double(launch.toLongLong()) / 1e6;
}

class Watcher : public QObject
{
public:
    Watcher() : m_launch(LaunchMs()) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (m_seen || event->type() != QEvent::Expose || !window || !window->isExposed())
            return false;
        m_seen = true;
        // Reported once the expose, and with it the first paint, is handled.
        QTimer::singleShot(0, qApp, [this, window] {
            std::printf("first window after %.1f ms at %d x %d\n", NowMs() - m_launch, window->width(),
                        window->height());
            std::fflush(stdout);
            QApplication::quit();
        });
        return false;
    }

private:
    double m_launch;
    bool m_seen = false;
};

} // namespace FirstShow
