/*
 * Tests CFunctionListing, which writes a library's functions as a fixed-column text listing with
 * CRLF line ends: the model, the output and command counts, a column header, then a section for
 * Common/All and one for each output. FunctionLine formats one record, RowsInListOrder picks and
 * orders rows as the function list would, FileName builds the listing's path from the library file
 * and model, and ExportText writes the file. The helpers build NEC bursts by hand and fill a
 * library that the golden test compares byte for byte with tests/app/data/Den_IR.TV.pro.
 */
#include "app/CFunctionListing.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/TextConversion.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>

namespace
{

// A NEC frame as the function dialogs store it: header, address and its
// complement, command and its complement, each least significant bit first,
// then the stop mark with the given gap.
QString NecFrame(unsigned address, unsigned command, int gap)
{
    // Packs four bytes from low to high: address, its complement, command, its complement. For
    // address 0x04 and command 0x08 these are 04, FB, 08, F7, which the listing prints as
    // FB04-F708.
    const std::uint32_t code =
        (address & 0xFF) | (~address & 0xFF) << 8 | (command & 0xFF) << 16 | (~command & 0xFF) << 24;
    QString burst = "9000-4500 ";
    // Bit 0 goes first, so each byte is sent least significant bit first; a one is a 560 mark with
    // a 1690 space, a zero a 560 mark with a 560 space.
    for (int bit = 0; bit < 32; ++bit)
        burst += (code >> bit & 1) != 0 ? "560-1690 " : "560-560 ";
    // The gap parameter becomes the space after the closing 560 mark.
    return burst + QString("560-%1 ").arg(gap);
}

QString NecRepeat(int gap)
{
    // The repeat burst is a 9000 mark and a 2250 space, then a 560 mark with the given gap.
    return QString("9000-2250 560-%1 ").arg(gap);
}

// Builds a defined function; show 0 makes it hidden, which the listing marks with an x.
CLibraryKeyData Function(int id, const QString &name, const QString &data, int show = 1)
{
    CLibraryKeyData record;
    record.id = id;
    record.name = name;
    record.data = data;
    record.show = show;
    record.defined = 1;
    return record;
}

void Add(CSLibrary &library, const CLibraryKeyData &record)
{
    // The name is streamed into the failure message, so a rejected record can be told apart.
    ASSERT_TRUE(library.AddKey(record.name, &record, -1)) << record.name.toStdString();
}

std::vector<const CLibraryKeyData *> Rows(const CSLibrary &library, const QStringList &names)
{
    // Looks up each name in order and keeps duplicates, so a test can hand the listing rows as a
    // list would show them.
    std::vector<const CLibraryKeyData *> rows;
    for (const QString &name : names)
        rows.push_back(library.FindKeyByName(name));
    return rows;
}

// The library of tests/app/data/Den_IR.TV.pro: output 0 and output 1, a
// function of each kind of line, a placeholder and a function without a
// carrier, which the listing leaves out.
void FillGoldenLibrary(CSLibrary &library)
{
    // Model TV and swout 1 give the listing a Common/All section and one output section.
    library.model = "TV";
    library.swout = 1;
    // Two frames 38504 apart and a repeat burst; repeat 2, min 5 and delay 0.25 print as "Rep: 5 /
    // 0.250 s.".
    CLibraryKeyData mute = Function(
        4, "Mute", "[38000]" + NecFrame(0x20, 0x10, 38504) + NecFrame(0x20, 0x10, 38504) + NecRepeat(65535));
    mute.repeat = 2;
    mute.min = 5;
    mute.delay = 0.25;
    CLibraryKeyData common = Function(0, "Common Custom", "[40000]500-500 500-65535 ", 0);
    common.repeat = -1;
    // A name with non-ASCII characters; show 0 marks both this and the common function as hidden.
    CLibraryKeyData tuner = Function(1000, QString("Tuner Men\u00fc \u20ac"), "[36000]100-200 300-65535 ", 0);
    tuner.repeat = -1;
    tuner.delay = 0.25;
    CLibraryKeyData placeholder = Function(1001, "POWER <1>", QString());
    placeholder.defined = 0;

    // A four-digit carrier, which FunctionLine does not list.
    Add(library, Function(1002, "Short Carrier", "[3800]9000-4500 560-65535 "));
    Add(library, tuner);
    Add(library, Function(1004, "VOL UP", "[38000]" + NecFrame(0x04, 0x08, 65535)));
    Add(library, placeholder);
    Add(library, common);
    Add(library, mute);
}

// The rows handed to the listing, in list order; they mix outputs and include the placeholder and
// the short-carrier function.
const QStringList kGoldenRows = {"VOL UP",    "Mute",          "Tuner Men\u00fc \u20ac",
                                 "POWER <1>", "Common Custom", "Short Carrier"};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, which is why the golden read is
    // asserted non-empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A short write fails the test at once.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(const QString &folder)
{
    // Lists hidden entries too, so any file left beside the listing is seen.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Listing(const CFunctionListing &listing)
{
    // Writes into memory, and WriteListing must report success.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(listing.WriteListing(buffer));
    return buffer.data();
}

} // namespace

TEST(FunctionListingTest, WritesTheGoldenListingOverAnOldOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    // An older, different file of the same name must be replaced whole, not overwritten in part.
    WriteFile(folder + "Den_IR.TV.pro", "an older listing, longer than nothing");
    CSLibrary library;
    FillGoldenLibrary(library);
    int row = 0;
    // listRow is set before export and checked after, so export may not change any row.
    for (const auto &record : library.Functions())
        record->listRow = row++;

    const CFunctionListing listing(library, Rows(library, kGoldenRows), StandardFunctions::NotFirst);
    EXPECT_TRUE(listing.ExportText(folder, "Den_IR.lib"));

    const QByteArray golden = ReadAll(SOLVANE_TEST_DATA "/app/data/Den_IR.TV.pro");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ReadAll(folder + "Den_IR.TV.pro"), golden);
    // Only the listing remains in the folder.
    EXPECT_EQ(Entries(folder), QStringList{"Den_IR.TV.pro"});
    // The list keeps showing every function at its row.
    row = 0;
    for (const auto &record : library.Functions())
        EXPECT_EQ(record->listRow, row++) << record->name.toStdString();
}

