// Save and open of a large catalog through the real code, beside the
// baselines on the same bytes: jsoncpp parsing the JSON text alone, jsoncpp
// writing the catalog's document alone, deciphering the container alone; and
// the peak memory of the open beside the file's size.
// Run with: bash scripts/bench.sh
#include "bench/MallocCounter.h"
#include "model/CCatalogFile.h"
#include "model/CFileCrypt.h"
#include "model/CSLibraryManager.h"
#include "model/JsonDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kBrands = 50;
constexpr int kTypesPerBrand = 4;
constexpr int kModelsPerType = 5; // 1,000 device libraries
constexpr int kFunctionsPerLibrary = 100;
constexpr int kRuns = 5;
// What the open and the save may cost, as multiples of jsoncpp's parse and write
// alone, and the most memory the open may hold at once, in file sizes.
constexpr double kOpenGoal = 1.3;
constexpr double kSaveGoal = 1.5;
constexpr double kPeakGoal = 6.0;

// An NEC frame: leader, address, inverted address, command, inverted command,
// stop bit ending the burst.
std::string NecBurst(int address, int command)
{
    std::string text = "[38000]9000-4500 ";
    const auto addByte = [&](int value) {
        for (int bit = 0; bit < 8; ++bit)
            text += (value >> bit) & 1 ? "560-1690 " : "560-560 ";
    };
    addByte(address);
    addByte(~address & 0xFF);
    addByte(command);
    addByte(~command & 0xFF);
    text += "560-65535 ";
    return text;
}

Json::Value GeneratedCatalog()
{
    Json::Value document;
    document["libraryName"] = "Bench_IR.lib";
    document["libraryType"] = "IR";
    document["libraryFormat"] = "qh";
    static const char *const typeNames[] = {"Television", "Blu-Ray", "AV-Receiver", "Satellite"};
    int modelNumber = 0;
    for (int b = 0; b < kBrands; ++b) {
        Json::Value &brand = document["libraries"][b];
        brand["brand"] = "Brand " + std::to_string(b);
        brand["expand"] = true;
        for (int t = 0; t < kTypesPerBrand; ++t) {
            Json::Value &type = brand["deviceTypes"][t];
            type["dtype"] = typeNames[t];
            type["expand"] = false;
            for (int m = 0; m < kModelsPerType; ++m, ++modelNumber) {
                Json::Value &model = type["models"][m];
                model["model"] = "Model-" + std::to_string(modelNumber);
                model["delay"] = 0.02;
                model["comment"] = "generated";
                Json::Value &functions = model["extkeys"];
                for (int f = 1; f <= kFunctionsPerLibrary; ++f) {
                    Json::Value &function = functions[CSLibrary::GetFunctionName(f).toStdString()];
                    function["data"] = NecBurst(modelNumber & 0xFF, f);
                    function["id"] = f;
                    function["description"] = "";
                    function["checksum"] = "0";
                    function["delay"] = 0.0;
                    function["show"] = 1;
                    function["min"] = 1;
                }
            }
        }
    }
    return document;
}

double BestSeconds(const std::function<void()> &run, const std::function<void()> &prepare = {},
                   const std::function<void()> &after = {})
{
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
        if (after)
            after();
    }
    return best;
}

std::size_t DefinedFunctions(const CSLibraryManager &catalog)
{
    std::size_t functions = 0;
    for (const auto &library : catalog.libraries)
        functions += std::count_if(library->functions.begin(), library->functions.end(),
                                   [](const auto &record) { return record->defined; });
    return functions;
}

double SaveSeconds(CSLibraryManager &catalog, const QString &path)
{
    return BestSeconds([&] {
        if (!CCatalogFile().Save(catalog, path))
            std::fprintf(stderr, "save failed\n");
    });
}

// The two steps of the fastest open.
struct OpenParts {
    double total = 1e9, load = 0, readInto = 0;
};

// Opens path into catalog, which is replaced; false when the file is refused.
bool Open(const QString &path, std::unique_ptr<CSLibraryManager> &catalog, OpenParts *parts = nullptr)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    const auto t0 = Clock::now();
    CCatalogFile file;
    if (file.Load(path) != CCatalogFile::LoadResult::Loaded)
        return false;
    const auto t1 = Clock::now();
    const bool read = file.ReadInto(*catalog, QStringLiteral("Bench_IR.lib"));
    const auto t2 = Clock::now();
    if (parts && seconds(t0, t2) < parts->total)
        *parts = {seconds(t0, t2), seconds(t0, t1), seconds(t1, t2)};
    return read;
}

// Best open of path into a fresh catalog each run; opened receives the
// number of libraries read.
double OpenSeconds(const QString &path, OpenParts &best, std::size_t &opened)
{
    auto target = std::make_unique<CSLibraryManager>();
    return BestSeconds([&] { Open(path, target, &best); },
                       [&] { target = std::make_unique<CSLibraryManager>(); },
                       [&] { opened = target->libraries.size(); });
}

