#include "WorkflowFixture.h"

#include "app/CDataBaseImport.h"
#include "app/CDialogNewModel.h"
#include "app/FunctionListRows.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "platform/CKeyRouter.h"

#include <QLineEdit>

namespace
{

const QString kBurst = QStringLiteral("9000-4500 560-65535 ");
// What the user types into the burst cell of "Power", and what it stores.
const QString kTypedBurst = QStringLiteral("3000-1500 600-65535");
const QString kStoredData = QStringLiteral("[38000]3000-1500 600-65535 ");
const QString kNewModelName = QStringLiteral("Kitchen TV");

// The editor left open when the command comes: a new name typed into the
// label of the model "TV-1" in the "Library Explorer", or a new burst typed
// into the cell of its function "Power" in the function list. Neither gets
// Enter.
enum class Editor { Label, Cell };

// Each way a command reaches the frame.
enum class Route {
    RibbonOpen, // "Open" of the ribbon, with the save question answered "Save"
    RibbonNew,  // "New" of the ribbon, likewise
    NewModel,   // "New Model" of the "Library Explorer"'s toolbar, which adds "DVD-1"
    ImportAdd,  // "add the ticked items" of the "Import Explorer"'s toolbar
    FormButton, // the form's "HEX", pressed without taking the focus
    BoundKey,   // F5, which the user bound to "Save"
    UndoKey,    // Ctrl+Z, which the frame takes also while a label is edited
    Close,      // closing the window, with the save question answered "Save"
};

struct Case {
    Route route;
    Editor editor;
};

const char *RouteName(Route route)
{
    switch (route) {
    case Route::RibbonOpen:
        return "RibbonOpen";
    case Route::RibbonNew:
        return "RibbonNew";
    case Route::NewModel:
        return "NewModel";
    case Route::ImportAdd:
        return "ImportAdd";
    case Route::FormButton:
        return "FormButton";
    case Route::BoundKey:
        return "BoundKey";
    case Route::UndoKey:
        return "UndoKey";
    case Route::Close:
        return "Close";
    }
    return "?";
}

std::string CaseName(const ::testing::TestParamInfo<Case> &info)
{
    return std::string(RouteName(info.param.route)) + (info.param.editor == Editor::Label ? "Label" : "Cell");
}

// A label or cell edit still open when a command runs ends first, as Enter
// would end it: the command then sees (and asks about, saves, copies) the
// library with what the user typed.
class PendingInPlaceEdit : public WorkflowFixture, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        WorkflowFixture::SetUp();
        StartApp();
        WriteLibraries();
        m_ui.ChooseNextFile(DenFile());
        Frame()->OnFileOpen();
        ASSERT_NE(Frame()->m_pCatalog, nullptr);
    }

    QString DenFile() const { return Folder() + "Den_IR.lib"; }
    QString HallFile() const { return Folder() + "Hall_IR.lib"; }

    // Den: Acme (Television: TV-1 with "Power" and "Mute"; Blu-Ray: BD-2).
    // Hall, the other file: Globex (Projector: PJ-1).
    void WriteLibraries()
    {
        CSLibraryManager den;
        den.name = "Den_IR.lib";
        CSLibrary *tv = den.AddLibrary("Acme", "Television", "TV-1");
        den.AddLibrary("Acme", "Blu-Ray", "BD-2");
        ASSERT_NE(tv, nullptr);
        for (const char *name : {"Power", "Mute"}) {
            CLibraryKeyData function;
            function.name = QString::fromLatin1(name);
            function.data = "[38000]" + kBurst;
            function.defined = 1;
            ASSERT_TRUE(tv->AddKey(function.name, &function, -1));
        }
        ASSERT_TRUE(CCatalogFile(Frame()->LibraryKeys()).Save(den, DenFile()));
        CSLibraryManager hall;
        hall.name = "Hall_IR.lib";
        hall.AddLibrary("Globex", "Projector", "PJ-1");
        ASSERT_TRUE(CCatalogFile(Frame()->LibraryKeys()).Save(hall, HallFile()));
    }

    // The import pane with every item of Hall ticked.
    void ImportHallTicked()
    {
        m_ui.ChooseNextFile(HallFile());
        Frame()->OnFileImport();
        auto *import = dynamic_cast<CDataBaseImport *>(Frame()->PaneHost(CMainFrame::ImportPaneId));
        ASSERT_NE(import, nullptr);
        ASSERT_TRUE(
            QTest::qWaitFor([import] { return import->ToolBar() && import->ToolBar()->isVisible(); }));
        ClickPaneButton(import, ID_IMPORT_CHECK_ALL);
    }

    // Opens the editor as the user does and types into it.
    void OpenEditor(Editor editor)
    {
        const QStringList tv = {"Den_IR", "Acme", "Television", "TV-1"};
        ClickTreeItem(tv);
        ASSERT_EQ(Caption(), "Acme / Television / TV-1");
        if (editor == Editor::Label) {
            QTreeWidget *tree = Library()->Tree();
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                               tree->visualItemRect(TreeItem(tv)).center());
            auto *label = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_TRUE(label && tree->isAncestorOf(label));
            label->selectAll();
            QTest::keyClicks(label, kNewModelName);
        } else {
            const int row = RowOf("Power");
            ASSERT_GE(row, 0);
            ASSERT_NE(EditCell(row, kColumnBurst, kTypedBurst), nullptr);
        }
        ASSERT_TRUE(Frame()->InPlaceEditing());
        ASSERT_TRUE(Frame()->m_undoHistory.undoList.empty());
    }

    // The model the edit was made on, under its name before or after.
    static const CSLibrary *EditedModel(const CSLibraryManager &catalog)
    {
        for (const QString &name : {QStringLiteral("TV-1"), kNewModelName}) {
            const int index = catalog.FindLibraryIndex(name);
            if (index >= 0)
                return catalog.libraries[index].get();
        }
        return nullptr;
    }
    // The catalog holds what was typed, and nothing else of it changed.
    static void ExpectEdit(const CSLibraryManager &catalog, Editor editor)
    {
        const CSLibrary *model = EditedModel(catalog);
        ASSERT_NE(model, nullptr);
        const CLibraryKeyData *power = model->FindKeyByName("Power");
        ASSERT_NE(power, nullptr);
        EXPECT_EQ(model->model, editor == Editor::Label ? kNewModelName : QStringLiteral("TV-1"));
        EXPECT_EQ(power->data, editor == Editor::Cell ? kStoredData : "[38000]" + kBurst);
        const CLibraryKeyData *mute = model->FindKeyByName("Mute");
        ASSERT_NE(mute, nullptr);
        EXPECT_EQ(mute->data, "[38000]" + kBurst);
    }
    void ExpectEditSaved(Editor editor)
    {
        const std::unique_ptr<CSLibraryManager> saved = ReadCatalog(DenFile());
        ExpectEdit(*saved, editor);
    }
    void AnswerSaveQuestion()
    {
        AnswerNextDialog([](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Library was not Saved!");
            ClickDialogButton(dialog, "Save");
        });
    }
    size_t UndoSteps() const { return Frame()->m_undoHistory.undoList.size(); }
};

