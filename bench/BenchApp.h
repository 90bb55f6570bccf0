#pragma once

// What the benchmarks that run the editor's windows set up first.
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace BenchApp
{

// Windows run offscreen unless a platform is asked for; call before the
// QApplication is made.
inline void UseOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The frame's program folder and the settings profile in folder, so that a
// benchmark writes nothing outside it.
inline void UseProgramFolder(const QString &folder)
{
    ProgramFolder::SetOverride(folder);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + "profile"));
}

// A benchmark's application, offscreen unless a platform is asked for, and a
// temporary folder of its own.
class Session
{
public:
    Session(int &argc, char **argv) : application(Offscreen(argc), argv) {}

    QApplication application;
    QTemporaryDir dir;
    const QString folder = dir.path() + "/"; // ends in '/'

private:
    // Runs before the application is made, as the platform choice must.
    static int &Offscreen(int &argc)
    {
        UseOffscreenUnlessAsked();
        return argc;
    }
};

} // namespace BenchApp
