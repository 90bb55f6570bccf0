// The editor's start-up as main.cpp runs it, in a program folder of its own,
// until its main frame is first on the screen (see FirstShow.h). Run by
// scripts/startup.sh beside startup_bare.
#include "app/CSolvaneApp.h"
#include "bench/BenchApp.h"
#include "bench/FirstShow.h"
#include "platform/CFontWarmUp.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    FirstShow::UseOffscreenWithoutDisplay();
    CFontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.Wait();
    QTemporaryDir folder;
    BenchApp::UseProgramFolder(folder.path() + "/");
    FirstShow::Watcher watcher;
    CSolvaneApp app;
    return app.Run();
}
