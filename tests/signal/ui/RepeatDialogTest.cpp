/*
 * Tests the repeat function dialog through the shared function dialog fixture. They cover the time
 * window radios and how a radio's index reaches both m_nTimeWindow and the result editor's
 * m_nScale. They also check the dialog's size, captions and placement, and that a held burst shows
 * its carrier and pairs but reaches the key only on OK. The rest cover the Clear button's
 * dependence on the log view and the cut and repeat handlers the dialog shares with the result
 * editor.
 */
#include "FunctionDialogFixture.h"
#include "platform/DialogUnits.h"
#include "signal/WaveFormLayout.h"
#include "signal/ui/CDialogRepeat.h"

#include <QRadioButton>

using RepeatDialogTest = FunctionDialogFixture<CDialogRepeat>;

TEST_F(RepeatDialogTest, TimeWindowIndexChecksItsRadioAndIndexOneNone)
{
    // Four radios for five indexes: index 1 has no radio, so no button may be checked for it.
    const int radios[] = {IDC_WINDOW_FIRST, IDC_WINDOW_FIRST + 2, IDC_WINDOW_FIRST + 3, IDC_WINDOW_LAST};
    struct Row {
        int index;
        int checked; // -1: none
    };
    const Row rows[] = {{0, IDC_WINDOW_FIRST},
                        {1, -1},
                        {2, IDC_WINDOW_FIRST + 2},
                        {3, IDC_WINDOW_FIRST + 3},
                        {4, IDC_WINDOW_LAST}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.index);
        // A fresh dialog for each row, so a check left by the previous row cannot pass for this
        // one.
        dialog = std::make_unique<CDialogRepeat>();
        dialog->m_nTimeWindow = row.index;
        Open("DEC");
        for (int id : radios)
            EXPECT_EQ(Get<QRadioButton>(id)->isChecked(), id == row.checked) << id;
        // The index reaches the editor's scale even when no radio shows it, as for index 1.
        EXPECT_EQ(dialog->m_wndResult->m_nScale, row.index);
    }
    // Confirms the gap in the radio ids is real rather than a hidden button.
    EXPECT_EQ(FindControl<QRadioButton>(dialog.get(), IDC_WINDOW_FIRST + 1), nullptr);
    EXPECT_EQ(Get<QRadioButton>(IDC_WINDOW_FIRST)->text(), "400 ms");
}

TEST_F(RepeatDialogTest, ClickingARadioStoresItsIndexForTheForm)
{
    Open("DEC");
    struct Row {
        int radio;
        int index;
    };
    // Rows go out of order, so each click must overwrite the index the previous click stored.
    const Row rows[] = {{IDC_WINDOW_FIRST + 3, 3}, {IDC_WINDOW_LAST, 4}, {IDC_WINDOW_FIRST, 0}, {1004, 2}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.radio);
        Click(row.radio);
        EXPECT_EQ(dialog->m_nTimeWindow, row.index);
        EXPECT_EQ(dialog->m_wndResult->m_nScale, row.index);
    }
    // After the loop the last click selected IDC_WINDOW_FIRST, so this click changes the choice
    // again before OK.
    Click(IDC_WINDOW_FIRST + 3);
    Click(Ok());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->m_nTimeWindow, 3);
}

