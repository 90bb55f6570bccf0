// The "Library Explorer" filled from a large catalog: the open through the
// main frame's File Open path with the pane shown, beside jsoncpp's parse of
// the same text alone; and the pane's refill of the tree for 1,000 device
// libraries, beside filling a bare QTreeWidget with the same items (text and
// icon, the same rows open). The frame runs offscreen in a program folder of
// its own.
// Run with: bash scripts/bench.sh
#include "app/CDataBaseView.h"
#include "app/CDragDropTreeCtrl.h"
#include "app/CMainFrame.h"
#include "bench/BenchApp.h"
#include "bench/BenchCatalog.h"
#include "bench/BenchMeasure.h"
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "model/JsonDocument.h"
#include "platform/CScriptedModalUi.h"
#include "platform/ResourceImages.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using BenchMeasure::Measure;
using BenchMeasure::RunInTurn;
using BenchMeasure::Verdict;

constexpr int kRuns = 5;
// The first open's best time divided by the parse's best: an open of 300 ms against a parse of 200
// ms gives 1.50, still within this goal of at most 1.5.
constexpr double kOpenGoal = 1.5; // x jsoncpp's parse alone
constexpr double kFillGoal = 1.5; // x a bare QTreeWidget

// The rows of the catalog's tree as a bare QTreeWidget gets them: the same
// texts and icons under the same parents, the same rows open.
void FillBareTree(QTreeWidget &tree, const CSLibraryManager &catalog, const QIcon &root,
                  const QIcon &brandIcon, const QIcon &typeIcon, const QIcon &libraryIcon)
{
    tree.setUpdatesEnabled(false);
    tree.clear();
    // The single top-level row matches the pane's tree, whose count of top-level items the open
    // check expects to be exactly one.
    auto *top = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Bench_IR")));
    top->setIcon(0, root);
    for (const auto &brand : catalog.brands) {
        auto *brandItem = new QTreeWidgetItem(top, QStringList(brand->name));
        brandItem->setIcon(0, brandIcon);
        // Each brand's types and entries are walked in parallel: entries[i] holds the libraries
        // listed under types[i].
        for (std::size_t i = 0; i < brand->types.size(); ++i) {
            auto *typeItem = new QTreeWidgetItem(brandItem, QStringList(brand->types[i]->name));
            typeItem->setIcon(0, typeIcon);
            for (const CSLibrary *library : brand->entries[i]->libraries)
                (new QTreeWidgetItem(typeItem, QStringList(library->model)))->setIcon(0, libraryIcon);
            // Rows are opened only after their children exist, following each type's and brand's
            // stored expand flag, so the same rows show as in the pane.
            typeItem->setExpanded(brand->types[i]->expand != 0);
        }
        brandItem->setExpanded(brand->expand != 0);
    }
    top->setExpanded(true);
    tree.setUpdatesEnabled(true);
}

// Returns null when Create fails; processing events after show lets the window settle before any
// timing starts.
std::unique_ptr<CMainFrame> ShownFrame()
{
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->Create())
        return nullptr;
    frame->show();
    QApplication::processEvents();
    return frame;
}

