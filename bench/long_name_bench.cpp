// A library whose brand, model, one function's name and its description have
// 5,000,000 letters each, beside the same library with short names: the main
// frame started on it as the settings name it (read, trees filled, shown and
// painted), a repaint of the whole window once its model is current (the
// caption, the Library Explorer and the function list show the names), and
// the close. The frame runs offscreen in a program folder of its own.
// Run with: bash scripts/bench.sh
#include "app/CMainFrame.h"
#include "bench/BenchApp.h"
#include "bench/BenchMeasure.h"
#include "model/CCatalogFile.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
#include "platform/CScriptedModalUi.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <memory>

namespace
{

using BenchMeasure::Measure;
using BenchMeasure::RunInTurn;
using BenchMeasure::Verdict;

constexpr qsizetype kLongLength = 5000000;
// BENCH_RUNS overrides the run count only when it parses as a positive integer; zero, a negative
// value or text that is not a number keeps 5.
const int kRuns = qEnvironmentVariableIntValue("BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNS")
                                                                 : 5;
constexpr double kStartGoal = 2.0;   // seconds, the long library
constexpr double kCloseGoal = 1.0;   // seconds, the long library
constexpr double kRepaintGoal = 1.5; // x the short library
constexpr int kRepaints = 20;        // a run, so that one paint's noise evens out

// Pads start with letters cycling from a to z, each chosen by the current length, until length is
// reached: Name("Brand ", 8) appends 'g' at size 6 and 'h' at size 7, giving "Brand gh". A start
// already that long comes back unchanged.
QString Name(const QString &start, qsizetype length)
{
    QString name = start;
    name.reserve(length);
    while (name.size() < length)
        name += QChar(char16_t(u'a' + name.size() % 26));
    return name;
}

// Saves a catalog with one television library of 20 functions, ids 1 to 20, in which only the
// first function's name and description, and the brand and model, take length; the rest are named
// F001 to F019. Returns false when a key cannot be added or the save fails.
bool WriteLibrary(const QString &path, qsizetype length)
{
    CSLibraryManager catalog;
    catalog.name = QStringLiteral("Long_IR.lib");
    CSLibrary *tv = catalog.AddLibrary(Name("Brand ", length), QStringLiteral("Television"), Name("Model ", length));
    tv->swout = 0;
    for (int i = 0; i < 20; ++i) {
        CLibraryKeyData record;
        record.id = i + 1;
        record.name = i == 0 ? Name("Function ", length) : QString::asprintf("F%03d", i);
        record.description = i == 0 ? Name("Note ", length) : QStringLiteral("Function");
        record.data = QStringLiteral("[38000]9000-4500 560-560 560-1690 560-560 560-1690 560-65535 ");
        record.defined = 1;
        if (!tv->AddKey(record.name, &record, -1))
            return false;
    }
    return CCatalogFile().Save(catalog, path);
}

// Names path as the project in the settings file, so that the next frame made opens that library.
// The folder is joined without a separator, so it must end with one. Returns true only when the
// file opened and the write reported bytes.
bool NameInSettings(const QString &folder, const QString &path)
{
    QFile settings(folder + QStringLiteral("Solvane.ini"));
    return settings.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           settings.write("[Project]\nproject=" + path.toUtf8() + "\n") > 0;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The start, the repaint with the model current and the close, of one library.
struct Session {
    QString path;
    std::unique_ptr<CMainFrame> frame;
    // Starts true and is cleared for good by any start that leaves no frame or no catalog, so main
    // sees a failure from any run.
    bool shown = true;
    Measure start, repaint, close;

    // The three measures must run in the order start, repaint, close: repaint uses the frame that
    // start made, and close destroys it so the next start builds a fresh one.
    Session(const QString &folder, const QString &library)
        : path(library),
          start{{},
                [this, folder] {
                    // Before each start, and outside its timed part, this library is named in the
                    // settings and any frame still alive is dropped.
                    NameInSettings(folder, path);
                    frame.reset();
                },
                [this] { shown = shown && frame && frame->m_pCatalog; },
                [this] {
                    // The start times itself, from just before the frame is made until its first
                    // repaint; when Create fails, the time up to then is returned, and shown
                    // records the outcome afterwards.
                    const auto begin = std::chrono::steady_clock::now();
                    frame = std::make_unique<CMainFrame>();
                    if (!frame->Create())
                        return Seconds(begin);
                    frame->show();
                    frame->repaint();
                    return Seconds(begin);
                }},
          repaint{[this] {
                      for (int i = 0; i < kRepaints; ++i)
                          frame->repaint();
                  },
                  [this] {
                      // Selecting the first library makes its model current before the timed
                      // repaints, so that the caption, the explorer and the list hold the long
                      // names; processEvents lets the selection take effect first.
                      if (frame->m_pCatalog && !frame->m_pCatalog->libraries.empty())
                          frame->SelectLibrary(frame->m_pCatalog->libraries.front().get());
                      QApplication::processEvents();
                  }},
          close{[this] {
                    // Both the close and the destruction of the frame count toward the close time.
                    frame->close();
                    frame.reset();
                }}
    {
    }
};

} // namespace

int main(int argc, char **argv)
{
    BenchApp::Session app(argc, argv);
    const QString &folder = app.folder;
    BenchApp::UseProgramFolder(folder);
    CScriptedModalUi ui;
    const QString longPath = folder + QStringLiteral("Long_IR.lib");
    const QString shortPath = folder + QStringLiteral("Short_IR.lib");
    if (!WriteLibrary(longPath, kLongLength) || !WriteLibrary(shortPath, 12)) {
        std::fprintf(stderr, "the libraries could not be written\n");
        return 1;
    }

    Session longNames(folder, longPath);
    Session shortNames(folder, shortPath);
    // Each run measures long and then short, so that drift on the machine touches both alike.
    for (int i = 0; i < kRuns; ++i) {
        for (Session *session : {&longNames, &shortNames})
            RunInTurn(1, {&session->start, &session->repaint, &session->close});
    }
    if (!longNames.shown || !shortNames.shown) {
        std::fprintf(stderr, "a start did not open its library\n");
        return 1;
    }

    // Both repaint measures cover kRepaints paints, so the divisor cancels out in this ratio; the
    // printed times divide by it to show one paint.
    const double repaintRatio = longNames.repaint.best / shortNames.repaint.best;
    std::printf("names of %lld letters beside short ones; best of %d runs, taken in turn:\n",
                static_cast<long long>(kLongLength), kRuns);
    std::printf("  start (read, filled, shown, painted)  long %8.1f ms  short %8.1f ms (goal: long at most %.0f ms, %s)\n",
                longNames.start.best * 1e3, shortNames.start.best * 1e3, kStartGoal * 1e3,
                Verdict(longNames.start.best, kStartGoal));
    std::printf("  repaint, the model current           long %8.2f ms  short %8.2f ms (ratio %.2f, goal: at most %.1f, %s)\n",
                longNames.repaint.best * 1e3 / kRepaints, shortNames.repaint.best * 1e3 / kRepaints, repaintRatio,
                kRepaintGoal,
                Verdict(repaintRatio, kRepaintGoal));
    std::printf("  close                                long %8.1f ms  short %8.1f ms (goal: long at most %.0f ms, %s)\n",
                longNames.close.best * 1e3, shortNames.close.best * 1e3, kCloseGoal * 1e3,
                Verdict(longNames.close.best, kCloseGoal));
    // Any box the frame raised through the scripted UI fails the bench, even when every goal was
    // met.
    if (!ui.Messages().isEmpty()) {
        std::fprintf(stderr, "the frame raised %lld boxes\n", static_cast<long long>(ui.Messages().size()));
        return 1;
    }
    return 0;
}
