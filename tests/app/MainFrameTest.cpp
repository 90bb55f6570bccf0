/*
 * Tests of the main frame: each test starts a frame with Start(), or builds a CMainFrame and calls
 * Create(), drives it, and checks its panes, caption, status bar and the global library folder,
 * file name and RemMode. Closing the frame writes the settings profile and a pane layout file
 * holding an "EditorLayout" entry, and the next start reads both back. For that reason, several
 * tests close a first frame inside an inner scope before starting a second one. Dialogs are
 * answered in advance through ClickOnNextDialog or m_ui, which also records their titles and
 * messages for the checks at the end.
 */
#include "FrameFixture.h"

#include "app/CCustomizeDlg.h"
#include "app/CPaneView.h"
#include "link/ui/CLibraryDialog.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"
#include "model/CUndoStep.h"
#include "model/RemMode.h"
#include "platform/CCaptionBar.h"
#include "platform/CCommandBarState.h"
#include "platform/CDockPaneManager.h"
#include "platform/CFrameStatusBar.h"
#include "platform/CKeyRouter.h"
#include "platform/CPaneLayoutFile.h"
#include "platform/CRibbonBar.h"
#include "platform/CRibbonGroup.h"
#include "platform/CRibbonTab.h"
#include "tests/support/DockStateLengths.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QDockWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace
{

const QStringList IniKeys = {"left", "right", "top", "bottom", "state", "flags"};

} // namespace

TEST_F(FrameFixture, FirstStartShowsTheBuiltLayout)
{
    auto frame = Start();
    EXPECT_EQ(frame->windowTitle(), "Solvane");
    EXPECT_EQ(frame->CaptionBar()->Text(), "");
    EXPECT_EQ(frame->FrameStatusBar()->MessageText(), "Ready");
    EXPECT_FALSE(frame->PaneManager()->IsClosed(CMainFrame::DevicePaneId));
    EXPECT_FALSE(frame->PaneManager()->IsClosed(CMainFrame::LibraryPaneId));
    EXPECT_TRUE(frame->PaneManager()->IsClosed(CMainFrame::ImportPaneId));
    EXPECT_EQ(frame->Pane(CMainFrame::DevicePaneId)->windowTitle(), "Device Properties");
    EXPECT_EQ(frame->Pane(CMainFrame::LibraryPaneId)->windowTitle(), "Library Explorer");
    EXPECT_EQ(frame->Pane(CMainFrame::ImportPaneId)->windowTitle(), "Import Explorer");
    EXPECT_EQ(g_strProgramFolder, Folder());
    EXPECT_EQ(g_strLibraryFolder, Folder() + "Library/User/");
    EXPECT_EQ(g_strLibraryFileName, "");
    EXPECT_FALSE(RemMode);
    EXPECT_FALSE(frame->isMaximized());
}

TEST_F(FrameFixture, ShownPanesHostTheirViews)
{
    auto frame = Start();
    // Lets pending events run before the panes' widgets are inspected.
    QTest::qWait(0);
    auto *device = qobject_cast<CPaneView *>(frame->Pane(CMainFrame::DevicePaneId)->widget());
    ASSERT_NE(device, nullptr);
    EXPECT_NE(device->Content(), nullptr);
    EXPECT_EQ(device->ToolBar(), nullptr);
    EXPECT_EQ(device->OwnerFrame(), frame.get());

    auto *library = qobject_cast<CPaneView *>(frame->Pane(CMainFrame::LibraryPaneId)->widget());
    ASSERT_NE(library, nullptr);
    ASSERT_NE(library->ToolBar(), nullptr);
    EXPECT_EQ(library->ToolBar()->actions().size(), 10); // eight buttons, two separators

    // The closed pane gets its view the first time it is shown.
    EXPECT_NE(frame->Pane(CMainFrame::ImportPaneId)->widget(), frame->PaneHost(CMainFrame::ImportPaneId));
    // Showing the closed pane for the first time is what swaps its placeholder widget for its pane
    // host.
    frame->PaneManager()->ShowPane(CMainFrame::ImportPaneId);
    EXPECT_EQ(frame->Pane(CMainFrame::ImportPaneId)->widget(), frame->PaneHost(CMainFrame::ImportPaneId));
}

