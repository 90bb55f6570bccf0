/*
 * Tests for the frame's device pane and the library form it hosts, each starting a main frame
 * through the fixture. They check that the pane's view holds the form and reaches the frame, that
 * typing into the form's edits becomes undo steps in the frame's history, and that text no finite
 * number can be read from changes nothing, not even after a save and reopen. Others check that the
 * settings file's debug section reaches the form and is written back on close, that a remote
 * project keeps the form on RS-232, and that the "Show Standard" box refills the function list.
 */
#include "FrameFixture.h"
#include "RecordingViews.h"

#include "app/CLibraryView.h"
#include "link/ui/CDialogLibrary.h"
#include "link/ui/CLibraryDialog.h"
#include "link/ui/LibraryDialogIds.h"
#include "model/CCatalogFile.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoStep.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractButton>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QTest>

namespace
{

QLineEdit *FormEdit(const CMainFrame &frame, int id)
{
    // Finds a form control by its dialog id and expects it to be a line edit.
    return qobject_cast<QLineEdit *>(frame.DeviceForm()->Control(id));
}

} // namespace

TEST_F(FrameFixture, DevicePaneHostsTheFormThatReachesTheFrame)
{
    auto frame = Start();
    // Lets queued events run so the panes are in place before the test reads them.
    QTest::qWait(0);
    auto *view = qobject_cast<CLibraryView *>(frame->Pane(CMainFrame::DevicePaneId)->widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Form(), frame->DeviceForm());
    EXPECT_EQ(view->Host()->MainFrame(), frame.get());
    EXPECT_EQ(view->Content(), view->Host());
    EXPECT_TRUE(frame->DeviceForm()->isVisible());
}

// The form's steps go into the frame's history; Ctrl+Z in one of its edits
// takes back the frame's last step, once.
TEST_F(FrameFixture, FormEditsAreFrameStepsAndCtrlZInTheFormUndoesTheLast)
{
    auto frame = Start();
    QTest::qWait(0);
    frame->m_pCatalog = std::make_unique<CSLibraryManager>(frame.get());
    CSLibrary *tv = frame->m_pCatalog->AddLibrary("Acme", "Television", "TV-1");
    tv->min = 3;
    frame->SelectLibrary(tv);
    EXPECT_EQ(FormEdit(*frame, IDC_ALWAYS_REPEAT)->text(), "3");

    QLineEdit *edit = FormEdit(*frame, IDC_ALWAYS_REPEAT);
    frame->activateWindow();
    edit->setFocus();
    // Ctrl+A selects the old "3" so the typed "4" replaces it; "4" and then "45" are two changes,
    // so two undo steps.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "45");
    EXPECT_EQ(tv->min, 45);
    ASSERT_EQ(frame->m_undoHistory.undoList.size(), 2u);
    EXPECT_EQ(frame->m_undoHistory.undoList.back()->kind, UndoObjectKind::Library);

    // The last step is the change from 4 to 45, so one Ctrl+Z leaves 4 in both the library and the
    // edit, one step to undo and one to redo.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tv->min, 4);
    EXPECT_EQ(edit->text(), "4");
    EXPECT_EQ(frame->m_undoHistory.undoList.size(), 1u);
    EXPECT_EQ(frame->m_undoHistory.redoList.size(), 1u);
    frame->m_undoHistory.Destroy();
}

