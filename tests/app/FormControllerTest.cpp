/*
 * Tests the device form against a FakeController listening on the loopback port that the fixture's
 * settings point at. Each test drives the form, its frame or a learning dialog, then checks the
 * exact bytes the controller received on each connection (indexed from 0 in the order opened), how
 * many connections were made, the form's and frame's flags, and what a RecordingLearningDialog was
 * fed. Learning tests begin with StartLearning, which waits for the 28-byte learn start. Most
 * tests then stop learning or wait for every connection to close before checking bytes, because
 * the received bytes are complete only then.
 */
#include "FormControllerFixture.h"

#include "link/ControllerProtocol.h"
#include "link/LearnedCode.h"
#include "platform/DialogControls.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/FunctionDialogIds.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

namespace
{

// Bytes the controller receives after the learn start when learning is stopped by the stop call,
// by closing the window or by the dialog's stop button.
const QByteArray LearnStop("SPC IRL OFF\r\nSEQFFFFFFFFFFFFF\r");
// Bytes that end a test send or a setup, and that close the link when a setting changes during
// learning.
const QByteArray Close("#/SEQFFFFFFFFFFFFF\r");

// Each burst goes out as its Latin-1 text followed by one NUL byte. With times 3 the burst appears
// three times, each ending in '\0'. With times 0 the result is empty.
QByteArray BurstBytes(const QString &burst, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += burst.toLatin1() + QByteArray(1, '\0');
    return bytes;
}

} // namespace

namespace
{

// A learning dialog shown on a copy of a function, which the form feeds
// while it is open.
struct OpenLearnDialog {
    // A copy of the function, so the dialog's edits stay off the library's record.
    CLibraryKeyData key;
    CDialogLearn dialog;
    CLibraryDialog *form;

    // The dialog gets its owner and function before it is shown, and the form learns of it last.
    OpenLearnDialog(CLibraryDialog *owner, const CLibraryKeyData &function) : key(function), form(owner)
    {
        dialog.m_pOwner = form;
        dialog.SetFunction(&key);
        dialog.show();
        form->m_pLearnDlg = &dialog;
    }
    // The destructor body runs before the members are destroyed, so the form's pointer is cleared
    // while the dialog still exists.
    ~OpenLearnDialog() { form->m_pLearnDlg = nullptr; }
};

} // namespace

TEST_F(FormControllerFixture, LearningSendsStartAndStopAndEndsOnTheAcknowledgement)
{
    StartLearning();
    // 28 bytes: the 16-character sequence, a carriage return, "SPC IRL 01" and another carriage
    // return.
    EXPECT_EQ(m_controller.Received(0), QByteArray("SEQNFFFFFFFFFFFF\rSPC IRL 01\r"));
    EXPECT_TRUE(Form()->m_bLearning);
    EXPECT_FALSE(m_frame->m_bQuiet);
    EXPECT_TRUE(m_frame->IsControllerConnected());

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(Form()->StopIRLearn());
    // The limit shows that StopIRLearn returned when the acknowledgement came in.
    EXPECT_LT(timer.elapsed(), 2000); // the acknowledgement ended the wait
    EXPECT_FALSE(m_frame->IsControllerConnected());
    EXPECT_TRUE(m_frame->m_bQuiet);
    EXPECT_FALSE(Form()->m_bLearning);
    ASSERT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(0), QByteArray("SEQNFFFFFFFFFFFF\rSPC IRL 01\r") + LearnStop);
    // The stop travels on the same connection as the start; no second link is opened.
    EXPECT_EQ(m_controller.Connections(), 1);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

TEST_F(FormControllerFixture, MatrixSwitchesNeitherLearnNorStop)
{
    // Model 4 with test port 1: both calls fail and no connection is made.
    UseModel(4, 1, 0);
    EXPECT_FALSE(Form()->StartIRLearn());
    EXPECT_FALSE(Form()->StopIRLearn());
    EXPECT_FALSE(m_frame->IsControllerConnected());
    EXPECT_EQ(m_controller.Connections(), 0);
}