TEST(FunctionListingTest, FunctionLinesKeepTheirColumns)
{
    const QString volUp = "[38000]" + NecFrame(0x04, 0x08, 65535);
    {
        SCOPED_TRACE("the VOL UP example");
        // Columns: three spaces, a hide mark and a space, the id right-aligned in five, ". ", the
        // name padded to 40, the carrier, two spaces, the data text padded to 100, then the repeat
        // text and CRLF.
        const QString expected = QString("   ") + "  " + " 1004" + ". " + "VOL UP" + QString(34, ' ') +
                                 "[38000]" + QString(2, ' ') + "NEC: FB04-F708" + QString(86, ' ') +
                                 " Default / Default" + "\r\n";
        EXPECT_EQ(CFunctionListing::FunctionLine(Function(1004, "VOL UP", volUp)), expected);
    }
    {
        SCOPED_TRACE("a hidden function of a custom number");
        const QString line = CFunctionListing::FunctionLine(Function(2000, "Custom", volUp, 0));
        // A hidden function shows x in the mark column, and custom id 2000 leaves the five-wide
        // number field blank.
        EXPECT_TRUE(line.startsWith("   x      . Custom ")) << line.toStdString();
    }
    {
        SCOPED_TRACE("a 45-character name");
        const QString name = QString(45, 'N');
        const QString line = CFunctionListing::FunctionLine(Function(4, name, volUp));
        // A 45-character name is not cut: the carrier starts at 12 + 45 = 57, and every later
        // field moves by five (66 and 166, against 61 and 161 for a name of 40 or fewer).
        EXPECT_EQ(line.indexOf(name), 12);
        EXPECT_EQ(line.indexOf("[38000]"), 57);
        EXPECT_EQ(line.indexOf("NEC: FB04-F708"), 66);
        EXPECT_EQ(line.indexOf(" Default / Default\r\n"), 166);
    }
    {
        SCOPED_TRACE("a name with characters that have no byte");
        // A character outside the 16-bit range, one of 256 and up and a lone
        // half of a pair are each written as one "?" and padded as one.
        const QString name = QStringLiteral("TV \U0001F4FA \u0100") + QChar(0xD83D) + "n";
        const std::string bytes = WideToStdString(CFunctionListing::FunctionLine(Function(6, name, volUp)));
        EXPECT_EQ(bytes.find("TV ? ??n "), 12u);
        EXPECT_EQ(bytes.find("[38000]"), 52u);
        EXPECT_EQ(bytes.find("NEC: FB04-F708"), 61u);
        EXPECT_EQ(bytes.find(" Default / Default\r\n"), 161u);
    }
    {
        SCOPED_TRACE("repeat count and delay");
        CLibraryKeyData record = Function(3, "Repeat", "[1234567890]1-2 ");
        record.repeat = 2;
        record.min = 5;
        record.delay = 0.25;
        const QString line = CFunctionListing::FunctionLine(record);
        // A 12-character carrier overflows its nine-wide field with no gap, yet the data field
        // keeps its width: 16 characters of [Not Recognized] plus 84 spaces make 100.
        EXPECT_EQ(line.indexOf("[1234567890][Not Recognized]"), 52);
        EXPECT_TRUE(line.endsWith(QString(84, ' ') + " Rep: 5 / 0.250 s.\r\n")) << line.toStdString();
    }
    struct Carrier {
        const char *data;
        bool listed;
    };
    // Four digits, missing brackets or no data give an empty line, while [38k00] is listed.
    for (const Carrier &c : {Carrier{"[3800]9000-4500 ", false}, Carrier{"[38k00]9000-4500 ", true},
                             Carrier{"38000 9000-4500 ", false}, Carrier{"", false}}) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(CFunctionListing::FunctionLine(Function(5, "F", c.data)).isEmpty(), !c.listed);
    }
}