CDataBaseView *LibraryExplorer(const CMainFrame &frame)
{
    // Yields null both when the host is not a CDataBaseView and when it has no tree, so callers
    // test a single pointer.
    auto *pane = dynamic_cast<CDataBaseView *>(frame.PaneHost(CMainFrame::LibraryPaneId));
    return pane && pane->Tree() ? pane : nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp::Session session(argc, argv);
    const QString &folder = session.folder;
    const QString fileName = QStringLiteral("Bench_IR.lib");
    const QString path = folder + fileName;

    // The same catalog as JSON text for the parse baseline, and saved to path for the opens; the
    // block frees that catalog before any frame exists.
    std::string text;
    {
        CSLibraryManager catalog;
        catalog.FromJson(BenchCatalog::GeneratedCatalog(), QString(), false, false);
        Json::Value document(Json::objectValue);
        catalog.ToJson(document, QString(), -1, false, false);
        text = WriteJsonDocument(document);
        if (!CCatalogFile().Save(catalog, path)) {
            std::fprintf(stderr, "the catalog could not be saved to %s\n", qPrintable(path));
            return 1;
        }
    }

    BenchApp::UseProgramFolder(folder);
    // Scripted dialogs: ChooseNextFile answers File Open's file choice, and any message box it
    // raises is recorded for the check at the end.
    CScriptedModalUi ui;
    std::unique_ptr<CMainFrame> frame = ShownFrame();
    CDataBaseView *pane = frame ? LibraryExplorer(*frame) : nullptr;
    if (!pane) {
        std::fprintf(stderr, "the main frame or its Library Explorer could not be made\n");
        return 1;
    }

    // The first open of a session: nothing open before, nothing to free.
    std::unique_ptr<CMainFrame> fresh;
    bool filled = true;
    // The second part makes a new shown frame before each timed open, and the third checks the
    // tree and destroys the frame, so every timed run is a session's first open.
    Measure firstOpen{[&] {
                          ui.ChooseNextFile(path);
                          fresh->OnFileOpen();
                      },
                      [&] { fresh = ShownFrame(); },
                      [&] {
                          QApplication::processEvents();
                          filled = filled && LibraryExplorer(*fresh)->Tree()->topLevelItemCount() == 1;
                          fresh.reset();
                      }};
    // The same file opened again: the catalog open before is freed first.
    Measure reopen{[&] {
                       ui.ChooseNextFile(path);
                       frame->OnFileOpen();
                   },
                   {},
                   [&] { QApplication::processEvents(); }};
    // Released after each run, so every parse starts from an empty value.
    Json::Value parsed;
    Measure parseAlone{[&] { ParseJsonDocument(text.data(), text.data() + text.size(), parsed); },
                       {},
                       [&] { ReleaseJsonDocument(parsed); }};

    QTreeWidget bare;
    bare.setHeaderHidden(true);
    // The bare tree gets the pane tree's size, so both lay out the same visible rows.
    bare.resize(pane->Tree()->size());
    bare.show();
    const CImageList images = ResourceImages::CatalogImageList();
    // Passed in this order as the root, brand, type and library icons.
    const QIcon icons[] = {images.Icon(71), images.Icon(72), images.Icon(73), images.Icon(74)};
    Measure paneFill{[&] { pane->FillTree(false); }, {}, [&] { QApplication::processEvents(); }};
    // Reads the catalog the opens left in the frame, so it is only measured after the check that
    // m_pCatalog is set.
    Measure bareFill{[&] { FillBareTree(bare, *frame->m_pCatalog, icons[0], icons[1], icons[2], icons[3]); },
                     {},
                     [&] { QApplication::processEvents(); }};

    // The opens run first, because the fill measures dereference the frame's catalog, which only
    // exists once an open has succeeded.
    RunInTurn(kRuns, {&firstOpen, &reopen, &parseAlone});
    if (!filled || !frame->m_pCatalog || pane->Tree()->topLevelItemCount() != 1) {
        std::fprintf(stderr, "the open did not fill the Library Explorer\n");
        return 1;
    }
    RunInTurn(kRuns, {&paneFill, &bareFill});

    // Ratios of the best times of runs taken in turn, which limits the effect of drift between the
    // measure and its baseline.
    const double openRatio = firstOpen.best / parseAlone.best;
    const double fillRatio = paneFill.best / bareFill.best;
    std::printf("catalog: %zu libraries, JSON text %.1f MB; Library Explorer shown\n",
                frame->m_pCatalog->libraries.size(), text.size() / 1e6);
    std::printf("best of %d runs, taken in turn, one thread:\n", kRuns);
    std::printf("  first open (CMainFrame::OnFileOpen, tree filled) %8.1f ms\n", firstOpen.best * 1e3);
    std::printf("  open again, the open catalog freed first         %8.1f ms (%.2f x parse)\n",
                reopen.best * 1e3, reopen.best / parseAlone.best);
    std::printf("  baseline: jsoncpp parse alone              %8.1f ms\n", parseAlone.best * 1e3);
    std::printf("  Library Explorer FillTree                  %8.2f ms\n", paneFill.best * 1e3);
    std::printf("  baseline: bare QTreeWidget, same items     %8.2f ms\n", bareFill.best * 1e3);
    std::printf("ratio first open / parse alone: %.2f (goal: at most %.1f, %s)\n", openRatio, kOpenGoal,
                Verdict(openRatio, kOpenGoal));
    std::printf("ratio tree fill / bare tree: %.2f (goal: at most %.1f, %s)\n", fillRatio, kFillGoal,
                Verdict(fillRatio, kFillGoal));
    // A box raised during any open fails the run, even after the timings have been printed.
    if (!ui.Messages().isEmpty()) {
        std::fprintf(stderr, "the frame raised %lld boxes: an open failed\n",
                     static_cast<long long>(ui.Messages().size()));
        return 1;
    }
    return 0;
}
