// Catalogs of the same 10,000 device libraries (one IR function each) in
// different shapes: 100 brands of 100 models, 10,000 brands of one model, one
// brand of 10,000 models and one brand of 10,000 device types. Each is saved
// by the program and then read as an open reads it (CCatalogFile::Load and
// ReadInto), all in one run; beside the read, the other steps that go over
// the whole catalog: the snapshot an undo step takes (CloneByJson), a paste
// of every model and an import's add of every model as the catalog panes make
// them (CCatalogEdit and the step the history carries out, undone after each
// run), the delete of the largest brand, the writer, and the Library
// Explorer's tree filled. What a step costs should follow the number of
// device libraries, not how they are spread over brands and device types.
// Run with: bash scripts/bench.sh, or build/bench/bench/catalog_shape_bench
#include "app/CCatalogTreeSink.h"
#include "bench/BenchApp.h"
#include "bench/BenchCatalog.h"
#include "bench/BenchMeasure.h"
#include "model/CCatalogEdit.h"
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"
#include "model/CatalogSteps.h"
#include "platform/ResourceImages.h"

#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{

using BenchMeasure::Measure;
using BenchMeasure::RunInTurn;
using BenchMeasure::Verdict;

constexpr int kRuns = 3;
// The most a lopsided catalog may cost, as a multiple of the balanced one.
constexpr double kShapeGoal = 1.5;
const QString kFileName = QStringLiteral("Shape_IR.lib");

struct ShapeCase {
    const char *name;
    BenchCatalog::Shape shape;
};

BenchCatalog::Shape ShapeOf(int brands, int typesPerBrand, int modelsPerType, bool ownTypeNames = false)
{
    BenchCatalog::Shape shape;
    shape.brands = brands;
    shape.typesPerBrand = typesPerBrand;
    shape.modelsPerType = modelsPerType;
    shape.functionsPerLibrary = 1;
    shape.ownTypeNames = ownTypeNames;
    return shape;
}

// The first is the balanced shape the others are held against.
const ShapeCase kShapes[] = {
    {"100 brands x 100 models", ShapeOf(100, 1, 100)},
    {"10,000 brands x 1 model", ShapeOf(10000, 1, 1)},
    {"1 brand x 10,000 models", ShapeOf(1, 1, 10000)},
    {"1 brand x 10,000 types", ShapeOf(1, 10000, 1, true)},
};
constexpr std::size_t kShapeCount = std::size(kShapes);

// Counts what a stream writes and keeps none of it.
class CountingBuffer : public std::streambuf
{
public:
    std::size_t count = 0;

protected:
    int_type overflow(int_type c) override
    {
        ++count;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *, std::streamsize n) override
    {
        count += std::size_t(n);
        return n;
    }
};

// One shape: its file, the catalog read from it, and what the steps work on.
struct ShapeRun {
    QString path;
    std::unique_ptr<CSLibraryManager> catalog;
    std::unique_ptr<CSLibraryManager> items;         // every model, as a clipboard holds it
    std::unique_ptr<CSLibraryManager> importCatalog; // every model ticked, as an import file
    CUndoHistory history;
    std::vector<Measure> measures;
    bool failed = false;
};

// A catalog edit of the panes carried out through the history, and undone
// again after the run so that every run starts from the catalog read.
Measure PaneEdit(ShapeRun &run, std::function<bool(CSLibraryManager &copy)> change)
{
    return {[&run, change] {
                CCatalogEdit work(*run.catalog);
                if (!change(work.Copy()) || !run.history.Do(work.TakeStep(nullptr)))
                    run.failed = true;
            },
            {},
            [&run] {
                if (!run.history.Undo())
                    run.failed = true;
                CUndoHistory::ClearList(run.history.redoList);
            }};
}

CSLibraryBrand *LargestBrand(CSLibraryManager &catalog)
{
    CSLibraryBrand *largest = nullptr;
    std::size_t most = 0;
    for (const auto &brand : catalog.brands) {
        std::size_t held = 0;
        for (const auto &entry : brand->entries)
            held += entry->libraries.size();
        if (!largest || held > most) {
            largest = brand.get();
            most = held;
        }
    }
    return largest;
}

const char *const kStepNames[] = {
    "read the file (Load + ReadInto)",
    "snapshot (CloneByJson)",
    "paste every model (pane edit + redo)",
    "import add of every model (pane edit + redo)",
    "delete the largest brand (pane edit + redo)",
    "write the text (WriteJsonText)",
    "fill the Library Explorer tree",
};