// Bytes held at once, at most, by an open of path into an empty catalog,
// above what was held before it; the catalog read is part of it.
std::ptrdiff_t OpenPeakBytes(const QString &path)
{
    auto target = std::make_unique<CSLibraryManager>();
    MallocCounter::Start();
    Open(path, target);
    return MallocCounter::Stop();
}

// The document is freed outside the time: jsoncpp's parse is the baseline.
double ParseAloneSeconds(const std::string &text)
{
    Json::Value document;
    return BestSeconds([&] { ParseJsonDocument(text.data(), text.data() + text.size(), document); }, {},
                       [&] { ReleaseJsonDocument(document); });
}

// jsoncpp writing the document the catalog makes of itself; text receives it.
double WriteAloneSeconds(CSLibraryManager &catalog, std::string &text)
{
    Json::Value document(Json::objectValue);
    catalog.ToJson(document, QString(), -1, false, false);
    const double seconds = BestSeconds([&] { text = WriteJsonDocument(document); });
    ReleaseJsonDocument(document);
    return seconds;
}

// The document alone, as the catalog makes it and frees it.
double ToJsonSeconds(CSLibraryManager &catalog)
{
    return BestSeconds([&] {
        Json::Value document(Json::objectValue);
        catalog.ToJson(document, QString(), -1, false, false);
        ReleaseJsonDocument(document);
    });
}

// Deciphering the body of the file at path alone; fileSize receives its size.
double DecipherAloneSeconds(const QString &path, qint64 &fileSize)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray raw = file.readAll();
    fileSize = raw.size();
    CFileCrypt crypt;
    std::vector<char> keyed;
    std::uint64_t keyedLength = 0;
    crypt.ReadFile(path, keyed, keyedLength); // sets the file's key
    std::vector<char> body;
    return BestSeconds([&] { crypt.DecryptInPlace(body.data(), body.size()); },
                       [&] { body.assign(raw.begin() + 8, raw.end()); });
}

const char *Verdict(double value, double goal)
{
    return value <= goal ? "met" : "MISSED";
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Bench_IR.lib");

    CSLibraryManager catalog;
    catalog.FromJson(GeneratedCatalog(), QString(), false, false);
    const std::size_t functions = DefinedFunctions(catalog);

    const double save = SaveSeconds(catalog, path);
    OpenParts best;
    std::size_t opened = 0;
    const double open = OpenSeconds(path, best, opened);
    const std::ptrdiff_t openPeak = OpenPeakBytes(path);
    std::string text;
    const double writeAlone = WriteAloneSeconds(catalog, text);
    const double toJson = ToJsonSeconds(catalog);
    const double parseAlone = ParseAloneSeconds(text);
    qint64 fileSize = 0;
    const double decipherAlone = DecipherAloneSeconds(path, fileSize);

    const double openRatio = open / parseAlone;
    const double saveRatio = save / writeAlone;
    const double peakRatio = double(openPeak) / double(fileSize);
    std::printf("catalog: %zu libraries, %zu IR functions, JSON text %.1f MB, file %.1f MB\n",
                catalog.libraries.size(), functions, text.size() / 1e6, fileSize / 1e6);
    std::printf("best of %d runs, one thread:\n", kRuns);
    std::printf("  save (CCatalogFile::Save)              %8.1f ms\n", save * 1e3);
    std::printf("  open (CCatalogFile::Load + ReadInto)   %8.1f ms  [%zu libraries]\n", open * 1e3, opened);
    std::printf("    Load (read, decipher, parse) %.1f ms, ReadInto %.1f ms\n", best.load * 1e3,
                best.readInto * 1e3);
    std::printf("  baseline: jsoncpp parse alone          %8.1f ms\n", parseAlone * 1e3);
    std::printf("  baseline: jsoncpp write alone          %8.1f ms\n", writeAlone * 1e3);
    std::printf("  baseline: decipher alone               %8.1f ms\n", decipherAlone * 1e3);
    std::printf("  reference: ToJson and free document    %8.1f ms\n", toJson * 1e3);
    std::printf("ratio open / parse alone: %.2f (goal: at most %.1f, %s)\n", openRatio, kOpenGoal,
                Verdict(openRatio, kOpenGoal));
    std::printf("ratio save / write alone: %.2f (goal: at most %.1f, %s)\n", saveRatio, kSaveGoal,
                Verdict(saveRatio, kSaveGoal));
    std::printf("peak memory of the open: %.1f MB (counted malloc bytes) = %.2f x file size %.1f MB "
                "(goal: at most %.1f, %s)\n",
                openPeak / 1e6, peakRatio, fileSize / 1e6, kPeakGoal, Verdict(peakRatio, kPeakGoal));
    return opened == catalog.libraries.size() ? 0 : 1;
}
