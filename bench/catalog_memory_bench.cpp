// Peak memory of reading catalog documents of about 1, 10 and 40 MB, or of
// the sizes in MB given on the command line: each is saved by the program
// (CCatalogFile::Save) and then read into an empty catalog as an open reads
// it (CCatalogFile::Load and ReadInto). The count is of malloc bytes held at
// once above the level before the read, the catalog read included; the ratio
// to the file's size should stay the same at every size. Two kinds of
// catalog are read: device libraries of 100 IR functions, and small device
// libraries of one function each, whose file is mostly short settings. Beside
// the peak of the whole read stand its two parts: the parse (Load: the text
// and the document parsed from it) and the build of the catalog from the
// document (ReadInto, which frees the document library by library).
// Run with: bash scripts/bench.sh, or build/bench/bench/catalog_memory_bench [MB ...]
#include "bench/BenchCatalog.h"
#include "bench/BenchMeasure.h"
#include "bench/MallocCounter.h"
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

using BenchMeasure::Verdict;

constexpr double kMegabyte = 1e6;
constexpr double kSizesMb[] = {1, 10, 40};
// The most a read of device libraries of 100 functions may hold at once, in
// file sizes (catalog_bench's goal too).
constexpr double kPeakGoal = 6.0;
const QString kCatalogName = QStringLiteral("Memory_IR.lib");

// A kind of catalog, by the shape of one brand; the brands make up the size.
struct Kind {
    const char *name;
    int typesPerBrand;
    int modelsPerType;
    int functionsPerLibrary;
    bool heldToGoal;
};
const Kind kKinds[] = {
    {"libraries of 100 functions", 4, 1, 100, true},
    {"libraries of 1 function", 1, 100, 1, false},
};

BenchCatalog::Shape ShapeOf(const Kind &kind, int brands)
{
    BenchCatalog::Shape shape;
    shape.brands = brands;
    shape.typesPerBrand = kind.typesPerBrand;
    shape.modelsPerType = kind.modelsPerType;
    shape.functionsPerLibrary = kind.functionsPerLibrary;
    return shape;
}

// Saves the generated catalog of the shape to path; its file size, 0 on failure.
qint64 SaveCatalog(const BenchCatalog::Shape &shape, const QString &path)
{
    CSLibraryManager catalog;
    catalog.FromJson(BenchCatalog::GeneratedCatalog(shape), kCatalogName, false, false);
    if (!CCatalogFile().Save(catalog, path))
        return 0;
    return QFileInfo(path).size();
}

struct ReadFigures {
    std::ptrdiff_t peak = 0;   // the most held at once during the read
    std::ptrdiff_t parse = 0;  // the most held at once while the file was parsed
    std::ptrdiff_t parsed = 0; // the document, once parsed
    std::ptrdiff_t build = 0;  // the most held at once while the catalog was built
    std::ptrdiff_t held = 0;   // what the catalog read holds afterwards
    std::size_t libraries = 0;
};

ReadFigures ReadCatalog(const QString &path)
{
    ReadFigures figures;
    CSLibraryManager catalog;
    MallocCounter::Start();
    {
        CCatalogFile file;
        if (file.Load(path) == CCatalogFile::LoadResult::Loaded) {
            figures.parse = MallocCounter::peak;
            figures.parsed = MallocCounter::live;
            MallocCounter::peak = MallocCounter::live;
            file.ReadInto(catalog, kCatalogName);
            figures.build = MallocCounter::peak;
        }
    }
    figures.held = MallocCounter::live;
    figures.peak = std::max(MallocCounter::Stop(), figures.parse);
    figures.libraries = catalog.libraries.size();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<double> sizesMb(std::begin(kSizesMb), std::end(kSizesMb));
    if (argc > 1) {
        sizesMb.clear();
        for (int i = 1; i < argc; ++i)
            sizesMb.push_back(std::atof(argv[i]));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(kCatalogName);
    std::printf(
        "peak memory of reading a catalog document (counted malloc bytes, catalog included; ratios to "
        "the file's size):\n");
    std::printf("  %-28s %9s %10s %9s %6s %9s %6s %9s %6s %9s %6s\n", "catalog", "file MB", "libraries",
                "peak MB", "x", "parse MB", "x", "parsed", "x", "build MB", "x");
    double worst = 0;
    for (const Kind &kind : kKinds) {
        const qint64 perBrand = SaveCatalog(ShapeOf(kind, 1), path);
        if (perBrand <= 0) {
            std::fprintf(stderr, "the catalog could not be saved to %s\n", qPrintable(path));
            return 1;
        }
        for (const double sizeMb : sizesMb) {
            const int brands = std::max(1, int(sizeMb * kMegabyte / double(perBrand) + 0.5));
            const qint64 size = SaveCatalog(ShapeOf(kind, brands), path);
            if (size <= 0) {
                std::fprintf(stderr, "the catalog could not be saved to %s\n", qPrintable(path));
                return 1;
            }
            const ReadFigures read = ReadCatalog(path);
            const auto ratio = [size](std::ptrdiff_t bytes) { return double(bytes) / double(size); };
            if (kind.heldToGoal)
                worst = std::max(worst, ratio(read.peak));
            std::printf("  %-28s %9.1f %10zu %9.1f %6.2f %9.1f %6.2f %9.1f %6.2f %9.1f %6.2f\n", kind.name,
                        size / kMegabyte, read.libraries, read.peak / kMegabyte, ratio(read.peak),
                        read.parse / kMegabyte, ratio(read.parse), read.parsed / kMegabyte,
                        ratio(read.parsed), read.build / kMegabyte, ratio(read.build));
        }
    }
    std::printf("(parse: the text and the document at once; parsed: the document alone, once the text is "
                "freed; build: the document and the catalog growing as the document shrinks)\n");
    std::printf("largest ratio of the %s %.2f (goal: at most %.1f, %s)\n", kKinds[0].name, worst, kPeakGoal,
                Verdict(worst, kPeakGoal));
    return 0;
}
