/*
 * Tests editing a key record in the learn dialog. It checks what the dialog opens with and where
 * its controls sit. It checks how OK checks and stores the burst, name, carrier, repeat count and
 * delay, and that Cancel writes nothing. It checks how HEX and DEC convert the burst in the box.
 * The fixture's record is "Power" with a four-pair burst at 38000, repeat 3, always-repeat 2 and
 * delay 0.5, and each test changes it only through the controls.
 */
#include "FunctionDialogFixture.h"
#include "platform/DialogUnits.h"
#include "signal/ui/CDialogLearn.h"

#include <QApplication>
#include <QClipboard>
#include <QRadioButton>

using LearnDialogEditTest = FunctionDialogFixture<CDialogLearn>;

TEST_F(LearnDialogEditTest, OpensWithTheRecordInTheBoxesAndTheTemplateLayout)
{
    Open("HEX");
    EXPECT_EQ(dialog->windowTitle(), "Function Properties");
    // Sizes and places are given in dialog units, as in a dialog template, and turned into pixels
    // against the dialog, so the checks do not depend on the font.
    EXPECT_EQ(dialog->size(), DialogUnits::ToPixels(QSize(560, 459), dialog.get()));
    EXPECT_FALSE(dialog->m_bModified);
    EXPECT_TRUE(dialog->m_bInitialized);

    EXPECT_EQ(Line(IDC_NAME)->text(), "Power");
    EXPECT_EQ(DataText(), "2328-1194 0230-0230 0230-069A 0230-FFFF ");
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "38000");
    EXPECT_EQ(Line(IDC_REPEAT)->text(), "3");
    EXPECT_EQ(Line(IDC_ALWAYS_REPEAT)->text(), "2");
    EXPECT_EQ(Line(IDC_DELAY)->text(), "0.5");
    EXPECT_TRUE(Get<QCheckBox>(IDC_HEX)->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(IDC_DEC)->isChecked());
    EXPECT_TRUE(Get<QRadioButton>(IDC_REPEAT_COUNT_MODE)->isChecked());
    // The third time-window radio is the one checked on opening.
    EXPECT_TRUE(Get<QRadioButton>(IDC_WINDOW_FIRST + 2)->isChecked());
    EXPECT_EQ(Get<QGroupBox>(IDC_RESULT_GROUP)->title(), "Result Function");
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 4);

    // Each row is control id, caption and rectangle in dialog units.
    ExpectPlaced({
        {IDC_START_LEARNING, "Start  Learning", {163, 18, 55, 12}},
        {IDC_STOP_LEARNING, "Stop Learning", {237, 18, 55, 12}},
        {IDC_CLEAR_ALL, "Clear All", {342, 18, 55, 12}},
        {IDC_AVERAGE, "Average", {431, 49, 50, 12}},
        {1031, "NEC", {431, 74, 50, 12}},
        {1028, "JVC", {488, 74, 50, 12}},
        {1038, "RCA", {488, 94, 50, 12}},
        {1034, "Philips RC-5", {431, 114, 50, 12}},
        {IDC_DELETE_SLOT1 + 4, "X", {402, 205, 16, 12}},
        {IDC_CUT, "Cut", {400, 274, 18, 16}},
        {IDC_TEST, "Test Function", {343, 385, 55, 12}},
        {IDC_CLEAR_DEBUG, "Clear", {273, 431, 38, 12}},
        {IDC_PRONTO_HEX, "Pronto HEX", {431, 260, 50, 12}},
    });
    EXPECT_EQ(Ok()->geometry(), DialogUnits::ToPixels(QRect(429, 434, 50, 14), dialog.get()));
    EXPECT_TRUE(Ok()->isDefault());
    const QRect result = DialogUnits::ToPixels(QRect(12, 268, 386, 28), dialog.get());
    // The result view sits two pixels inside its frame on each side.
    EXPECT_EQ(dialog->m_wndResult->geometry(), result.adjusted(2, 2, -2, -2));
    // These four create buttons stay hidden.
    for (int hidden : {1029, 1027, 1036, 1037}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(Button(hidden)->isVisible());
    }
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + k)->text(), "Protocol: No data");
}

