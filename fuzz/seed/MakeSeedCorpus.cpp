// Writes the seed corpus of every fuzz target with the program's own writers:
// catalogs saved as the editor saves them, library objects, burst texts and
// function data from the protocol generators, controller replies and learned
// codes from the command texts and the same bursts, the function list's cell
// texts of those functions, a settings file and a pane layout file written
// through their classes.
// Run with: build/<dir>/fuzz/fuzz_seed_corpus fuzz/corpus
#include "app/FunctionListRows.h"
#include "link/ControllerProtocol.h"
#include "model/CCatalogFile.h"
#include "model/CFileCrypt.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
#include "model/ContainerKeys.h"
#include "model/JsonDocument.h"
#include "platform/CDockPaneManager.h"
#include "platform/CPaneLayoutFile.h"
#include "platform/CProfileFile.h"
#include "signal/BiphaseGenerators.h"
#include "signal/BurstText.h"
#include "signal/PulseDistanceGenerators.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// A generated function: the name used in its seed file names, its carrier in Hz and its burst text
// of space-separated "mark-space" pairs.
struct FunctionData {
    const char *name;
    int carrier;
    QString burst;
};

// One burst of every protocol that has a generator, with the carrier its
// dialog gives it.
std::vector<FunctionData> GeneratedBursts()
{
    bool ok = false;
    return {
        {"nec", 38000, BuildNecBurst("00FF", "12", ok, 1)},
        {"jvc", 38000, BuildJvcBurst("A3", "5C", 1, ok)},
        {"xsat", 38000, BuildXSatBurst("1F", "40", 0, ok)},
        {"sharp", 38000, BuildSharpBurst("1E", "77", 0, ok)},
        {"rca", 56000, BuildRcaBurst("F", "A5", 0, ok)},
        {"nokia", 38000, BuildNokiaBurst("10", "2B", 0, ok)},
        {"rc5", 36000, BuildRc5Burst("5", "53", 1, 7, ok)},
        {"rc6", 36000, BuildRc6Burst("80", "0C", 0, RC6_MODE_0, 8, 8, ok)},
    };
}

QString FunctionText(const FunctionData &function)
{
    // Function data as the learned code and the dialogs carry it, the carrier in brackets before
    // the burst; a carrier of 38000 gives "[38000]" and then the pairs.
    return QString::asprintf("[%d]", function.carrier) + function.burst;
}

// A Pronto HEX code in the learned format for the function: 0000, the
// carrier word, the once and repeat pair counts, then every duration in
// carrier periods.
QString ProntoText(const FunctionData &function)
{
    constexpr double kUnit = 0.241246; // microseconds per carrier word step
    // The carrier period in carrier word steps, rounded: 38000 Hz is 26.316 microseconds, which is
    // 109.08 steps, so the word is 109, written 006D.
    const int carrierWord = int(1e6 / function.carrier / kUnit + 0.5);
    // Durations are divided by the rounded word's period (109 steps is 26.296 microseconds), not
    // by the exact carrier's, so the code reads back with the carrier its own word gives.
    const double period = carrierWord * kUnit;
    QStringList words{"0000", QString::asprintf("%04X", carrierWord)};
    QStringList durations;
    // Each pair splits at its dash into a mark and a space, so the durations alternate mark and
    // space; a 9000 microsecond mark at 38000 Hz becomes 342 periods, written 0156, and the mask
    // keeps each duration to four hex digits.
    for (const QString &pair : function.burst.split(u' ', Qt::SkipEmptyParts))
        for (const QString &part : pair.split(u'-'))
            durations.append(QString::asprintf("%04X", unsigned(part.toInt() / period + 0.5) & 0xFFFF));
    // The once-sequence count is in pairs, half the durations; the repeat count after it is zero,
    // so the whole burst is sent once.
    words.append(QString::asprintf("%04X", unsigned(durations.size() / 2)));
    words.append("0000");
    return (words + durations).join(u' ');
}

// One function in the "extkeys" object form; only its data, id and description vary between
// functions.
Json::Value FunctionObject(const FunctionData &function, int id)
{
    Json::Value object(Json::objectValue);
    object["data"] = FunctionText(function).toStdString();
    object["id"] = id;
    object["description"] = std::string("generated ") + function.name;
    object["checksum"] = "0";
    object["delay"] = 0.0;
    object["show"] = 1;
    object["min"] = 1;
    return object;
}