TEST_F(FormControllerFixture, TestFunctionSendsSetupTheBurstsAndClose)
{
    struct Case {
        int model;
        int testPort;
        int libraryMin;
        int repeat;
        const char *sends; // as typed in "Num. Repeat"
        const char *setup;
        int bursts;
    };
    // For example, the first case: model 0, port 1, library min 3, no repeat of its own and "3"
    // typed. That gives the setup "/#IRN01R03*", three bursts, then Close. With min 1 (the second
    // case) no R part is sent. With repeat -1 (the fifth case) no R part is sent even though min
    // is 3. The last case types 1000000 but gets 10 bursts.
    const Case cases[] = {
        {0, 1, 3, 0, "3", "SEQNFFFFFFFFFFFF\r/#IRN01R03*", 3},
        {0, 1, 1, 0, "1", "SEQNFFFFFFFFFFFF\r/#IRN01*", 1},
        {0, 9, 1, 0, "1", "SEQNFFFFFFFFFFFF\r/#IRMFFFF*", 1}, // "All IR"
        {4, 28, 3, 12, "2", "SEQNFFFFFFFFFFFF\r/#IRN28R12*", 2},
        {1, 6, 3, -1, "1", "SEQNFFFFFFFFFFFF\r/#IRN06*", 1},
        // However many the settings file asked for, a test sends at most 10.
        {0, 3, 2, 0, "1000000", "SEQNFFFFFFFFFFFF\r/#IRN03R02*", 10},
    };
    int connection = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setup);
        UseModel(c.model, c.testPort, 0);
        // RefreshPortLists may reset the test port, so it is set again after UseModel, as a choice
        // in the list would set it.
        Form()->m_nTestPort = c.testPort; // a row the refresh does not keep, as chosen in the list
        m_library->min = c.libraryMin;
        Power()->repeat = c.repeat;
        qobject_cast<QLineEdit *>(Form()->Control(IDC_SENDS_PER_TEST))->setText(QString::fromLatin1(c.sends));
        Click(IDC_TEST_FUNCTION);
        // Each click opens its own connection. After it closes, its index is the connection count
        // before the click.
        EXPECT_TRUE(m_controller.WaitForAllClosed());
        EXPECT_EQ(m_controller.Received(connection),
                  QByteArray(c.setup) + BurstBytes(Burst, c.bursts) + Close);
        EXPECT_FALSE(m_frame->IsControllerConnected());
        connection = m_controller.Connections();
    }
    // Six clicks made six connections, one per case.
    EXPECT_EQ(connection, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
    // The send restores the override cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormControllerFixture, ShortFunctionDataIsNotSent)
{
    // Data this short is not sent, so the click opens no connection.
    Power()->data = QStringLiteral("[38000");
    Click(IDC_TEST_FUNCTION);
    EXPECT_EQ(m_controller.Connections(), 0);
}

TEST_F(FormControllerFixture, AFailedSetUpSaysWhyAndGivesTheCursorBack)
{
    std::uint16_t deadPort = 0;
    {
        // The port of a controller that is destroyed at the end of this block, so nothing is
        // listening there any more.
        FakeController gone;
        deadPort = gone.Port();
    }
    qobject_cast<QLineEdit *>(Form()->Control(IDC_TCP_PORT))->setText(QString::number(deadPort));
    Click(IDC_TEST_FUNCTION);
    EXPECT_EQ(m_ui.MessageTexts(), QStringList{QStringLiteral("connect failed!")});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(m_frame->IsControllerConnected());
}

TEST_F(FormControllerFixture, ADialogsTestSendsItsOwnRecordOnce)
{
    // Calls go through the dialog-owner interface, as a function dialog's test would make them.
    IFunctionDialogOwner &owner = *Form();
    CLibraryKeyData edited = *Power();
    // The edited copy's repeat of 5 shows up as "R05" in the setup; the library's own record keeps
    // 0.
    edited.repeat = 5;
    owner.SetQuiet(true);
    ASSERT_TRUE(owner.SendIRSetup(edited));
    EXPECT_TRUE(owner.SendToController(
        ControllerProtocol::CStringToMultiByte(QStringLiteral("[36000]1-2 3-65535 "))));
    EXPECT_TRUE(owner.SendIRClose());
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(0), QByteArray("SEQNFFFFFFFFFFFF\r/#IRN01R05*") +
                                            BurstBytes(QStringLiteral("[36000]1-2 3-65535 "), 1) + Close);
    // Without a repeat of its own, the form's always-repeat count (the library's 3).
    edited.repeat = 0;
    // The second exchange opens connection 1 and sends no burst, so only the setup and Close
    // arrive.
    ASSERT_TRUE(owner.SendIRSetup(edited));
    EXPECT_TRUE(owner.SendIRClose());
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(1), QByteArray("SEQNFFFFFFFFFFFF\r/#IRN01R03*") + Close);
}

