// The dock state a layout file holds, as the frame restores it at start-up.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/CDockPaneManager.h"

#include <QApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>

using FuzzSupport::Check;

namespace
{

using Edge = CDockPaneManager::Edge;

// The editor's three panes: their ids, places and options.
struct PaneShape {
    int id;
    QRect rect;
    Edge edge;
    int options;
};
constexpr int kFixed = CDockPaneManager::NoClose | CDockPaneManager::NoHide | CDockPaneManager::NoFloat;
constexpr int kClosable = CDockPaneManager::NoHide | CDockPaneManager::NoFloat;
const PaneShape kPanes[] = {
    {4000, QRect(0, 0, 1000, 160), Edge::Top, kFixed},
    {4001, QRect(0, 0, 217, 300), Edge::Left, kFixed},
    {4002, QRect(0, 0, 217, 300), Edge::Left, kClosable},
};

// A frame with the editor's panes, shown offscreen, made once per process:
// each input restores its state over what the one before left. Neither the
// frame nor the application is ever destroyed: at exit the toolkit's own
// globals may be gone before them.
CDockPaneManager &Panes()
{
    static CDockPaneManager *panes = [] {
        if (!qApp) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "solvane_fuzz";
            static char *argv[] = {name, nullptr};
            new QApplication(argc, argv);
            // The offscreen platform warns at every restore; the warnings
            // would bury libFuzzer's own output.
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        }
        auto *window = new QMainWindow;
        // As the editor's window starts: no larger than its screen, since a
        // state with docks beyond the screens is refused.
        window->resize(QSize(1280, 800).boundedTo(QGuiApplication::primaryScreen()->availableSize()));
        window->setCentralWidget(new QWidget);
        auto *manager = new CDockPaneManager(window);
        for (const PaneShape &pane : kPanes)
            manager->CreatePane(pane.id, QString::number(pane.id), pane.rect, pane.edge, pane.options);
        window->show();
        return manager;
    }();
    return *panes;
}

} // namespace

// The font library keeps a few blocks it no longer points at while an
// application lives to the end of the process, as the frame above does; the
// leak checker is told here, so that the replay test and libFuzzer alike
// need no options.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

int FuzzPaneState(const std::uint8_t *data, std::size_t size)
{
    CDockPaneManager &panes = Panes();
    const QByteArray state(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!panes.RestoreState(state))
        return 0;
    QApplication::processEvents();
    Check(panes.RestoreState(panes.SaveState()), "a state the frame took, it saves and takes again");
    return 0;
}
