/*
 * Tests how the learn dialog works with its owner through FunctionDialogFixture. The Test button
 * sends the edited burst to the controller. The learning buttons, single burst and debug box go
 * through the owner. The debug view takes over the data box while the burst waits in
 * m_strSavedData. The fixture's owner records each call in order and can be told to fail a step,
 * and script collects the message boxes shown. Tests open the dialog in HEX or DEC, drive controls
 * by id, then check the call order, the bytes sent, the override cursor and the stored record.
 */
#include "FunctionDialogFixture.h"
#include "signal/ui/CDialogLearn.h"

#include <QGuiApplication>

using LearnDialogControllerTest = FunctionDialogFixture<CDialogLearn>;

// The HEX text 2328-1194 0230-FFFF is 9000-4500 560-65535 in decimal, so the send is "[36000]" (7
// bytes) plus two 10-byte pairs plus the NUL, 28 bytes in all.
TEST_F(LearnDialogControllerTest, TestSendsTheEditedBurstOnceWithItsNulAndCloses)
{
    Open("HEX");
    Retype(DataEdit(), "2328-1194 0230-FFFF");
    Retype(Line(IDC_FREQUENCY), "36000");
    Retype(Line(IDC_REPEAT), "9"); // only the record's repeat is used
    Click(IDC_TEST);

    // Set-up comes before the send and the close after it; the typed carrier is used, but the
    // record is left alone.
    EXPECT_EQ(owner.calls, QStringList({"SetQuiet(true)", "SendIRSetup", "SendToController", "SendIRClose"}));
    ASSERT_EQ(owner.sent.size(), 1);
    EXPECT_EQ(owner.sent[0], QByteArray("[36000]9000-4500 560-65535 \0", 28));
    ASSERT_EQ(owner.setupKeys.size(), 1);
    EXPECT_EQ(owner.setupKeys[0].repeat, 3);
    EXPECT_EQ(owner.setupCursors[0], Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(script.MessageTexts().isEmpty());
    EXPECT_EQ(key.data, "[38000]9000-4500 560-560 560-1690 560-65535 ") << "the record is not touched";
}

// A failed send shows exactly one message, yet SendIRClose is still the last call and the cursor
// is back to normal.
TEST_F(LearnDialogControllerTest, FailedSendIsReportedAndTheCloseStillGoesOut)
{
    owner.sendSucceeds = false;
    Open("DEC");
    Click(IDC_TEST);
    EXPECT_EQ(script.MessageTexts(), QStringList{"IR Command Send failed"});
    EXPECT_EQ(owner.calls.last(), "SendIRClose");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The form reports a failed set-up itself; the wait cursor still ends.
TEST_F(LearnDialogControllerTest, FailedSetUpStopsTheTestAndRestoresTheCursor)
{
    owner.setupSucceeds = false;
    Open("DEC");
    Click(IDC_TEST);
    EXPECT_EQ(owner.calls, QStringList({"SetQuiet(true)", "SendIRSetup"}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(script.MessageTexts().isEmpty());
}

// Neither an unreachable controller nor a HEX text with the non-hex digit G makes any owner call
// or shows any message.
TEST_F(LearnDialogControllerTest, TestDoesNothingWithoutAControllerOrAReadableBurst)
{
    owner.reaches = false;
    Open("HEX");
    Click(IDC_TEST);
    owner.reaches = true;
    Retype(DataEdit(), "000G-0230 ");
    Click(IDC_TEST);
    EXPECT_TRUE(owner.calls.isEmpty());
    EXPECT_TRUE(script.MessageTexts().isEmpty());
}

// Start sets m_bLearning and checks the learn button, Stop clears both and leaves the button
// enabled; only the start runs under the wait cursor.
TEST_F(LearnDialogControllerTest, LearningButtonsGoThroughTheOwner)
{
    Open("DEC");
    Click(IDC_START_LEARNING);
    EXPECT_TRUE(dialog->m_bLearning);
    EXPECT_TRUE(dialog->m_btnLearn->isChecked());
    Click(IDC_STOP_LEARNING);
    EXPECT_FALSE(dialog->m_bLearning);
    EXPECT_FALSE(dialog->m_btnLearn->isChecked());
    EXPECT_TRUE(dialog->m_btnLearn->isEnabled());
    EXPECT_EQ(owner.calls, QStringList({"StartIRLearn", "StopIRLearn"}));
    EXPECT_EQ(owner.learnCursors, QList<Qt::CursorShape>{Qt::WaitCursor});

    // A start the owner refuses leaves the button unchecked and removes the wait cursor.
    owner.learnStarts = false;
    Click(IDC_START_LEARNING);
    EXPECT_FALSE(dialog->m_btnLearn->isChecked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    Click(IDC_SINGLE_BURST);
    EXPECT_FALSE(dialog->m_bSingleBurst);
    EXPECT_FALSE(owner.singleBurst);
}

// State set on the form before Open shows in the controls: time window 4 checks the last window
// radio and gives all five slot views a scale of 4.
TEST_F(LearnDialogControllerTest, OpensWithTheFormsLearningAndSingleBurstStates)
{
    dialog->m_bLearning = true;
    dialog->m_bSingleBurst = false;
    dialog->m_nTimeWindow = 4;
    Open("DEC");
    EXPECT_TRUE(dialog->m_btnLearn->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(IDC_SINGLE_BURST)->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(IDC_DEBUG)->isChecked());
    EXPECT_TRUE(Button(IDC_WINDOW_LAST)->isChecked());
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(dialog->m_wndSlots[k]->m_nScale, 4);

    // The form's stop unchecks the button; a learned text while the dialog
    // is open goes to a slot.
    dialog->SetLearnChecked(false);
    EXPECT_FALSE(dialog->m_btnLearn->isChecked());
}

// Without an owner the debug box, learning and single burst do not take when clicked.
TEST_F(LearnDialogControllerTest, WithoutAnOwnerDebugAndLearningStayOff)
{
    Open("DEC", false);
    Click(IDC_DEBUG);
    EXPECT_FALSE(Get<QCheckBox>(IDC_DEBUG)->isChecked());
    Click(IDC_START_LEARNING);
    EXPECT_FALSE(dialog->m_btnLearn->isChecked());
    Click(IDC_SINGLE_BURST);
    EXPECT_FALSE(dialog->m_bSingleBurst);
}

// Ticking Debug moves the burst into m_strSavedData and empties the box; the log then shows in the
// box with focus and the cursor at its end.
TEST_F(LearnDialogControllerTest, DebugViewShowsTheLogAndKeepsItsTail)
{
    Open("DEC");
    Click(IDC_DEBUG);
    EXPECT_TRUE(owner.editorDebug);
    EXPECT_EQ(DataText(), "");
    EXPECT_EQ(dialog->m_strSavedData, "9000-4500 560-560 560-1690 560-65535 ");

    dialog->AppendDebugText("/#AC ");
    dialog->OnShowDataEnd();
    EXPECT_EQ(DataText(), "/#AC ");
    EXPECT_TRUE(DataEdit()->hasFocus());
    EXPECT_EQ(DataEdit()->textCursor().position(), DataText().size());

    struct Row {
        int before;
        int added;
        int after;
    };
    // Each row is log length before, characters added, length after. 8000 + 300 = 8300 passes 8192
    // and keeps the last 1024; 8000 + 192 = 8192 exactly is kept whole; 8192 + 1 again keeps 1024.
    const Row rows[] = {{8000, 300, 1024}, {8000, 192, 8192}, {8192, 1, 1024}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.before + row.added);
        Click(IDC_CLEAR_DEBUG);
        dialog->AppendDebugText(QString(row.before, 'a'));
        // The final "c" shows that trimming keeps the tail of the log.
        dialog->AppendDebugText(QString(row.added - 1, 'b') + "c");
        EXPECT_EQ(dialog->m_strData.size(), row.after);
        EXPECT_TRUE(dialog->m_strData.endsWith("c"));
    }

    // Unticking Debug puts the saved burst back in the box.
    Click(IDC_DEBUG);
    EXPECT_FALSE(owner.editorDebug);
    EXPECT_EQ(DataText(), "9000-4500 560-560 560-1690 560-65535 ");
}

TEST_F(LearnDialogControllerTest, ClearEmptiesOnlyTheLog)
{
    Open("DEC");
    // With no log shown, Clear leaves the burst in the box.
    Click(IDC_CLEAR_DEBUG);
    EXPECT_EQ(DataText(), "9000-4500 560-560 560-1690 560-65535 ");
    Click(IDC_DEBUG);
    dialog->AppendDebugText("SEQ");
    dialog->OnShowDataEnd();
    Click(IDC_CLEAR_DEBUG);
    EXPECT_EQ(DataText(), "");
    Click(IDC_DEBUG);
    EXPECT_EQ(DataText(), "9000-4500 560-560 560-1690 560-65535 ");
}

// While the log is shown, OK, the notation boxes, Cut and the test work on
// the burst that waits behind it, never on the log.
TEST_F(LearnDialogControllerTest, WithDebugTickedEveryCommandWorksOnTheBurstNotTheLog)
{
    Open("HEX");
    Click(IDC_DEBUG);
    dialog->AppendDebugText("/#AC [38000]9000-65535 ");
    dialog->OnShowDataEnd();

    // The HEX burst behind the log turns DEC, and comes back as DEC text.
    Click(IDC_DEC);
    // Switching notation converts the waiting burst, not the log: DEC turns the HEX pairs into
    // decimal, and HEX turns them back.
    EXPECT_EQ(dialog->m_strSavedData, "9000-4500 560-560 560-1690 560-65535 ");
    Click(IDC_HEX);
    EXPECT_TRUE(script.MessageTexts().isEmpty());
    EXPECT_EQ(DataText(), "/#AC [38000]9000-65535 ");
    EXPECT_EQ(dialog->m_strSavedData, "2328-1194 0230-0230 0230-069A 0230-FFFF ");

    Click(IDC_TEST);
    ASSERT_EQ(owner.sent.size(), 1);
    // The test sends the waiting burst in decimal: "[38000]" plus 37 bytes of pairs plus the NUL,
    // 45 bytes.
    EXPECT_EQ(owner.sent[0], QByteArray("[38000]9000-4500 560-560 560-1690 560-65535 \0", 45));

    // The drag covers only the first pair of the result view, as the burst left after Cut shows.
    DragOnResult(2, 60);
    Click(IDC_CUT);
    EXPECT_EQ(dialog->m_strSavedData, "0230-0230 0230-069A 0230-FFFF ");
    EXPECT_EQ(DataText(), "/#AC [38000]9000-65535 ");

    Click(Ok());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(script.MessageTexts().isEmpty());
    // OK stores the cut burst from behind the log, in decimal, with the carrier.
    EXPECT_EQ(key.data, "[38000]560-560 560-1690 560-65535 ");
}
