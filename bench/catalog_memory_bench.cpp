// Peak memory of reading catalog documents of about 1, 10 and 40 MB: each is
// saved by the program (CCatalogFile::Save) and then read into an empty
// catalog as an open reads it (CCatalogFile::Load and ReadInto). The count is
// of malloc bytes held at once above the level before the read, the catalog
// read included; the ratio to the file's size should stay the same at every
// size.
// Run with: bash scripts/bench.sh, or build/bench/bench/catalog_memory_bench
#include "bench/BenchCatalog.h"
#include "bench/BenchMeasure.h"
#include "bench/MallocCounter.h"
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{

using BenchMeasure::Verdict;

constexpr double kMegabyte = 1e6;
constexpr double kSizesMb[] = {1, 10, 40};
// The most a read may hold at once, in file sizes (catalog_bench's goal too).
constexpr double kPeakGoal = 6.0;
const QString kCatalogName = QStringLiteral("Memory_IR.lib");
// Device types per brand and models per type; the brands make up the size.
constexpr int kTypesPerBrand = 4;
constexpr int kModelsPerType = 1;

BenchCatalog::Shape ShapeOf(int brands)
{
    BenchCatalog::Shape shape;
    shape.brands = brands;
    shape.typesPerBrand = kTypesPerBrand;
    shape.modelsPerType = kModelsPerType;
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
    std::ptrdiff_t peak = 0; // the most held at once during the read
    std::ptrdiff_t held = 0; // what the catalog read holds afterwards
    std::size_t libraries = 0;
};

ReadFigures ReadCatalog(const QString &path)
{
    ReadFigures figures;
    CSLibraryManager catalog;
    MallocCounter::Start();
    {
        CCatalogFile file;
        if (file.Load(path) == CCatalogFile::LoadResult::Loaded)
            file.ReadInto(catalog, kCatalogName);
    }
    figures.held = MallocCounter::live;
    figures.peak = MallocCounter::Stop();
    figures.libraries = catalog.libraries.size();
    return figures;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kCatalogName);
    const qint64 perBrand = SaveCatalog(ShapeOf(1), path);
    if (perBrand <= 0) {
        std::fprintf(stderr, "the catalog could not be saved to %s\n", qPrintable(path));
        return 1;
    }
    std::printf("peak memory of reading a catalog document (counted malloc bytes, catalog included):\n");
    std::printf("  %10s %10s %12s %12s %8s\n", "file MB", "libraries", "peak MB", "held MB", "peak/size");
    double worst = 0;
    for (const double sizeMb : kSizesMb) {
        const int brands = std::max(1, int(sizeMb * kMegabyte / double(perBrand) + 0.5));
        const qint64 size = SaveCatalog(ShapeOf(brands), path);
        if (size <= 0) {
            std::fprintf(stderr, "the catalog could not be saved to %s\n", qPrintable(path));
            return 1;
        }
        const ReadFigures read = ReadCatalog(path);
        const double ratio = double(read.peak) / double(size);
        worst = std::max(worst, ratio);
        std::printf("  %10.1f %10zu %12.1f %12.1f %8.2f\n", size / kMegabyte, read.libraries,
                    read.peak / kMegabyte, read.held / kMegabyte, ratio);
    }
    std::printf("largest ratio %.2f (goal: at most %.1f, %s)\n", worst, kPeakGoal, Verdict(worst, kPeakGoal));
    return 0;
}
