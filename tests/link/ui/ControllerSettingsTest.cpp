/*
 * Tests how the controller settings record reads and writes the keys of a profile file's [Debug]
 * section. The tests cover defaults for a missing file, a round trip of every key, the bounds on
 * numbers, malformed addresses and DHCP names, and texts that hold a line break. Each test builds
 * its files in its own QTemporaryDir, so no test sees another's file. The two helpers read and
 * write whole files as UTF-8 bytes, and ReadKey builds a one-key section and returns what Read
 * made of it.
 */
#include "link/ui/CControllerSettings.h"
#include "platform/CProfileFile.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Returns the whole file decoded as UTF-8, so the test can search the text Write produced.
QString ReadAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Writes the bytes exactly as given, with no encoding step, so a test controls every character of
// the file, UTF-8 sequences included.
void WriteAll(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// No file exists in the new directory, so Read finds nothing and keeps each field's default; Write
// must then create the file with all of them.
TEST(ControllerSettingsTest, MissingFileGivesTheDefaultsThatAreWrittenBack)
{
    QTemporaryDir dir;
    CProfileFile file(dir.filePath("Solvane.ini"));
    CControllerSettings settings;
    settings.Read(file);
    settings.Write(file);

    const QString text = ReadAll(file.Path());
    for (const char *line : {"port=23", "nrepeat=1", "ndevice=1", "nlearn=0", "master=", "mac=000000000000",
                             "address=192.168.1.100", "dhcp_name=TR4400-000000000000", "is_dhcp=0"}) {
        // A key must begin a line, either the first line or one after a newline, so "master="
        // found inside another key's text does not count.
        EXPECT_TRUE(text.contains(QStringLiteral("\n") + line) || text.startsWith(line)) << line;
    }
    EXPECT_TRUE(text.contains("[Debug]"));
}

TEST(ControllerSettingsTest, ValuesRoundTripAndEmptyTextsKeepTheField)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Solvane.ini");
    // The master text holds a comma and the DHCP name holds a second '=' and spaces; both must
    // come back whole, so only the first '=' splits key from value.
    WriteAll(path, "[Debug]\nport=4998\nnrepeat=3\nndevice=7\nnlearn=2\nmaster=QH-TR7700, rev 2\n"
                   "mac=\naddress=10.0.0.7\ndhcp_name=my box = here\nis_dhcp=1\n");
    CControllerSettings settings;
    // The file's "mac=" is empty, so keeping "kept" shows that an empty text leaves the field as
    // it was instead of clearing it.
    settings.mac = "kept";
    settings.Read(CProfileFile(path));
    EXPECT_EQ(settings.port, 4998);
    EXPECT_EQ(settings.nrepeat, 3);
    EXPECT_EQ(settings.ndevice, 7);
    EXPECT_EQ(settings.nlearn, 2);
    EXPECT_EQ(settings.master, "QH-TR7700, rev 2");
    EXPECT_EQ(settings.mac, "kept");
    EXPECT_EQ(settings.address, "10.0.0.7");
    EXPECT_EQ(settings.dhcp_name, "my box = here");
    EXPECT_EQ(settings.is_dhcp, 1);

    // A separate file ensures that again is filled only from what Write produced.
    CProfileFile copy(dir.filePath("copy.ini"));
    settings.Write(copy);
    CControllerSettings again;
    again.Read(copy);
    EXPECT_EQ(again, settings);
}

// The record read from a [Debug] section holding one key.
CControllerSettings ReadKey(const QByteArray &key, const QByteArray &text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Solvane.ini");
    WriteAll(path, "[Debug]\n" + key + "=" + text + "\n");
    CControllerSettings settings;
    // The temporary directory is removed when this function returns, after Read has taken its
    // values.
    settings.Read(CProfileFile(path));
    return settings;
}

// Numbers the link uses as they are, never wrapped round: sends per test
// 1..10, and a port that is no TCP port is the default one.
TEST(ControllerSettingsTest, NumbersSaturateAndSendsPerTestStayWithinOneToTen)
{
    struct Case {
        const char *key;
        const char *text;
        int port;
        int nrepeat;
    };
    // Each case sets one key, so the other field must stay at its default of 23 or 1. Large values
    // saturate rather than wrap: "4294967297" is 2^32+1, which would wrap to 1, yet nrepeat reads
    // as 10. Port 65535 is kept, while 65536, 0, negatives and text that is not wholly digits,
    // such as " 23x", fall back to 23.
    const std::vector<Case> cases = {
        {"nrepeat", "1000000", 23, 10},
        {"nrepeat", "0", 23, 1},
        {"nrepeat", "-5", 23, 1},
        {"nrepeat", "10", 23, 10},
        {"nrepeat", "4294967297", 23, 10},
        {"nrepeat", "-4294967295", 23, 1},
        {"port", "4294967319", 23, 1},
        {"port", "99999999999", 23, 1},
        {"port", "70000", 23, 1},
        {"port", "65536", 23, 1},
        {"port", "65535", 65535, 1},
        {"port", "4998", 4998, 1},
        {"port", "1", 1, 1},
        {"port", " 23x", 23, 1},
        {"port", "abc", 23, 1},
        {"port", "0", 23, 1},
        {"port", "-80", 23, 1},
    };
    for (const Case &c : cases) {
        // Names the key and text in every failure message, since one loop runs all the cases.
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        const CControllerSettings settings = ReadKey(c.key, c.text);
        EXPECT_EQ(settings.port, c.port);
        EXPECT_EQ(settings.nrepeat, c.nrepeat);
    }
}