// The HEX text reads as 0x2328 = 9000, 0x1194 = 4500, 0x0230 = 560 and 0xFFFF = 65535, and is
// stored in decimal.
TEST_F(LearnDialogEditTest, OkInHexStoresTheTypedBurstWithTheCarrier)
{
    Open("HEX");
    Retype(DataEdit(), "2328-1194 0230-FFFF");
    Retype(Line(IDC_FREQUENCY), "38000");
    Retype(Line(IDC_NAME), "Power On");
    Click(Ok());

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->m_bModified);
    // The stored burst takes the carrier in brackets and a trailing space after the last pair.
    EXPECT_EQ(key.data, "[38000]9000-4500 560-65535 ");
    EXPECT_EQ(key.name, "Power On");
    EXPECT_TRUE(script.MessageTexts().isEmpty());
}

// OK with nothing changed leaves m_bModified false and the record equal to what it was.
TEST_F(LearnDialogEditTest, OkWithoutChangesLeavesTheRecordUnmodified)
{
    const CLibraryKeyData before = key;
    Open("DEC");
    Click(Ok());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->m_bModified);
    EXPECT_EQ(key, before);
}

TEST_F(LearnDialogEditTest, CancelWritesNothing)
{
    const CLibraryKeyData before = key;
    Open("DEC");
    Retype(Line(IDC_NAME), "Other");
    Retype(DataEdit(), "100-65535 ");
    Click(Cancel());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(key, before);
}

