/*
 * Runs each protocol generator dialog through RunCreateProtocol with a scripted modal UI, typing,
 * pasting and clicking inside the dialog before it is closed with OK or Cancel. Control state is
 * read inside the steps, while the dialog is still shown. Afterwards the tests check the dialog
 * titles opened, the message-box texts, whether a burst was created, its burst, carrier and mask,
 * and what went back into the presets. Each case makes its own ui and presets, except the RC-6
 * test, which reuses its presets for a second run on purpose.
 */
#include "ProtocolDialogDriver.h"
#include "signal/BiphaseGenerators.h"
#include "signal/PulseDistanceGenerators.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace ProtocolDialogDriver;
using namespace ProtocolDialogIds;

namespace
{

// One row per generator button: the caption its dialog opens with, and the texts the address and
// code range labels should show.
struct OpeningCase {
    int id;
    const char *caption;
    const char *addressRange; // null: no range label
    // Checked only when addressRange is set.
    const char *codeRange;
};

QString LabelText(const QDialog &dialog, int id)
{
    // Returns "(none)" when the label is missing, so a missing control fails the comparison with
    // readable text instead of a null dereference.
    const QLabel *label = FindControl<QLabel>(&dialog, id);
    return label ? label->text() : QStringLiteral("(none)");
}

// One filtering case: act runs inside the dialog, then the edit box with id box is read and must
// show exactly shown.
struct FilterCase {
    const char *name;
    int id;
    Steps act;
    int box;
    const char *shown;
};

} // namespace

TEST(ProtocolDialogsTest, EachButtonOpensItsDialogEmptyWithTheStartPresets)
{
    const OpeningCase cases[] = {
        {IDC_CREATE_JVC, "Import from JVC Protocol", "00 - FF", "00 - FF"},
        {IDC_CREATE_NEC, "Import from NEC Protocol", "00 - FFFF", "00 - FF"},
        {IDC_CREATE_XSAT, "Import from X-Sat Protocol", "00 - FF", "00 - FF"},
        {IDC_CREATE_NOKIA, "Import from Nokia Protocol", "00 - FF", "00 - FF"},
        {IDC_CREATE_SHARP, "Import from Sharp Protocol", "00 - 1F", "00 - FF"},
        {IDC_CREATE_RCA, "Import from RCA Protocol", "0 - F", "00 - FF"},
        {IDC_CREATE_RC5, "Import from Philips RC-5 Protocol", nullptr, nullptr},
        {IDC_CREATE_RC6, "Import from Philips RC-6 Protocol", nullptr, nullptr},
    };
    for (const OpeningCase &row : cases) {
        SCOPED_TRACE(row.caption);
        CScriptedModalUi ui;
        CProtocolPresets presets;
        QString address, code, delay, repeats, addressRange, codeRange;
        bool add = true;
        bool typingGoesToAddress = false;
        // The values are copied out inside the steps because the dialog is hidden once the script
        // returns.
        const Outcome run = Create(ui, row.id, presets, [&](QDialog &dialog) {
            address = Edit(dialog, IDC_ADDRESS)->text();
            code = Edit(dialog, IDC_CODE)->text();
            delay = Edit(dialog, IDC_DELAY)->text();
            repeats = Combo(dialog, IDC_REPEATS)->currentText();
            add = FindControl<QCheckBox>(&dialog, IDC_ADD)->isChecked();
            // Focus on the address box means the first keystrokes go there.
            typingGoesToAddress = dialog.focusWidget() == Edit(dialog, IDC_ADDRESS);
            if (row.addressRange) {
                addressRange = LabelText(dialog, IDC_ADDRESS_RANGE);
                codeRange = LabelText(dialog, IDC_CODE_RANGE);
            }
            ClickCancel(dialog);
        });
        EXPECT_FALSE(run.changed);
        // Exactly one dialog, with this row's caption, was opened.
        EXPECT_EQ(ui.DialogTitles(), QStringList{row.caption});
        EXPECT_EQ(address, "");
        EXPECT_EQ(code, "");
        // Fresh presets give delay 40000, repeats 0 and Add unchecked for every generator.
        EXPECT_EQ(delay, "40000");
        EXPECT_EQ(repeats, "0");
        EXPECT_FALSE(add);
        EXPECT_TRUE(typingGoesToAddress);
        if (row.addressRange) {
            EXPECT_EQ(addressRange, row.addressRange);
            EXPECT_EQ(codeRange, row.codeRange);
        }
    }
}