// Catalog documents of growing shape: empty, one library, several brands
// with switch outputs, and a library in the legacy "keys" form.
std::vector<Json::Value> CatalogDocuments()
{
    // The documents keep this order, empty, one, many and legacy, since WriteCatalogSeeds picks
    // the one-library document as [1] and the legacy one as [3].
    const std::vector<FunctionData> bursts = GeneratedBursts();
    std::vector<Json::Value> documents;
    documents.emplace_back(Json::objectValue);

    Json::Value one;
    one["libraryName"] = "Seed_IR.lib";
    one["libraryType"] = "IR";
    one["libraryFormat"] = "qh";
    Json::Value &model = one["libraries"][0]["deviceTypes"][0]["models"][0];
    one["libraries"][0]["brand"] = "Sony";
    one["libraries"][0]["deviceTypes"][0]["dtype"] = "Television";
    model["model"] = "KDL-1";
    // Each burst goes under the library's own name for function i + 1 and takes that number as its
    // id.
    for (std::size_t i = 0; i < bursts.size(); ++i)
        model["extkeys"][CSLibrary::GetFunctionName(int(i) + 1).toStdString()] =
            FunctionObject(bursts[i], int(i) + 1);
    documents.push_back(one);

    // Starting from a copy of the one-library document keeps its library first and adds the second
    // library beside it.
    Json::Value many = one;
    // A brand name with a byte above 0x7F.
    many["libraries"][1]["brand"] = "Brand \xe9";
    many["libraries"][1]["expand"] = true;
    for (int t = 0; t < 2; ++t) {
        Json::Value &type = many["libraries"][1]["deviceTypes"][t];
        type["dtype"] = t == 0 ? "Blu-Ray" : "Own Type";
        Json::Value &switched = type["models"][0];
        switched["model"] = "Switch-" + std::to_string(t);
        switched["swout"] = 2;
        switched["swin"] = 4;
        switched["encrypt"] = "HEX";
        // The two switch models hold bursts 0 and 1 under a name of their own, with id 0.
        switched["extkeys"]["Own Function"] = FunctionObject(bursts[t], 0);
    }
    documents.push_back(many);

    // The same library as the one-library document, with its functions as plain function data
    // strings under "keys" in place of the "extkeys" objects.
    Json::Value legacy = one;
    Json::Value &old = legacy["libraries"][0]["deviceTypes"][0]["models"][0];
    old.removeMember("extkeys");
    for (std::size_t i = 0; i < bursts.size(); ++i)
        old["keys"][CSLibrary::GetFunctionName(int(i) + 1).toStdString()] =
            FunctionText(bursts[i]).toStdString();
    documents.push_back(legacy);
    return documents;
}

// Writes each seed as root/target/name and counts the files; any write that fails ends the process
// with status 1, so the count printed at the end covers every seed.
class SeedWriter
{
public:
    explicit SeedWriter(const QString &root) : m_root(root) {}

    void Write(const QString &target, const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(m_root + "/" + target);
        QFile file(m_root + "/" + target + "/" + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file.fileName()),
                         qPrintable(file.errorString()));
            std::exit(1);
        }
        ++m_written;
    }
    void WriteText(const QString &target, const QString &name, const QString &text)
    {
        // Text seeds are stored as UTF-8.
        Write(target, name, text.toUtf8());
    }
    int Written() const { return m_written; }

private:
    QString m_root;
    int m_written = 0;
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The container's body as the reader sees it once deciphered.
QByteArray DecipheredBody(const QString &path)
{
    // ReadFile is called first, for the key it takes from the file; without it DecryptInPlace
    // would not run with this file's key.
    CFileCrypt crypt;
    std::vector<char> payload;
    std::uint64_t length = 0;
    crypt.ReadFile(path, payload, length); // takes the file's key
    // The first 8 bytes are the 4-byte magic and the 4-byte salt that the container puts before
    // its enciphered body, the same layout FuzzContainerPayload rebuilds around its input.
    QByteArray body = ReadAll(path).mid(8);
    crypt.DecryptInPlace(body.data(), std::size_t(body.size()));
    return body;
}