TEST(FunctionListingTest, CountsLineSaysWhetherStandardFunctionsComeFirst)
{
    CSLibrary library;
    library.model = "TV";
    library.swout = 2;
    for (int number = 1; number <= 120; ++number)
        Add(library, Function(number, QString("F%1").arg(number), QString()));
    ASSERT_EQ(library.Functions().size(), 120u);

    // The count says 120 commands although none has data; StandardFunctions::First appends
    // "(Standart Functions first)" to this line.
    const QByteArray counts = " Outputs number: 2\r\n Commands number: 120   ";
    const QByteArray header = "        ID     Name";
    // With no rows, only the headings for Common/All and both outputs follow the column header,
    // and each is still written.
    const QByteArray headings = "  Common / All outputs:\r\n\r\n\r\n Output 1:\r\n\r\n\r\n Output 2:\r\n\r\n";
    {
        SCOPED_TRACE("Show Standard off");
        const QByteArray text = Listing(CFunctionListing(library, {}, StandardFunctions::NotFirst));
        EXPECT_TRUE(text.startsWith("TV\r\n\r\n" + counts + "\r\n\r\n" + header))
            << text.left(80).toStdString();
        EXPECT_TRUE(text.endsWith("Repeat/Delay\r\n\r\n" + headings));
    }
    {
        SCOPED_TRACE("Show Standard on");
        const QByteArray text = Listing(CFunctionListing(library, {}, StandardFunctions::First));
        EXPECT_TRUE(text.startsWith("TV\r\n\r\n" + counts + "(Standart Functions first)\r\n\r\n" + header))
            << text.left(80).toStdString();
        EXPECT_TRUE(text.endsWith("Repeat/Delay\r\n\r\n" + headings));
    }
}

TEST(FunctionListingTest, ListsEachFunctionOfTheListOnceUnderItsOutput)
{
    CSLibrary library;
    library.model = "TV";
    library.swout = 1;
    // Placeholders have no data and so no line; this one has, to show when
    // placeholders are listed at all.
    CLibraryKeyData placeholder = Function(1001, "POWER <1>", "[38000]1-2 ");
    // This placeholder has data, so whether it appears depends only on whether placeholders are
    // listed.
    placeholder.defined = 0;
    Add(library, placeholder);
    Add(library, Function(1, "Common", "[38000]1-2 "));
    Add(library, Function(1002, "Out", "[38000]1-2 "));
    Add(library, Function(2003, "Beyond", "[38000]1-2 "));
    CSLibrary other;
    Add(other, Function(5, "Stranger", "[38000]1-2 "));

    // Out appears twice, Beyond lies past swout 1 and Stranger comes from another library; none of
    // these may add a second or stray line.
    std::vector<const CLibraryKeyData *> rows =
        Rows(library, {"Out", "POWER <1>", "Beyond", "Common", "Out"});
    rows.push_back(other.FindKeyByName("Stranger"));
    const auto names = [&](StandardFunctions standard) {
        QStringList listed;
        for (const QByteArray &line : Listing(CFunctionListing(library, rows, standard)).split('\n')) {
            // Function lines start with three spaces, and the name is the 40-wide field from byte
            // 12; heading lines are kept whole, so the test sees which section each name falls
            // under.
            if (line.startsWith("   ") && !line.contains("Repeat/Delay"))
                listed << QString::fromLatin1(line.mid(12, 40)).trimmed();
            else if (line.startsWith(" Output ") || line.startsWith("  Common /"))
                listed << QString::fromLatin1(line).trimmed();
        }
        return listed;
    };
    // Without standard-first, the placeholder is left out along with Beyond, Stranger and the
    // second Out; with it, the placeholder follows Out under Output 1.
    EXPECT_EQ(names(StandardFunctions::NotFirst),
              (QStringList{"Common / All outputs:", "Common", "Output 1:", "Out"}));
    EXPECT_EQ(names(StandardFunctions::First),
              (QStringList{"Common / All outputs:", "Common", "Output 1:", "Out", "POWER <1>"}));
}

