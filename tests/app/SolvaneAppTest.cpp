#include "FrameFixture.h"

#include "app/CSolvaneApp.h"
#include "platform/CCommandBarState.h"
#include "platform/CRibbonBar.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace
{

// A main frame the window system would not make.
class CFramelessApp : public CSolvaneApp
{
protected:
    std::unique_ptr<CMainFrame> CreateMainFrame() override { return nullptr; }
};

// Ends an event loop that runs when it should not with a code the test does
// not expect, so the test fails rather than hangs.
void GuardLoop(QTimer &guard, int msec, int exitCode)
{
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [exitCode] { QCoreApplication::exit(exitCode); });
    guard.start(msec);
}

} // namespace

TEST_F(FrameFixture, ApplicationShowsTheFrameAndAnswersAbout)
{
    CSolvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(QCoreApplication::organizationName(), "Local AppWizard-Generated Applications");
    EXPECT_EQ(QCoreApplication::applicationName(), "Solvane");
    CMainFrame *frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Solvane");

    m_ui.HandleNextDialog([](QDialog &dialog) { return dialog.result(); });
    QToolButton *about = frame->RibbonBar()->FindButton(CMainFrame::AboutCommand);
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(m_ui.DialogTitles(), QStringList{"About Solvane"});
    frame->close();
}

// A first start makes the library folder, and the first Open looks there.
TEST_F(FrameFixture, FirstStartMakesTheLibraryFolderWhereOpenLooks)
{
    const QString libraries = Folder() + "Library/User/";
    ASSERT_FALSE(QFileInfo::exists(libraries));
    CSolvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(QFileInfo(libraries).isDir());

    m_ui.ChooseNextFile(QString());
    QToolButton *open = app.MainFrame()->RibbonBar()->FindButton(ID_FILE_OPEN);
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_EQ(m_ui.FileDialogs().size(), 1);
    EXPECT_EQ(m_ui.FileDialogs().front().initialPath, libraries);
    app.MainFrame()->close();
}

TEST_F(FrameFixture, RunLastsUntilTheFrameClosesAndLeavesTheSettingsInTheProgramFolder)
{
    CSolvaneApp app;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&app] {
        if (app.MainFrame())
            app.MainFrame()->close();
    });
    closer.start(0);
    QTimer guard;
    GuardLoop(guard, 10000, 99);

    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(QFile::exists(SettingsPath()));
    EXPECT_TRUE(QFile::exists(LayoutPath()));
}

