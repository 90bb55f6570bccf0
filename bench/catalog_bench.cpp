// Save and open of a large catalog through the real code, beside two
// baselines on the same bytes: parsing the JSON text alone and deciphering the
// container alone. Run with: bash scripts/bench.sh
#include "model/CFileCrypt.h"
#include "model/CSLibraryManager.h"
#include "model/JsonDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr int kBrands = 50;
constexpr int kTypesPerBrand = 4;
constexpr int kModelsPerType = 5; // 1,000 device libraries
constexpr int kFunctionsPerLibrary = 100;
constexpr int kRuns = 5;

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

double BestSeconds(const std::function<void()> &run, const std::function<void()> &prepare = {})
{
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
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

// Best save of catalog to path; text receives the JSON text written.
double SaveSeconds(CSLibraryManager &catalog, const QString &path, std::string &text)
{
    return BestSeconds([&] {
        Json::Value document;
        catalog.ToJson(document, QString(), -1, false, false);
        text = WriteJsonDocument(document);
        if (!CFileCrypt().WriteFile(CFileCrypt::kLibrary, text.data(), text.size(), path))
            std::fprintf(stderr, "write failed\n");
        ReleaseJsonDocument(document);
    });
}

// The parts of the fastest open; freeing the text and the document counts too.
struct OpenParts {
    double total = 1e9, readAndDecipher = 0, parse = 0, fromJson = 0, freeDocument = 0;
};

// Best open of path into a fresh catalog each run; opened receives the
// number of libraries read.
double OpenSeconds(const QString &path, OpenParts &best, std::size_t &opened)
{
    auto target = std::make_unique<CSLibraryManager>();
    return BestSeconds(
        [&] {
            using Clock = std::chrono::steady_clock;
            const auto seconds = [](Clock::time_point from, Clock::time_point to) {
                return std::chrono::duration<double>(to - from).count();
            };
            const auto t0 = Clock::now();
            Clock::time_point t1, t2, t3;
            {
                std::vector<char> buffer;
                std::uint64_t length = 0;
                CFileCrypt().ReadFile(path, buffer, length);
                t1 = Clock::now();
                Json::Value document;
                ParseJsonDocument(buffer.data(), buffer.data() + length, document);
                t2 = Clock::now();
                target->FromJson(document, QStringLiteral("Bench_IR.lib"), false, false);
                t3 = Clock::now();
                ReleaseJsonDocument(document);
            }
            const auto t4 = Clock::now();
            opened = target->libraries.size();
            if (seconds(t0, t4) < best.total)
                best = {seconds(t0, t4), seconds(t0, t1), seconds(t1, t2), seconds(t2, t3), seconds(t3, t4)};
        },
        [&] { target = std::make_unique<CSLibraryManager>(); });
}

double ParseAloneSeconds(const std::string &text)
{
    return BestSeconds([&] {
        Json::Value document;
        ParseJsonDocument(text.data(), text.data() + text.size(), document);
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

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Bench_IR.lib");

    CSLibraryManager catalog;
    catalog.FromJson(GeneratedCatalog(), QString(), false, false);
    const std::size_t functions = DefinedFunctions(catalog);

    std::string text;
    const double save = SaveSeconds(catalog, path, text);
    OpenParts best;
    std::size_t opened = 0;
    const double open = OpenSeconds(path, best, opened);
    const double parseAlone = ParseAloneSeconds(text);
    qint64 fileSize = 0;
    const double decipherAlone = DecipherAloneSeconds(path, fileSize);

    std::printf("catalog: %zu libraries, %zu IR functions, JSON text %.1f MB, file %.1f MB\n",
                catalog.libraries.size(), functions, text.size() / 1e6, fileSize / 1e6);
    std::printf("best of %d runs, one thread:\n", kRuns);
    std::printf("  save (ToJson, text, encipher, write)   %8.1f ms\n", save * 1e3);
    std::printf("  open (read, decipher, parse, FromJson) %8.1f ms  [%zu libraries]\n", open * 1e3, opened);
    std::printf(
        "    read+decipher %.1f ms, parse %.1f ms, FromJson %.1f ms, freeing text and document %.1f ms\n",
        best.readAndDecipher * 1e3, best.parse * 1e3, best.fromJson * 1e3, best.freeDocument * 1e3);
    std::printf("  baseline: jsoncpp parse alone          %8.1f ms\n", parseAlone * 1e3);
    std::printf("  baseline: decipher alone               %8.1f ms\n", decipherAlone * 1e3);
    std::printf("ratio open / parse alone: %.2f (goal: under 1.5)\n", open / parseAlone);
    return opened == catalog.libraries.size() ? 0 : 1;
}