TEST_F(FormControllerFixture, OnlyTheLastCodeOfABatchReachesTheOpenDialog)
{
    RecordingLearningDialog dialog;
    Form()->m_pLearnDlg = &dialog;
    StartLearning();
    // Two codes arrive in one write. Only the second, Burst, may reach the dialog.
    m_controller.Push("/#RD[38000]1000-500 560-65535 [38000]9000-4500 560-65535 /#TO");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.learned.isEmpty(); }, 5000));
    EXPECT_EQ(dialog.learned, QStringList{Burst});
    // The dialog took the code, so nothing waits in m_strLearnedCode and the buffer is left
    // holding a single space.
    EXPECT_EQ(Form()->m_strLearnBuffer, QStringLiteral(" "));
    EXPECT_TRUE(Form()->m_strLearnedCode.isEmpty());
    // Learning's 28 bytes, plus the 3 bytes "/!\r" that the form sends back.
    ASSERT_TRUE(m_controller.WaitForReceived(0, 28 + 3));
    EXPECT_EQ(m_controller.Received(0).mid(28), QByteArray("/!\r")); // the probe's answer

    EXPECT_TRUE(Form()->StopIRLearn());
    EXPECT_TRUE(dialog.calls.contains(QStringLiteral("LearnChecked(0)")));
    // Stopping unchecks Learn and hands the dialog an empty code.
    EXPECT_EQ(dialog.learned.last(), QString()); // learning stopped
}

TEST_F(FormControllerFixture, LearnedTextIsCutAsTheOptionsSay)
{
    struct Case {
        bool singleBurst;
        QList<QByteArray> pieces; // written apart
        const char *outcome;
    };
    // Single burst on turns "560-20000 560-65535" into "560-65535" and drops what followed. Off,
    // the whole code passes. A code written in two pieces still arrives as one code. A malformed
    // pair ("0 -65535") and the frequency 380000000 both end in "Wrong".
    const Case cases[] = {
        {false, {"[38000]9000-4500 560-65535 "}, "Learned([38000]9000-4500 560-65535 )"},
        {true, {"[38000]9000-4500 560-20000 560-65535 "}, "Learned([38000]9000-4500 560-65535 )"},
        {false, {"[38000]9000-4500 560-20000 560-65535 "}, "Learned([38000]9000-4500 560-20000 560-65535 )"},
        {false, {"[38000]9000-", "4500 560-65535 "}, "Learned([38000]9000-4500 560-65535 )"},
        {false, {"[38000]9000-0 -65535 "}, "Wrong"},
        {false, {"[380000000]9000-4500 560-65535 "}, "Wrong"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pieces.join('|').constData());
        // A new recording dialog for each case, so calls from one case cannot satisfy the next.
        RecordingLearningDialog dialog;
        Form()->m_pLearnDlg = &dialog;
        Form()->SetSingleBurst(c.singleBurst);
        StartLearning();
        m_controller.PushPieces(c.pieces);
        const QString outcome = QString::fromLatin1(c.outcome);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.calls.contains(outcome); }, 5000));
        // "Wrong" may appear only in the cases that expect it.
        EXPECT_FALSE(dialog.calls.contains(QStringLiteral("Wrong")) && outcome != QStringLiteral("Wrong"));
        // Stopping and detaching before the next case, which starts learning again on a new
        // connection.
        Form()->StopIRLearn();
        Form()->m_pLearnDlg = nullptr;
    }
}