TEST_F(FrameFixture, CloseWritesEveryKeyWithItsDefault)
{
    auto frame = Start();
    // The geometry is taken before closing because the stored right and bottom are left plus width
    // and top plus height: left 10 and width 800 give 810, where QRect::right() would give 809.
    const QRect rect = frame->frameGeometry();
    ASSERT_TRUE(frame->close());

    const CProfileFile ini = Settings();
    EXPECT_EQ(ini.GetInt("Window", "left", -99), rect.left());
    EXPECT_EQ(ini.GetInt("Window", "top", -99), rect.top());
    EXPECT_EQ(ini.GetInt("Window", "right", -99), rect.left() + rect.width());
    EXPECT_EQ(ini.GetInt("Window", "bottom", -99), rect.top() + rect.height());
    EXPECT_EQ(ini.GetString("Window", "state", "x"), "1");
    EXPECT_EQ(ini.GetString("Window", "flags", "x"), "0");
    // With no library open, the project key holds the user library folder.
    EXPECT_EQ(ini.GetString("Project", "project", "x"), Folder() + "Library/User/");
    // Default values of the Debug section; the loop streams each key so a failure names it.
    const QList<std::pair<const char *, const char *>> debug = {
        {"port", "23"},
        {"nrepeat", "1"},
        {"ndevice", "1"},
        {"nlearn", "0"},
        {"master", ""},
        {"mac", "000000000000"},
        {"address", "192.168.1.100"},
        {"dhcp_name", "TR4400-000000000000"},
        {"is_dhcp", "0"},
    };
    // A key missing from the profile yields "missing", which no expected value equals.
    for (const auto &[key, value] : debug)
        EXPECT_EQ(ini.GetString("Debug", key, "missing"), value) << key;

    QFile layout(LayoutPath());
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    EXPECT_TRUE(layout.readAll().contains("EditorLayout"));
}

TEST_F(FrameFixture, SecondStartRestoresRectanglePanesAndLibraryInTheNormalState)
{
    // The first frame lives in an inner scope, so it has closed and written its files before the
    // profile is edited and the second frame starts.
    QRect closedAt;
    {
        auto frame = Start();
        frame->move(40, 30);
        frame->resize(1000, 700);
        frame->PaneManager()->ShowPane(CMainFrame::ImportPaneId);
        // The port set here must survive the restart and is checked again at the end.
        frame->DeviceForm()->m_nTcpPort = 4998;
        closedAt = frame->frameGeometry();
        ASSERT_TRUE(frame->close());
    }
    CProfileFile ini = Settings();
    // The folder is split off at the last slash, so spaces and a comma stay in it: "/data/my libs,
    // old/" and "Den_IR.lib".
    ini.WriteString("Project", "project", "/data/my libs, old/Den_IR.lib");
    // A state value other than the one written at close is stored; the checks below still expect a
    // window that is neither maximized nor minimized.
    ini.WriteInt("Window", "state", 3);

    auto frame = Start();
    EXPECT_EQ(frame->frameGeometry(), closedAt);
    EXPECT_EQ(closedAt.topLeft(), QPoint(40, 30));
    EXPECT_FALSE(frame->PaneManager()->IsClosed(CMainFrame::ImportPaneId));
    EXPECT_EQ(g_strLibraryFolder, "/data/my libs, old/");
    EXPECT_EQ(g_strLibraryFileName, "Den_IR.lib");
    EXPECT_EQ(frame->DeviceForm()->m_nTcpPort, 4998);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_FALSE(frame->isMinimized());
}