TEST(ProtocolDialogsTest, ButtonsWithoutGeneratorOpenNothing)
{
    for (int id :
         {int(IDC_CREATE_SONY), int(IDC_CREATE_ITT), int(IDC_CREATE_RCMM), int(IDC_CREATE_RECS), 1039}) {
        // For these ids RunCreateProtocol returns false and opens no dialog, and none is scripted.
        SCOPED_TRACE(id);
        CScriptedModalUi ui;
        CProtocolPresets presets;
        CreatedProtocolBurst created;
        EXPECT_FALSE(RunCreateProtocol(nullptr, id, presets, QString(), QStringLiteral("DEC"), created));
        EXPECT_TRUE(ui.DialogTitles().isEmpty());
    }
}

TEST(ProtocolDialogsTest, BoxesTakeOnlyWhatTheProtocolReads)
{
    // paste puts the whole text on the clipboard and sends Ctrl+V, so the box gets it as one edit.
    // type sends one key at a time.
    const auto paste = [](int box, const char *text) {
        return [box, text](QDialog &dialog) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            QTest::keyClick(Edit(dialog, box), Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto type = [](int box, const char *keys) {
        return [box, keys](QDialog &dialog) { Type(dialog, box, QString::fromLatin1(keys)); };
    };
    // RC-5 boxes are decimal, and typing past the limit shows the limit, for example 40 as an
    // address shows 31. Hex boxes upper-case their input and stop at the protocol's digit count. A
    // paste with a bad character among the digits kept is refused whole, but Sharp's 1FZZ keeps 1F
    // because only the two digits it keeps are tested. The delay box is retyped after clearing its
    // 40000, and only the digits of 5-0x stay.
    const FilterCase cases[] = {
        {"JVC refuses a letter past F", IDC_CREATE_JVC, type(IDC_ADDRESS, "1G"), IDC_ADDRESS, "1"},
        {"JVC upper-cases", IDC_CREATE_JVC, type(IDC_CODE, "ab"), IDC_CODE, "AB"},
        {"JVC takes two digits", IDC_CREATE_JVC, type(IDC_CODE, "123"), IDC_CODE, "12"},
        {"JVC refuses a blank", IDC_CREATE_JVC, type(IDC_CODE, "1 "), IDC_CODE, "1"},
        {"NEC address takes four", IDC_CREATE_NEC, paste(IDC_ADDRESS, "ABCD"), IDC_ADDRESS, "ABCD"},
        {"NEC address cuts the fifth", IDC_CREATE_NEC, type(IDC_ADDRESS, "abcde"), IDC_ADDRESS, "ABCD"},
        {"RCA address takes one", IDC_CREATE_RCA, paste(IDC_ADDRESS, "ABCD"), IDC_ADDRESS, "A"},
        {"Sharp tests only the digits it keeps", IDC_CREATE_SHARP, paste(IDC_CODE, "1FZZ"), IDC_CODE, "1F"},
        {"paste with a bad digit is refused", IDC_CREATE_NOKIA, paste(IDC_CODE, "G1"), IDC_CODE, ""},
        {"X-Sat", IDC_CREATE_XSAT, type(IDC_ADDRESS, "f0f"), IDC_ADDRESS, "F0"},
        {"RC-5 address at most 31", IDC_CREATE_RC5, type(IDC_ADDRESS, "40"), IDC_ADDRESS, "31"},
        {"RC-5 6-bit code at most 63", IDC_CREATE_RC5, type(IDC_CODE, "100"), IDC_CODE, "63"},
        {"RC-5 7-bit code at most 127", IDC_CREATE_RC5,
         [](QDialog &dialog) {
             // Choosing 7-bit mode raises the code limit from 63 to 127.
             Click(FindControl<QRadioButton>(&dialog, IDC_RC5_7BIT));
             Type(dialog, IDC_CODE, QStringLiteral("200"));
         },
         IDC_CODE, "127"},
        {"RC-5 takes no letter", IDC_CREATE_RC5, type(IDC_ADDRESS, "1a"), IDC_ADDRESS, "1"},
        {"RC-5 clearing puts the previous text back", IDC_CREATE_RC5,
         [](QDialog &dialog) {
             Type(dialog, IDC_ADDRESS, QStringLiteral("12"));
             // After typing 12, the first Backspace leaves 1. The second would empty the box, and
             // the box shows 1 again.
             QTest::keyClick(Edit(dialog, IDC_ADDRESS), Qt::Key_Backspace);
             QTest::keyClick(Edit(dialog, IDC_ADDRESS), Qt::Key_Backspace);
         },
         IDC_ADDRESS, "1"},
        {"RC-6 mode 0 takes two digits", IDC_CREATE_RC6, type(IDC_ADDRESS, "1234"), IDC_ADDRESS, "12"},
        {"RC-6 16-bit address takes four", IDC_CREATE_RC6,
         [](QDialog &dialog) {
             // Moving off mode 0 enables the length lists. The address length is then moved two
             // entries down, to the 16-bit length this case is named for.
             ChooseDown(dialog, IDC_RC6_MODE, 1);
             ChooseDown(dialog, IDC_RC6_ADDRESS_LENGTH, 2);
             Type(dialog, IDC_ADDRESS, QStringLiteral("12345"));
         },
         IDC_ADDRESS, "1234"},
        {"delay takes digits only", IDC_CREATE_JVC,
         [](QDialog &d) { Retype(d, IDC_DELAY, QStringLiteral("5-0x")); }, IDC_DELAY, "50"},
    };
    for (const FilterCase &row : cases) {
        SCOPED_TRACE(row.name);
        CScriptedModalUi ui;
        CProtocolPresets presets;
        QString shown;
        Create(ui, row.id, presets, [&](QDialog &dialog) {
            row.act(dialog);
            shown = Edit(dialog, row.box)->text();
            ClickCancel(dialog);
        });
        EXPECT_EQ(shown, row.shown);
        // All the filtering is silent: none of these cases shows a message box.
        EXPECT_TRUE(ui.MessageTexts().isEmpty());
    }
}

TEST(ProtocolDialogsTest, WrongLengthShowsTheBoxAndKeepsTheDialogOpen)
{
    CScriptedModalUi ui;
    CProtocolPresets presets;
    bool openAfterOk = false;
    QString address;
    const Outcome run = Create(ui, IDC_CREATE_JVC, presets, [&](QDialog &dialog) {
        // A one-digit JVC address is too short, so OK shows a message and the dialog stays open.
        Type(dialog, IDC_ADDRESS, QStringLiteral("1"));
        Type(dialog, IDC_CODE, QStringLiteral("34"));
        ClickOk(dialog);
        openAfterOk = dialog.isVisible();
        address = Edit(dialog, IDC_ADDRESS)->text();
        ClickCancel(dialog);
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(address, "1");
    EXPECT_EQ(ui.MessageTexts(), QStringList{"Data has Wrong Format!"});
    EXPECT_FALSE(run.changed);
    EXPECT_EQ(presets.m_strLastAddress, "") << "Cancel keeps the presets";
}

TEST(ProtocolDialogsTest, EmptyDelayPromptsForAnIntegerAndStaysOpen)
{
    CScriptedModalUi ui;
    CProtocolPresets presets;
    bool openAfterOk = false;
    Create(ui, IDC_CREATE_JVC, presets, [&](QDialog &dialog) {
        Type(dialog, IDC_ADDRESS, QStringLiteral("12"));
        Type(dialog, IDC_CODE, QStringLiteral("34"));
        // Retype with an empty string leaves the delay box empty.
        Retype(dialog, IDC_DELAY, QString());
        ClickOk(dialog);
        openAfterOk = dialog.isVisible();
        ClickCancel(dialog);
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(ui.MessageTexts(), QStringList{"Enter an integer."});
}

TEST(ProtocolDialogsTest, NecTwoDigitAddressGoesOutWithItsComplement)
{
    CScriptedModalUi ui;
    CProtocolPresets presets;
    const Outcome run = Create(ui, IDC_CREATE_NEC, presets, [](QDialog &dialog) {
        // The two-digit address 04 goes out as FB04: the complement FB is put ahead of the typed
        // byte (04 + FB = FF).
        Type(dialog, IDC_ADDRESS, QStringLiteral("04"));
        Type(dialog, IDC_CODE, QStringLiteral("08"));
        ClickOk(dialog);
    });
    bool ok = false;
    ASSERT_TRUE(run.changed);
    EXPECT_EQ(run.created.burst, BuildNecBurst(QStringLiteral("FB04"), QStringLiteral("08"), ok));
    EXPECT_EQ(presets.m_strLastAddress, "04") << "the box keeps what was typed";
}

TEST(ProtocolDialogsTest, Rc5CodeTypedIn7BitModeIsSentWithItsLowSixBitsIn6BitMode)
{
    CScriptedModalUi ui;
    CProtocolPresets presets;
    QString shown;
    const Outcome run = Create(ui, IDC_CREATE_RC5, presets, [&](QDialog &dialog) {
        Type(dialog, IDC_ADDRESS, QStringLiteral("5"));
        Click(FindControl<QRadioButton>(&dialog, IDC_RC5_7BIT));
        // 100 is binary 1100100. Its low six bits, 100100, make 36, so the 6-bit burst carries 36
        // while the box still shows 100.
        Type(dialog, IDC_CODE, QStringLiteral("100"));
        Click(FindControl<QRadioButton>(&dialog, IDC_RC5_6BIT));
        shown = Edit(dialog, IDC_CODE)->text();
        ClickOk(dialog);
    });
    bool ok = false;
    EXPECT_EQ(shown, "100");
    ASSERT_TRUE(run.changed);
    EXPECT_EQ(run.created.burst, BuildRc5Burst(QStringLiteral("5"), QStringLiteral("36"), 0, 6, ok));
    EXPECT_EQ(run.created.carrier, 36000);
    EXPECT_EQ(run.created.mask, PROT_RC5);
    // The 6-bit mode chosen last is stored in the presets.
    EXPECT_EQ(presets.m_nLastCodeBits, 6);
}

TEST(ProtocolDialogsTest, Rc6ModeZeroLocksTheLengthsAtEight)
{
    CScriptedModalUi ui;
    CProtocolPresets presets;
    presets.m_nLastCodeBits = 7; // as an RC-5 dialog leaves it
    struct Seen {
        bool enabled;
        QString address, code;
    };
    std::vector<Seen> seen;
    // Records whether both length lists are enabled, along with their shown texts.
    const auto look = [&seen](QDialog &dialog) {
        QComboBox *address = Combo(dialog, IDC_RC6_ADDRESS_LENGTH);
        QComboBox *code = Combo(dialog, IDC_RC6_CODE_LENGTH);
        seen.push_back(
            {address->isEnabled() && code->isEnabled(), address->currentText(), code->currentText()});
    };
    Create(ui, IDC_CREATE_RC6, presets, [&](QDialog &dialog) {
        look(dialog);
        ChooseDown(dialog, IDC_RC6_MODE, 1); // "6A"
        look(dialog);
        ChooseDown(dialog, IDC_RC6_CODE_LENGTH, 2); // "16"
        look(dialog);
        ChooseDown(dialog, IDC_RC6_MODE, 1); // "6B"
        look(dialog);
        ClickCancel(dialog);
    });
    ASSERT_EQ(seen.size(), 4u);
    // In mode 0 both lists read 8 and are disabled, even though the presets hold 7 code bits.
    EXPECT_FALSE(seen[0].enabled);
    EXPECT_EQ(seen[0].address, "8");
    EXPECT_EQ(seen[0].code, "8");
    // Mode 6A enables the lists, and the 16 chosen there is kept when the mode moves on to 6B.
    EXPECT_TRUE(seen[1].enabled);
    EXPECT_EQ(seen[2].code, "16");
    EXPECT_TRUE(seen[3].enabled);
    EXPECT_EQ(seen[3].code, "16");

    // A kept mode 6A shows the shared code-bit count as it stands.
    presets.m_nLastMode = 1;
    QString codeLength;
    Create(ui, IDC_CREATE_RC6, presets, [&](QDialog &dialog) {
        codeLength = Combo(dialog, IDC_RC6_CODE_LENGTH)->currentText();
        ClickCancel(dialog);
    });
    EXPECT_EQ(codeLength, "7");
}

// A length typed into the editable list is no choice: neither Enter (which
// presses OK) nor leaving the box changes the length the burst is made with.
TEST(ProtocolDialogsTest, Rc6LengthsChangeOnlyByAChoiceFromTheList)
{
    const struct {
        const char *what;
        int list;
        Qt::Key finish;
    } cases[] = {
        {"address, Enter", IDC_RC6_ADDRESS_LENGTH, Qt::Key_Return},
        {"address, Tab", IDC_RC6_ADDRESS_LENGTH, Qt::Key_Tab},
        {"code, Enter", IDC_RC6_CODE_LENGTH, Qt::Key_Return},
        {"code, Tab", IDC_RC6_CODE_LENGTH, Qt::Key_Tab},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CScriptedModalUi ui;
        CProtocolPresets presets;
        presets.m_nLastMode = 1; // "6A"
        presets.m_nLastCodeBits = 8;
        const Outcome run = Create(ui, IDC_CREATE_RC6, presets, [&c](QDialog &dialog) {
            Type(dialog, IDC_ADDRESS, "12");
            Type(dialog, IDC_CODE, "34");
            // The list's own line edit is focused and its text selected with Ctrl+A, so the typed
            // 16 replaces the shown length.
            QLineEdit *typed = Combo(dialog, c.list)->lineEdit();
            typed->setFocus();
            QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(typed, "16");
            QTest::keyClick(typed, c.finish);
            // Enter presses OK, which closes the dialog. After Tab the dialog is still shown, so
            // OK is clicked.
            if (dialog.isVisible())
                ClickOk(dialog);
        });
        EXPECT_EQ(ui.MessageTexts(), QStringList());
        EXPECT_TRUE(run.changed);
        bool ok = false;
        // The burst and the presets both use 8, the lengths in effect before 16 was typed.
        EXPECT_EQ(run.created.burst, BuildRc6Burst("12", "34", 0, 1, 8, 8, ok));
        EXPECT_EQ(presets.m_nLastAddressBits, 8);
        EXPECT_EQ(presets.m_nLastCodeBits, 8);
    }
}
