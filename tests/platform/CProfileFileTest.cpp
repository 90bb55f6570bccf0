#include "platform/CProfileFile.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class ProfileFileTest : public ::testing::Test
{
protected:
    QString PathOf(const QString &name) const { return m_dir.filePath(name); }

    void WriteRaw(const QByteArray &bytes)
    {
        QFile file(PathOf("Solvane.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadRaw() const
    {
        QFile file(PathOf("Solvane.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    CProfileFile m_ini{PathOf("Solvane.ini")};
};

TEST_F(ProfileFileTest, MissingFileOrKeyGivesTheDefault)
{
    EXPECT_EQ(m_ini.GetInt("Window", "left", -1), -1);
    EXPECT_EQ(m_ini.GetString("Debug", "mac", "000000000000"), "000000000000");
    ASSERT_TRUE(m_ini.WriteInt("Window", "left", 10));
    EXPECT_EQ(m_ini.GetInt("Window", "right", -1), -1);
    EXPECT_EQ(m_ini.GetInt("Other", "left", 7), 7);
    EXPECT_EQ(m_ini.GetString("Project", "project"), QString());
}

TEST_F(ProfileFileTest, TextValuesRoundTripExactly)
{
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
    CProfileFile again(PathOf("Solvane.ini"));
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(again.GetString("Project", QString("k%1").arg(i), "default"), values[i]) << i;
}

TEST_F(ProfileFileTest, IntegersAreDecimalText)
{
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
    for (const auto &c : cases) {
        ASSERT_TRUE(m_ini.WriteString("Debug", "port", c.text));
        EXPECT_EQ(m_ini.GetInt("Debug", "port", 99), c.expected) << c.text;
    }
}

TEST_F(ProfileFileTest, TextIsCutToTheBuffer)
{
    const QString longText(300, u'x');
    ASSERT_TRUE(m_ini.WriteString("Debug", "master", longText));
    EXPECT_EQ(m_ini.GetString("Debug", "master").size(), 255);
    EXPECT_EQ(m_ini.GetString("Debug", "missing", longText).size(), 255);
    EXPECT_EQ(m_ini.GetString("Debug", "master", QString(), 10), QString(9, u'x'));
}

TEST_F(ProfileFileTest, WritesInPlaceAndKeepsForeignLines)
{
    WriteRaw("; written by hand\r\n[window]\r\nLEFT = 5\r\nnote\r\n\r\n[Other]\r\nx=1\r\n");
    ASSERT_TRUE(m_ini.WriteInt("Window", "left", 12));
    ASSERT_TRUE(m_ini.WriteInt("Window", "top", 3));
    ASSERT_TRUE(m_ini.WriteString("Debug", "mac", "00AA11BB22CC"));
    EXPECT_EQ(ReadRaw(), "; written by hand\n[window]\nLEFT=12\nnote\ntop=3\n\n[Other]\nx=1\n\n"
                         "[Debug]\nmac=00AA11BB22CC\n");
    EXPECT_EQ(m_ini.GetInt("WINDOW", "Left", -1), 12);
    EXPECT_EQ(m_ini.GetInt("Other", "x", 0), 1);
}

// Written files end every line with a line feed alone; carriage returns that
// end a line of a hand-made file must not turn up in, or drop out of, a value
// once another key is written.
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
        WriteRaw(c.text);
        EXPECT_EQ(m_ini.GetString("Project", "project"), "C:/a b");
        EXPECT_TRUE(m_ini.WriteInt("Window", "left", 12));
        EXPECT_EQ(m_ini.GetString("Project", "project"), "C:/a b");
        EXPECT_EQ(m_ini.GetInt("Window", "left", -1), 12);
    }
}

TEST_F(ProfileFileTest, FirstOfRepeatedKeysWins)
{
    WriteRaw("[A]\nk=1\nk=2\n[A]\nk=3\n");
    EXPECT_EQ(m_ini.GetInt("A", "k", 0), 1);
    ASSERT_TRUE(m_ini.WriteInt("A", "k", 9));
    EXPECT_EQ(ReadRaw(), "[A]\nk=9\nk=2\n[A]\nk=3\n");
}

TEST_F(ProfileFileTest, RefusesWhatCannotBeStoredOnOneLine)
{
    ASSERT_TRUE(m_ini.WriteString("Project", "project", "old"));
    EXPECT_FALSE(m_ini.WriteString("Project", "project", "two\nlines"));
    EXPECT_FALSE(m_ini.WriteString("Project", "a=b", "x"));
    EXPECT_FALSE(m_ini.WriteString("Pro]ject", "k", "x"));
    EXPECT_FALSE(m_ini.WriteString("", "k", "x"));
    EXPECT_EQ(m_ini.GetString("Project", "project"), "old");
}

TEST_F(ProfileFileTest, UnwritableFolderFailsQuietly)
{
    CProfileFile nowhere(PathOf("missing/folder/Solvane.ini"));
    EXPECT_FALSE(nowhere.WriteInt("Window", "left", 1));
    EXPECT_EQ(nowhere.GetInt("Window", "left", -1), -1);
}

} // namespace