TEST_F(RepeatDialogTest, LayoutIsTemplate130WithItsOwnCaptions)
{
    Open("HEX");
    EXPECT_EQ(dialog->windowTitle(), "Function Properties");
    // The expected size is the 410 by 227 dialog units, converted to pixels for this dialog's
    // font.
    EXPECT_EQ(dialog->size(), DialogUnits::ToPixels(QSize(410, 227), dialog.get()));
    // Each row gives a control id, its caption and its rectangle in dialog units.
    ExpectPlaced({
        {IDC_CUT, "Cut Selected", {342, 20, 55, 12}},
        {IDC_PRONTO_HEX, "Pronto HEX", {188, 191, 55, 12}},
        {IDC_TEST, "Test Function", {188, 208, 55, 12}},
        {IDC_START_LEARNING, "Learn Function", {292, 166, 55, 12}},
        {IDC_STOP_LEARNING, "Stop Learn", {292, 183, 55, 12}},
        {IDC_CLEAR_DEBUG, "Clear", {360, 183, 38, 12}},
    });
    QStringList groups;
    for (const QGroupBox *group : dialog->findChildren<QGroupBox *>())
        groups << group->title();
    EXPECT_TRUE(groups.contains("Function")) << groups.join(", ").toStdString();
    EXPECT_EQ(FindControl<QWidget>(dialog.get(), IDC_CLEAR_ALL), nullptr);
    // With HEX notation the key's pairs are shown as four-digit hex pairs.
    EXPECT_EQ(DataText(), "2328-1194 0230-0230 0230-069A 0230-FFFF ");
}

TEST_F(RepeatDialogTest, HeldBurstReplacesTheShownBurstAndCarrierUntilOk)
{
    // The dialog is set up by hand instead of with Open, so the burst text is in place before the
    // dialog is shown.
    dialog->m_strNotation = "DEC";
    dialog->m_pOwner = &owner;
    dialog->SetFunction(&key);
    dialog->SetBurstText("[36000]889-889 1778-65535 ");
    // The bracketed carrier is split off, leaving only the pairs in m_strData.
    EXPECT_EQ(dialog->m_strData, "889-889 1778-65535 ");
    Show();
    EXPECT_EQ(DataText(), "889-889 1778-65535 ");
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "36000");
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 2);
    EXPECT_EQ(dialog->m_wndResult->m_nFrequency, 36000);
    // The key keeps its old data while the dialog is open.
    EXPECT_EQ(key.data, "[38000]9000-4500 560-560 560-1690 560-65535 ");

    Click(Ok());
    // OK writes the carrier and the pairs back to the key in the bracketed form.
    EXPECT_EQ(key.data, "[36000]889-889 1778-65535 ");
    EXPECT_TRUE(dialog->m_bModified);
}

TEST_F(RepeatDialogTest, ClearLeavesTheBurstAloneUnlessTheLogIsShown)
{
    Open("DEC");
    // With the log hidden, Clear leaves the burst as it is.
    Click(IDC_CLEAR_DEBUG);
    EXPECT_EQ(DataText(), "9000-4500 560-560 560-1690 560-65535 ");
    Click(IDC_DEBUG);
    QTest::keyClicks(DataEdit(), "typed into the log");
    Click(IDC_CLEAR_DEBUG);
    // With the log shown, Clear empties the text but leaves the editor's four pairs alone.
    EXPECT_EQ(DataText(), "");
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 4);
    Click(IDC_DEBUG);
    EXPECT_EQ(DataText(), "9000-4500 560-560 560-1690 560-65535 ");
}

TEST_F(RepeatDialogTest, SharesTheResultEditorHandlers)
{
    Open("DEC");
    // The widest window is chosen first, so the layout below uses the same scale the editor draws
    // with.
    Click(IDC_WINDOW_LAST);
    const WaveFormLayout layout =
        LayOutWaveForm(*dialog->m_wndResult, 4, dialog->m_wndResult->width(), false, 0, 0);
    ASSERT_EQ(layout.pulses.size(), 4u);
    // The drag starts just inside pulse 1 and ends just before the end of pulse 2's space, so the
    // cut takes two of the four pairs.
    DragOnResult(layout.pulses[1].x + 1, layout.pulses[2].spaceEnd - 1);
    Click(IDC_CUT);
    EXPECT_EQ(script.MessageTexts(), QStringList());
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 2);

    Click(IDC_REPEAT_NONE);
    Click(IDC_HEX);
    Click(Ok());
    // The repeat-none radio becomes -1 in the key's repeat.
    EXPECT_EQ(key.repeat, -1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}
