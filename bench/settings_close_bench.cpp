// What closing the editor costs, and how much of it the settings file takes:
// the frame's whole OnClose (shown offscreen in a program folder of its own),
// and the keys it writes to Solvane.ini (window, project and the controller's
// [Debug] record) written one at a time beside written in one batch. Every
// write that reaches the disk is a rewrite and an fsync of the whole file.
// Run with: bash scripts/bench.sh
#include "app/CMainFrame.h"
#include "bench/BenchApp.h"
#include "bench/BenchMeasure.h"
#include "link/ui/CControllerSettings.h"
#include "platform/CProfileFile.h"
#include "platform/CScriptedModalUi.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace
{

using BenchMeasure::Measure;
using BenchMeasure::RunInTurn;

const int kRuns = qEnvironmentVariableIntValue("BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNS")
                                                                 : 7;

// The keys the frame writes besides the controller's record.
void WriteFrameKeys(CProfileFile &file)
{
    const QString window = QStringLiteral("Window");
    file.WriteInt(window, QStringLiteral("left"), 10);
    file.WriteInt(window, QStringLiteral("right"), 1290);
    file.WriteInt(window, QStringLiteral("top"), 10);
    file.WriteInt(window, QStringLiteral("bottom"), 810);
    file.WriteString(QStringLiteral("Project"), QStringLiteral("project"),
                     QStringLiteral("/home/user/My Libraries/Living Room, TV.lib"));
    file.WriteInt(window, QStringLiteral("state"), 1);
    file.WriteInt(window, QStringLiteral("flags"), 0);
    CControllerSettings().Write(file);
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp::Session session(argc, argv);
    const QString &folder = session.folder;
    BenchApp::UseProgramFolder(folder);
    CScriptedModalUi ui;

    std::unique_ptr<CMainFrame> frame;
    Measure close{[&] { frame->OnClose(); },
                  [&] {
                      frame = std::make_unique<CMainFrame>();
                      frame->Create();
                      frame->resize(1200, 800);
                      frame->show();
                      QApplication::processEvents();
                  }};
    close.after = [&] { frame.reset(); };

    CProfileFile file(folder + "keys.ini");
    Measure oneAtATime{[&] { WriteFrameKeys(file); }};
    Measure batched{[&] {
        CProfileFile::Batch batch(file);
        WriteFrameKeys(file);
        batch.Commit();
    }};
    RunInTurn(kRuns, {&close, &oneAtATime, &batched});

    std::printf("closing the editor, best of %d runs:\n", kRuns);
    std::printf("  frame OnClose                    %7.2f ms\n", close.best * 1e3);
    std::printf("  settings keys one at a time      %7.2f ms\n", oneAtATime.best * 1e3);
    std::printf("  settings keys in one batch       %7.2f ms\n", batched.best * 1e3);
    return 0;
}