TEST(FunctionListingTest, TakesTheRowsInTheListsOrder)
{
    CSLibrary library;
    library.swout = 1;
    CLibraryKeyData placeholder = Function(7, "SEVEN", QString());
    placeholder.defined = 0;
    Add(library, Function(1002, "c", "[38000]1-2 "));
    Add(library, Function(5, "b", "[38000]1-2 "));
    Add(library, placeholder);
    Add(library, Function(3, "a", "[38000]1-2 "));
    Add(library, Function(2001, "beyond", "[38000]1-2 "));

    const auto names = [&](int sortMode, StandardFunctions standard) {
        QStringList listed;
        for (const CLibraryKeyData *record : CFunctionListing::RowsInListOrder(library, sortMode, standard))
            listed << record->name;
        return listed;
    };
    // Mode 1 gives name order, with the placeholder and 2001 dropped; mode 4 with standard first
    // puts placeholder 7 ahead, then ids 5 and 3 in descending order, and c (1002) last.
    EXPECT_EQ(names(1, StandardFunctions::NotFirst), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(names(4, StandardFunctions::First), (QStringList{"SEVEN", "b", "a", "c"}));
}

TEST(FunctionListingTest, ModelNameCannotLeaveTheLibraryFolder)
{
    struct Case {
        const char *label;
        QString libraryFile;
        QString model;
        QString name;
    };
    // The prefix is the library file name up to and including its dot, then the model with "/" and
    // NUL each turned into "_", then .pro. Dots stay, so ../../etc/x becomes ..._.._etc_x. A
    // library file name of "ab" adds no prefix.
    const Case cases[] = {
        {"plain", "Den_IR.lib", "TV", "Den_IR.TV.pro"},
        {"slashes", "Den_IR.lib", "../../etc/x", "Den_IR..._.._etc_x.pro"},
        {"NUL", "Den_IR.lib", QString("A") + QChar(0) + "B", "Den_IR.A_B.pro"},
        {"short library name", "ab", "TV", "TV.pro"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CFunctionListing::FileName("/lib/", c.libraryFile, c.model), "/lib/" + c.name);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("User"));
    CSLibrary library;
    library.model = "../escaped";
    Add(library, Function(4, "Mute", "[38000]" + NecFrame(0x20, 0x10, 65535)));
    // Exporting with model ../escaped writes only inside User, under the sanitized name.
    EXPECT_TRUE(CFunctionListing(library,
                                 CFunctionListing::RowsInListOrder(library, 1, StandardFunctions::NotFirst),
                                 StandardFunctions::NotFirst)
                    .ExportText(dir.path() + "/User/", "Den_IR.lib"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"User"});
    EXPECT_EQ(Entries(dir.path() + "/User"), QStringList{"Den_IR..._escaped.pro"});
}

TEST(FunctionListingTest, ListingThatCannotBeWrittenLeavesNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    CSLibrary library;
    FillGoldenLibrary(library);
    const CFunctionListing listing(library, Rows(library, kGoldenRows), StandardFunctions::NotFirst);

    // A missing folder makes ExportText fail without creating the folder or anything else.
    EXPECT_FALSE(listing.ExportText(folder + "missing/", "Den_IR.lib"));
    EXPECT_TRUE(Entries(folder).isEmpty());

    // A full disk: the old listing stays whole and no part of the new one is left.
    const QByteArray old = "an older listing";
    WriteFile(folder + "Den_IR.TV.pro", old);
    // written starts true, so a limit that cannot be set fails the test instead of skipping the
    // check.
    bool written = true;
    QString reason;
    {
        // Caps file size at 512 bytes for this scope, less than the golden listing needs, so the
        // write fails partway.
        const FileSizeLimit full(512);
        if (full.IsSet())
            written = listing.ExportText(folder, "Den_IR.lib", &reason);
    }
    EXPECT_FALSE(written);
    // The reason passed back is the one FileSizeLimit gives for its limit.
    EXPECT_EQ(reason, FileSizeLimit::Reason());
    // The old file is untouched, and no partial or temporary file remains beside it.
    EXPECT_EQ(ReadAll(folder + "Den_IR.TV.pro"), old);
    EXPECT_EQ(Entries(folder), QStringList{"Den_IR.TV.pro"});
}