TEST_F(FrameFixture, FrameThatCannotBeCreatedEndsTheProgramWithAnErrorAndNoWindow)
{
    CFramelessApp app;
    QTimer guard;
    GuardLoop(guard, 0, 0);

    EXPECT_NE(app.Run(), 0);
    EXPECT_EQ(app.MainFrame(), nullptr);
    for (const QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

// A named pipe where the settings, the layout or the command bars' file
// should be reads as no file: the window comes without anyone writing to the pipe, and at the
// close the box names the file and says why it was not written. The pipe
// stays as it was.
TEST_F(FrameFixture, ANamedPipeAtASettingsFileHoldsNothingAndIsNamedAtTheClose)
{
    for (const QString &path : {SettingsPath(), LayoutPath(), CCommandBarState::FileName()}) {
        SCOPED_TRACE(path.toStdString());
        for (const QString &kept : {SettingsPath(), LayoutPath(), CCommandBarState::FileName()})
            QFile::remove(kept);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const qsizetype boxes = m_ui.Messages().size();
        NamedPipe pipe(path);
        ASSERT_TRUE(pipe.Made());
        CSolvaneApp app;
        bool started = false;
        EXPECT_TRUE(pipe.ReturnsUnaided([&] { started = app.InitInstance(); }));
        ASSERT_TRUE(started);
        ASSERT_NE(app.MainFrame(), nullptr);
        EXPECT_TRUE(app.MainFrame()->isVisible());

        bool closed = false;
        EXPECT_TRUE(pipe.ReturnsUnaided([&] { closed = app.MainFrame()->close(); }));
        EXPECT_TRUE(closed);
        ASSERT_EQ(m_ui.Messages().size(), boxes + 1);
        const MessageRequest &box = m_ui.Messages().back();
        EXPECT_EQ(box.caption, "Error");
        EXPECT_TRUE(box.text.contains(path)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains("It is a named pipe, not a regular file.")) << box.text.toStdString();
        EXPECT_TRUE(pipe.StillAPipe());
    }
}

// A command bars' profile that does not read as one (text, bytes of no
// text, zero bytes) is replaced at the close without a box: nothing failed.
TEST_F(FrameFixture, AProfileThatIsNotOneIsReplacedAtTheCloseWithoutABox)
{
    const QByteArray notAProfile[] = {"hello world", "\x01\x02\xff\xfe junk\x80", QByteArray(16, '\0')};
    for (const QByteArray &bytes : notAProfile) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        QDir().mkpath(QFileInfo(CCommandBarState::FileName()).absolutePath());
        QFile profile(CCommandBarState::FileName());
        EXPECT_TRUE(profile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        profile.write(bytes);
        profile.close();

        CSolvaneApp app;
        EXPECT_TRUE(app.InitInstance());
        if (!app.MainFrame())
            continue;
        EXPECT_TRUE(app.MainFrame()->close());
        EXPECT_EQ(m_ui.MessageTexts(), QStringList());
        EXPECT_TRUE(ReadAll(CCommandBarState::FileName()).startsWith("[CommandBars]"))
            << ReadAll(CCommandBarState::FileName()).toStdString();
    }
}

// A settings, layout or command bars' file far larger than any the program
// writes, there at the start or put there while the program runs: the
// window comes at once, the close is quick, and its one box names each file
// with the reason. Every file keeps its size: none is replaced.
TEST_F(FrameFixture, AHugeSettingsFileIsNotReadAndIsNamedAtTheClose)
{
    const QStringList paths = {CCommandBarState::FileName(), LayoutPath(), SettingsPath()};
    constexpr qint64 huge = qint64(1) << 30;
    // A bound for a loaded machine: nothing of the files is read.
    constexpr qint64 quickMs = 5000;
    const auto makeHuge = [&] {
        for (const QString &path : paths) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            // Zeros that the file system need not store.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(huge)) << path.toStdString();
        }
    };
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "there at the start" : "put there while the program runs");
        for (const QString &path : paths)
            QFile::remove(path);
        if (atStart)
            makeHuge();
        QElapsedTimer timer;
        timer.start();
        CSolvaneApp app;
        EXPECT_TRUE(app.InitInstance());
        EXPECT_LT(timer.elapsed(), quickMs) << "the start";
        if (!app.MainFrame())
            continue;
        EXPECT_TRUE(app.MainFrame()->isVisible());
        if (!atStart)
            makeHuge();

        const qsizetype boxes = m_ui.Messages().size();
        timer.restart();
        EXPECT_TRUE(app.MainFrame()->close());
        EXPECT_LT(timer.elapsed(), quickMs) << "the close";
        EXPECT_EQ(m_ui.Messages().size(), boxes + 1);
        const MessageRequest box = m_ui.Messages().value(boxes);
        EXPECT_EQ(box.caption, "Error");
        const QStringList named = box.text.split("\n\n");
        EXPECT_EQ(named.size(), paths.size()) << box.text.toStdString();
        for (qsizetype i = 0; i < qMin(named.size(), paths.size()); ++i) {
            EXPECT_TRUE(named[i].startsWith("Could not save '" + paths[i] + "':\n"))
                << named[i].toStdString();
            EXPECT_TRUE(named[i].contains(QStringLiteral("It is %1 bytes long").arg(huge)))
                << named[i].toStdString();
        }
        for (const QString &path : paths)
            EXPECT_EQ(QFileInfo(path).size(), huge) << path.toStdString();
    }
    for (const QString &path : paths)
        QFile::remove(path);
}