void WriteCatalogSeeds(SeedWriter &seeds, const QString &scratch)
{
    std::srand(1);
    int number = 0;
    for (const Json::Value &document : CatalogDocuments()) {
        // Seeds are named seed_01 to seed_04, one per document.
        const QString name = QString::asprintf("seed_%02d", ++number);
        CSLibraryManager catalog;
        // The document is read into a catalog and written back, so the seed is the catalog's own
        // text, not the document as built here.
        catalog.FromJson(document, "Seed_IR.lib", false, false);
        std::ostringstream text;
        catalog.WriteJsonText(text);
        seeds.Write("catalog_document", name, QByteArray::fromStdString(text.str()));

        const QString path = scratch + "/" + name + "_IR.lib";
        QString error;
        if (!CCatalogFile().Save(catalog, path, &error)) {
            std::fprintf(stderr, "cannot save a catalog: %s\n", qPrintable(error));
            std::exit(1);
        }
        // One saved file gives three seeds: the file as stored, its deciphered body and, below,
        // each of its library objects.
        seeds.Write("container_file", name, ReadAll(path));
        seeds.Write("container_payload", name, DecipheredBody(path));
        for (std::size_t i = 0; i < catalog.libraries.size(); ++i) {
            Json::Value object;
            catalog.libraries[i]->ToJson(object, -1);
            // One seed per library, its index after the document's name; the many document's
            // second library becomes seed_03_01.
            seeds.Write("device_library", name + QString::asprintf("_%02zu", i),
                        QByteArray::fromStdString(WriteJsonDocument(object)));
        }
    }
    // The legacy "keys" form, which the catalog reads but writes no more.
    seeds.Write("catalog_document", "seed_legacy",
                QByteArray::fromStdString(WriteJsonDocument(CatalogDocuments()[3])));
    // A file with no magic is read as plain JSON text.
    std::ostringstream plain;
    // The one-library document, written as text, stands for a container file without magic.
    CSLibraryManager catalog;
    catalog.FromJson(CatalogDocuments()[1], "Seed_IR.lib", false, false);
    catalog.WriteJsonText(plain);
    seeds.Write("container_file", "seed_plain", QByteArray::fromStdString(plain.str()));
}

void WriteSignalSeeds(SeedWriter &seeds)
{
    for (const FunctionData &function : GeneratedBursts()) {
        // Each protocol gives one seed file of the same name in each of the five signal targets.
        const QString name = QString("seed_") + function.name;
        seeds.WriteText("burst_dec", name, function.burst);
        seeds.WriteText("burst_hex", name, FormatBurstText(function.burst, "HEX"));
        // These two targets read their input as Latin-1, so the function data is written as
        // Latin-1 bytes.
        seeds.Write("waveform", name, FunctionText(function).toLatin1());
        seeds.Write("recognizer", name, FunctionText(function).toLatin1());
        seeds.WriteText("pronto_hex", name, ProntoText(function));
    }
}

// What a controller sends: acknowledgements and other replies, and learned
// codes streamed in batches, one of them split across two.
void WriteLinkSeeds(SeedWriter &seeds)
{
    using namespace ControllerProtocol;
    seeds.Write("controller_reply", "seed_acknowledged", ToCommandBytes(AcknowledgedSequence() + "/#AC"));
    seeds.Write("controller_reply", "seed_markers", "/#RD/#TO/#NR/#/#ACAC");
    const std::vector<FunctionData> bursts = GeneratedBursts();
    seeds.Write("controller_reply", "seed_learned", ToCommandBytes(FunctionText(bursts[0]) + "/#AC"));

    constexpr char kSeparator = '\0';
    // The first byte's low bits are the single-burst (1) and dialog-open (2) flags that
    // FuzzLearnedCode reads; counting modulo 4 over the eight bursts gives each combination twice.
    int flags = 0;
    for (const FunctionData &function : bursts) {
        const QByteArray text = ToCommandBytes(FunctionText(function));
        QByteArray stream(1, char(flags++ % 4));
        stream += "/#AC";
        stream += kSeparator;
        // Batches after the flag byte: the acknowledgement, the first half of the code, then its
        // second half followed by the whole code again; a 100-byte text splits at byte 50, so one
        // code is cut across two batches.
        stream += text.left(text.size() / 2);
        stream += kSeparator;
        stream += text.mid(text.size() / 2);
        stream += text;
        seeds.Write("learned_code", QString("seed_") + function.name, stream);
    }
}