TEST_F(FormControllerFixture, ACodeWithNoDialogOpenWaitsInTheForm)
{
    StartLearning();
    Form()->m_bFunctionSaved = true;
    // The leading "xx" is dropped. The code waits in the form and clears m_bFunctionSaved.
    m_controller.Push("xx[38000]9000-4500 560-65535 ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form()->m_strLearnedCode.isEmpty(); }, 5000));
    EXPECT_EQ(Form()->m_strLearnedCode, Burst);
    EXPECT_FALSE(Form()->m_bFunctionSaved);
    // A later code does not replace the one waiting.
    m_controller.Push("[38000]1-1 2-65535 /#AC");
    // The acknowledgement follows the second code in the same write, so once the flag is set the
    // second code has been handled and has still not replaced Burst.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frame->m_bAckReceived; }, 5000));
    EXPECT_EQ(Form()->m_strLearnedCode, Burst);
}

TEST_F(FormControllerFixture, DebugTextGoesToTheDialogUncut)
{
    RecordingLearningDialog dialog;
    Form()->m_pLearnDlg = &dialog;
    // With editor debug on, the dialog gets the text as a single Debug call and no Learned call.
    Form()->SetEditorDebug(true);
    StartLearning();
    m_controller.Push("/#RD[38000]9000-4500 560-65535 ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.calls.isEmpty(); }, 5000));
    EXPECT_EQ(dialog.calls, QStringList{QStringLiteral("Debug([38000]9000-4500 560-65535 )")});
    EXPECT_TRUE(dialog.learned.isEmpty());
}

TEST_F(FormControllerFixture, AControllerThatHangsUpInsideACodeLeavesTheNextTestWhole)
{
    RecordingLearningDialog dialog;
    Form()->m_pLearnDlg = &dialog;
    StartLearning();
    // The link drops in the middle of a code, leaving its start in the learn buffer.
    m_controller.Push("[38000]9000-45");
    m_controller.HangUp();
    ASSERT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Form()->m_strLearnBuffer == QStringLiteral("[38000]9000-45"); }, 5000));
    Form()->StopIRLearn(); // the stop may or may not reach the socket; no acknowledgement comes
    EXPECT_FALSE(m_frame->IsControllerConnected());
    // Stopping still hands the dialog an empty code, with no learned data.
    EXPECT_EQ(dialog.learned, QStringList{QString()});

    // The next test send is on connection 1 and carries the full setup, three bursts and Close, so
    // the partial code did not leak into it.
    Click(IDC_TEST_FUNCTION);
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(1),
              QByteArray("SEQNFFFFFFFFFFFF\r/#IRN01R03*") + BurstBytes(Burst, 3) + Close);
}

TEST_F(FormControllerFixture, AFloodOfNoiseWhileLearningStaysWithinTheCap)
{
    StartLearning();
    // A mebibyte of noise before a real code. The long wait allows for reading it all.
    m_controller.Flood(1 << 20, 11);
    m_controller.Push("[38000]9000-4500 560-65535 ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form()->m_strLearnedCode == Burst; }, 60000));
    // The buffer never grows past LearnedCode::BufferCap, yet the code that follows the noise is
    // still found.
    EXPECT_LE(Form()->m_strLearnBuffer.size(), LearnedCode::BufferCap);
    EXPECT_TRUE(Form()->StopIRLearn());

    Click(IDC_TEST_FUNCTION);
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(1),
              QByteArray("SEQNFFFFFFFFFFFF\r/#IRN01R03*") + BurstBytes(Burst, 3) + Close);
}

