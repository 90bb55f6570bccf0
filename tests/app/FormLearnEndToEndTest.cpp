// Learning through the "Device Properties" form against the loopback
// controller: the form opens the learning dialog, the frame parses what the
// controller sends, the form hands the code to the dialog, and what the
// dialog saved is written, read back and sent by "Test Function".
#include "FormControllerFixture.h"

#include "app/CCheckListCtrl.h"
#include "app/CListFrame.h"
#include "model/CCatalogFile.h"
#include "platform/DialogControls.h"
#include "signal/PulseDistanceGenerators.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/FunctionDialogIds.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace
{

namespace Ids = FunctionDialogIds;

const QByteArray LearnStart("SEQNFFFFFFFFFFFF\rSPC IRL 01\r");
const QByteArray LearnStop("SPC IRL OFF\r\nSEQFFFFFFFFFFFFF\r");
const QByteArray Close("#/SEQFFFFFFFFFFFFF\r");
constexpr int AdjustToNec = 1031; // "Adjust to Protocol": "NEC"

void ClickOn(QAbstractButton *button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void ClickDialog(QDialog &dialog, int id)
{
    ClickOn(FindControl<QAbstractButton>(&dialog, id));
}

// An NEC capture of address word FB04 and code 08 as a controller learns it:
// every duration but the end gap a few percent off.
QString CapturedNec()
{
    bool ok = false;
    const QString clean = BuildNecBurst("FB04", "08", ok);
    EXPECT_TRUE(ok);
    QString captured;
    int i = 0;
    for (const QString &pair : clean.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(u'-');
        const int percent = (i++ % 3 - 1) * 5;
        const int space = parts[1].toInt();
        captured += QString::asprintf("%d-%d ", parts[0].toInt() * (100 + percent) / 100,
                                      space == 65535 ? space : space * (100 - percent) / 100);
    }
    return "[37200]" + captured;
}

QString CleanNec()
{
    bool ok = false;
    return "[38000]" + BuildNecBurst("FB04", "08", ok);
}

class FormLearnEndToEnd : public FormControllerFixture
{
protected:
    CListFrame *List() const { return m_frame->findChild<CListFrame *>(); }
    // A click on the function's row of the shown tab selects it.
    void SelectFunction(const QString &name)
    {
        CSLibrary *library = m_frame->m_pCurrentLibrary;
        ASSERT_NE(library, nullptr);
        const CLibraryKeyData *record = library->FindKeyByName(name);
        ASSERT_NE(record, nullptr);
        CCheckListCtrl *list = List()->List(List()->CurrentTab());
        const QPoint cell = list->visualRect(list->model()->index(record->listRow, kColumnName)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
        ASSERT_EQ(library->selectedName, name);
        ASSERT_EQ(m_frame->m_nSelectionKind, int(UndoObjectKind::Function));
    }
    void ShowLibrary(const QString &model)
    {
        const int index = m_frame->m_pCatalog->FindLibraryIndex(model);
        ASSERT_GE(index, 0);
        m_frame->SelectLibrary(m_frame->m_pCatalog->libraries[index].get());
    }
    void OpenFile(const QString &path)
    {
        m_ui.ChooseNextFile(path);
        m_frame->OnCommand(ID_FILE_OPEN);
        ASSERT_NE(m_frame->m_pCatalog, nullptr);
    }
    // Closes the program and starts it again on the file.
    void Reopen(const QString &path, const QString &model)
    {
        ASSERT_TRUE(m_frame->close());
        m_frame.reset();
        m_frame = Start();
        m_frame->resize(1600, 900);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form()->MainFrame() != nullptr; }, 5000));
        OpenFile(path);
        ShowLibrary(model);
    }
    // The function's data as the file holds it.
    QString SavedData(const QString &path, const QString &model, const QString &name) const
    {
        CCatalogFile file(m_frame->LibraryKeys());
        CSLibraryManager catalog;
        if (file.Load(path) != CCatalogFile::LoadResult::Loaded || !file.ReadInto(catalog, path))
            return "unreadable file";
        const int index = catalog.FindLibraryIndex(model);
        const CLibraryKeyData *record = index >= 0 ? catalog.libraries[index]->FindKeyByName(name) : nullptr;
        return record ? record->data : "no such function";
    }
    // The texts of the function's row in the shown tab.
    FunctionRowTexts Row(const QString &name) const
    {
        FunctionRowTexts texts;
        const CLibraryKeyData *record = m_frame->m_pCurrentLibrary->FindKeyByName(name);
        const CCheckListCtrl *list = List()->List(List()->CurrentTab());
        for (int column = 0; record && record->listRow >= 0 && column < int(texts.size()); ++column) {
            if (const QTableWidgetItem *item = list->item(record->listRow, column))
                texts[column] = item->text();
        }
        return texts;
    }
    // The next dialog is "Learn / Edit"'s, shown and driven; it ends as the
    // driver ends it.
    void OnLearnDialog(std::function<void(CDialogLearn &)> drive)
    {
        m_ui.HandleNextDialog([drive](QDialog &shown) {
            auto *dialog = dynamic_cast<CDialogLearn *>(&shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            drive(*dialog);
            if (dialog->isVisible())
                ClickOn(dialog->findChild<QPushButton *>("IDCANCEL"));
            return dialog->result();
        });
    }
    // In the open dialog learning starts, the controller sends the code, and
    // the code fills the first slot.
    void LearnInDialog(CDialogLearn &dialog, const QByteArray &code)
    {
        const int connection = m_controller.Connections();
        ClickDialog(dialog, Ids::IDC_START_LEARNING);
        EXPECT_TRUE(m_controller.WaitForReceived(connection, LearnStart.size()));
        m_controller.Push(code);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.m_wndSlots[0]->m_nPairs > 0; }, 5000));
    }
    // A library file with one television whose two functions have data.
    QString WriteLibraryFile()
    {
        CSLibraryManager catalog;
        catalog.name = "Hall_IR.lib";
        CSLibrary *tv = catalog.AddLibrary("Acme", "Television", "TV-7");
        tv->min = 3;
        for (const auto &[id, name] : {std::pair{1, "POWER ON"}, std::pair{2, "POWER OFF"}}) {
            CLibraryKeyData record;
            record.id = id;
            record.name = name;
            record.data = "[38000]9000-4500 560-65535 ";
            record.defined = 1;
            tv->AddKey(record.name, &record, -1);
        }
        QDir().mkpath(Folder() + "Library/User");
        const QString path = Folder() + "Library/User/Hall_IR.lib";
        EXPECT_TRUE(CCatalogFile(m_frame->LibraryKeys()).Save(catalog, path));
        return path;
    }
};

