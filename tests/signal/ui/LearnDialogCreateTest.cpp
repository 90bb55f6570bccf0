/*
 * Tests the protocol create buttons of the learn dialog. It checks which buttons are shown and how
 * a generator dialog, scripted through ProtocolDialogDriver, replaces or extends the burst. It
 * also checks the Pronto HEX import and what a cancelled generator leaves. Each generator dialog
 * is answered by a handler queued before the click that opens it.
 */
#include "FunctionDialogFixture.h"
#include "ProtocolDialogDriver.h"
#include "signal/PulseDistanceGenerators.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QPlainTextEdit>

using LearnDialogCreateTest = FunctionDialogFixture<CDialogLearn>;
namespace Driver = ProtocolDialogDriver;
namespace Prot = ProtocolDialogIds;

// The four buttons that have no generator are hidden and disabled as well, while every shown
// button is enabled.
TEST_F(LearnDialogCreateTest, CreateButtonsStandInTheirGroupAndTheFourWithoutGeneratorAreHidden)
{
    Open("DEC");
    struct Row {
        int id;
        const char *text;
        bool shown;
    };
    const Row rows[] = {
        {IDC_CREATE_NEC, "NEC", true},
        {IDC_CREATE_JVC, "JVC", true},
        {IDC_CREATE_RC6, "Philips RC-6", true},
        {IDC_CREATE_RCA, "RCA", true},
        {IDC_CREATE_SONY, "Sony SIRC", false},
        {IDC_CREATE_ITT, "ITT", false},
        {IDC_CREATE_RCMM, "Philips RC-MM", false},
        {IDC_CREATE_RECS, "Philips RECS", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Button(row.id)->text(), row.text);
        EXPECT_EQ(Button(row.id)->isVisible(), row.shown);
        EXPECT_EQ(Button(row.id)->isEnabled(), row.shown);
    }
}

// A generated NEC burst replaces the result with its carrier and caption;
// the name typed before stays, and the presets remember the address.
TEST_F(LearnDialogCreateTest, GeneratedBurstBecomesTheResultAndTypedNameStays)
{
    Open("HEX");
    Retype(Line(IDC_NAME), "Typed");
    // The queued handler answers the generator dialog that the following click opens.
    Driver::Script(script, [](QDialog &prot) {
        Driver::Type(prot, Prot::IDC_ADDRESS, "FB04");
        Driver::Type(prot, Prot::IDC_CODE, "08");
        Driver::ClickOk(prot);
    });
    Click(IDC_CREATE_NEC);

    bool ok = false;
    // The expected burst comes from the same generator, so the test checks where the burst lands,
    // not how it is built.
    const QString nec = BuildNecBurst("FB04", "08", ok);
    EXPECT_EQ(dialog->m_wndResult->m_strBurst, nec);
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "38000");
    EXPECT_EQ(dialog->m_nResultMask, PROT_NEC);
    // The result group's title names the protocol, address and code of the generated burst.
    EXPECT_EQ(Get<QGroupBox>(IDC_RESULT_GROUP)->title(),
              "Result Function ( Protocol: NEC [ Addr=FB04, Code=08 ] )");
    EXPECT_TRUE(DataText().startsWith("2328-1194 "));
    EXPECT_EQ(Line(IDC_NAME)->text(), "Typed");
    // The address typed into the generator is kept in the presets for the next time the generator
    // is used.
    EXPECT_EQ(dialog->m_presets.m_strLastAddress, "FB04");

    Click(Ok());
    EXPECT_EQ(key.data, "[38000]" + nec);
    EXPECT_EQ(key.name, "Typed");
}

// With "Debug" ticked, "Add" extends the burst waiting behind the log.
TEST_F(LearnDialogCreateTest, AddWithTheLogShownExtendsTheWaitingBurst)
{
    // With Add ticked the NEC burst goes after the existing one: the final 65535 space becomes a
    // 40000 gap, and the new burst ends in 65535.
    key.data = "[38000]9000-4500 560-65535 ";
    Open("DEC");
    Click(IDC_DEBUG);
    dialog->AppendDebugText("/#AC ");
    dialog->OnShowDataEnd();
    Driver::Script(script, [](QDialog &prot) {
        Driver::Type(prot, Prot::IDC_ADDRESS, "04");
        Driver::Type(prot, Prot::IDC_CODE, "08");
        // The Add box is found by an object name that is its id as a number.
        Driver::Click(prot.findChild<QCheckBox *>(QString::number(Prot::IDC_ADD)));
        Driver::ClickOk(prot);
    });
    Click(IDC_CREATE_NEC);

    // The log stays in the box; only the waiting burst grows.
    EXPECT_EQ(DataText(), "/#AC ");
    EXPECT_TRUE(dialog->m_strSavedData.startsWith("9000-4500 560-40000 9000-4500 "));
    Click(IDC_DEBUG);
    EXPECT_TRUE(DataText().startsWith("9000-4500 560-40000 9000-4500 "));
    EXPECT_TRUE(DataText().endsWith("560-65535 "));
}

TEST_F(LearnDialogCreateTest, CancelledGeneratorChangesNothing)
{
    Open("DEC");
    Driver::Script(script, [](QDialog &prot) { Driver::ClickCancel(prot); });
    Click(IDC_CREATE_RC5);
    EXPECT_EQ(script.DialogTitles(), QStringList{"Import from Philips RC-5 Protocol"});
    EXPECT_EQ(DataText(), "9000-4500 560-560 560-1690 560-65535 ");
    // The carrier stays at the record's 38000.
    EXPECT_EQ(dialog->m_nCarrier, 38000);
}

TEST_F(LearnDialogCreateTest, ProntoHexImportReplacesBurstAndCarrier)
{
    Open("DEC");
    Retype(Line(IDC_NAME), "Typed");
    script.HandleNextDialog([](QDialog &pronto) {
        pronto.show();
        // The Pronto dialog has one plain text edit, so it is found without a name.
        QTest::keyClicks(pronto.findChild<QPlainTextEdit *>(), "0000 006D 0001 0001 0156 00AB 0015 0040");
        Driver::ClickOk(pronto);
        return pronto.result();
    });
    Click(IDC_PRONTO_HEX);
    EXPECT_EQ(script.DialogTitles(), QStringList{"Import from Pronto HEX"});
    EXPECT_EQ(DataText(), "8993-4496 552-65535 ");
    EXPECT_EQ(Line(IDC_FREQUENCY)->text(), "38028");
    // Two pairs in the result view: one once-pair and one repeat pair.
    EXPECT_EQ(dialog->m_wndResult->m_nPairs, 2);
    EXPECT_EQ(dialog->m_wndResult->m_nFrequency, 38028);
    EXPECT_EQ(Line(IDC_NAME)->text(), "Typed");
}