TEST_F(FormControllerFixture, ClosingTheWindowEndsLearningAsTheControllerExpects)
{
    StartLearning();
    // Closing the frame sends the same stop as StopIRLearn and drops the link.
    EXPECT_TRUE(m_frame->OnClose());
    EXPECT_FALSE(m_frame->IsControllerConnected());
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(0), QByteArray("SEQNFFFFFFFFFFFF\rSPC IRL 01\r") + LearnStop);
}

TEST_F(FormControllerFixture, ASettingChangedDuringLearningClosesTheLink)
{
    StartLearning();
    // Any user edit of the port: the open link gets the close command.
    auto *port = qobject_cast<QLineEdit *>(Form()->Control(IDC_TCP_PORT));
    // Deleting one character of the port field is enough: the link closes with Close, not with the
    // learn stop.
    port->setFocus();
    QTest::keyClick(port, Qt::Key_End);
    QTest::keyClick(port, Qt::Key_Backspace);
    EXPECT_FALSE(m_frame->IsControllerConnected());
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(0), QByteArray("SEQNFFFFFFFFFFFF\rSPC IRL 01\r") + Close);
}

TEST_F(FormControllerFixture, TheLearningDialogsButtonsLearnThroughFormAndFrame)
{
    OpenLearnDialog open(Form(), *Power());
    CDialogLearn &dialog = open.dialog;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    auto *start = FindControl<QAbstractButton>(&dialog, FunctionDialogIds::IDC_START_LEARNING);
    // The dialog's start button goes through the form and the frame, so the learn start arrives on
    // connection 0.
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    ASSERT_TRUE(m_controller.WaitForReceived(0, 28));
    m_controller.Push("[36000]9000-4500 560-65535 ");
    // The pushed code lands in the dialog's first slot: frequency 36000 and two pairs, "9000-4500"
    // and "560-65535".
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.m_wndSlots[0]->m_nFrequency == 36000; }, 5000));
    EXPECT_EQ(dialog.m_wndSlots[0]->m_nPairs, 2);

    auto *stop = FindControl<QAbstractButton>(&dialog, FunctionDialogIds::IDC_STOP_LEARNING);
    QTest::mouseClick(stop, Qt::LeftButton, {}, stop->rect().center());
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(0), QByteArray("SEQNFFFFFFFFFFFF\rSPC IRL 01\r") + LearnStop);
}

TEST_F(FormControllerFixture, ASetUpWhileALinkIsStillOpenClosesItAndLetsTheUserRepeat)
{
    // A link some other way left open, with the settings taken over.
    ASSERT_TRUE(Form()->PrepareConnection());
    ASSERT_TRUE(m_frame->ConnectController());
    // With a link already open, the setup returns false and closes it. Nothing is written on
    // connection 0.
    EXPECT_FALSE(Form()->SendIRSetup(Power(), m_library, -1));
    EXPECT_FALSE(m_frame->IsControllerConnected());
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_TRUE(m_controller.Received(0).isEmpty());
    // The repeated test goes through.
    Click(IDC_TEST_FUNCTION);
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(1),
              QByteArray("SEQNFFFFFFFFFFFF\r/#IRN01R03*") + BurstBytes(Burst, 3) + Close);
}

TEST_F(FormControllerFixture, OnlyModelsThatLearnLeaveTheDialogsLearningButtonUsable)
{
    OpenLearnDialog open(Form(), *Power());
    CDialogLearn &dialog = open.dialog;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *start = FindControl<QAbstractButton>(&dialog, FunctionDialogIds::IDC_START_LEARNING);
    struct Case {
        int model;
        bool enabled;
    };
    // Models 4 and 6 disable the dialog's start button; models 0 and 3 leave it enabled. Each
    // UseModel refreshes the form, and the button's state follows.
    for (const Case c : {Case{4, false}, Case{0, true}, Case{6, false}, Case{3, true}}) {
        SCOPED_TRACE(c.model);
        UseModel(c.model, 1, 1);
        EXPECT_EQ(start->isEnabled(), c.enabled);
    }
}
