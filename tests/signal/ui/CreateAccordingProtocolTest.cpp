/*
 * Drives the protocol generator dialogs through Create with a scripted modal UI. A
 * CProtocolPresets object persists across calls, and each Steps lambda types, clicks and confirms
 * or cancels. The returned Outcome tells whether a burst was made and gives its text, carrier and
 * protocol mask. Expected bursts come from calling the Build*Burst generators directly. The tests
 * check that confirmed values carry over to the next dialog of any protocol while the code is
 * never kept. They also check that "Add" joins the new burst behind the current one after the
 * delay, that unreadable current text is refused with one message box, and that Cancel leaves the
 * presets untouched.
 */
#include "ProtocolDialogDriver.h"
#include "signal/BiphaseGenerators.h"
#include "signal/PulseDistanceGenerators.h"

#include <gtest/gtest.h>

using namespace ProtocolDialogDriver;
using namespace ProtocolDialogIds;

namespace
{

// Snapshot of the fields as a dialog opens, read before any step changes them.
struct Shown {
    QString address, code, delay, repeats;
    bool add = false;
    bool sevenBit = false;
};

Shown Look(const QDialog &dialog)
{
    // Only some dialogs have the 7-bit radio button; a missing one counts as unchecked.
    const QRadioButton *sevenBit = FindControl<QRadioButton>(&dialog, IDC_RC5_7BIT);
    return {Edit(dialog, IDC_ADDRESS)->text(),
            Edit(dialog, IDC_CODE)->text(),
            Edit(dialog, IDC_DELAY)->text(),
            Combo(dialog, IDC_REPEATS)->currentText(),
            FindControl<QCheckBox>(&dialog, IDC_ADD)->isChecked(),
            sevenBit && sevenBit->isChecked()};
}

// NEC address 04, code 08 with "Add" ticked and the delay typed.
Steps NecAdded(const QString &delay)
{
    return [delay](QDialog &dialog) {
        Type(dialog, IDC_ADDRESS, QStringLiteral("04"));
        Type(dialog, IDC_CODE, QStringLiteral("08"));
        Click(FindControl<QCheckBox>(&dialog, IDC_ADD));
        Retype(dialog, IDC_DELAY, delay);
        ClickOk(dialog);
    };
}

QString NecFrame()
{
    bool ok = false;
    return BuildNecBurst(QStringLiteral("FB04"), QStringLiteral("08"), ok);
}

struct AddCase {
    const char *name;
    // current is the burst already in the editor, and notation is how that text is read.
    const char *current;
    const char *notation;
    const char *delay;
    // An empty burst means the join is refused: changed is false, the carrier and mask are 0, and
    // one message box appears.
    QString burst; // expected; empty: refused
};

} // namespace

TEST(CreateAccordingProtocolTest, ConfirmedValuesAreOfferedByTheNextDialogOfAnyProtocol)
{
    CScriptedModalUi ui;
    CProtocolPresets presets;
    const Outcome jvc = Create(ui, IDC_CREATE_JVC, presets, [](QDialog &dialog) {
        Type(dialog, IDC_ADDRESS, QStringLiteral("12"));
        Type(dialog, IDC_CODE, QStringLiteral("34"));
        ChooseDown(dialog, IDC_REPEATS, 3);
        Click(FindControl<QCheckBox>(&dialog, IDC_ADD));
        Retype(dialog, IDC_DELAY, QStringLiteral("0"));
        ClickOk(dialog);
    });
    bool ok = false;
    ASSERT_TRUE(jvc.changed);
    // The current burst is empty here, so "Add" leaves just the new burst.
    EXPECT_EQ(jvc.created.burst, BuildJvcBurst(QStringLiteral("12"), QStringLiteral("34"), 3, ok))
        << "nothing to add to: the new burst alone";
    EXPECT_EQ(jvc.created.carrier, 38000);
    EXPECT_EQ(jvc.created.mask, PROT_JVC);

    // The RC-5 dialog reads the kept "12" as decimal 12; a delay of 0 comes back as 40000.
    Shown rc5;
    // The same presets object is passed to a different protocol's dialog to see what it offers.
    Create(ui, IDC_CREATE_RC5, presets, [&](QDialog &dialog) {
        rc5 = Look(dialog);
        Type(dialog, IDC_CODE, QStringLiteral("5"));
        ClickOk(dialog);
    });
    EXPECT_EQ(rc5.address, "12");
    // The code box opens empty even though "34" was confirmed in the previous dialog.
    EXPECT_EQ(rc5.code, "") << "the code is never kept";
    EXPECT_EQ(rc5.repeats, "3");
    EXPECT_TRUE(rc5.add);
    EXPECT_EQ(rc5.delay, "40000");
    EXPECT_FALSE(rc5.sevenBit);

    // After RC-6 in any mode the shared code bits are 8 or 16: RC-5 opens in 7-bit.
    Create(ui, IDC_CREATE_RC6, presets, [](QDialog &dialog) {
        Type(dialog, IDC_CODE, QStringLiteral("0C"));
        ClickOk(dialog);
    });
    EXPECT_EQ(presets.m_strLastAddress, "12");
    // The RC-6 dialog takes the address kept from JVC and stores 8 code bits, which makes RC-5
    // open in 7-bit mode.
    EXPECT_EQ(presets.m_nLastCodeBits, 8);
    Shown again;
    Create(ui, IDC_CREATE_RC5, presets, [&](QDialog &dialog) {
        again = Look(dialog);
        ClickCancel(dialog);
    });
    EXPECT_TRUE(again.sevenBit);
    EXPECT_TRUE(ui.MessageTexts().isEmpty()) << ui.MessageTexts().join(u'|').toStdString();
}