// The function list's own cell texts, each behind the byte that names its
// cell (0 name, 1 carrier, 2 burst), notation (4 HEX) and NEC text (8).
void WriteCellSeeds(SeedWriter &seeds)
{
    // The first byte names the cell, and the HEX and NEC bits are combined with the burst cell, so
    // a HEX burst cell starts with byte 2 | 4 = 6.
    constexpr char kName = 0, kCarrier = 1, kBurst = 2, kHex = 4, kNec = 8;
    for (const FunctionData &function : GeneratedBursts()) {
        // Every record is named as function 1, since only its data changes between protocols.
        CLibraryKeyData record;
        record.name = CSLibrary::GetFunctionName(1);
        record.data = FunctionText(function);
        const QString name = QString("seed_") + function.name;
        const FunctionRowTexts dec = FormatRowTexts(record, "DEC", false);
        const FunctionRowTexts hex = FormatRowTexts(record, "HEX", false);
        const FunctionRowTexts nec = FormatRowTexts(record, "DEC", true);
        seeds.Write("cell_text", name + "_name", char(kName) + dec[kColumnName].toUtf8());
        seeds.Write("cell_text", name + "_carrier", char(kCarrier) + dec[kColumnFrequency].toUtf8());
        seeds.Write("cell_text", name + "_dec", char(kBurst) + dec[kColumnBurst].toUtf8());
        seeds.Write("cell_text", name + "_hex", char(kBurst | kHex) + hex[kColumnBurst].toUtf8());
        // The NEC form is written only when the NEC-text option gives a burst cell that begins
        // with "NEC".
        if (nec[kColumnBurst].startsWith("NEC"))
            seeds.Write("cell_text", name + "_nec", char(kBurst | kNec) + nec[kColumnBurst].toUtf8());
    }
}

void WritePlatformSeeds(SeedWriter &seeds, const QString &scratch)
{
    // The settings seed is written through CProfileFile, so it holds that class's own file format
    // and the key names the editor reads.
    const QString iniPath = scratch + "/Solvane.ini";
    CProfileFile settings(iniPath);
    settings.WriteInt("Window", "left", 10);
    settings.WriteInt("Window", "right", 1290);
    settings.WriteInt("Window", "state", 1);
    settings.WriteString("Project", "project", "C:/My Files/a, b=c;d");
    settings.WriteString("Debug", "ip", " 192.168.1.20 ");
    settings.WriteInt("Debug", "port", 23);
    const ContainerKeys keys;
    settings.WriteString("Container", "library", ContainerKeys::ToHex(keys.libraryKey));
    settings.WriteString("Container", "chain", ContainerKeys::ToHex(keys.initialChain));
    seeds.Write("profile_file", "seed_settings", ReadAll(iniPath));

    // The editor's panes by their ids, as CDockPaneManager names them.
    QMainWindow frame;
    frame.resize(1024, 768);
    // The object names match the ids of the panes the pane state target creates, 4000 to 4002.
    for (const char *name : {"pane4000", "pane4001", "pane4002"}) {
        auto *pane = new QDockWidget(name, &frame);
        pane->setObjectName(name);
        frame.addDockWidget(Qt::LeftDockWidgetArea, pane);
    }
    const QString layoutPath = scratch + "/SolvaneLayout.xml";
    CPaneLayoutFile layouts(layoutPath);
    // Saved under the name that FuzzPaneLayoutFile loads and expects to keep while it saves
    // another layout.
    layouts.Save("EditorLayout", frame.saveState(CDockPaneManager::LayoutVersion));
    seeds.Write("pane_layout_file", "seed_one", ReadAll(layoutPath));
    // A second layout with a version one higher is added to the same file, so seed_two holds both
    // layouts.
    layouts.Save("SecondLayout", frame.saveState(CDockPaneManager::LayoutVersion + 1));
    seeds.Write("pane_layout_file", "seed_two", ReadAll(layoutPath));

    // The pane state target takes the frame's state bytes directly, with no layout file around
    // them.
    seeds.Write("pane_state", "seed_three_panes", frame.saveState(CDockPaneManager::LayoutVersion));
    frame.findChild<QDockWidget *>("pane4002")->hide();
    seeds.Write("pane_state", "seed_one_closed", frame.saveState(CDockPaneManager::LayoutVersion));
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the docks and windows below be built without a display, unless
    // the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The argument count is checked only after QApplication is built, since it takes its own
    // options out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // Scratch files go to a temporary folder that is removed when main returns; only the seeds go
    // to the corpus folder.
    QTemporaryDir scratch;
    SeedWriter seeds(QString::fromLocal8Bit(argv[1]));
    WriteCatalogSeeds(seeds, scratch.path());
    WriteSignalSeeds(seeds);
    WriteLinkSeeds(seeds);
    WriteCellSeeds(seeds);
    WritePlatformSeeds(seeds, scratch.path());
    std::printf("%d seed files written\n", seeds.Written());
    return 0;
}
