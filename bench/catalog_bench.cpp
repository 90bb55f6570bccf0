// Open and save of a large catalog through the main frame's file commands,
// beside the baselines on the same bytes: jsoncpp parsing the JSON text alone,
// jsoncpp writing the catalog's document alone, deciphering the container
// alone; the share of both that the file check takes (the stamp hashed from
// the bytes read or written, and at a save the turn taken and the file on
// disk compared with the stamp before it is replaced), each part run on the
// buffers the program runs it on, in the program's order; and the peak
// memory of the open beside the file's size. The frame runs offscreen in a
// program folder of its own.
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
#include "model/CRegularFile.h"
#include "model/CSLibraryManager.h"
#include "model/CSaveLock.h"
#include "model/JsonDocument.h"
#include "platform/CScriptedModalUi.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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

// The file's bytes as CFileCrypt::ReadFile holds them when it hashes them:
// the header, and the body read straight (unbuffered) into a buffer made for
// it, zero-filled, with room for a NUL.
struct BytesAsRead {
    char header[8] = {};
    std::vector<char> body;
};

void ReadAsTheOpenDoes(const QString &path, BytesAsRead &read)
{
    CRegularFile regular;
    regular.OpenForReading(path);
    QFile in;
    in.open(regular.Release(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    const qint64 size = in.size();
    in.read(read.header, qint64(sizeof read.header));
    read.body.assign(std::size_t(size) - sizeof read.header + 1, '\0');
    in.read(read.body.data(), qint64(read.body.size() - 1));
}

// The hash a save takes of the file's bytes as they go out: one piece of
// CFileCrypt::kWriteChunk bytes at a time, each just put into the write's
// buffer, so hashed from the cache. The seconds of the hashing alone.
double HashAsTheSaveDoes(const QByteArray &file)
{
    std::vector<char> pending(CFileCrypt::kWriteChunk);
    CContentHash hash;
    std::chrono::steady_clock::duration hashing{};
    for (qsizetype at = 0; at < file.size(); at += qsizetype(pending.size())) {
        const std::size_t piece = std::min(pending.size(), std::size_t(file.size() - at));
        std::memcpy(pending.data(), file.constData() + at, piece);
        const auto start = std::chrono::steady_clock::now();
        hash.Add(pending.data(), piece);
        hashing += std::chrono::steady_clock::now() - start;
    }
    const auto start = std::chrono::steady_clock::now();
    hash.Result();
    hashing += std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double>(hashing).count();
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
    // The file check's parts, each as the program runs it. The stamp is a
    // hash of the file's bytes as they pass: at open of the buffer the
    // reader has just filled, at save of each piece as it is written. Before
    // a save replaces the file it takes its turn (the folder's lock) and
    // compares the file on disk with the stamp, which in the usual case, the
    // file unchanged, reads and hashes it.
    BytesAsRead asRead;
    Measure hashAsRead{[&] {
                           CContentHash hash;
                           hash.Add(asRead.header, sizeof asRead.header);
                           hash.Add(asRead.body.data(), asRead.body.size() - 1);
                           hash.Result();
                       },
                       [&] { ReadAsTheOpenDoes(path, asRead); }, [&] { asRead = BytesAsRead(); }};
    QByteArray fileBytes;
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        fileBytes = file.readAll();
    }
    Measure hashAsWritten{{}, {}, {}, [&] { return HashAsTheSaveDoes(fileBytes); }};
    CFileStamp stamp;
    Measure compareWithDisk{[&] { stamp.CompareWithDisk(); }, [&] { stamp = StampAsRead(path); }};
    Measure saveTurn{[&] {
        CSaveLock lock(path);
        lock.Take(SaveFile::kLockWait);
        lock.Release();
    }};
    text = WriteJsonDocument(document);
    RunInTurn(kRuns, {&open, &save, &catalogOpen, &writeAlone, &parseAlone, &parseAndFree, &decipherAlone,
                      &hashAsRead, &hashAsWritten, &compareWithDisk, &saveTurn});
    catalog.reset();
    ReleaseJsonDocument(document);
    const std::ptrdiff_t openPeak = OpenPeakBytes(frame);
    fileSize = QFileInfo(path).size();

    const double openRatio = open.best / parseAlone.best;
    const double saveRatio = save.best / writeAlone.best;
    const double peakRatio = double(openPeak) / double(fileSize);
    const double checkShareOfOpen = hashAsRead.best / open.best;
    const double checkShareOfSave = (hashAsWritten.best + compareWithDisk.best + saveTurn.best) / save.best;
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
    std::printf("  file check: the bytes hashed as read   %8.1f ms (at open)\n", hashAsRead.best * 1e3);
    std::printf("  file check: the bytes hashed as written %7.1f ms (at save)\n", hashAsWritten.best * 1e3);
    std::printf("  file check: the file compared on disk  %8.1f ms (at save, the file unchanged)\n",
                compareWithDisk.best * 1e3);
    std::printf("  file check: the save's turn taken      %8.3f ms (at save, no other save)\n",
                saveTurn.best * 1e3);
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