TEST_F(LearnDialogEditTest, RepeatRadiosDecideTheStoredRepeat)
{
    struct Row {
        int radio;
        const char *count;
        int repeat;
    };
    // Default stores 0 and None stores -1; only the count mode uses the typed count. The count box
    // shows only in count mode, and the always-repeat box is hidden only under Default.
    const Row rows[] = {
        {IDC_REPEAT_DEFAULT, nullptr, 0},
        {IDC_REPEAT_NONE, nullptr, -1},
        {IDC_REPEAT_COUNT_MODE, "7", 7},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.radio);
        key.repeat = 3;
        // Each row needs a new dialog because OK closes the previous one.
        dialog = std::make_unique<CDialogLearn>();
        Open("DEC");
        Click(row.radio);
        EXPECT_EQ(Line(IDC_REPEAT)->isVisible(), row.radio == IDC_REPEAT_COUNT_MODE);
        EXPECT_EQ(Line(IDC_ALWAYS_REPEAT)->isVisible(), row.radio != IDC_REPEAT_DEFAULT);
        if (row.count)
            Retype(Line(IDC_REPEAT), row.count);
        Click(Ok());
        EXPECT_EQ(key.repeat, row.repeat);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

TEST_F(LearnDialogEditTest, UnreadableHexOnOkKeepsTheDialogOpenWithWhatWasTyped)
{
    Open("HEX");
    Retype(DataEdit(), "000G-1194 0230-FFFF");
    Retype(Line(IDC_FREQUENCY), "40000");
    Click(Ok());

    // The refusal leaves the dialog open, the typed texts as they were and the record unchanged.
    EXPECT_EQ(script.MessageTexts(), QStringList{"Function Data has Wrong Format!"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(DataText(), "000G-1194 0230-FFFF");
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "40000");
    EXPECT_EQ(key.data, "[38000]9000-4500 560-560 560-1690 560-65535 ");

    // Mended, OK stores it.
    Retype(DataEdit(), "0000-1194 0230-FFFF");
    Click(Ok());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The mended 0000 reads as 0, and the carrier typed before the refusal is used.
    EXPECT_EQ(key.data, "[40000]0-4500 560-65535 ");
}

// A decimal text that reads as no pair at all is refused like an unreadable
// HEX text, rather than stored as an empty burst.
TEST_F(LearnDialogEditTest, DecimalTextThatGivesNoPairIsRefusedNotStoredEmpty)
{
    Open("DEC");
    Retype(DataEdit(), "-100 ");
    Click(Ok());
    EXPECT_EQ(script.MessageTexts(), QStringList{"Function Data has Wrong Format!"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(key.data, "[38000]9000-4500 560-560 560-1690 560-65535 ");
    EXPECT_EQ(DataText(), "-100 ");

    // A blank box is a burst without pairs and is stored so.
    Retype(DataEdit(), "");
    Click(Ok());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // A blank box is stored as the carrier alone.
    EXPECT_EQ(key.data, "[38000]");
}

// A box that holds no number stops OK with its prompt: nothing is stored and
// the dialog stays open.
TEST_F(LearnDialogEditTest, OkStaysOpenWhenABoxHoldsNoNumber)
{
    Open("DEC");
    Retype(Line(IDC_REPEAT), "");
    Retype(Line(IDC_NAME), "Renamed");
    Click(Ok());
    // The empty repeat box stops OK before the renamed name reaches the record.
    EXPECT_EQ(script.MessageTexts(), QStringList{"Enter an integer."});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(key.name, "Power");
    EXPECT_FALSE(dialog->m_bModified);

    Retype(Line(IDC_REPEAT), "4");
    Retype(Line(IDC_DELAY), "soon");
    Click(Ok());
    // A delay that is not a number is refused with its own prompt.
    EXPECT_EQ(script.MessageTexts().last(), "Enter a number.");
    EXPECT_TRUE(dialog->isVisible());

    Retype(Line(IDC_DELAY), "1.25");
    Click(Ok());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(key.name, "Renamed");
    EXPECT_EQ(key.repeat, 4);
    EXPECT_EQ(key.delay, 1.25);
}

// The always-repeat count emptied in "Repeat" mode, then hidden by "Use
// Default Settings": OK does not ask for it and keeps the count as it was.
TEST_F(LearnDialogEditTest, OkPassesOverAHiddenBoxAndKeepsItsValue)
{
    Open("DEC");
    Retype(Line(IDC_ALWAYS_REPEAT), "");
    Click(IDC_REPEAT_DEFAULT);
    ASSERT_FALSE(Line(IDC_ALWAYS_REPEAT)->isVisible());
    Click(Ok());
    EXPECT_EQ(script.MessageTexts(), QStringList());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(key.repeat, 0);
    EXPECT_EQ(key.min, 2);
}

TEST_F(LearnDialogEditTest, HexAndDecConvertTheShownBurst)
{
    Open("DEC");
    Retype(DataEdit(), "9000-4500 560-70000");
    Click(IDC_HEX);
    // The final space 70000 comes out as FFFF and back as 65535, while durations above FFFF
    // elsewhere keep their value, as the next test shows.
    EXPECT_EQ(DataText(), "2328-1194 0230-FFFF ");
    EXPECT_EQ(dialog->m_strNotation, "HEX");
    EXPECT_TRUE(Get<QCheckBox>(IDC_HEX)->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(IDC_DEC)->isChecked());

    Click(IDC_DEC);
    EXPECT_EQ(DataText(), "9000-4500 560-65535 ");
    EXPECT_FALSE(Get<QCheckBox>(IDC_HEX)->isChecked());
    EXPECT_TRUE(Get<QCheckBox>(IDC_DEC)->isChecked());
    EXPECT_TRUE(script.MessageTexts().isEmpty());

    // An unreadable text stays as typed, in the notation it was typed in.
    Click(IDC_HEX);
    Retype(DataEdit(), "000G-0230 ");
    // The failed DEC click leaves the HEX box checked and the text as typed.
    Click(IDC_DEC);
    EXPECT_EQ(script.MessageTexts(), QStringList{"Function Data has Wrong Format!"});
    EXPECT_EQ(DataText(), "000G-0230 ");
    EXPECT_TRUE(Get<QCheckBox>(IDC_HEX)->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(IDC_DEC)->isChecked());
}

// Durations above FFFF go to HEX and back whole, and OK then has nothing to
// store.
TEST_F(LearnDialogEditTest, HexThenDecWithoutTypingKeepsEveryDuration)
{
    key.data = "[38000]9000-100000 70000-4500 560-65535 ";
    const CLibraryKeyData before = key;
    Open("DEC");
    Click(IDC_HEX);
    // 100000 is 186A0 and 70000 is 11170 in HEX, both more than four digits.
    EXPECT_EQ(DataText(), "2328-186A0 11170-1194 0230-FFFF ");
    Click(IDC_DEC);
    EXPECT_EQ(DataText(), "9000-100000 70000-4500 560-65535 ");
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 3);
    // The result view keeps the full 100000, not a value clipped to 16 bits.
    EXPECT_EQ(dialog->m_wndResult->m_Pairs[0].space, 100000u);
    Click(Ok());
    EXPECT_TRUE(script.MessageTexts().isEmpty());
    // Converting there and back without typing counts as no change, so OK leaves the record as it
    // was.
    EXPECT_FALSE(dialog->m_bModified);
    EXPECT_EQ(key, before);
}

// Buttons that rewrite the burst and carrier boxes leave what was typed into
// the name, delay and repeat boxes.
TEST_F(LearnDialogEditTest, TypedNameDelayAndRepeatSurviveButtonsThatRewriteTheBoxes)
{
    Open("DEC");
    Retype(Line(IDC_NAME), "Typed");
    Retype(Line(IDC_DELAY), "2");
    Retype(Line(IDC_REPEAT), "5");
    Retype(Line(IDC_ALWAYS_REPEAT), "6");
    Click(IDC_HEX);
    Click(IDC_DEBUG);
    Click(IDC_DEBUG);
    // A burst learned while the dialog is open goes to a slot, not into these boxes.
    dialog->OnBurstLearned("[38000]9000-4500 560-65535 ");
    dialog->OnShowDataEnd();
    Click(IDC_REPEAT_COUNT_MODE);

    EXPECT_EQ(Line(IDC_NAME)->text(), "Typed");
    EXPECT_EQ(Line(IDC_DELAY)->text(), "2");
    EXPECT_EQ(Line(IDC_REPEAT)->text(), "5");
    EXPECT_EQ(Line(IDC_ALWAYS_REPEAT)->text(), "6");
    Click(Ok());
    EXPECT_EQ(key.name, "Typed");
    EXPECT_EQ(key.delay, 2.0);
    EXPECT_EQ(key.repeat, 5);
    EXPECT_EQ(key.min, 6);
}

TEST_F(LearnDialogEditTest, EnterInTheBurstEditPressesOk)
{
    Open("DEC");
    Retype(DataEdit(), "9000-4500 560-65535 ");
    // Return in the burst box accepts the dialog just as OK does.
    QTest::keyClick(DataEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(key.data, "[38000]9000-4500 560-65535 ");
}

TEST_F(LearnDialogEditTest, TypingDrawsTheBurstAndANegativeCarrierBecomesOne)
{
    Open("DEC");
    Retype(DataEdit(), "9000-4500 560-560 560-65535 ");
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 3);
    QTest::keyClicks(DataEdit(), "x");
    // Any text that does not read as pairs clears the drawing rather than drawing part of the
    // burst.
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 0) << "a malformed text draws nothing";

    Retype(Line(IDC_FREQUENCY), "36000");
    EXPECT_EQ(dialog->m_wndResult->m_nFrequency, 36000);
    QApplication::clipboard()->setText("-5");
    Line(IDC_FREQUENCY)->selectAll();
    QTest::keyClick(Line(IDC_FREQUENCY), Qt::Key_V, Qt::ControlModifier);
    // A pasted negative carrier is raised to 1 in the box, in m_nCarrier and in the view alike.
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "1");
    EXPECT_EQ(dialog->m_nCarrier, 1);
    EXPECT_EQ(dialog->m_wndResult->m_nFrequency, 1);
}