// The code goes from the controller through the frame's parser and the form
// into the first slot of the dialog the form opened with "Learn / Edit".
TEST_F(FormLearnEndToEnd, ALearnedCodeReachesTheDialogTheFormOpened)
{
    SelectFunction("POWER");
    int slotPairs = -1;
    int slotCarrier = -1;
    bool recorded = false;
    OnLearnDialog([&](CDialogLearn &dialog) {
        recorded = Form()->m_pLearnDlg == &dialog;
        LearnInDialog(dialog, "/#RD[36000]9000-4500 560-65535 ");
        slotPairs = dialog.m_wndSlots[0]->m_nPairs;
        slotCarrier = dialog.m_wndSlots[0]->m_nFrequency;
        ClickDialog(dialog, Ids::IDC_STOP_LEARNING);
    });
    Click(IDC_LEARN_EDIT);

    EXPECT_EQ(m_ui.DialogTitles().size(), 1);
    EXPECT_TRUE(recorded);
    EXPECT_EQ(slotPairs, 2);
    EXPECT_EQ(slotCarrier, 36000);
    EXPECT_EQ(Form()->m_pLearnDlg, nullptr);
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    EXPECT_EQ(m_controller.Received(0), LearnStart + LearnStop);
    EXPECT_EQ(Power()->data, Burst) << "cancelled";
}

