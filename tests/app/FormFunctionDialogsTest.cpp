#include "FormFunctionsFixture.h"
#include "tests/support/QtPrinters.h"

#include "platform/DialogControls.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/CDialogRepeat.h"
#include "signal/ui/CDialogURemote.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/FunctionDialogIds.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace
{

namespace Ids = FunctionDialogIds;

const QString Learned = QStringLiteral("[38000]9000-4500 560-65535 ");

template <class Control> Control *DialogControl(QDialog &dialog, int id)
{
    auto *control = FindControl<Control>(&dialog, id);
    EXPECT_NE(control, nullptr) << id;
    return control;
}

void ClickOn(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void ClickOk(QDialog &dialog)
{
    ClickOn(dialog.findChild<QPushButton *>("IDOK"));
}

void ClickCancel(QDialog &dialog)
{
    ClickOn(dialog.findChild<QPushButton *>("IDCANCEL"));
}

// Replaces the text of a box as a user does.
void Retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Replaces the burst text as a user does.
void Retype(QPlainTextEdit *box, const QString &text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

class FormFunctionDialogsTest : public FormFunctionsTest
{
protected:
    enum class Kind { Repeat, Learn, Remote };

    void SetUp() override
    {
        FormFunctionsTest::SetUp();
        library.swout = 0;
        Add(Record(1, "POWER ON", "[38000]100-65535 "));
        Add(Record(2, "POWER OFF", "[38000]200-65535 "));
        Add(Record(0, "Macro", "[38000]300-65535 "));
        Show();
    }

    // The next function dialog is shown and driven; it ends as the driver
    // ends it (Cancel when the driver leaves it open).
    void OnNextDialog(std::function<void(CFunctionDialogBase &)> drive)
    {
        m_ui.HandleNextDialog([drive](QDialog &dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            auto *function = dynamic_cast<CFunctionDialogBase *>(&dialog);
            EXPECT_NE(function, nullptr);
            if (function)
                drive(*function);
            if (dialog.isVisible())
                ClickCancel(dialog);
            return dialog.result();
        });
    }
    // Opens a dialog on the selected function as the user does: a double
    // click on its repeat cell, or the form's button.
    void Open(Kind kind)
    {
        if (kind == Kind::Repeat) {
            const CLibraryKeyData *selected = library.FindKeyByName(library.selectedName);
            ASSERT_NE(selected, nullptr);
            DoubleClickCell(list->CurrentTab(), selected->listRow, kColumnRepeat);
        } else if (kind == Kind::Learn) {
            ClickForm(IDC_LEARN_EDIT);
        } else {
            // "Prog. Remote" is for a controller reached over RS232.
            ClickForm(IDC_RS232);
            ClickForm(IDC_PROG_REMOTE);
        }
    }
    ILearningDialog *Recorded(Kind kind) const
    {
        switch (kind) {
        case Kind::Repeat:
            return Form()->m_pRepeatDlg;
        case Kind::Learn:
            return Form()->m_pLearnDlg;
        case Kind::Remote:
            return Form()->m_pRemoteDlg;
        }
        return nullptr;
    }
    bool IsKind(const CFunctionDialogBase &dialog, Kind kind) const
    {
        switch (kind) {
        case Kind::Repeat:
            return dynamic_cast<const CDialogRepeat *>(&dialog) != nullptr;
        case Kind::Learn:
            return dynamic_cast<const CDialogLearn *>(&dialog) != nullptr;
        case Kind::Remote:
            return dynamic_cast<const CDialogURemote *>(&dialog) != nullptr;
        }
        return false;
    }
    // The burst the dialog would store: the repeat dialog's result, or the
    // first learning slot.
    static QString TakenBurst(CFunctionDialogBase &dialog)
    {
        if (auto *learning = dynamic_cast<CLearningDialogBase *>(&dialog))
            return learning->m_wndSlots[0]->m_strBurst;
        return dialog.m_strData;
    }
    QString NextRowName(const QString &name) const
    {
        const QStringList rows = Column(0, kColumnName);
        const qsizetype row = rows.indexOf(name);
        return row >= 0 && row + 1 < rows.size() ? rows[row + 1] : QString();
    }

    static constexpr Kind Kinds[] = {Kind::Repeat, Kind::Learn, Kind::Remote};
};

TEST_F(FormFunctionDialogsTest, EachDialogEditsACopyAndOKGivesOneStepThatUndoesExactly)
{
    for (Kind kind : Kinds) {
        SCOPED_TRACE(int(kind));
        Select("POWER OFF");
        const std::string before = LibraryJson();
        const size_t steps = UndoSteps();
        bool recorded = false;
        OnNextDialog([&](CFunctionDialogBase &dialog) {
            EXPECT_TRUE(IsKind(dialog, kind));
            recorded = Recorded(kind) == dynamic_cast<ILearningDialog *>(&dialog);
            EXPECT_EQ(dialog.m_pKeyData->name, "POWER OFF");
            EXPECT_NE(dialog.m_pKeyData, library.FindKeyByName("POWER OFF")) << "a copy";
            Retype(DialogControl<QLineEdit>(dialog, Ids::IDC_DELAY), QString::number(1.5 + int(kind)));
            ClickOk(dialog);
        });
        Open(kind);
        EXPECT_TRUE(recorded) << "the form feeds the dialog while it runs";
        EXPECT_EQ(Recorded(kind), nullptr) << "and forgets it after";
        const CLibraryKeyData *record = library.FindKeyByName("POWER OFF");
        EXPECT_NE(record, nullptr);
        if (record) {
            EXPECT_EQ(record->delay, 1.5 + int(kind));
            EXPECT_EQ(record->unchanged, 0);
            EXPECT_EQ(record->defined, 1);
        }
        EXPECT_EQ(UndoSteps(), steps + 1);
        ExpectUndoRedo(before);
    }
}

// Nothing changed: no step; the time window chosen goes to the next dialog.
TEST_F(FormFunctionDialogsTest, OkWithoutChangesRecordsNothingAndTheTimeWindowCarriesOn)
{
    Select("Macro");
    const std::string before = LibraryJson();
    int windowInNext = -1;
    bool radioInNext = false;
    OnNextDialog([](CFunctionDialogBase &dialog) {
        ClickOn(DialogControl<QAbstractButton>(dialog, Ids::IDC_WINDOW_FIRST)); // "400 ms"
        ClickOk(dialog);
    });
    Open(Kind::Learn);
    EXPECT_EQ(Form()->m_nTimeWindow, 0);
    OnNextDialog([&](CFunctionDialogBase &dialog) {
        windowInNext = dialog.m_nTimeWindow;
        radioInNext = DialogControl<QAbstractButton>(dialog, Ids::IDC_WINDOW_FIRST)->isChecked();
    });
    Open(Kind::Repeat);
    EXPECT_EQ(windowInNext, 0);
    EXPECT_TRUE(radioInNext);
    EXPECT_EQ(LibraryJson(), before);
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_EQ(Form()->m_nTimeWindow, 0) << "a cancelled dialog leaves it";
}

TEST_F(FormFunctionDialogsTest, ALearnedCodeWaitingGoesToTheNextDialogOnce)
{
    for (Kind kind : Kinds) {
        SCOPED_TRACE(int(kind));
        Select("Macro");
        Form()->m_strLearnedCode = Learned;
        QString first;
        QString second;
        OnNextDialog([&](CFunctionDialogBase &dialog) { first = TakenBurst(dialog); });
        Open(kind);
        EXPECT_TRUE(Form()->m_strLearnedCode.isEmpty());
        OnNextDialog([&](CFunctionDialogBase &dialog) { second = TakenBurst(dialog); });
        Open(kind);
        EXPECT_EQ(first, "9000-4500 560-65535 ");
        EXPECT_NE(second, first);
    }
    EXPECT_EQ(UndoSteps(), 0u);
}

// While learning runs, a dialog that saved its function moves the list on to
// the next row when it closes; every close empties the learning buffer.
TEST_F(FormFunctionDialogsTest, LearningAndSavingSelectsTheNextRowAndEmptiesTheBuffer)
{
    Form()->m_bLearning = true;
    Form()->m_bFunctionSaved = false;
    Select("Macro");
    const QString next = NextRowName("Macro");
    ASSERT_FALSE(next.isEmpty());

    Form()->m_strLearnBuffer = "[38000]9000-";
    OnNextDialog([](CFunctionDialogBase &dialog) { ClickCancel(dialog); });
    Open(Kind::Learn);
    EXPECT_EQ(library.selectedName, "Macro") << "nothing saved yet";
    EXPECT_TRUE(Form()->m_strLearnBuffer.isEmpty());

    Form()->m_strLearnBuffer = "[38000]9000-";
    OnNextDialog([](CFunctionDialogBase &dialog) {
        Retype(DialogControl<QLineEdit>(dialog, Ids::IDC_DELAY), "2");
        ClickOk(dialog);
    });
    Open(Kind::Learn);
    EXPECT_TRUE(Form()->m_bFunctionSaved);
    EXPECT_EQ(library.selectedName, next);
    EXPECT_TRUE(Form()->m_strLearnBuffer.isEmpty());
    EXPECT_EQ(library.FindKeyByName("Macro")->delay, 2.0);
    EXPECT_EQ(UndoSteps(), 1u);
    Form()->m_bLearning = false;
}

// Two functions never share a name: a new name is cleaned as the list cleans
// a typed one, and a name another function bears becomes a copy name.
TEST_F(FormFunctionDialogsTest, RenamingInADialogKeepsNamesUnique)
{
    const struct {
        const char *typed;
        const char *stored;
    } rows[] = {
        {"POWER ON", "POWER ON_copy01"}, {"  Vol\"Up\\", "VolUp"}, {"Macro", "Macro"}, // its own name
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        Select("Macro");
        const std::string before = LibraryJson();
        const size_t steps = UndoSteps();
        OnNextDialog([&row](CFunctionDialogBase &dialog) {
            Retype(DialogControl<QLineEdit>(dialog, Ids::IDC_NAME), row.typed);
            Retype(DialogControl<QLineEdit>(dialog, Ids::IDC_DELAY), "3");
            ClickOk(dialog);
        });
        Open(Kind::Learn);
        const CLibraryKeyData *renamed = library.FindKeyByName(row.stored);
        EXPECT_NE(renamed, nullptr);
        if (renamed) {
            EXPECT_EQ(renamed->delay, 3.0);
        }
        EXPECT_EQ(library.selectedName, row.stored) << "the renamed function stays selected";
        const QStringList names = library.FunctionNames();
        EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
        EXPECT_EQ(UndoSteps(), steps + 1);
        ExpectUndoRedo(before);
        EXPECT_TRUE(frame->m_undoHistory.Undo());
        library.SelectKey("Macro");
    }
}

// The learning dialogs get the generator presets and give back what their
// generators confirmed, when they saved; every dialog gets "Single Burst"
// and may change it, and the debug view ends with it.
TEST_F(FormFunctionDialogsTest, PresetsAndSingleBurstAreLentAndTakenBack)
{
    Select("Macro");
    Form()->m_presets.m_nLastDelay = 12345;
    Form()->m_presets.m_strLastAddress = "7";
    Form()->m_nSingleBurst = 0;
    Form()->m_bEditorDebug = true;
    int lentDelay = 0;
    QString lentAddress;
    bool singleBurstShown = true;
    OnNextDialog([&](CFunctionDialogBase &dialog) {
        auto &learning = dynamic_cast<CLearningDialogBase &>(dialog);
        lentDelay = learning.m_presets.m_nLastDelay;
        lentAddress = learning.m_presets.m_strLastAddress;
        singleBurstShown = DialogControl<QCheckBox>(dialog, Ids::IDC_SINGLE_BURST)->isChecked();
        learning.m_presets.m_nLastRepeats = 4; // as a confirmed generator leaves it
        ClickOn(DialogControl<QCheckBox>(dialog, Ids::IDC_SINGLE_BURST));
        Retype(DialogControl<QLineEdit>(dialog, Ids::IDC_DELAY), "4");
        ClickOk(dialog);
    });
    Open(Kind::Remote);
    EXPECT_EQ(lentDelay, 12345);
    EXPECT_EQ(lentAddress, "7");
    EXPECT_FALSE(singleBurstShown);
    EXPECT_EQ(Form()->m_presets.m_nLastRepeats, 4);
    EXPECT_EQ(Form()->m_nSingleBurst, 1);
    EXPECT_TRUE(qobject_cast<QAbstractButton *>(Form()->Control(IDC_SINGLE_BURST))->isChecked());
    EXPECT_FALSE(Form()->m_bEditorDebug);

    // Without a saved change the presets stay the form's.
    OnNextDialog([](CFunctionDialogBase &dialog) {
        dynamic_cast<CLearningDialogBase &>(dialog).m_presets.m_nLastRepeats = 9;
        ClickOk(dialog);
    });
    Open(Kind::Learn);
    EXPECT_EQ(Form()->m_presets.m_nLastRepeats, 4);
}

// OK reads the burst box back: in HEX a gap above FFFF that nobody touched
// stays whole when only the repeat mode changes.
TEST_F(FormFunctionDialogsTest, OkInHexWithOnlyTheRepeatModeChangedKeepsTheBurst)
{
    library.encrypt = "HEX";
    const QString data = "[38000]9000-100000 560-65535 ";
    Add(Record(0, "Long gap", data));
    Show();
    for (Kind kind : Kinds) {
        SCOPED_TRACE(int(kind));
        Select("Long gap");
        QString shown;
        OnNextDialog([&shown](CFunctionDialogBase &dialog) {
            shown = DialogControl<QPlainTextEdit>(dialog, Ids::IDC_DATA)->toPlainText();
            ClickOn(DialogControl<QAbstractButton>(dialog, Ids::IDC_REPEAT_NONE));
            ClickOk(dialog);
        });
        Open(kind);
        EXPECT_EQ(shown, "2328-186A0 0230-FFFF ");
        const CLibraryKeyData *record = library.FindKeyByName("Long gap");
        EXPECT_EQ(record ? record->repeat : 0, -1);
        EXPECT_EQ(record ? record->data : QString(), data);
        EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
        EXPECT_TRUE(frame->m_undoHistory.Undo());
    }
}

// OK after only the repeat mode changed keeps the signal as it is stored,
// also where the dialog's reading of it would give something else: a
// carrier of four digits from a file, which reads as no burst at all (written
// anew, the burst would be gone), or a last space that is not the end gap.
TEST_F(FormFunctionDialogsTest, OkWithTheSignalUntouchedKeepsItAsStored)
{
    const QString data[] = {"[9999]9000-4500 560-65535 ", "[38000]9000-4500 560-20000 "};
    for (const QString &stored : data) {
        for (Kind kind : Kinds) {
            SCOPED_TRACE(stored.toStdString() + " " + std::to_string(int(kind)));
            Add(Record(0, "Old", stored));
            Show();
            Select("Old");
            OnNextDialog([](CFunctionDialogBase &dialog) {
                ClickOn(DialogControl<QAbstractButton>(dialog, Ids::IDC_REPEAT_NONE));
                ClickOk(dialog);
            });
            Open(kind);
            const CLibraryKeyData *record = library.FindKeyByName("Old");
            EXPECT_EQ(record ? record->repeat : 0, -1);
            EXPECT_EQ(record ? record->data : QString(), stored);
            EXPECT_TRUE(frame->m_undoHistory.Undo());
            library.RemoveKey("Old", false);
        }
    }
}

// A burst typed into a function without data, whose carrier shows 0, is
// stored behind a carrier that reads back: the list and the next dialog
// show it.
TEST_F(FormFunctionDialogsTest, ABurstTypedUnderCarrierZeroIsStoredSoThatItReadsBack)
{
    const QString typed = "2222-4500 560-560 560-65535";
    ASSERT_TRUE(library.AddEmptyKey(4)); // "VOLUME +"
    frame->m_bShowStandard = true;
    Show();
    for (Kind kind : Kinds) {
        SCOPED_TRACE(int(kind));
        Select("VOLUME +");
        QString carrierShown;
        OnNextDialog([&](CFunctionDialogBase &dialog) {
            carrierShown = DialogControl<QLineEdit>(dialog, Ids::IDC_FREQUENCY)->text();
            Retype(DialogControl<QPlainTextEdit>(dialog, Ids::IDC_DATA), typed);
            ClickOk(dialog);
        });
        Open(kind);
        EXPECT_EQ(carrierShown, "0");
        const CLibraryKeyData *record = library.FindKeyByName("VOLUME +");
        if (!record) {
            ADD_FAILURE() << "no VOLUME +";
            continue;
        }
        EXPECT_EQ(record->data, "[00000]" + typed + " ");
        EXPECT_EQ(record->defined, 1);
        EXPECT_EQ(Column(0, kColumnFrequency).value(record->listRow), "00000");
        EXPECT_EQ(Column(0, kColumnBurst).value(record->listRow), typed + " ");

        QString shownAgain;
        OnNextDialog([&](CFunctionDialogBase &dialog) {
            shownAgain = DialogControl<QPlainTextEdit>(dialog, Ids::IDC_DATA)->toPlainText();
            ClickOn(DialogControl<QAbstractButton>(dialog, Ids::IDC_REPEAT_NONE));
            ClickOk(dialog);
        });
        Open(kind);
        EXPECT_EQ(shownAgain, typed + " ");
        record = library.FindKeyByName("VOLUME +");
        EXPECT_EQ(record ? record->data : QString(), "[00000]" + typed + " ");
        EXPECT_EQ(record ? record->repeat : 0, -1);
        EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
        EXPECT_TRUE(frame->m_undoHistory.Undo());
        EXPECT_TRUE(frame->m_undoHistory.Undo());
    }
}

} // namespace