TEST(CreateAccordingProtocolTest, AddPutsTheNewBurstBehindTheCurrentAfterTheDelay)
{
    const QString nec = NecFrame();
    const AddCase cases[] = {
        {"decimal", "9000-4500 560-65535 ", "DEC", "40000", "9000-4500 560-40000 " + nec},
        {"hexadecimal", "2328-1194 0230-FFFF ", "HEX", "30000", "9000-4500 560-30000 " + nec},
        {"delay 0 is 40000", "9000-4500 560-65535 ", "DEC", "0", "9000-4500 560-40000 " + nec},
        {"cut at the first end gap", "100-65535 200-65535 ", "DEC", "5", "100-5 " + nec},
        {"no cut inside a longer number", "165535-200 560-65535 ", "DEC", "7", "165535-200 560-7 " + nec},
        {"empty current burst", "", "DEC", "40000", nec},
        {"blank current burst", "  ", "HEX", "40000", nec},
        {"decimal text that reads as nothing", "abc", "DEC", "40000", QString()},
        {"decimal text with a space too long", "9000-4500 560-200000", "DEC", "40000", QString()},
        {"hexadecimal text that does not read", "2328-1194 0230+FFFF", "HEX", "40000", QString()},
    };
    for (const AddCase &row : cases) {
        SCOPED_TRACE(row.name);
        CScriptedModalUi ui;
        CProtocolPresets presets;
        // A non-default mode shows whether the NEC dialog touches it.
        presets.m_nLastMode = 2;
        const Outcome run = Create(ui, IDC_CREATE_NEC, presets, NecAdded(QString::fromLatin1(row.delay)),
                                   QString::fromLatin1(row.current), QString::fromLatin1(row.notation));
        EXPECT_EQ(run.changed, !row.burst.isEmpty());
        EXPECT_EQ(run.created.burst, row.burst);
        EXPECT_EQ(run.created.carrier, row.burst.isEmpty() ? 0 : 38000);
        EXPECT_EQ(run.created.mask, row.burst.isEmpty() ? 0 : PROT_NEC);
        EXPECT_EQ(ui.MessageTexts(),
                  row.burst.isEmpty() ? QStringList{"Function Data has Wrong Format!"} : QStringList());
        // Confirmed is confirmed: the presets are taken back even when the join is refused.
        EXPECT_EQ(presets.m_bLastAdd, 1);
        EXPECT_EQ(presets.m_strLastAddress, "04");
        // The kept delay is the typed value when positive, otherwise 40000; for example "0" gives
        // 40000.
        EXPECT_EQ(presets.m_nLastDelay, QString::fromLatin1(row.delay).toInt() > 0
                                            ? QString::fromLatin1(row.delay).toInt()
                                            : 40000);
        EXPECT_EQ(presets.m_nLastMode, 2) << "only RC-6 changes the mode";
    }
}

