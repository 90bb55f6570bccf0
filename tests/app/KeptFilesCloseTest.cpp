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

// Files of the very size a start reads, with a long line of the user's: the
// start reads them, and a close that would make one longer keeps it as it
// is and names it in its one box, with why, so that the next start reads
// it too. A close that adds nothing writes the file as it was.
TEST_F(KeptFilesClose, ACloseNeverWritesAFilePastWhatTheNextStartReads)
{
    QByteArray own;
    QByteArray profile;
    WrittenAlone(own, profile);
    const auto filled = [](const QByteArray &head, const QByteArray &tail) {
        return head + QByteArray(CRegularFile::KeptFileLimit - head.size() - tail.size(), 'x') + tail;
    };
    // Another layout than the program's, as long as base64 lets it be, and
    // line feeds after it to the bound.
    const QByteArray layoutHead = "<PaneLayouts>\n<Layout Name=\"Mine\">";
    const QByteArray layoutTail = "</Layout>\n</PaneLayouts>\n";
    const qsizetype room = CRegularFile::KeptFileLimit - layoutHead.size() - layoutTail.size();
    const QByteArray layout =
        layoutHead + QByteArray(room - room % 4, 'A') + layoutTail + QByteArray(room % 4, '\n');
    const QByteArray files[] = {filled("[Other]\nkept=", "\n"), layout, filled("[Mine]\nnote=", "\n")};
    const QStringList paths = {ProfilePath(), LayoutPath(), SettingsPath()};
    for (qsizetype i = 0; i < paths.size(); ++i)
        Write(paths[i], files[i]);
    StartAndClose();
    ASSERT_EQ(m_ui.Messages().size(), 1);
    EXPECT_EQ(m_ui.Messages()[0].caption, "Error");
    const QStringList named = m_ui.Messages()[0].text.split("\n\n");
    EXPECT_EQ(named.size(), paths.size()) << m_ui.Messages()[0].text.toStdString();
    const QString bound =
        QStringLiteral("bytes long, more than the %1 bytes it is read with at the start: it was "
                       "not written, and is kept as it is.")
            .arg(CRegularFile::KeptFileLimit);
    for (qsizetype i = 0; i < qMin(named.size(), paths.size()); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        EXPECT_TRUE(named[i].startsWith("Could not save '" + paths[i] + "':\nWritten, it would be "))
            << named[i].toStdString();
        EXPECT_TRUE(named[i].endsWith(bound)) << named[i].toStdString();
        EXPECT_TRUE(ReadAll(paths[i]) == files[i]) << "kept byte for byte";
    }

    QFile::remove(ProfilePath());
    QFile::remove(LayoutPath());
    const QByteArray full = filled(own + "\n[Mine]\nnote=", "\n");
    Write(SettingsPath(), full);
    StartAndClose();
    EXPECT_EQ(m_ui.Messages().size(), 1) << "no box of its own";
    EXPECT_TRUE(ReadAll(SettingsPath()) == full);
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
