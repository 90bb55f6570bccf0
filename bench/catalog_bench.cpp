// Open and save of a large catalog through the main frame's file commands,
// beside the baselines on the same bytes: jsoncpp parsing the JSON text alone,
// jsoncpp writing the catalog's document alone, deciphering the container
// alone; the share of both that the file check takes (the stamp hashed from
// the bytes read or written, and at a save the file on disk compared with the
// stamp before it is replaced); and the peak memory of the open beside the
// file's size. The frame runs offscreen in a program folder of its own.
// Run with: bash scripts/bench.sh
#include "app/CMainFrame.h"
#include "bench/BenchApp.h"
#include "bench/BenchCatalog.h"
#include "bench/BenchMeasure.h"
#include "bench/MallocCounter.h"
#include "model/CCatalogFile.h"
#include "model/CContentHash.h"
#include "model/CFileCrypt.h"
#include "model/CFileStamp.h"
#include "model/CSLibraryManager.h"
#include "model/JsonDocument.h"
#include "platform/CScriptedModalUi.h"

#include <QFile>
#include <QFileInfo>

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
// What the open and the save may cost, as multiples of jsoncpp's parse and write
// alone, and the most memory the open may hold at once, in file sizes.
constexpr double kOpenGoal = 1.3;
constexpr double kSaveGoal = 0.7;
constexpr double kPeakGoal = 6.0;
// The most of the open and of the save that the file check may take.
constexpr double kCheckShareOfOpenGoal = 0.05;
constexpr double kCheckShareOfSaveGoal = 0.10;

std::size_t DefinedFunctions(const CSLibraryManager &catalog)
{
    std::size_t functions = 0;
    for (const auto &library : catalog.libraries)
        functions += std::count_if(library->functions.begin(), library->functions.end(),
                                   [](const auto &record) { return record->defined; });
    return functions;
}

// The main frame, offscreen, with the file at path as its library file. Any
// box it raises is answered and counted as a failure.
class BenchFrame
{
public:
    BenchFrame(const QString &folder, const QString &fileName)
    {
        BenchApp::UseProgramFolder(folder);
        m_ready = m_frame.Create();
        g_strLibraryFolder = folder;
        g_strLibraryFileName = fileName;
    }

    bool Ready() const { return m_ready; }
    void Open() { m_frame.LoadLibraryFile(); }
    void Save() { m_frame.OnFileSave(); }
    qsizetype Boxes() const { return m_ui.Messages().size(); }

private:
    CScriptedModalUi m_ui;
    CMainFrame m_frame;
    bool m_ready = false;
};

// Bytes held at once, at most, by an open of path through the frame, above
// what was held before it. The catalog read is part of it; the catalog the
// frame held before is freed first, which the count leaves out.
std::ptrdiff_t OpenPeakBytes(BenchFrame &frame)
{
    MallocCounter::Start();
    frame.Open();
    return MallocCounter::Stop();
}

// Deciphering the body of the file at path alone; fileSize receives its size.
Measure DecipherAlone(const QString &path, qint64 &fileSize, std::vector<char> &body)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray raw = file.readAll();
    fileSize = raw.size();
    auto crypt = std::make_shared<CFileCrypt>();
    std::vector<char> keyed;
    std::uint64_t keyedLength = 0;
    crypt->ReadFile(path, keyed, keyedLength); // sets the file's key
    return {[crypt, &body] { crypt->DecryptInPlace(body.data(), body.size()); },
            [raw, &body] { body.assign(raw.begin() + 8, raw.end()); }};
}