// Learning runs from the form while no dialog is open: the code waits in the
// form, and "Learn / Edit" gives it to the dialog's first slot.
TEST_F(FormLearnEndToEnd, ACodeLearnedBeforeTheDialogOpensFillsItsFirstSlot)
{
    SelectFunction("POWER");
    StartLearning();
    m_controller.Push("[36000]9000-4500 560-65535 ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form()->m_strLearnedCode.isEmpty(); }, 5000));
    int slotCarrier = -1;
    OnLearnDialog([&](CDialogLearn &dialog) { slotCarrier = dialog.m_wndSlots[0]->m_nFrequency; });
    Click(IDC_LEARN_EDIT);
    EXPECT_EQ(slotCarrier, 36000);
    EXPECT_TRUE(Form()->m_strLearnedCode.isEmpty());
    EXPECT_TRUE(Form()->StopIRLearn());
}

// The whole way of a learned function: open the file, learn, adjust, save,
// close, open again, and "Test Function" sends exactly the adjusted code.
TEST_F(FormLearnEndToEnd, AnAdjustedCodeIsSavedReadBackAndSentByTestFunction)
{
    const QString path = WriteLibraryFile();
    OpenFile(path);
    ShowLibrary("TV-7");
    SelectFunction("POWER OFF");

    QString stored;
    OnLearnDialog([&](CDialogLearn &dialog) {
        LearnInDialog(dialog, CapturedNec().toLatin1());
        ClickDialog(dialog, Ids::IDC_STOP_LEARNING);
        ClickDialog(dialog, AdjustToNec);
        ClickOn(dialog.findChild<QPushButton *>("IDOK"));
        stored = dialog.m_pKeyData->data;
    });
    Click(IDC_LEARN_EDIT);
    EXPECT_EQ(stored, CleanNec());
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);

    m_frame->OnCommand(ID_FILE_SAVE);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
    Reopen(path, "TV-7");
    const CLibraryKeyData *learned = m_frame->m_pCurrentLibrary->FindKeyByName("POWER OFF");
    ASSERT_NE(learned, nullptr);
    EXPECT_EQ(learned->data, CleanNec());
    EXPECT_EQ(m_frame->m_pCurrentLibrary->FindKeyByName("POWER ON")->data, "[38000]9000-4500 560-65535 ");

    SelectFunction("POWER OFF");
    const int connection = m_controller.Connections();
    Click(IDC_TEST_FUNCTION);
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    QByteArray bursts;
    for (int i = 0; i < 3; ++i) // "Num. Repeat" of the settings
        bursts += CleanNec().toLatin1() + QByteArray(1, '\0');
    EXPECT_EQ(m_controller.Received(connection),
              QByteArray("SEQNFFFFFFFFFFFF\r/#IRN01R03*") + bursts + Close);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

// A learned code with durations above FFFF reaches the slot of a HEX
// library's learning dialog whole, both when it arrives while the dialog is
// open and when it waited in the form until "Learn / Edit".
TEST_F(FormLearnEndToEnd, ALearnedCodeKeepsItsDurationsAboveFFFFInAHexLibrary)
{
    m_library->encrypt = "HEX";
    const QString code = "[38000]70000-4500 100000-4500 560-65535 ";
    const QString burst = "70000-4500 100000-4500 560-65535 ";
    SelectFunction("POWER");

    QString whileOpen;
    OnLearnDialog([&](CDialogLearn &dialog) {
        LearnInDialog(dialog, code.toLatin1());
        whileOpen = dialog.m_wndSlots[0]->m_strBurst;
        ClickDialog(dialog, Ids::IDC_STOP_LEARNING);
    });
    Click(IDC_LEARN_EDIT);
    EXPECT_EQ(whileOpen, burst);

    StartLearning();
    m_controller.Push(code.toLatin1());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form()->m_strLearnedCode.isEmpty(); }, 5000));
    QString waited;
    OnLearnDialog([&](CDialogLearn &dialog) { waited = dialog.m_wndSlots[0]->m_strBurst; });
    Click(IDC_LEARN_EDIT);
    EXPECT_EQ(waited, burst);
    EXPECT_TRUE(Form()->StopIRLearn());
    EXPECT_EQ(Power()->data, Burst) << "cancelled";
}

// "Learn / Edit" on an empty standard function shows the carrier 0; the burst
// typed there is saved behind a carrier that reads back, so the list, the
// next dialog and the file opened again all show it, and an OK that changes
// only the repeat mode keeps it.
TEST_F(FormLearnEndToEnd, ABurstTypedUnderCarrierZeroIsSavedAndReadBack)
{
    const QString path = WriteLibraryFile();
    OpenFile(path);
    ShowLibrary("TV-7");
    Click(IDC_SHOW_STANDARD);
    SelectFunction("VOLUME +");
    const QString burst = "2222-4500 560-560 560-65535 ";
    const QString data = "[00000]" + burst;

    QString carrierShown;
    OnLearnDialog([&](CDialogLearn &dialog) {
        carrierShown = FindControl<QLineEdit>(&dialog, Ids::IDC_FREQUENCY)->text();
        auto *box = FindControl<QPlainTextEdit>(&dialog, Ids::IDC_DATA);
        box->setFocus();
        QTest::keyClicks(box, burst.trimmed());
        ClickOn(dialog.findChild<QPushButton *>("IDOK"));
    });
    Click(IDC_LEARN_EDIT);
    EXPECT_EQ(carrierShown, "0");
    m_frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(SavedData(path, "TV-7", "VOLUME +"), data);
    EXPECT_EQ(Row("VOLUME +")[kColumnFrequency], "00000");
    EXPECT_EQ(Row("VOLUME +")[kColumnBurst], burst);

    QString burstShown;
    OnLearnDialog([&](CDialogLearn &dialog) {
        burstShown = FindControl<QPlainTextEdit>(&dialog, Ids::IDC_DATA)->toPlainText();
        ClickDialog(dialog, Ids::IDC_REPEAT_NONE);
        ClickOn(dialog.findChild<QPushButton *>("IDOK"));
    });
    Click(IDC_LEARN_EDIT);
    EXPECT_EQ(burstShown, burst);
    m_frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(SavedData(path, "TV-7", "VOLUME +"), data);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());

    Reopen(path, "TV-7");
    Click(IDC_SHOW_STANDARD);
    const CLibraryKeyData *kept = m_frame->m_pCurrentLibrary->FindKeyByName("VOLUME +");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->data, data);
    EXPECT_EQ(kept->repeat, -1);
    EXPECT_EQ(Row("VOLUME +")[kColumnBurst], burst);
}

} // namespace
