/*
 * Drives the learning dialog's five capture slots and its result view through its handlers and
 * simulated clicks, mostly with bursts made from one jittered NEC capture. Each learned text
 * starts with a bracketed carrier and goes into the first empty slot. The protocols recognized in
 * the filled slots make up m_nLearnedMask, which decides which Adjust buttons are enabled. When
 * every slot is empty, the result alone decides. Adjust, Average and Cut rewrite the result view,
 * whose data text, carrier and protocol title are then checked, and OK writes the result into the
 * fixture's key.
 */
#include "FunctionDialogFixture.h"
#include "signal/ProtocolRecognizer.h"
#include "signal/PulseDistanceGenerators.h"
#include "signal/WaveFormLayout.h"
#include "signal/ui/CDialogLearn.h"

#include <QStringList>

namespace
{

// An NEC burst of address word FB04 and code 08 whose every duration but the
// end gap is stretched or shrunk by up to 8 %, differently for each seed, as
// a learned capture comes back.
QString JitteredNec(int seed)
{
    // BuildNecBurst sets ok. EXPECT_TRUE records a failure without leaving the helper, which then
    // jitters whatever text came back.
    bool ok = false;
    const QString clean = BuildNecBurst("FB04", "08", ok);
    EXPECT_TRUE(ok);
    QString out;
    // The clean burst is blank-separated mark-space pairs. SkipEmptyParts drops the empty piece
    // after the trailing blank.
    const QStringList pairs = clean.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < pairs.size(); ++i) {
        const QStringList parts = pairs[i].split('-');
        // The mark and space indexes step through the table at different strides, so the two
        // halves of a pair mostly get different factors, and the seed shifts the pattern. The same
        // seed always gives the same text, which lets the tests rebuild an expected burst by
        // calling this again.
        const int factors[] = {-8, -3, 0, 4, 8, -6, 6};
        const int markPercent = factors[(i * 3 + seed) % 7];
        const int spacePercent = factors[(i * 5 + seed * 2) % 7];
        // Integer division truncates: a 560 mark at -8 % becomes 560 * 92 / 100 = 515.
        const int mark = parts[0].toInt() * (100 + markPercent) / 100;
        // 65535, the end gap, passes through unchanged, so every jittered burst ends exactly as
        // the clean one does.
        const int space = parts[1].toInt() == 65535 ? 65535 : parts[1].toInt() * (100 + spacePercent) / 100;
        out += QString::asprintf("%d-%d ", mark, space);
    }
    return out;
}

// The label the recognizer gives every jittered capture. Slot labels and the result title both
// embed it.
const QString NEC_CODE = "NEC [ Addr=FB04, Code=08 ]";

} // namespace

using LearnDialogSlotsTest = FunctionDialogFixture<CDialogLearn>;

TEST_F(LearnDialogSlotsTest, FiveLearnedBurstsFillTheSlotsAndTheSixthIsDropped)
{
    Open("DEC");
    for (int seed = 0; seed < 5; ++seed)
        dialog->OnBurstLearned("[38000]" + JitteredNec(seed));
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dialog->m_wndSlots[k]->m_strBurst, JitteredNec(k));
        EXPECT_EQ(dialog->m_wndSlots[k]->m_nFrequency, 38000);
        EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + k)->text(), "Protocol: " + NEC_CODE + ";      Freq: 38000");
    }
    // All five slots hold NEC, so the mask holds that bit alone.
    EXPECT_EQ(dialog->m_nLearnedMask, PROT_NEC);
    EXPECT_TRUE(Button(1031)->isEnabled());
    EXPECT_FALSE(Button(1028)->isEnabled());

    // With every slot full, the status messages have no free slot to write to, and the protocol
    // labels stay as they were.
    dialog->ShowGettingData();
    dialog->ShowWrongData();
    // A sixth burst of another shape and carrier finds no free slot and is dropped.
    dialog->OnBurstLearned("[36000]889-889 1778-889 889-65535 ");
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dialog->m_wndSlots[k]->m_strBurst, JitteredNec(k));
        EXPECT_EQ(dialog->m_strSlotLabels[k], "Protocol: " + NEC_CODE + ";      Freq: 38000");
    }
}

TEST_F(LearnDialogSlotsTest, GettingDataAndWrongDataLabelTheFirstFreeSlotThatTheNextBurstTakes)
{
    Open("DEC");
    // Slot 0 takes this burst, so slot 1 is the first free slot that the status messages write to.
    dialog->OnBurstLearned("[38000]" + JitteredNec(1));
    dialog->ShowGettingData();
    EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + 1)->text(), "Getting Data");
    dialog->ShowWrongData();
    EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + 1)->text(), "Wrong Data");
    // Only the first free slot is relabelled. Later free slots keep the empty-slot text.
    EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + 2)->text(), "Protocol: No data");

    // A short burst takes the slot with an empty label and adds no protocol.
    dialog->OnBurstLearned("[38000]9000-4500 560-65535 ");
    // The two-pair capture lands in slot 1 but is recognized as no protocol, so its label stays
    // empty and the mask keeps only slot 0's NEC bit.
    EXPECT_EQ(dialog->m_wndSlots[1]->m_nPairs, 2);
    EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + 1)->text(), "");
    EXPECT_EQ(dialog->m_nLearnedMask, PROT_NEC);

    // Learning stopped: the empty text only empties the first free label.
    dialog->ShowGettingData();
    // With slots 0 and 1 taken, slot 2 is the first free slot. The empty text clears its label and
    // stores no burst.
    dialog->OnBurstLearned("");
    EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + 2)->text(), "");
    EXPECT_TRUE(dialog->m_wndSlots[2]->m_strBurst.isEmpty());
}