// A layout whose dock areas and panes have sizes no frame writes (negative,
// or beyond the screens) is refused as a damaged one is: the start shows the
// built layout, and says nothing.
TEST_F(FrameFixture, LayoutWithSizesNoFrameWritesGivesTheBuiltLayout)
{
    // Library width and device height are the two sizes that a restored layout would change.
    const auto shown = [](const CMainFrame &frame) {
        return QSize(frame.Pane(CMainFrame::LibraryPaneId)->width(),
                     frame.Pane(CMainFrame::DevicePaneId)->height());
    };
    QSize built;
    {
        auto frame = Start();
        // The frame is measured only once it is exposed, so the dock sizes are final.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        built = shown(*frame);
        ASSERT_TRUE(frame->close());
    }
    const std::optional<QByteArray> saved = CPaneLayoutFile(LayoutPath()).Load("EditorLayout");
    ASSERT_TRUE(saved.has_value());

    // One size is negative, and one is far beyond any screen.
    for (const qint32 size : {-500, 1'000'000'000}) {
        SCOPED_TRACE(size);
        using DockStateLengths::Length;
        // Every length except those of kind PanePlace becomes size, so only the sizes are damaged.
        const QByteArray state = DockStateLengths::Rewritten(*saved, [size](Length length, qint32 value) {
            return length == Length::PanePlace ? value : size;
        });
        // Guards against a rewrite that changed nothing, which would let the checks below pass
        // without testing anything.
        EXPECT_NE(state, *saved);
        EXPECT_TRUE(CPaneLayoutFile(LayoutPath()).Save("EditorLayout", state));

        auto frame = Start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        EXPECT_EQ(shown(*frame), built);
        EXPECT_TRUE(frame->PaneManager()->IsClosed(CMainFrame::ImportPaneId));
    }
    // The refusal is silent: no message box was shown on any of the starts.
    EXPECT_TRUE(m_ui.Messages().isEmpty());
}

TEST_F(FrameFixture, StoredRectangleIsUsedOnlyWhenItHasAPlaceAndASize)
{
    struct Case {
        const char *name;
        QByteArray rect;
        bool used;
    };
    // A rectangle is used only if left and top are not negative, right exceeds left and bottom
    // exceeds top. For example, "valid" gives QRect(10, 20, 800, 600), while "no height" has a
    // bottom of 19, which is above its top of 20.
    const std::vector<Case> cases = {
        {"valid", "left=10\nright=810\ntop=20\nbottom=620\n", true},
        {"negative left", "left=-32000\nright=810\ntop=20\nbottom=620\n", false},
        {"negative top", "left=10\nright=810\ntop=-32000\nbottom=620\n", false},
        {"no width", "left=10\nright=10\ntop=20\nbottom=620\n", false},
        {"no height", "left=10\nright=810\ntop=20\nbottom=19\n", false},
        {"missing", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the whole settings file with only this Window section.
        WriteSettings("[Window]\n" + c.rect);
        auto frame = std::make_unique<CMainFrame>();
        // A failed Create is reported, and the loop goes on with the next case.
        if (!frame->Create()) {
            ADD_FAILURE() << "no window";
            continue;
        }
        if (c.used)
            EXPECT_EQ(frame->frameGeometry(), QRect(10, 20, 800, 600));
        else {
            // When the rectangle is refused, the frame takes some other size and is still placed
            // on screen.
            EXPECT_NE(frame->size(), QSize(800, 600));
            EXPECT_GE(frame->x(), 0);
            EXPECT_GE(frame->y(), 0);
        }
    }
}

TEST_F(FrameFixture, ProjectSplitsIntoFolderAndFile)
{
    struct Case {
        QString project;
        QString folder;
        QString file;
        bool remote;
    };
    // The project is split at its last slash, and the folder keeps that slash. With no slash the
    // folder is empty, and with a trailing slash the file is empty. RemMode is set for ".rem" but
    // not for ".REM", so the extension check is case-sensitive.
    const std::vector<Case> cases = {
        {"/libs/Den_IR.lib", "/libs/", "Den_IR.lib", false},
        {"Den_IR.lib", "", "Den_IR.lib", false},
        {"/libs/", "/libs/", "", false},
        {"/libs/Living.rem", "/libs/", "Living.rem", true},
        {"/libs/Living.REM", "/libs/", "Living.REM", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.project.toStdString());
        // Each case writes the profile before its own frame is created; the frame is destroyed at
        // the end of the iteration.
        Settings().WriteString("Project", "project", c.project);
        CMainFrame frame;
        EXPECT_TRUE(frame.Create());
        EXPECT_EQ(g_strLibraryFolder, c.folder);
        EXPECT_EQ(g_strLibraryFileName, c.file);
        EXPECT_EQ(RemMode, c.remote);
    }
}

TEST_F(FrameFixture, CaptionNamesBrandTypeAndModel)
{
    auto frame = Start();
    CSLibraryBrand brand("Den");
    CSLibraryType type(8);
    type.name = "TV";
    CSLibrary library;
    library.model = "X100";

    // The caption joins brand, type and model with " / " and skips the parts that are null; a null
    // library gives an empty caption.
    library.brand = &brand;
    library.type = &type;
    frame->UpdateCaption(&library);
    EXPECT_EQ(frame->CaptionBar()->Text(), "Den / TV / X100");
    library.brand = nullptr;
    frame->UpdateCaption(&library);
    EXPECT_EQ(frame->CaptionBar()->Text(), "TV / X100");
    library.type = nullptr;
    frame->UpdateCaption(&library);
    EXPECT_EQ(frame->CaptionBar()->Text(), "X100");
    frame->UpdateCaption(nullptr);
    EXPECT_EQ(frame->CaptionBar()->Text(), "");
}

TEST_F(FrameFixture, SaveQuestionGoesOnOrStops)
{
    auto frame = Start();
    struct Case {
        const char *button;
        bool goesOn;
    };
    // Each iteration answers exactly one question: "Save" and "None" let the caller go on, while
    // "Cancel" stops it.
    for (const Case &c : std::vector<Case>{{"Save", true}, {"None", true}, {"Cancel", false}}) {
        SCOPED_TRACE(c.button);
        ClickOnNextDialog(c.button);
        EXPECT_EQ(frame->QuerySave(), c.goesOn);
    }
    EXPECT_EQ(m_ui.DialogTitles(), QStringList(3, "Library was not Saved!"));
}

TEST_F(FrameFixture, CustomizedShortcutRunsItsCommandAndComesBack)
{
    {
        auto frame = Start();
        // The handler runs when the Customize dialog opens: it binds Ctrl+K to the About command
        // and accepts the dialog.
        m_ui.HandleNextDialog([](QDialog &dialog) {
            auto &customize = dynamic_cast<CCustomizeDlg &>(dialog);
            customize.SelectCategory(CCustomizeDlg::AllCommandsCategory());
            EXPECT_TRUE(customize.SelectCommand(CMainFrame::AboutCommand));
            EXPECT_TRUE(customize.AssignKey(QKeyCombination(Qt::ControlModifier, Qt::Key_K)));
            EXPECT_EQ(customize.CurrentKeys().size(), 1);
            return int(QDialog::Accepted);
        });
        // Emitting the ribbon's signal opens the dialog just as a click on the ribbon would.
        emit frame->RibbonBar()->commandTriggered(CRibbonBar::CustomizeCommand);
        EXPECT_EQ(m_ui.DialogTitles(), QStringList{"Customize"});
        // The close stores the new binding, which the second start must load.
        ASSERT_TRUE(frame->close());
    }
    auto frame = Start();
    EXPECT_EQ(frame->KeyRouter()->Accelerators().CommandFor(QKeyCombination(Qt::ControlModifier, Qt::Key_K)),
              CMainFrame::AboutCommand);
    QSignalSpy about(frame.get(), &CMainFrame::aboutRequested);
    frame->activateWindow();
    // The key is sent to the caption bar, a child widget, so a single aboutRequested signal shows
    // the binding works from outside the frame itself.
    QTest::keyClick(frame->CaptionBar(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(about.size(), 1);
}

TEST_F(FrameFixture, CloseOfAModifiedLibraryAsksFirst)
{
    struct Case {
        const char *button;
        bool closes;
    };
    for (const Case &c : std::vector<Case>{{"Cancel", false}, {"None", true}, {"Save", true}}) {
        SCOPED_TRACE(c.button);
        // The settings file is removed first, so its existence afterwards shows whether this close
        // wrote it.
        QFile::remove(SettingsPath());
        auto frame = Start();
        // A Modified step in the undo history is what makes the close ask its question.
        frame->m_undoHistory.Push(
            std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Library));
        ClickOnNextDialog(c.button);
        EXPECT_EQ(frame->close(), c.closes);
        EXPECT_EQ(frame->isVisible(), !c.closes);
        // Nothing is saved when the window stays.
        EXPECT_EQ(QFile::exists(SettingsPath()), c.closes);
    }
    EXPECT_EQ(m_ui.DialogTitles(), QStringList(3, "Library was not Saved!"));
}

// Settings and a layout that cannot be written leave the files of the last
// close byte for byte. The window closes all the same, after one box that
// names each file not saved and says why.
TEST_F(FrameFixture, CloseThatCannotWriteItsFilesSaysSoAndKeepsThem)
{
    {
        auto frame = Start();
        ASSERT_TRUE(frame->close());
    }
    // These are the bytes written by the last close, which the failing close must leave untouched.
    const QByteArray settings = ReadAll(SettingsPath());
    const QByteArray layout = ReadAll(LayoutPath());
    // Both files must be larger than the 64-byte limit below, so that rewriting either of them
    // fails.
    ASSERT_GT(settings.size(), 64);
    ASSERT_GT(layout.size(), 64);

    auto frame = Start();
    // Moving the frame and showing the import pane would change both files if they could be
    // written.
    frame->move(60, 50);
    frame->PaneManager()->ShowPane(CMainFrame::ImportPaneId);
    bool closed = false;
    {
        // While the limit is in force, writes beyond 64 bytes fail; if it cannot be set, closed
        // stays false and the check below fails.
        const FileSizeLimit full(64);
        if (full.IsSet())
            closed = frame->close();
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(ReadAll(SettingsPath()), settings);
    EXPECT_EQ(ReadAll(LayoutPath()), layout);
    const QString reason = FileSizeLimit::Reason();
    ASSERT_EQ(m_ui.Messages().size(), 1);
    EXPECT_EQ(m_ui.Messages()[0].caption, "Error");
    // One message lists the three failures, separated by blank lines: the command bar state with
    // its own fixed reason, then the layout, then the settings.
    EXPECT_EQ(m_ui.Messages()[0].text, "Could not save '" + CCommandBarState::FileName() +
                                           "':\nThe file could not be written.\n\nCould not save '" +
                                           LayoutPath() + "':\n" + reason + "\n\nCould not save '" +
                                           SettingsPath() + "':\n" + reason);
}

TEST_F(FrameFixture, UnmodifiedLibraryClosesWithoutAQuestion)
{
    auto frame = Start();
    // With no undo step, the library counts as unmodified and no dialog is shown.
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(m_ui.DialogTitles().isEmpty());
}
