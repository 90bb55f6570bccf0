#include "FrameFixture.h"

#include "app/CSolvaneApp.h"
#include "model/CRegularFile.h"
#include "platform/CCommandBarState.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace
{

// The settings, layout and command bars' files around a start and a close
// of the program, as the user meets them: the files the program keeps beside
// itself hold the user's lines too, which the close must leave as they are,
// and must never grow past what the next start reads.
class KeptFilesClose : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        QDir().mkpath(QFileInfo(ProfilePath()).absolutePath());
    }

    static QString ProfilePath() { return CCommandBarState::FileName(); }

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }

    // Starts the program and closes its window; the boxes of the close are
    // in m_ui.
    void StartAndClose()
    {
        CSolvaneApp app;
        EXPECT_TRUE(app.InitInstance());
        if (app.MainFrame()) {
            EXPECT_TRUE(app.MainFrame()->close());
        }
    }

    // What a close writes where no file was: the program's own lines.
    void WrittenAlone(QByteArray &settings, QByteArray &profile)
    {
        for (const QString &path : {SettingsPath(), LayoutPath(), ProfilePath()})
            QFile::remove(path);
        StartAndClose();
        settings = ReadAll(SettingsPath());
        profile = ReadAll(ProfilePath());
        EXPECT_TRUE(settings.startsWith("[Window]\n")) << settings.toStdString();
        EXPECT_TRUE(profile.startsWith("[CommandBars]\n")) << profile.toStdString();
    }
};

// Lines of bytes that are no UTF-8 text, the way a file another program
// made, or a damaged one, may hold them; none of them starts a section.
QByteArray Junk(qsizetype size)
{
    QRandomGenerator random(43);
    constexpr qsizetype lineLength = 64;
    QByteArray junk;
    while (junk.size() < size) {
        for (qsizetype i = 0; i < lineLength - 1; ++i)
            junk += char(0x80 + random.bounded(0x80));
        junk += '\n';
    }
    return junk;
}

QByteArray WithCarriageReturns(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

// A section of the user's, in another encoding or none, and the line breaks
// and mark of a file made on another system: the close writes the program's
// keys, and every other line comes back byte for byte.
TEST_F(KeptFilesClose, TheUsersLinesInTheSettingsComeBackByteForByte)
{
    QByteArray own;
    QByteArray profile;
    WrittenAlone(own, profile);
    const QByteArray latin1 = "[Mine]\nnote=caf\xE9 \xFF\n";
    const QByteArray junk = "[Mine]\n" + Junk(8 * 1024);
    // The state of the window is read and not used: the close writes the
    // window's own, here on a line ended as the rest of that file's lines.
    QByteArray crlf = WithCarriageReturns(own + "\n[Mine]\nnote=caf\xE9\n");
    ASSERT_TRUE(crlf.contains("\r\nstate=1\r\n"));
    const QByteArray crlfBefore =
        ByteOrderMark + QByteArray(crlf).replace("\r\nstate=1\r\n", "\r\nstate=7\r\n");
    const struct {
        const char *name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"a section in Latin-1", latin1, latin1 + "\n" + own},
        {"8 KB of bytes of no text", junk, junk + "\n" + own},
        {"the program's keys with CR LF and a mark in front", crlfBefore, ByteOrderMark + crlf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Write(SettingsPath(), c.before);
        StartAndClose();
        EXPECT_EQ(m_ui.MessageTexts(), QStringList());
        EXPECT_TRUE(ReadAll(SettingsPath()) == c.after)
            << ReadAll(SettingsPath()).toHex().toStdString() << "\n"
            << c.after.toHex().toStdString();
    }
}

// The command bars' profile holds the program's other groups and the
// user's. A byte-order mark, a "#" note or a line that is no key is read
// past by the settings, which read every key of such a file: it is a
// profile, and the close writes its own group and leaves every other byte.
TEST_F(KeptFilesClose, TheOtherGroupsOfTheProfileComeBackByteForByte)
{
    QByteArray settings;
    QByteArray own;
    WrittenAlone(settings, own);
    const QByteArray other = "[Other]\nkept=1\n";
    const struct {
        const char *name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"a byte-order mark", ByteOrderMark + own + "\n" + other, {}},
        {"a note", "# note\n" + own + "\n" + other, {}},
        {"a group in Latin-1 before the program's", "[Other]\nkept=caf\xE9 \xFF\r\n\n" + own, {}},
        {"a line of no key and no group of the program's", "note\n" + other, "note\n" + other + "\n" + own},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Write(ProfilePath(), c.before);
        StartAndClose();
        EXPECT_EQ(m_ui.MessageTexts(), QStringList());
        const QByteArray after = c.after.isEmpty() ? c.before : c.after;
        EXPECT_TRUE(ReadAll(ProfilePath()) == after) << ReadAll(ProfilePath()).toStdString() << "\n"
                                                     << after.toStdString();
    }
}