// Text that reads as no finite number ("inf", or 1e999 pasted whole) is no
// value for "Delay", "First" or "Next", as an unfinished number is not:
// nothing changes, and the library saved afterwards opens again with the
// values it had.
TEST_F(FrameFixture, FormTakesNoNumberThatIsNotFinite)
{
    auto frame = Start();
    QTest::qWait(0);
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("Library/User"));
    // The library is saved to a file first and opened through the frame, so the later save writes
    // the same file that is reopened.
    const QString path = Folder() + "Library/User/Hall_IR.lib";
    {
        CSLibraryManager catalog;
        catalog.name = "Hall_IR.lib";
        CSLibrary *tv = catalog.AddLibrary("Acme", "Television", "TV-1");
        tv->delay = 0.5;
        tv->first = 0.25;
        tv->next = 0.75;
        ASSERT_TRUE(CCatalogFile(frame->LibraryKeys()).Save(catalog, path));
    }
    const auto open = [&] {
        // The next file dialog answers with this path; the lambda returns null if the opened
        // catalog has no "TV-1".
        m_ui.ChooseNextFile(path);
        frame->OnCommand(ID_FILE_OPEN);
        const int index = frame->m_pCatalog ? frame->m_pCatalog->FindLibraryIndex("TV-1") : -1;
        CSLibrary *tv = index < 0 ? nullptr : frame->m_pCatalog->libraries[size_t(index)].get();
        if (tv)
            frame->SelectLibrary(tv);
        return tv;
    };
    CSLibrary *tv = open();
    ASSERT_NE(tv, nullptr);

    frame->activateWindow();
    for (int id : {IDC_DELAY, IDC_FIRST, IDC_NEXT}) {
        QLineEdit *edit = FormEdit(*frame, id);
        edit->setFocus();
        // Each entry replaces the edit's text and stays shown as typed, while the library keeps
        // its values.
        for (const char *typed : {"inf", "-inf", "INF", "nan", "NaN"}) {
            SCOPED_TRACE(typed);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, typed);
            EXPECT_EQ(edit->text(), typed);
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Inserted whole rather than typed, so the edit never passes through a shorter, finite
        // number such as "1e99".
        edit->insert("1e999");
        EXPECT_EQ(edit->text(), "1e999");
    }
    // No step entered the history: none of the typed texts counted as a change.
    EXPECT_TRUE(frame->m_undoHistory.undoList.empty());
    EXPECT_EQ(tv->delay, 0.5);
    EXPECT_EQ(tv->first, 0.25);
    EXPECT_EQ(tv->next, 0.75);

    frame->OnCommand(ID_FILE_SAVE);
    tv = open();
    // Reopening shows no message, and the saved values come back unchanged.
    EXPECT_TRUE(m_ui.Messages().isEmpty());
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->delay, 0.5);
    EXPECT_EQ(tv->first, 0.25);
    EXPECT_EQ(tv->next, 0.75);
    EXPECT_EQ(FormEdit(*frame, IDC_DELAY)->text(), "0.5");
}

TEST_F(FrameFixture, DebugSectionReachesTheFormAndIsWrittenBackFromIt)
{
    // The test expects the form to read 10 from the oversized repeat count and to replace the
    // address, whose last part exceeds 255, with the default address.
    WriteSettings("[Debug]\nport=4998\nnrepeat=1000000\nndevice=3\naddress=10.0.0.300\n");
    {
        auto frame = Start();
        CLibraryDialog *form = frame->DeviceForm();
        EXPECT_EQ(form->m_nTcpPort, 4998);
        EXPECT_EQ(form->m_nSendsPerTest, 10);
        EXPECT_EQ(form->m_nTestPort, 3);
        EXPECT_EQ(form->m_strAddress, CControllerSettings::DefaultAddress());
        EXPECT_EQ(FormEdit(*frame, IDC_TCP_PORT)->text(), "4998");
        // Changed on the form before closing, so the port written to the file on close is expected
        // to come from the form.
        form->m_nTcpPort = 5000;
        ASSERT_TRUE(frame->close());
    }
    const CProfileFile ini = Settings();
    EXPECT_EQ(ini.GetInt("Debug", "port", 0), 5000);
    EXPECT_EQ(ini.GetInt("Debug", "nrepeat", 0), 10);
    EXPECT_EQ(ini.GetString("Debug", "address"), CControllerSettings::DefaultAddress());
}

TEST_F(FrameFixture, RemoteProjectKeepsTheFormOnRs232)
{
    // With a ".rem" project named in the settings, the form starts on connection type 1 with the
    // TCP/IP choice disabled.
    Settings().WriteString("Project", "project", Folder() + "Hall.rem");
    auto frame = Start();
    QTest::qWait(0);
    CLibraryDialog *form = frame->DeviceForm();
    EXPECT_EQ(form->m_nConnectionType, 1);
    auto *tcp = qobject_cast<QAbstractButton *>(form->Control(IDC_TCP_IP));
    EXPECT_FALSE(tcp->isEnabled());
    // A click on the disabled button leaves the connection type at 1.
    QTest::mouseClick(tcp, Qt::LeftButton);
    EXPECT_EQ(form->m_nConnectionType, 1);
}

// "Show Standard" is the frame's flag; a change refills the function list
// from its top.
TEST_F(FrameFixture, ShowStandardBoxSetsTheFramesFlagAndRefillsTheList)
{
    auto frame = Start();
    QTest::qWait(0);
    RecordingViews views;
    views.Attach(*frame);
    auto *box = qobject_cast<QAbstractButton *>(frame->DeviceForm()->Control(IDC_SHOW_STANDARD));
    // Clicks four pixels in from the left, on the box itself rather than its text, at half height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(frame->m_bShowStandard);
    // Take returns what the views recorded since the last call, so each toggle is expected to
    // refill the list once, from row 0.
    EXPECT_EQ(views.Take(), QStringList{"list.FillLists(0)"});
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(frame->m_bShowStandard);
    EXPECT_EQ(views.Take(), QStringList{"list.FillLists(0)"});
}