TEST(CreateAccordingProtocolTest, CancelLeavesThePresetsAsTheyWere)
{
    CScriptedModalUi ui;
    CProtocolPresets presets;
    presets.m_strLastAddress = QStringLiteral("AB");
    presets.m_nLastDelay = 12345;
    const Outcome run = Create(ui, IDC_CREATE_RC6, presets, [](QDialog &dialog) {
        Retype(dialog, IDC_ADDRESS, QStringLiteral("11"));
        // RC-6 mode, address and "Add" are all changed before Cancel, so any leak into the presets
        // would show.
        ChooseDown(dialog, IDC_RC6_MODE, 2);
        Click(FindControl<QCheckBox>(&dialog, IDC_ADD));
        ClickCancel(dialog);
    });
    EXPECT_FALSE(run.changed);
    EXPECT_EQ(presets.m_strLastAddress, "AB");
    EXPECT_EQ(presets.m_nLastDelay, 12345);
    EXPECT_EQ(presets.m_bLastAdd, 0);
    EXPECT_EQ(presets.m_nLastMode, 0);
}

TEST(CreateAccordingProtocolTest, EveryGeneratorButtonMakesItsBurstAndKeepsWhatWasConfirmed)
{
    using Expected = std::function<QString(bool &)>;
    struct Row {
        int id;
        int carrier;
        ProtocolMask mask;
        const char *address;
        const char *code;
        // Each lambda calls the generator with the same texts and 2 repeats, and reports through
        // ok whether it built the burst.
        Expected burst; // of the texts above with 2 repeats
    };
    const QString a = QStringLiteral("12"), c = QStringLiteral("34");
    const Row rows[] = {
        {IDC_CREATE_JVC, 38000, PROT_JVC, "12", "34", [&](bool &ok) { return BuildJvcBurst(a, c, 2, ok); }},
        {IDC_CREATE_XSAT, 38000, PROT_XSAT, "12", "34",
         [&](bool &ok) { return BuildXSatBurst(a, c, 2, ok); }},
        {IDC_CREATE_NEC, 38000, PROT_NEC, "12", "34",
         [&](bool &ok) { return BuildNecBurst(QStringLiteral("ED12"), c, ok, 2); }},
        {IDC_CREATE_NOKIA, 38000, PROT_NOKIA, "12", "34",
         [&](bool &ok) { return BuildNokiaBurst(a, c, 2, ok); }},
        {IDC_CREATE_SHARP, 38000, PROT_SHARP, "12", "34",
         [&](bool &ok) { return BuildSharpBurst(a, c, 2, ok); }},
        {IDC_CREATE_RC5, 36000, PROT_RC5, "12", "34",
         [&](bool &ok) { return BuildRc5Burst(a, c, 2, 6, ok); }},
        {IDC_CREATE_RC6, 36000, PROT_RC6, "12", "34",
         [&](bool &ok) { return BuildRc6Burst(a, c, 2, RC6_MODE_0, 8, 8, ok); }},
        {IDC_CREATE_RCA, 56000, PROT_RCA, "1", "34",
         [&](bool &ok) { return BuildRcaBurst(QStringLiteral("1"), c, 2, ok); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        CScriptedModalUi ui;
        CProtocolPresets presets;
        // The RC-6 toggle is global state, so its value is saved before the dialog builds a burst.
        const int toggle = g_nRc6Toggle;
        const Outcome run = Create(ui, row.id, presets, [&row](QDialog &dialog) {
            Type(dialog, IDC_ADDRESS, QString::fromLatin1(row.address));
            Type(dialog, IDC_CODE, QString::fromLatin1(row.code));
            ChooseDown(dialog, IDC_REPEATS, 2);
            Click(FindControl<QCheckBox>(&dialog, IDC_ADD));
            Retype(dialog, IDC_DELAY, QStringLiteral("12345"));
            ClickOk(dialog);
        });
        g_nRc6Toggle = toggle; // the expected burst starts from the same trailer
        bool ok = false;
        const QString expected = row.burst(ok);
        EXPECT_TRUE(ok) << "the expected burst is not built";
        EXPECT_TRUE(run.changed);
        EXPECT_EQ(run.created.burst, expected);
        EXPECT_EQ(run.created.carrier, row.carrier);
        EXPECT_EQ(run.created.mask, row.mask);

        // The same dialog opens again with what was confirmed, but no code.
        Shown again;
        // The Outcome of this second run is ignored; only the values the dialog opens with matter.
        Create(ui, row.id, presets, [&again](QDialog &dialog) {
            again = Look(dialog);
            ClickCancel(dialog);
        });
        EXPECT_EQ(again.address, row.address);
        EXPECT_EQ(again.code, "");
        EXPECT_EQ(again.repeats, "2");
        EXPECT_TRUE(again.add);
        EXPECT_EQ(again.delay, "12345");
        // No row may produce any message box, either on creation or on reopening.
        EXPECT_TRUE(ui.MessageTexts().isEmpty()) << ui.MessageTexts().join(u'|').toStdString();
    }
}
