#include "model/ProcessStart.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ProcessStart::Prepare();
    // Widget tests never need a display unless one is asked for. Offscreen,
    // the screens are those of the test's screen file rather than the
    // platform's one square screen, which is smaller than the editor's window.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOLVANE_TEST_SCREENS);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