TEST_P(PendingInPlaceEdit, EndsAsEnterWouldBeforeTheCommand)
{
    const auto [route, editor] = GetParam();
    if (route == Route::ImportAdd)
        ImportHallTicked();
    OpenEditor(editor);
    if (HasFatalFailure())
        return;

    switch (route) {
    case Route::RibbonOpen:
        // The edit is unsaved: the question comes, and the save keeps it.
        AnswerSaveQuestion();
        m_ui.ChooseNextFile(HallFile());
        ClickRibbon("Open");
        ExpectEditSaved(editor);
        EXPECT_EQ(Title().left(9 + HallFile().size()), "Solvane (" + HallFile());
        break;
    case Route::RibbonNew:
        AnswerSaveQuestion();
        m_ui.ChooseNextFile(Folder() + "Attic_IR.lib");
        ClickRibbon("New");
        ExpectEditSaved(editor);
        EXPECT_EQ(Title(), "Solvane (" + Folder() + "Attic_IR.lib)");
        break;
    case Route::NewModel:
        // The dialog works on a copy of the catalog made after the edit.
        AnswerNextDialog([](QDialog &dialog) {
            auto *model = dialog.findChild<QLineEdit *>(QString::number(CDialogNewModel::ModelId));
            ASSERT_NE(model, nullptr);
            QTest::keyClicks(model, "DVD-1");
            ClickDialogButton(dialog, "OK");
        });
        ClickPaneButton(Library(), ID_LIBRARY_NEW_MODEL);
        ExpectEdit(*Frame()->m_pCatalog, editor);
        EXPECT_GE(Frame()->m_pCatalog->FindLibraryIndex("DVD-1"), 0);
        EXPECT_EQ(UndoSteps(), 2u);
        // Undo takes back the new model alone.
        Frame()->OnEditUndo();
        ExpectEdit(*Frame()->m_pCatalog, editor);
        EXPECT_LT(Frame()->m_pCatalog->FindLibraryIndex("DVD-1"), 0);
        break;
    case Route::ImportAdd:
        ClickPaneButton(Frame()->PaneHost(CMainFrame::ImportPaneId), ID_IMPORT_ADD_CHECKED);
        ExpectEdit(*Frame()->m_pCatalog, editor);
        EXPECT_GE(Frame()->m_pCatalog->FindLibraryIndex("PJ-1"), 0);
        EXPECT_EQ(UndoSteps(), 2u);
        Frame()->OnEditUndo();
        ExpectEdit(*Frame()->m_pCatalog, editor);
        EXPECT_LT(Frame()->m_pCatalog->FindLibraryIndex("PJ-1"), 0);
        break;
    case Route::FormButton: {
        // As a mnemonic or an accessibility tool presses it: the focus stays
        // in the editor. The burst typed in decimal is read as decimal.
        QAbstractButton *hex = FormButton(IDC_HEX);
        ASSERT_NE(hex, nullptr);
        hex->click();
        ExpectEdit(*Frame()->m_pCatalog, editor);
        const CSLibrary *model = EditedModel(*Frame()->m_pCatalog);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->encrypt, "HEX");
        EXPECT_EQ(UndoSteps(), 2u);
        break;
    }
    case Route::BoundKey:
        Frame()->KeyRouter()->Accelerators().Add(QKeyCombination(Qt::Key_F5), ID_FILE_SAVE);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ExpectEditSaved(editor);
        EXPECT_EQ(UndoSteps(), 0u);
        break;
    case Route::UndoKey:
        // The new name is a step, which the undo takes back; redo brings it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_GE(Frame()->m_pCatalog->FindLibraryIndex("TV-1"), 0);
        EXPECT_EQ(Frame()->m_undoHistory.redoList.size(), 1u);
        Frame()->OnEditRedo();
        ExpectEdit(*Frame()->m_pCatalog, editor);
        break;
    case Route::Close:
        AnswerSaveQuestion();
        EXPECT_TRUE(CloseApp());
        ExpectEditSaved(editor);
        break;
    }
    EXPECT_EQ(m_ui.PendingSteps(), 0);
    if (Frame()) {
        EXPECT_FALSE(Frame()->InPlaceEditing());
    }
}

// Ctrl+Z stays in the cell's edit box as its own undo of the typing.
INSTANTIATE_TEST_SUITE_P(
    EveryRoute, PendingInPlaceEdit,
    ::testing::Values(Case{Route::RibbonOpen, Editor::Label}, Case{Route::RibbonOpen, Editor::Cell},
                      Case{Route::RibbonNew, Editor::Label}, Case{Route::RibbonNew, Editor::Cell},
                      Case{Route::NewModel, Editor::Label}, Case{Route::NewModel, Editor::Cell},
                      Case{Route::ImportAdd, Editor::Label}, Case{Route::ImportAdd, Editor::Cell},
                      Case{Route::FormButton, Editor::Label}, Case{Route::FormButton, Editor::Cell},
                      Case{Route::BoundKey, Editor::Label}, Case{Route::BoundKey, Editor::Cell},
                      Case{Route::UndoKey, Editor::Label}, Case{Route::Close, Editor::Label},
                      Case{Route::Close, Editor::Cell}),
    CaseName);

} // namespace