TEST(ControllerSettingsTest, AMalformedAddressIsReadAsTheDefault)
{
    // These fail by having too few or too many parts, a part above 255, or a part that is not
    // digits.
    for (const char *address : {"10.0.0", "10.0.0.256", "host.local", "1.2.3.4.5", "1.2.3.x"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(ReadKey("address", address).address, CControllerSettings::DefaultAddress());
    }
    // 255 in a part is still accepted, so the bound is inclusive.
    EXPECT_EQ(ReadKey("address", "10.0.0.255").address, "10.0.0.255");
}

// A DHCP name holding a character above 255, as an earlier version wrote
// it, is read as the default name, which the form can then edit; one of
// the characters up to 255 is read as written.
TEST(ControllerSettingsTest, ADhcpNameWithACharacterAbove255IsReadAsTheDefault)
{
    struct Case {
        QString written;
        QString read;
    };
    // ReadKey writes each text as UTF-8. The emoji lies beyond 16 bits, and U+0100 is just above
    // 255. Both é and ÿ are at or below 255 and survive.
    const Case cases[] = {
        {QStringLiteral("Hall-\u0100"), QStringLiteral("TR4400-000000000000")},
        {QStringLiteral("\U0001F600box"), QStringLiteral("TR4400-000000000000")},
        {QStringLiteral("Salle-\u00e9\u00ff"), QStringLiteral("Salle-\u00e9\u00ff")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(ReadKey("dhcp_name", c.written.toUtf8()).dhcp_name, c.read);
    }
}

// Every text key the file cannot hold on one line is left as it was, and
// each is named with its reason, for the box of the window's close; the
// other keys are written all the same.
TEST(ControllerSettingsTest, EveryTextTheFileCannotHoldIsNamedAndTheRestWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Solvane.ini");
    // The file starts with old texts, so after a refused write the test can read back what the
    // file kept.
    WriteAll(path, "[Debug]\nmaster=old master\nmac=001122334455\naddress=10.0.0.1\ndhcp_name=Old-Box\n");
    CControllerSettings settings;
    settings.Read(CProfileFile(path));
    settings.port = 4998;
    // Each of the four texts holds a \n or a \r, and one holds both.
    settings.master = "QH\nTR7700";
    settings.mac = "00AA\r11BB22CC";
    settings.address = "10.0.0.2\r\n";
    settings.dhcp_name = "HALL\nEAST";
    CProfileFile file(path);
    QStringList refusals;
    // Write returns false when any key is refused, and it appends one message per refused key to
    // the list it is given.
    EXPECT_FALSE(settings.Write(file, &refusals));
    // The messages follow the key order master, mac, address, dhcp_name, which the index check
    // below relies on. On failure all of them are printed.
    ASSERT_EQ(refusals.size(), 4) << refusals.join('\n').toStdString();
    const char *keys[] = {"master", "mac", "address", "dhcp_name"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_TRUE(refusals[i].contains(QStringLiteral("\"%1\" in [Debug]").arg(keys[i])))
            << refusals[i].toStdString();
        EXPECT_TRUE(refusals[i].contains("cannot be stored in the settings file"))
            << refusals[i].toStdString();
    }
    CControllerSettings again;
    again.Read(CProfileFile(path));
    // The port was accepted and written even though the four texts were refused.
    EXPECT_EQ(again.port, 4998);
    EXPECT_EQ(again.master, "old master");
    EXPECT_EQ(again.mac, "001122334455");
    EXPECT_EQ(again.address, "10.0.0.1");
    EXPECT_EQ(again.dhcp_name, "Old-Box");

    // The same texts without line breaks are accepted on a second Write through the same file
    // object. The list is cleared first, so an empty list means no new refusal.
    settings.master = "QH-TR7700";
    settings.mac = "00AA11BB22CC";
    settings.address = "10.0.0.2";
    settings.dhcp_name = "HALL-EAST";
    refusals.clear();
    EXPECT_TRUE(settings.Write(file, &refusals));
    EXPECT_TRUE(refusals.isEmpty());
}
