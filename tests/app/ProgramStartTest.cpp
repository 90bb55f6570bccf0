#include "LibraryFileFixture.h"

#include "app/CSolvaneApp.h"
#include "platform/CRibbonBar.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace
{

// Set in the child: the program folder it starts the editor in.
const char ChildFolderVariable[] = "SOLVANE_TEST_CHILD_PROGRAM_FOLDER";

// The limit of `ulimit -f 20`.
constexpr rlim_t ChildFileSizeLimit = 20 * 1024;

class ProgramStart : public LibraryFileFixture
{
protected:
    // In the child, started as the program starts (the test main does what
    // main does first): the editor reopens its library, a function is
    // renamed, and Save meets the limit.
    void SaveAsChild(const QString &folder)
    {
        ProgramFolder::SetOverride(folder);
        CSolvaneApp app;
        ASSERT_TRUE(app.InitInstance());
        CMainFrame &frame = *app.MainFrame();
        ASSERT_NE(frame.m_pCatalog, nullptr);
        const QString path = frame.LibraryPath();
        const QByteArray before = ReadAll(path);
        Rename(frame, "F000", "Power");
        frame.RibbonBar()->FindButton(ID_FILE_SAVE)->click();

        ASSERT_EQ(m_ui.Messages().size(), 1);
        EXPECT_EQ(m_ui.Messages()[0].caption, "Error");
        EXPECT_EQ(m_ui.Messages()[0].text, "Could not save '" + path + "':\n" + FileSizeLimit::Reason());
        EXPECT_EQ(ReadAll(path), before);
        EXPECT_EQ(frame.m_undoHistory.undoList.size(), 1u);
        ClickOnNextDialog("Save");
        EXPECT_FALSE(frame.close()) << "the close's save fails too";
        EXPECT_EQ(m_ui.Messages().size(), 2);
    }
};

// A save past the file-size limit, in a process that starts as the program
// does (the limit set, the signal such a write raises at its default): the
// box says why, the old file and the edit stay, and the process lives on.
TEST_F(ProgramStart, SavePastTheFileSizeLimitIsReportedAndTheProgramLivesOn)
{
    const QString childFolder = qEnvironmentVariable(ChildFolderVariable);
    if (!childFolder.isEmpty()) {
        SaveAsChild(childFolder);
        return;
    }

    const QString path = WriteLibrary("Hall_IR.lib", 160);
    ASSERT_GT(QFileInfo(path).size(), qint64(ChildFileSizeLimit));
    WriteSettings("[Project]\nproject=" + path.toUtf8() + "\n");
    const QByteArray before = ReadAll(path);

    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildFolderVariable, Folder());
    // The child runs this one case, whichever shard of the cases this
    // process runs.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([] {
        // What this process has set is inherited across exec: the child
        // gets the signal's default action, as a shell gives it.
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigaction(SIGXFSZ, &action, nullptr);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = ChildFileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start();
    ASSERT_TRUE(child.waitForFinished(90000)) << "the child is still running";
    const std::string output = child.readAll().toStdString();

    if (child.exitStatus() == QProcess::CrashExit) {
        const int signal = child.exitCode();
        ADD_FAILURE() << "the child was killed by signal " << signal
                      << (signal == SIGXFSZ ? " (SIGXFSZ)" : "") << "\n"
                      << output;
    } else {
        EXPECT_EQ(child.exitCode(), 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    }
    EXPECT_EQ(ReadAll(path), before);
}

// Whether the process ignores the signal, as its status in /proc says.
std::optional<bool> IgnoresFileSizeSignal(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1;
    }
    return std::nullopt;
}

// The program's own main ignores the signal before anything else: started
// with the signal at its default, the real executable comes to ignore it.
TEST(ProgramStartOfTheExecutable, TheProgramIgnoresTheFileSizeSignal)
{
    QProcess program;
    program.setProgram(QStringLiteral(SOLVANE_EXECUTABLE));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigaction(SIGXFSZ, &action, nullptr);
    });
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));
    // Until its main has run its first line; the bound is for a loaded machine.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return program.state() != QProcess::Running || IgnoresFileSizeSignal(program.processId()) == true; },
        30000));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

} // namespace
