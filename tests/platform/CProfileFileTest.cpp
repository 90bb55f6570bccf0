/*
 * Tests an INI-style settings file reader and writer through a file in a fresh temporary folder.
 * Missing keys give defaults, integers read like the classic profile call, text round-trips, and
 * values that cannot sit on one line are refused with a reason. A write changes only its key's
 * line, or adds lines that follow the file's own line endings. A Batch holds writes until Commit
 * or until it ends, reads the file once, and leaves the old file as it was when that file is too
 * large or cannot be rewritten.
 */
#include "platform/CProfileFile.h"
#include "model/CRegularFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace
{

class ProfileFileTest : public ::testing::Test
{
protected:
    QString PathOf(const QString &name) const { return m_dir.filePath(name); }

    // Replaces the file's whole content with the bytes as they stand, with no line-ending or
    // encoding change; an ASSERT here leaves only this helper, not the test.
    void WriteRaw(const QByteArray &bytes)
    {
        QFile file(PathOf("Solvane.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadRaw() const
    {
        QFile file(PathOf("Solvane.ini"));
        // A missing file reads as empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    // Declared after m_dir because its initializer reads m_dir's path, and members are built in
    // declaration order.
    CProfileFile m_ini{PathOf("Solvane.ini")};
};

TEST_F(ProfileFileTest, MissingFileOrKeyGivesTheDefault)
{
    EXPECT_EQ(m_ini.GetInt("Window", "left", -1), -1);
    EXPECT_EQ(m_ini.GetString("Debug", "mac", "000000000000"), "000000000000");
    // Once the file exists, a key missing from a present section and a missing section both still
    // give the default.
    ASSERT_TRUE(m_ini.WriteInt("Window", "left", 10));
    EXPECT_EQ(m_ini.GetInt("Window", "right", -1), -1);
    EXPECT_EQ(m_ini.GetInt("Other", "left", 7), 7);
    EXPECT_EQ(m_ini.GetString("Project", "project"), QString());
}

TEST_F(ProfileFileTest, TextValuesRoundTripExactly)
{
    // Each value is one that a naive INI parser would alter: commas, an extra '=', ';', spaces at
    // the edges, quotes, an empty string, non-ASCII text and backslashes.
    const QStringList values = {
        "/home/user/My Libraries/Living Room_IR.lib",
        "a, b, c",
        "key=value=more",
        "x;not a comment",
        "  leading and trailing  ",
        "\"quoted\"",
        "'single'",
        "\"",
        "",
        "Ünïcødé ÄÖÜ",
        "\\server\\share\\",
    };
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(m_ini.WriteString("Project", QString("k%1").arg(i), values[i])) << i;
    // A second object on the same path reads the file itself, so nothing held in m_ini can make
    // the check pass.
    CProfileFile again(PathOf("Solvane.ini"));
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(again.GetString("Project", QString("k%1").arg(i), "default"), values[i]) << i;
}

TEST_F(ProfileFileTest, IntegersAreDecimalText)
{
    // Covers both 32-bit limits; the lowest is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit in int.
    const int values[] = {0, 23, -1, -32000, 2147483647, -2147483647 - 1};
    for (int value : values) {
        ASSERT_TRUE(m_ini.WriteInt("Window", "left", value));
        EXPECT_EQ(m_ini.GetInt("Window", "left", 99), value);
        EXPECT_EQ(m_ini.GetString("Window", "left"), QString::number(value));
    }
}

TEST_F(ProfileFileTest, ReadsIntegersLikeTheClassicCall)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"42", 42},    {"  -17", -17}, {"+5", 5},
        {"12abc", 12}, {"abc", 0},     {"4294967295", -1}, // wraps at 32 bits
        {"", 99},                                          // empty value: the default
    };
    // '12abc' stops at the first non-digit, 'abc' gives 0, and '4294967295' is 2^32 - 1, which
    // wraps to -1 in 32 bits; only an empty value falls back to the default.
    for (const auto &c : cases) {
        ASSERT_TRUE(m_ini.WriteString("Debug", "port", c.text));
        EXPECT_EQ(m_ini.GetInt("Debug", "port", 99), c.expected) << c.text;
    }
}

TEST_F(ProfileFileTest, TextIsCutToTheBuffer)
{
    const QString longText(300, u'x');
    ASSERT_TRUE(m_ini.WriteString("Debug", "master", longText));
    // The last argument acts as a buffer size that counts a terminator: a size of 10 gives 9
    // characters, the default size gives 255, and a default value is cut the same way.
    EXPECT_EQ(m_ini.GetString("Debug", "master").size(), 255);
    EXPECT_EQ(m_ini.GetString("Debug", "missing", longText).size(), 255);
    EXPECT_EQ(m_ini.GetString("Debug", "master", QString(), 10), QString(9, u'x'));
}

TEST_F(ProfileFileTest, WritesInPlaceAndKeepsForeignLines)
{
    // Section and key match without regard to case. The existing line keeps its key's spelling but
    // loses the spaces around '='. A new key goes after the section's last non-blank line, and a
    // new section is added after a blank line, all with the file's CR LF endings.
    WriteRaw("; written by hand\r\n[window]\r\nLEFT = 5\r\nnote\r\n\r\n[Other]\r\nx=1\r\n");
    ASSERT_TRUE(m_ini.WriteInt("Window", "left", 12));
    ASSERT_TRUE(m_ini.WriteInt("Window", "top", 3));
    ASSERT_TRUE(m_ini.WriteString("Debug", "mac", "00AA11BB22CC"));
    EXPECT_EQ(ReadRaw(),
              "; written by hand\r\n[window]\r\nLEFT=12\r\nnote\r\ntop=3\r\n\r\n[Other]\r\nx=1\r\n\r\n"
              "[Debug]\r\nmac=00AA11BB22CC\r\n");
    EXPECT_EQ(m_ini.GetInt("WINDOW", "Left", -1), 12);
    EXPECT_EQ(m_ini.GetInt("Other", "x", 0), 1);
}

// Carriage returns that end a line of a hand-made file belong to its break:
// they must not turn up in, or drop out of, a value once another key is
// written.
TEST_F(ProfileFileTest, CarriageReturnsEndingALineKeepValuesAlike)
{
    const struct {
        const char *name;
        QByteArray text;
    } cases[] = {
        {"last line, no line feed", "[Window]\r\nleft=5\r\n[Project]\r\nproject=C:/a b\r"},
        {"last line, two", "[Window]\nleft=5\n[Project]\nproject=C:/a b\r\r"},
        {"inner line, two", "[Project]\nproject=C:/a b\r\r\n[Window]\nleft=5\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends a line with a lone CR or with CR CR; the value must read without them
        // both before and after another key is written.
        WriteRaw(c.text);
        EXPECT_EQ(m_ini.GetString("Project", "project"), "C:/a b");
        EXPECT_TRUE(m_ini.WriteInt("Window", "left", 12));
        EXPECT_EQ(m_ini.GetString("Project", "project"), "C:/a b");
        EXPECT_EQ(m_ini.GetInt("Window", "left", -1), 12);
    }
}

// A write changes the line of its key alone, or adds lines that end as the
// line before them: every other byte stays, whatever encoding the user's
// lines are in, and a key that already holds the value keeps its line.
TEST_F(ProfileFileTest, LinesItDoesNotWriteKeepTheirBytes)
{
    const struct {
        const char *name;
        QByteArray before;
        const char *section;
        const char *key;
        QString value;
        QByteArray after;
    } cases[] = {
        {"a section in Latin-1", "[Mine]\nnote=caf\xE9 \xFF\n", "Window", "left", "1",
         "[Mine]\nnote=caf\xE9 \xFF\n\n[Window]\nleft=1\n"},
        {"the value already there", "[window]\r\nLEFT = 5\r\n", "Window", "left", "5",
         "[window]\r\nLEFT = 5\r\n"},
        {"no line break at the end", "[Debug]\nport=23", "Debug", "nlearn", "0",
         "[Debug]\nport=23\nnlearn=0\n"},
        {"a carriage return at the end", "[Debug]\nport=23\r", "Debug", "nlearn", "0",
         "[Debug]\nport=23\r\nnlearn=0\r\n"},
        {"the key's own line in Latin-1", "[Debug]\nmaster=\xE9\n[Mine]\nnote=\xE9\n", "Debug", "master",
         QStringLiteral("\u00E9!"), "[Debug]\nmaster=\xC3\xA9!\n[Mine]\nnote=\xE9\n"},
        {"byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[Project]\nproject=x\n", "Project", "project", "y",
         "\xEF\xBB\xBF\xEF\xBB\xBF[Project]\nproject=y\n"},
    };
    // Lines other than the key's keep their bytes, Latin-1 ones included, and byte order marks
    // stay at the front. A value already in place leaves its line untouched, spaces around '='
    // too. Only the rewritten key's line takes the new value's encoding. With no break at the end,
    // an LF is supplied; a final lone CR is completed to CR LF, and the added line ends the same
    // way.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // WriteRaw replaces the whole file on each round, so every case starts from its own bytes.
        WriteRaw(c.before);
        EXPECT_TRUE(m_ini.WriteString(c.section, c.key, c.value));
        EXPECT_EQ(ReadRaw(), c.after);
        EXPECT_EQ(m_ini.GetString(c.section, c.key), c.value);
    }
}

TEST_F(ProfileFileTest, FirstOfRepeatedKeysWins)
{
    // Both the key and the section repeat; only the first k line is read and only it is rewritten,
    // while every later k and [A] line stays.
    WriteRaw("[A]\nk=1\nk=2\n[A]\nk=3\n");
    EXPECT_EQ(m_ini.GetInt("A", "k", 0), 1);
    ASSERT_TRUE(m_ini.WriteInt("A", "k", 9));
    EXPECT_EQ(ReadRaw(), "[A]\nk=9\nk=2\n[A]\nk=3\n");
}

TEST_F(ProfileFileTest, RefusesWhatCannotBeStoredOnOneLine)
{
    ASSERT_TRUE(m_ini.WriteString("Project", "project", "old"));
    // A value with a line break, a key with '=', a section with ']' and an empty section are each
    // refused, and the earlier value stays.
    EXPECT_FALSE(m_ini.WriteString("Project", "project", "two\nlines"));
    EXPECT_FALSE(m_ini.WriteString("Project", "a=b", "x"));
    EXPECT_FALSE(m_ini.WriteString("Pro]ject", "k", "x"));
    EXPECT_FALSE(m_ini.WriteString("", "k", "x"));
    EXPECT_EQ(m_ini.GetString("Project", "project"), "old");
}

// What the file holds as a value reads back as written; what it does not
// is refused, by the check the forms ask and by the writer alike, with the
// character and its position named and the key left as it was.
TEST_F(ProfileFileTest, ValuesItCannotHoldAreRefusedWithTheCharacterNamed)
{
    const struct {
        const char *name;
        QString value;
        QString named; // empty: held
    } cases[] = {
        {"line feed", QStringLiteral("HALL\nEAST"), QStringLiteral("its line feed (U+000A) at position 5")},
        {"carriage return", QStringLiteral("HALL\rEAST"),
         QStringLiteral("its carriage return (U+000D) at position 5")},
        {"after a pair", QStringLiteral("\U0001F600\n"),
         QStringLiteral("its line feed (U+000A) at position 2")},
        {"lone high half", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
         QStringLiteral("its unpaired surrogate (U+D83D) at position 2")},
        {"lone low half", QChar(0xDE00) + QStringLiteral("b"),
         QStringLiteral("its unpaired surrogate (U+DE00) at position 1")},
        {"next line", QStringLiteral("a\u0085b"), QString()},
        {"line separator", QStringLiteral("a\u2028b"), QString()},
        {"a pair", QStringLiteral("a\U0001F600b"), QString()},
        {"nul, tab, form feed", QStringLiteral("a") + QChar(0) + QStringLiteral("\t\fb"), QString()},
        {"byte order mark", QStringLiteral("\uFEFFa"), QString()},
    };
    // Positions count from 1 and a surrogate pair counts as one character, so the LF after a pair
    // is at position 2. CR, LF and unpaired surrogates are refused; NEL, the line separator, NUL,
    // tab, form feed and a byte order mark are held.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the key each round lets a refused write be checked against 'kept'.
        EXPECT_TRUE(m_ini.WriteString("Debug", "dhcp_name", "kept"));
        QString checked;
        QString written;
        EXPECT_EQ(CProfileFile::CheckValue(c.value, &checked), c.named.isEmpty());
        EXPECT_EQ(m_ini.WriteString("Debug", "dhcp_name", c.value, &written), c.named.isEmpty());
        if (c.named.isEmpty()) {
            // A fresh object reads the file, so the value is checked as stored, not as held in
            // memory.
            EXPECT_EQ(CProfileFile(m_ini.Path()).GetString("Debug", "dhcp_name"), c.value);
            continue;
        }
        EXPECT_TRUE(checked.contains("cannot be stored in the settings file: " + c.named))
            << checked.toStdString();
        EXPECT_FALSE(checked.contains(u'\n') || checked.contains(u'\r')) << "the box keeps one line";
        EXPECT_EQ(written, "The value of \"dhcp_name\" in [Debug] was not written: " + checked);
        EXPECT_EQ(CProfileFile(m_ini.Path()).GetString("Debug", "dhcp_name"), "kept");
    }
}

// The file is written a few hundred bytes long. One larger than the bound
// is not read, and not written over: it keeps every byte, and each write,
// one at a time or in a batch, says why it was refused.
TEST_F(ProfileFileTest, AFileLargerThanTheBoundIsNeitherReadNorReplaced)
{
    QByteArray text = "[Window]\nleft=5\n;";
    // Pads the text to exactly KeptFileLimit bytes: 17 bytes of content, then spaces, then a final
    // LF; the one space added below makes it one byte over.
    text += QByteArray(CRegularFile::KeptFileLimit - text.size() - 1, ' ') + '\n';
    WriteRaw(text);
    EXPECT_EQ(m_ini.GetInt("Window", "left", -1), 5) << "a file of the bound is read";

    text += ' ';
    WriteRaw(text);
    EXPECT_EQ(m_ini.GetInt("Window", "left", -1), -1);
    QString single;
    EXPECT_FALSE(m_ini.WriteInt("Window", "top", 1, &single));
    QString batched;
    {
        // Inside the batch the write is only held, so it succeeds; the refusal comes at Commit,
        // with the same reason as the single write.
        CProfileFile::Batch batch(m_ini);
        EXPECT_EQ(m_ini.GetInt("Window", "left", -1), -1);
        EXPECT_TRUE(m_ini.WriteInt("Window", "top", 1)) << "held, not yet written";
        EXPECT_FALSE(batch.Commit(&batched));
    }
    const QString reason = QStringLiteral("It is %1 bytes long").arg(text.size());
    EXPECT_TRUE(single.contains(reason)) << single.toStdString();
    EXPECT_EQ(batched, single);
    // Neither the single write nor the batch may shorten or replace the oversized file.
    EXPECT_TRUE(ReadRaw() == text) << "the file is kept byte for byte";
}

TEST_F(ProfileFileTest, UnwritableFolderFailsQuietly)
{
    // The folder is never created, so the write fails and reads still give the default.
    CProfileFile nowhere(PathOf("missing/folder/Solvane.ini"));
    EXPECT_FALSE(nowhere.WriteInt("Window", "left", 1));
    EXPECT_EQ(nowhere.GetInt("Window", "left", -1), -1);
}

// The keys in the order the frame writes them when it closes.
struct KeyValue {
    const char *section;
    const char *key;
    QString value;
};

// Includes values with ',', '=', ';', edge spaces, quotes and an empty string; they are written in
// this order both one at a time and in a batch.
const KeyValue CloseWrites[] = {
    {"Window", "left", "-8"},
    {"Window", "right", "1288"},
    {"Window", "top", "0"},
    {"Window", "bottom", "1024"},
    {"Project", "project", "/home/user/My Libraries/Living Room, TV=1;IR.lib"},
    {"Window", "state", "3"},
    {"Window", "flags", "0"},
    {"Debug", "port", "4998"},
    {"Debug", "nrepeat", "2"},
    {"Debug", "ndevice", "1"},
    {"Debug", "nlearn", "0"},
    {"Debug", "master", "  QH-TR7700, rev 2  "},
    {"Debug", "mac", "\"00AA11BB22CC\""},
    {"Debug", "address", "192.168.1.100"},
    {"Debug", "dhcp_name", ""},
    {"Debug", "is_dhcp", "1"},
};

TEST_F(ProfileFileTest, BatchLeavesTheBytesOfOneWriteAtATime)
{
    const struct {
        const char *name;
        std::optional<QByteArray> text; // none: no file yet
    } cases[] = {
        {"missing file", std::nullopt},
        {"empty file", QByteArray()},
        {"written before", "[Window]\nleft=10\nright=1290\n\n[Project]\nproject=C:/old one.lib\n"},
        {"CR LF, other case, foreign lines",
         "; by hand\r\n[window]\r\nLEFT = 5\r\nnote\r\n\r\n[debug]\r\nPort=23\r\n[Other]\r\nx=1\r\n"},
        {"CR only", "[Window]\rleft=5\r[Project]\rproject=C:/a b, c\r"},
        {"byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[Project]\nproject=x\n"},
        {"no line feed at the end", "[Debug]\nport=23"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString oneByOnePath = dir.filePath("one.ini");
        const QString batchedPath = dir.filePath("batch.ini");
        // Both files start from the same bytes, or both are absent in the missing-file case.
        for (const QString &path : {oneByOnePath, batchedPath}) {
            QFile file(path);
            if (c.text && file.open(QIODevice::WriteOnly))
                file.write(*c.text);
        }
        CProfileFile oneByOne(oneByOnePath);
        for (const KeyValue &write : CloseWrites)
            EXPECT_TRUE(oneByOne.WriteString(write.section, write.key, write.value)) << write.key;

        CProfileFile batched(batchedPath);
        CProfileFile::Batch batch(batched);
        for (const KeyValue &write : CloseWrites)
            EXPECT_TRUE(batched.WriteString(write.section, write.key, write.value)) << write.key;
        // Before Commit the batched file is neither created nor changed.
        EXPECT_EQ(QFile::exists(batchedPath), c.text.has_value());
        if (c.text) {
            QFile before(batchedPath);
            EXPECT_TRUE(before.open(QIODevice::ReadOnly));
            EXPECT_EQ(before.readAll(), *c.text) << "written before the commit";
        }
        EXPECT_TRUE(batch.Commit());

        QFile expected(oneByOnePath);
        QFile actual(batchedPath);
        EXPECT_TRUE(expected.open(QIODevice::ReadOnly));
        EXPECT_TRUE(actual.open(QIODevice::ReadOnly));
        // The batch must leave the same bytes as sixteen single writes, and every value must read
        // back through a fresh object.
        EXPECT_EQ(actual.readAll(), expected.readAll());
        for (const KeyValue &write : CloseWrites)
            EXPECT_EQ(CProfileFile(batchedPath).GetString(write.section, write.key), write.value)
                << write.key;
    }
}

TEST_F(ProfileFileTest, ReadsInABatchSeeItsWritesOthersSeeThemOnceCommitted)
{
    ASSERT_TRUE(m_ini.WriteInt("Window", "left", 1));
    CProfileFile other(PathOf("Solvane.ini"));
    {
        CProfileFile::Batch batch(m_ini);
        ASSERT_TRUE(m_ini.WriteInt("Window", "left", 2));
        EXPECT_EQ(m_ini.GetInt("Window", "left", -1), 2);
        // The other object reads the file, which keeps 1 until the batch ends; the batch's
        // destructor commits.
        EXPECT_EQ(other.GetInt("Window", "left", -1), 1);
    }
    EXPECT_EQ(other.GetInt("Window", "left", -1), 2) << "committed when the batch ends";
}

TEST_F(ProfileFileTest, AnInnerBatchLeavesTheWritesToTheOuterOne)
{
    CProfileFile::Batch outer(m_ini);
    {
        CProfileFile::Batch inner(m_ini);
        ASSERT_TRUE(m_ini.WriteInt("Window", "left", 3));
        // An inner batch's Commit returns true yet writes nothing while the outer batch is open;
        // the file first appears at the outer Commit, with LF endings as a new file.
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_FALSE(QFile::exists(m_ini.Path()));
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(ReadRaw(), "[Window]\nleft=3\n");
}

TEST_F(ProfileFileTest, BatchWithoutWritesLeavesTheFileAlone)
{
    {
        CProfileFile::Batch batch(m_ini);
        EXPECT_EQ(m_ini.GetInt("Window", "left", -1), -1);
        // Write checks still run inside a batch; with nothing held, Commit succeeds and creates no
        // file.
        EXPECT_FALSE(m_ini.WriteString("Window", "two\nlines", "x")) << "refused in a batch as well";
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_FALSE(QFile::exists(m_ini.Path()));
}

TEST_F(ProfileFileTest, ABatchReadsTheFileOnceAndWritesNothingUnchanged)
{
    ASSERT_TRUE(m_ini.WriteInt("Window", "left", 1));
    CProfileFile other(PathOf("Solvane.ini"));
    {
        const CProfileFile::Batch reading(m_ini);
        EXPECT_EQ(m_ini.GetInt("Window", "left", -1), 1);
        ASSERT_TRUE(other.WriteInt("Window", "top", 2));
        // The batch read the file at its first read, so the other object's later write is not seen
        // here. Ending the batch with no writes of its own does not rewrite the file, so the other
        // object's key survives.
        EXPECT_EQ(m_ini.GetInt("Window", "top", -1), -1) << "read before the other's write";
    }
    EXPECT_EQ(m_ini.GetInt("Window", "top", -1), 2) << "the other's write is kept";
}

TEST_F(ProfileFileTest, BatchThatCannotBeWrittenReportsIt)
{
    CProfileFile nowhere(PathOf("missing/folder/Solvane.ini"));
    CProfileFile::Batch batch(nowhere);
    EXPECT_TRUE(nowhere.WriteInt("Window", "left", 1)) << "held, not yet written";
    // Commit reports the failure and drops the held writes, so the read afterwards gives the
    // default.
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(nowhere.GetInt("Window", "left", -1), -1) << "nothing is held after the commit";
}

// A disk that fills up while the file is rewritten, one key at a time or in
// a batch: the write says it failed, and the old file stays byte for byte.
TEST_F(ProfileFileTest, AFailedRewriteKeepsTheOldFile)
{
    for (const KeyValue &write : CloseWrites)
        ASSERT_TRUE(m_ini.WriteString(write.section, write.key, write.value));
    const QByteArray before = ReadRaw();
    // The file must be over 64 bytes so that any rewrite crosses the 64-byte limit set below.
    ASSERT_GT(before.size(), 64);

    bool single = true;
    bool batched = true;
    QString reason;
    {
        const FileSizeLimit full(64);
        if (full.IsSet()) {
            single = m_ini.WriteInt("Window", "left", 12);
            CProfileFile::Batch batch(m_ini);
            // The results are ignored because the writes are only held; the failure surfaces at
            // Commit, whose reason must equal FileSizeLimit::Reason().
            for (const KeyValue &write : CloseWrites)
                m_ini.WriteString(write.section, write.key, write.value + "0");
            batched = batch.Commit(&reason);
        }
    }
    EXPECT_FALSE(single);
    EXPECT_FALSE(batched);
    EXPECT_EQ(reason, FileSizeLimit::Reason());
    // A failed rewrite must leave the old bytes, not a shortened file.
    EXPECT_EQ(ReadRaw(), before);
}

} // namespace
