// A bare Qt main window of the given size, until it is first on the screen
// (see FirstShow.h): the measure the editor's start-up is held against.
// Usage: startup_bare <width> <height>
#include "bench/FirstShow.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdlib>

int main(int argc, char **argv)
{
    FirstShow::UseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    FirstShow::Watcher watcher;
    QMainWindow window;
    if (argc == 3)
        window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return QApplication::exec();
}
