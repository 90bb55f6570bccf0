// Catalog edits of the panes on a large catalog (1,000 device libraries of
// 100 IR functions each): each edit as a pane makes it, through CCatalogEdit
// (the working copy, the change, the step, and the history carrying it out),
// then its undo and its redo; the memory each step adds to the history; and
// the memory a full history of such edits holds.
// Run with: bash scripts/bench.sh (or build/bench/bench/catalog_edit_bench)
#include "bench/BenchCatalog.h"
#include "bench/MallocCounter.h"
#include "model/CCatalogEdit.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"
#include "model/IUndoRefresh.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr int kRuns = 3;
constexpr int kHistoryEdits = 100; // a full history
// The goals of one edit on this catalog.
constexpr double kEditGoalMs = 200.0;
constexpr double kStepGoalMb = 10.0;
// The run of a full history stops early once its steps hold this much; the
// rest is extrapolated (the JSON snapshots of old needed some 180 MB a step).
constexpr double kHistoryStopMb = 2000.0;

class CountingFrame : public IUndoRefresh
{
public:
    void RefreshAfterChange(UndoObjectKind, void *) override { ++calls; }
    void RefreshAfterModify(UndoObjectKind) override { ++calls; }
    void RefreshAfterRebuild(UndoObjectKind) override { ++calls; }
    int calls = 0;
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

CSLibrary *Library(CSLibraryManager &catalog, const char *model)
{
    const int index = catalog.FindLibraryIndex(QString::fromLatin1(model));
    return index < 0 ? nullptr : catalog.libraries[index].get();
}

CSLibraryBrand *Brand(CSLibraryManager &catalog, const char *name)
{
    const int index = catalog.FindBrandIndex(QString::fromLatin1(name));
    return index < 0 ? nullptr : catalog.brands[index].get();
}

// A clipboard of the panes: the checked part of a catalog read into a catalog
// of its own, as a document to merge.
Json::Value CheckedPart(CSLibraryManager &catalog, const std::function<void()> &check)
{
    check();
    Json::Value part(Json::objectValue);
    catalog.ToJson(part, QString(), -1, true, true);
    for (const auto &brand : catalog.brands)
        brand->SetCheck(0);
    for (const auto &library : catalog.libraries)
        library->checkState = 0;
    CSLibraryManager clipboard;
    clipboard.FromJson(part, QString(), false, false);
    Json::Value document(Json::objectValue);
    clipboard.ToJson(document, QString(), -1, true, false);
    return document;
}

// An import file's part: models of the catalog with further functions, which
// an add merges into the libraries of the same model.
Json::Value ImportPart()
{
    Json::Value document(Json::objectValue);
    document["libraryName"] = "Import_IR.lib";
    Json::Value &brand = document["libraries"][0];
    brand["brand"] = "Brand 9";
    Json::Value &type = brand["deviceTypes"][0];
    type["dtype"] = "Television";
    for (int m = 0; m < 5; ++m) {
        Json::Value &model = type["models"][m];
        model["model"] = "Model-" + std::to_string(180 + m);
        for (int f = 0; f < 10; ++f)
            model["extkeys"]["Imported " + std::to_string(f)] = BenchCatalog::FunctionObject(m, 3000 + f);
    }
    return document;
}

struct Edit {
    const char *name;
    std::function<bool(CSLibraryManager &copy)> change;
    // The best of the runs: the edit, its undo, its redo, in seconds; the
    // bytes each step added, at most; the most held at once during an edit.
    double edit = 1e9, undo = 1e9, redo = 1e9;
    std::ptrdiff_t added = 0, peak = 0;
    bool failed = false;
};

// One edit as a pane makes it. Returns the bytes it added; peak receives the
// most held at once above the start.
bool RunEdit(CSLibraryManager &catalog, CUndoHistory &history, CountingFrame &frame, Edit &edit,
             double &seconds, std::ptrdiff_t &added, std::ptrdiff_t &peak)
{
    MallocCounter::Start();
    const auto start = std::chrono::steady_clock::now();
    bool pushed = false;
    {
        CCatalogEdit work(catalog);
        if (edit.change(work.Copy()))
            pushed = history.Do(work.TakeStep(&frame));
    }
    seconds = Seconds(start);
    peak = MallocCounter::Stop();
    added = MallocCounter::live;
    return pushed;
}

const char *Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main()
{
    CSLibraryManager catalog;
    catalog.FromJson(BenchCatalog::GeneratedCatalog(), QStringLiteral("Bench_IR.lib"), false, false);
    const std::size_t libraries = catalog.libraries.size();
    std::size_t functions = 0;
    for (const auto &library : catalog.libraries)
        functions += library->functions.size();
    const Json::Value libraryClipboard = CheckedPart(catalog, [&] {
        CSLibrary *library = Library(catalog, "Model-42");
        library->checkState = 1;
        library->brand->UpdateCheck();
    });
    const Json::Value brandClipboard = CheckedPart(catalog, [&] { Brand(catalog, "Brand 5")->SetCheck(1); });
    const Json::Value importPart = ImportPart();

    CUndoHistory history;
    CountingFrame frame;
    int renames = 0;
    bool expand = false;
    std::vector<Edit> edits = {
        {"New Model (AddLibrary)",
         [](CSLibraryManager &copy) {
             return copy.AddLibrary(QStringLiteral("Brand 7"), QStringLiteral("Television"),
                                    QStringLiteral("New model")) != nullptr;
         }},
        {"delete a device library",
         [](CSLibraryManager &copy) { return copy.RemoveLibrary(Library(copy, "Model-123")); }},
        {"delete a device type of a brand",
         [](CSLibraryManager &copy) {
             CSLibraryBrand *brand = Brand(copy, "Brand 3");
             return brand && copy.RemoveBrandType(brand, brand->types.at(1));
         }},
        {"delete a brand", [](CSLibraryManager &copy) { return copy.RemoveBrand(Brand(copy, "Brand 4")); }},
        {"paste a device library (100 functions)",
         [&](CSLibraryManager &copy) { return copy.FromJson(libraryClipboard, QString(), true, true); }},
        {"paste a brand (20 libraries, 2,000 functions)",
         [&](CSLibraryManager &copy) { return copy.FromJson(brandClipboard, QString(), true, true); }},
        {"import add, merging functions into 5 libraries",
         [&](CSLibraryManager &copy) { return copy.FromJson(importPart, QString(), true, false); }},
        {"expand all / collapse all",
         [&](CSLibraryManager &copy) {
             expand = !expand;
             copy.SetExpandAll(expand);
             return true;
         }},
        {"rename a brand, a device type and a model",
         [&](CSLibraryManager &copy) {
             ++renames;
             if (copy.brands.size() < 9 || copy.types.size() < 3 || copy.libraries.size() < 78)
                 return false;
             copy.brands[8]->name = QStringLiteral("Renamed brand %1").arg(renames);
             copy.types[2]->SetName(QStringLiteral("Renamed type %1").arg(renames));
             copy.libraries[77]->model = QStringLiteral("Renamed model %1").arg(renames);
             return true;
         }},
    };

    // Each edit, undone again before the next, so that all work on the same catalog.
    for (int run = 0; run < kRuns; ++run) {
        for (Edit &edit : edits) {
            CUndoHistory::ClearList(history.redoList);
            double seconds = 0;
            std::ptrdiff_t added = 0, peak = 0;
            if (!RunEdit(catalog, history, frame, edit, seconds, added, peak)) {
                edit.failed = true;
                continue;
            }
            edit.edit = std::min(edit.edit, seconds);
            edit.added = std::max(edit.added, added);
            edit.peak = std::max(edit.peak, peak);
            auto start = std::chrono::steady_clock::now();
            const bool undone = history.Undo();
            edit.undo = std::min(edit.undo, Seconds(start));
            start = std::chrono::steady_clock::now();
            const bool redone = undone && history.Redo();
            edit.redo = std::min(edit.redo, Seconds(start));
            if (!redone || !history.Undo())
                edit.failed = true;
        }
    }
    CUndoHistory::ClearList(history.redoList);
    history.Destroy();

    // A full history: edits in turn, none undone, each on the catalog the
    // ones before left.
    const std::vector<std::function<bool(CSLibraryManager &)>> turns = {
        edits[0].change,
        edits[4].change,
        [](CSLibraryManager &copy) { // the library the paste made
            for (auto library = copy.libraries.rbegin(); library != copy.libraries.rend(); ++library) {
                if ((*library)->model.startsWith(QStringLiteral("Model-42_copy")))
                    return copy.RemoveLibrary(library->get());
            }
            return false;
        },
        edits[6].change,
        edits[7].change,
        edits[8].change,
        edits[5].change,
        [](CSLibraryManager &copy) {
            CSLibraryBrand *brand = Brand(copy, "Brand 5");
            return brand && !brand->types.empty() && copy.RemoveBrandType(brand, brand->types.back());
        },
        [](CSLibraryManager &copy) {
            return !copy.brands.empty() && copy.RemoveBrand(copy.brands.back().get());
        },
    };
    MallocCounter::Start();
    int made = 0, refused = 0;
    double slowest = 0;
    for (int turn = 0; made < kHistoryEdits; ++turn) {
        const auto start = std::chrono::steady_clock::now();
        {
            CCatalogEdit work(catalog);
            if (turns[turn % turns.size()](work.Copy()) && history.Do(work.TakeStep(&frame)))
                ++made;
            else
                ++refused;
        }
        slowest = std::max(slowest, Seconds(start));
        if (MallocCounter::live / 1e6 > kHistoryStopMb)
            break;
    }
    const double historyMb = MallocCounter::live / 1e6;
    MallocCounter::Stop();
    const std::size_t kept = history.undoList.size();

    std::printf("catalog: %zu device libraries, %zu IR functions\n", libraries, functions);
    std::printf("best of %d runs; memory: counted malloc bytes still held after the edit (added) and "
                "the most held at once during it (peak)\n",
                kRuns);
    std::printf("  %-48s %9s %9s %9s %10s %10s\n", "edit", "edit ms", "undo ms", "redo ms", "added MB",
                "peak MB");
    double worstEdit = 0, worstAdded = 0;
    bool failed = false;
    for (const Edit &edit : edits) {
        std::printf("  %-48s %9.1f %9.1f %9.1f %10.2f %10.1f%s\n", edit.name, edit.edit * 1e3,
                    edit.undo * 1e3, edit.redo * 1e3, edit.added / 1e6, edit.peak / 1e6,
                    edit.failed ? "  FAILED" : "");
        worstEdit = std::max(worstEdit, edit.edit * 1e3);
        worstAdded = std::max(worstAdded, edit.added / 1e6);
        failed = failed || edit.failed;
    }
    std::printf("slowest edit %.1f ms (goal: at most %.0f ms, %s); most added by one step %.2f MB (goal: at "
                "most %.0f MB, %s)\n",
                worstEdit, kEditGoalMs, Verdict(worstEdit <= kEditGoalMs), worstAdded, kStepGoalMb,
                Verdict(worstAdded <= kStepGoalMb));
    std::printf("a history of %d such edits in turn holds %.1f MB (%zu steps kept, slowest edit %.1f ms)",
                made, historyMb, kept, slowest * 1e3);
    if (refused > 0)
        std::printf(", %d edits found nothing to change", refused);
    if (made < kHistoryEdits)
        std::printf("; stopped early: %d edits would hold some %.0f MB", kHistoryEdits,
                    historyMb / made * kHistoryEdits);
    std::printf("\n");
    if (failed) {
        std::fprintf(stderr, "an edit, its undo or its redo failed\n");
        return 1;
    }
    return 0;
}