// The form hands over a code it learned while no dialog was open before the
// dialog is shown; it lands in the first slot when the dialog comes up.
TEST_F(LearnDialogSlotsTest, BurstHandedOverBeforeTheDialogIsShownLandsInTheFirstSlot)
{
    // The members are set by hand instead of calling Open, so the dialog exists but is not yet
    // shown.
    dialog->m_strNotation = "DEC";
    dialog->m_pOwner = &owner;
    dialog->SetFunction(&key);
    dialog->OnBurstLearned("[38000]" + JitteredNec(2));
    // Before Show the burst is held back and is not put into a slot.
    EXPECT_TRUE(dialog->m_wndSlots[0]->m_strBurst.isEmpty());
    Show();
    EXPECT_EQ(dialog->m_wndSlots[0]->m_strBurst, JitteredNec(2));
    EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1)->text(), "Protocol: " + NEC_CODE + ";      Freq: 38000");
    EXPECT_TRUE(Button(1031)->isEnabled());
    EXPECT_TRUE(dialog->m_wndSlots[1]->m_strBurst.isEmpty());
}

TEST_F(LearnDialogSlotsTest, DeletingASlotMovesTheLaterOnesUpAndClearAllEmptiesThem)
{
    Open("DEC");
    const QString rc5 =
        "889-889 1778-889 889-889 889-1778 1778-1778 1778-889 889-1778 889-889 1778-889 889-65535 ";
    dialog->OnBurstLearned("[38000]" + JitteredNec(0));
    // Slot 1 gets the 36000 capture, the only one that is not NEC.
    dialog->OnBurstLearned("[36000]" + rc5);
    dialog->OnBurstLearned("[38000]" + JitteredNec(2));
    dialog->OnBurstLearned("[38000]" + JitteredNec(3));
    dialog->OnBurstLearned("[38000]" + JitteredNec(4));
    EXPECT_EQ(dialog->m_nLearnedMask, PROT_NEC | PROT_RC5);
    EXPECT_TRUE(Button(1034)->isEnabled());

    // Deleting slot 1 removes the 36000 capture. Slots 2 to 4 move up one place, slot 4 is emptied
    // with frequency 0, and the mask drops the RC5 bit.
    Click(IDC_DELETE_SLOT1 + 1);
    const QString expected[] = {JitteredNec(0), JitteredNec(2), JitteredNec(3), JitteredNec(4), ""};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dialog->m_wndSlots[k]->m_strBurst, expected[k]);
        EXPECT_EQ(dialog->m_wndSlots[k]->m_nFrequency, k < 4 ? 38000 : 0);
        EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + k)->text(),
                  k < 4 ? "Protocol: " + NEC_CODE + ";      Freq: 38000" : "Protocol: No data");
    }
    EXPECT_EQ(dialog->m_nLearnedMask, PROT_NEC);
    EXPECT_FALSE(Button(1034)->isEnabled());

    Click(IDC_CLEAR_ALL);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(dialog->m_wndSlots[k]->m_strBurst.isEmpty());
        EXPECT_EQ(Get<QLabel>(IDC_SLOT_LABEL1 + k)->text(), "Protocol: No data");
    }
    EXPECT_EQ(dialog->m_nLearnedMask, 0);
    // With no slot data the buttons follow the result, which is no protocol.
    for (const AdjustButton &button : ADJUST_BUTTONS)
        EXPECT_FALSE(Button(button.id)->isEnabled()) << button.id;
}

TEST_F(LearnDialogSlotsTest, AdjustToProtocolRebuildsJitteredCapturesIntoTheCleanCode)
{
    // HEX notation makes the data box show each duration as four hex digits, as checked at the end
    // of this test.
    Open("HEX");
    for (int seed = 0; seed < 3; ++seed)
        dialog->OnBurstLearned("[37200]" + JitteredNec(seed));
    Click(1031); // "NEC"

    // Adjust replaces the result with the burst rebuilt from the recognized address and code, at
    // carrier 38000 instead of the captures' 37200.
    bool ok = false;
    const QString clean = BuildNecBurst("FB04", "08", ok);
    EXPECT_EQ(dialog->m_wndResult->m_strBurst, clean);
    EXPECT_EQ(dialog->m_nCarrier, 38000);
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "38000");
    EXPECT_EQ(dialog->m_nResultMask, PROT_NEC);
    EXPECT_EQ(Get<QGroupBox>(IDC_RESULT_GROUP)->title(), "Result Function ( Protocol: " + NEC_CODE + " )");
    EXPECT_TRUE(DataText().startsWith("2328-1194 0230-0230 0230-0230 0230-069A "));

    // OK writes the rebuilt carrier and burst into the key.
    Click(Ok());
    EXPECT_EQ(key.data, "[38000]" + clean);
}