void AddMeasures(ShapeRun &run, QTreeWidget &tree, const CImageList &images)
{
    auto &measures = run.measures;
    measures.push_back({[&run] {
                            auto read = std::make_unique<CSLibraryManager>();
                            CCatalogFile file;
                            if (file.Load(run.path) != CCatalogFile::LoadResult::Loaded ||
                                !file.ReadInto(*read, kFileName))
                                run.failed = true;
                            run.catalog = std::move(read);
                        },
                        [&run] { run.catalog.reset(); }});
    auto clone = std::make_shared<std::unique_ptr<CSLibraryManager>>();
    measures.push_back(
        {[&run, clone] { *clone = run.catalog->CloneByJson(); }, {}, [clone] { clone->reset(); }});
    measures.push_back(
        PaneEdit(run, [&run](CSLibraryManager &copy) { return CatalogSteps::Paste(copy, *run.items); }));
    measures.push_back(PaneEdit(
        run, [&run](CSLibraryManager &copy) { return CatalogSteps::AddChecked(copy, *run.importCatalog); }));
    measures.push_back(PaneEdit(run, [](CSLibraryManager &copy) {
        CSLibraryBrand *brand = LargestBrand(copy);
        return brand && copy.RemoveBrand(brand);
    }));
    auto written = std::make_shared<std::size_t>(0);
    measures.push_back({[&run, written] {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        run.catalog->WriteJsonText(out);
        *written = buffer.count;
    }});
    measures.push_back({[&run, &tree, &images] {
                            tree.setUpdatesEnabled(false);
                            tree.clear();
                            CCatalogTreeSink sink(&tree, images);
                            run.catalog->FillTree(sink, nullptr, true, true);
                            sink.Attach();
                            tree.setUpdatesEnabled(true);
                        },
                        {},
                        [&tree] { tree.clear(); }});
}

// The catalog of the shape saved by the program; false when it could not be.
bool SaveShape(const BenchCatalog::Shape &shape, const QString &path)
{
    CSLibraryManager catalog;
    catalog.FromJson(BenchCatalog::GeneratedCatalog(shape), QString(), false, false);
    catalog.name = kFileName;
    return CCatalogFile().Save(catalog, path);
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp::Session session(argc, argv);
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.resize(300, 600);
    tree.show();
    const CImageList images = ResourceImages::CatalogImageList();

    std::vector<std::unique_ptr<ShapeRun>> runs;
    for (std::size_t s = 0; s < kShapeCount; ++s) {
        auto run = std::make_unique<ShapeRun>();
        run->path = session.folder + QStringLiteral("shape%1_IR.lib").arg(s);
        if (!SaveShape(kShapes[s].shape, run->path)) {
            std::fprintf(stderr, "the catalog could not be saved to %s\n", qPrintable(run->path));
            return 1;
        }
        run->catalog = std::make_unique<CSLibraryManager>();
        CCatalogFile file;
        if (file.Load(run->path) != CCatalogFile::LoadResult::Loaded ||
            !file.ReadInto(*run->catalog, kFileName)) {
            std::fprintf(stderr, "the catalog %s could not be read\n", qPrintable(run->path));
            return 1;
        }
        run->items = run->catalog->CloneByJson();
        run->importCatalog = run->catalog->CloneByJson();
        for (const auto &brand : run->importCatalog->brands)
            brand->SetCheck(1);
        AddMeasures(*run, tree, images);
        runs.push_back(std::move(run));
    }

    const std::size_t steps = std::size(kStepNames);
    for (std::size_t step = 0; step < steps; ++step) {
        std::vector<Measure *> inTurn;
        for (const auto &run : runs)
            inTurn.push_back(&run->measures[step]);
        RunInTurn(kRuns, inTurn);
    }

    std::printf("10,000 device libraries of one IR function each, in %zu shapes; best of %d runs, taken in "
                "turn, one thread (ms):\n",
                kShapeCount, kRuns);
    std::printf("  %-46s", "step");
    for (const ShapeCase &shape : kShapes)
        std::printf(" %24s", shape.name);
    std::printf(" %10s\n", "worst/bal.");
    double readWorst = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        std::printf("  %-46s", kStepNames[step]);
        const double balanced = runs[0]->measures[step].best;
        double worst = 0;
        for (const auto &run : runs) {
            std::printf(" %24.1f", run->measures[step].best * 1e3);
            worst = std::max(worst, run->measures[step].best / balanced);
        }
        std::printf(" %10.2f\n", worst);
        if (step == 0)
            readWorst = worst;
    }
    std::printf("read: the most lopsided shape costs %.2f x the balanced one (goal: at most %.1f, %s)\n",
                readWorst, kShapeGoal, Verdict(readWorst, kShapeGoal));
    // A shape of many brands or device types has more nodes, entries and
    // objects in its document for the same libraries; the other steps are
    // shown for what they cost, without a goal.
    bool failed = false;
    for (std::size_t s = 0; s < kShapeCount; ++s) {
        if (runs[s]->failed || runs[s]->catalog->libraries.size() != 10000u) {
            std::fprintf(stderr, "%s: a step failed or the catalog lost libraries\n", kShapes[s].name);
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