// The stamp of the file at path as a window that read it has it.
CFileStamp StampAsRead(const QString &path)
{
    CFileCrypt crypt;
    std::vector<char> buffer;
    std::uint64_t length = 0;
    crypt.ReadFile(path, buffer, length);
    return crypt.Stamp();
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp::Session session(argc, argv);
    const QString &folder = session.folder;
    const QString fileName = QStringLiteral("Bench_IR.lib");
    const QString path = folder + fileName;

    std::size_t libraries = 0, functions = 0;
    std::string text; // the catalog's JSON text, as jsoncpp writes it
    Json::Value document(Json::objectValue);
    {
        CSLibraryManager catalog;
        catalog.FromJson(BenchCatalog::GeneratedCatalog(), QString(), false, false);
        libraries = catalog.libraries.size();
        functions = DefinedFunctions(catalog);
        catalog.ToJson(document, QString(), -1, false, false);
        if (!CCatalogFile().Save(catalog, path)) {
            std::fprintf(stderr, "the catalog could not be saved to %s\n", qPrintable(path));
            return 1;
        }
    }

    BenchFrame frame(folder, fileName);
    if (!frame.Ready()) {
        std::fprintf(stderr, "the main frame could not be created\n");
        return 1;
    }
    Measure open{[&] { frame.Open(); }};
    Measure save{[&] { frame.Save(); }};
    // The model's share of the open: the file into an empty catalog, with
    // nothing of the frame and no old catalog to free.
    auto catalog = std::make_unique<CSLibraryManager>();
    Measure catalogOpen{[&] {
                            CCatalogFile file;
                            if (file.Load(path) == CCatalogFile::LoadResult::Loaded)
                                file.ReadInto(*catalog, fileName);
                        },
                        [&] { catalog = std::make_unique<CSLibraryManager>(); }};
    Json::Value parsed;
    Measure parseAlone{[&] { ParseJsonDocument(text.data(), text.data() + text.size(), parsed); },
                       {},
                       [&] { ReleaseJsonDocument(parsed); }};
    // The parse as a caller pays for it: the document is freed again too.
    Measure parseAndFree{[&] {
        Json::Value own;
        ParseJsonDocument(text.data(), text.data() + text.size(), own);
        ReleaseJsonDocument(own);
    }};
    Measure writeAlone{[&] { text = WriteJsonDocument(document); }};
    std::vector<char> body;
    qint64 fileSize = 0;
    Measure decipherAlone = DecipherAlone(path, fileSize, body);
    // The file check's parts: the hash of a file's bytes as they pass, which
    // the open and the save both take, and the look at the file before a
    // save replaces it, which in the usual case, the file unchanged, finds
    // its size and time agree and so reads and hashes it.
    QByteArray fileBytes;
    Measure hashBytes{[&] {
                          CContentHash hash;
                          hash.Add(fileBytes.constData(), std::size_t(fileBytes.size()));
                          hash.Result();
                      },
                      [&] {
                          QFile file(path);
                          file.open(QIODevice::ReadOnly);
                          fileBytes = file.readAll();
                      },
                      [&] { fileBytes.clear(); }};
    CFileStamp stamp;
    Measure compareWithDisk{[&] { stamp.CompareWithDisk(); }, [&] { stamp = StampAsRead(path); }};
    text = WriteJsonDocument(document);
    RunInTurn(kRuns, {&open, &save, &catalogOpen, &writeAlone, &parseAlone, &parseAndFree, &decipherAlone,
                      &hashBytes, &compareWithDisk});
    catalog.reset();
    ReleaseJsonDocument(document);
    const std::ptrdiff_t openPeak = OpenPeakBytes(frame);
    fileSize = QFileInfo(path).size();

    const double openRatio = open.best / parseAlone.best;
    const double saveRatio = save.best / writeAlone.best;
    const double peakRatio = double(openPeak) / double(fileSize);
    const double checkShareOfOpen = hashBytes.best / open.best;
    const double checkShareOfSave = (hashBytes.best + compareWithDisk.best) / save.best;
    std::printf("catalog: %zu libraries, %zu IR functions, JSON text %.1f MB, file %.1f MB\n", libraries,
                functions, text.size() / 1e6, fileSize / 1e6);
    std::printf("best of %d runs, taken in turn, one thread:\n", kRuns);
    std::printf("  open (CMainFrame::LoadLibraryFile)     %8.1f ms\n", open.best * 1e3);
    std::printf(
        "    model alone: CCatalogFile Load + ReadInto into an empty catalog %.1f ms (%.2f x parse)\n",
        catalogOpen.best * 1e3, catalogOpen.best / parseAlone.best);
    std::printf("  save (CMainFrame::OnFileSave)          %8.1f ms\n", save.best * 1e3);
    std::printf("  baseline: jsoncpp parse alone          %8.1f ms\n", parseAlone.best * 1e3);
    std::printf("  baseline: jsoncpp parse, document freed %7.1f ms (open is %.2f x this)\n",
                parseAndFree.best * 1e3, open.best / parseAndFree.best);
    std::printf("  baseline: jsoncpp write alone          %8.1f ms\n", writeAlone.best * 1e3);
    std::printf("  baseline: decipher alone               %8.1f ms\n", decipherAlone.best * 1e3);
    std::printf("  file check: the file's bytes hashed    %8.1f ms (at open and at save)\n",
                hashBytes.best * 1e3);
    std::printf("  file check: the file compared on disk  %8.1f ms (at save, the file unchanged)\n",
                compareWithDisk.best * 1e3);
    std::printf("ratio open / parse alone: %.2f (goal: at most %.1f, %s)\n", openRatio, kOpenGoal,
                Verdict(openRatio, kOpenGoal));
    std::printf("ratio save / write alone: %.2f (goal: at most %.1f, %s)\n", saveRatio, kSaveGoal,
                Verdict(saveRatio, kSaveGoal));
    std::printf("share of the file check in the open: %.1f %% (goal: at most %.0f %%, %s)\n",
                checkShareOfOpen * 100, kCheckShareOfOpenGoal * 100,
                Verdict(checkShareOfOpen, kCheckShareOfOpenGoal));
    std::printf("share of the file check in the save: %.1f %% (goal: at most %.0f %%, %s)\n",
                checkShareOfSave * 100, kCheckShareOfSaveGoal * 100,
                Verdict(checkShareOfSave, kCheckShareOfSaveGoal));
    std::printf("peak memory of the open: %.1f MB (counted malloc bytes) = %.2f x file size %.1f MB "
                "(goal: at most %.1f, %s)\n",
                openPeak / 1e6, peakRatio, fileSize / 1e6, kPeakGoal, Verdict(peakRatio, kPeakGoal));
    if (frame.Boxes() > 0) {
        std::fprintf(stderr, "the frame raised %lld boxes: an open or a save failed\n",
                     static_cast<long long>(frame.Boxes()));
        return 1;
    }
    return 0;
}