TEST_F(LearnDialogSlotsTest, AverageOfJitteredCapturesStillDecodesToTheCode)
{
    Open("DEC");
    dialog->OnBurstLearned("[38000]" + JitteredNec(0));
    // Only this capture has carrier 37999.
    dialog->OnBurstLearned("[37999]" + JitteredNec(3));
    dialog->OnBurstLearned("[38000]" + JitteredNec(5));
    Click(IDC_AVERAGE);

    QString decoded;
    EXPECT_TRUE(DecodeNEC(decoded, *dialog->m_wndResult));
    EXPECT_EQ(decoded, NEC_CODE);
    // The averaged result takes 37999 even though two of the three captures say 38000.
    EXPECT_EQ(dialog->m_nCarrier, 37999);
    EXPECT_EQ(dialog->m_nResultMask, PROT_AVERAGE);
    EXPECT_EQ(Get<QGroupBox>(IDC_RESULT_GROUP)->title(), "Result Function ( Protocol: Average )");
    EXPECT_EQ(DataText(), dialog->m_wndResult->m_strBurst);
    // The averaged durations differ from the first capture but still decode to the same code.
    EXPECT_NE(DataText(), JitteredNec(0));
}

TEST_F(LearnDialogSlotsTest, DraggingOverTheResultSelectsPairsThatCutRemoves)
{
    key.data = "[38000]9000-4500 560-560 560-1690 560-65535 ";
    Open("DEC");
    Click(IDC_WINDOW_LAST); // 100 us per pixel: 9000 us is 90 pixels
    // Window 4 sets the result view's scale to 4, so the layout below is computed at that scale to
    // match the drawn pixels.
    EXPECT_EQ(dialog->m_nTimeWindow, 4);
    EXPECT_EQ(dialog->m_wndResult->m_nScale, 4);

    const WaveFormLayout layout =
        LayOutWaveForm(*dialog->m_wndResult, 4, dialog->m_wndResult->width(), false, 0, 0);
    ASSERT_EQ(layout.pulses.size(), 4u);
    // The drag starts just inside pulse 1 and ends one pixel before pulse 2's space ends, which
    // selects pairs 1 and 2 only.
    DragOnResult(layout.pulses[1].x + 1, layout.pulses[2].spaceEnd - 1);
    EXPECT_EQ(dialog->m_wndResult->m_nSelFirst, 1);
    EXPECT_EQ(dialog->m_wndResult->m_nSelLast, 2);

    Click(IDC_CUT);
    // Cut removes the selected 560-560 and 560-1690 pairs and resets the selection to -1.
    EXPECT_EQ(DataText(), "9000-4500 560-65535 ");
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 2);
    EXPECT_EQ(dialog->m_wndResult->m_nSelFirst, -1);

    // Nothing selected: Cut does nothing.
    Click(IDC_CUT);
    EXPECT_EQ(DataText(), "9000-4500 560-65535 ");
}

TEST_F(LearnDialogSlotsTest, RightClickInTheDialogClearsTheSelection)
{
    Open("DEC");
    const WaveFormLayout layout =
        LayOutWaveForm(*dialog->m_wndResult, 2, dialog->m_wndResult->width(), false, 0, 0);
    // Starting the drag inside pulse 0 makes pair 0 the first selected pair.
    DragOnResult(layout.pulses[0].x + 1, layout.pulses[1].x + 1);
    EXPECT_EQ(dialog->m_wndResult->m_nSelFirst, 0);

    // The right click lands near the dialog's bottom-left corner, outside the result view, and
    // still clears the selection.
    QTest::mouseClick(dialog.get(), Qt::RightButton, Qt::NoModifier, QPoint(5, dialog->height() - 5));
    dialog->m_wndResult->repaint();
    EXPECT_EQ(dialog->m_wndResult->m_nSelFirst, -1);
    EXPECT_FALSE(dialog->m_wndResult->m_bHasSelection);
}

// With every slot empty the Adjust buttons follow the result itself, which
// then votes alone.
TEST_F(LearnDialogSlotsTest, WithoutSlotDataTheResultItselfIsRecognizedAndAdjusted)
{
    // The slots start empty, so the opened key's data is the only input to recognition.
    key.data = "[37000]" + JitteredNec(4);
    Open("DEC");
    EXPECT_EQ(dialog->m_nResultMask, PROT_NEC);
    EXPECT_EQ(Get<QGroupBox>(IDC_RESULT_GROUP)->title(), "Result Function ( Protocol: " + NEC_CODE + " )");
    for (const AdjustButton &button : ADJUST_BUTTONS)
        EXPECT_EQ(Button(button.id)->isEnabled(), button.bit == PROT_NEC) << button.id;

    Click(1031);
    bool ok = false;
    EXPECT_EQ(DataText(), BuildNecBurst("FB04", "08", ok));
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "38000");
}
