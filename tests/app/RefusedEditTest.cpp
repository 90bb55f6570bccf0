#include "UnstorableTextFixture.h"

#include "app/CDialogNewModel.h"
#include "app/FunctionListRows.h"
#include "tests/support/CatalogJson.h"

#include <tuple>

namespace
{

// The in-place editors of the window, each holding a text it refuses with a box.
enum class Editor {
    NameCell,
    DescriptionCell,
    FrequencyCell,
    DecimalBurstCell, // a burst that does not read
    HexBurstCell,     // a HEX word that is not hex
    BrandLabel,
    TypeLabel,
    ModelLabel,
};

// Every command that ends an edit.
enum class Command {
    Save,
    SaveAs,
    Open,
    New,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    AddFunction,
    OtherModel,
    Close
};

struct EditorCase {
    Editor editor;
    const char *name;
    int column;       // of a cell; -1 for a label
    QStringList path; // of a label
    QString typed;
    QString refusal; // what the box says, in part
};

const EditorCase &CaseOf(Editor editor)
{
    static const QStringList tv1 = {"Den_IR", "Acme", "Television", "TV-1"};
    static const EditorCase cases[] = {
        {Editor::NameCell, "NameCell", kColumnName, {}, QStringLiteral("F\u0100"), "cannot be stored"},
        {Editor::DescriptionCell,
         "DescriptionCell",
         kColumnDescription,
         {},
         QStringLiteral("F\u0100"),
         "cannot be stored"},
        {Editor::FrequencyCell,
         "FrequencyCell",
         kColumnFrequency,
         {},
         QStringLiteral("36\u0100"),
         "cannot be stored"},
        {Editor::DecimalBurstCell,
         "DecimalBurstCell",
         kColumnBurst,
         {},
         "abc",
         "Function Data has Wrong Format!"},
        {Editor::HexBurstCell,
         "HexBurstCell",
         kColumnBurst,
         {},
         "2328-ZZZZ",
         "Function Data has Wrong Format!"},
        {Editor::BrandLabel,
         "BrandLabel",
         -1,
         {"Den_IR", "Acme"},
         QStringLiteral("A\u0100"),
         "cannot be stored"},
        {Editor::TypeLabel,
         "TypeLabel",
         -1,
         {"Den_IR", "Acme", "Television"},
         QStringLiteral("T\u0100"),
         "cannot be stored"},
        {Editor::ModelLabel, "ModelLabel", -1, tv1, QStringLiteral("M\u0100"), "cannot be stored"},
    };
    return cases[int(editor)];
}

const char *CommandName(Command command)
{
    static const char *const names[] = {"Save",        "SaveAs",     "Open", "New",   "Undo",
                                        "Redo",        "Cut",        "Copy", "Paste", "Delete",
                                        "AddFunction", "OtherModel", "Close"};
    return names[int(command)];
}

// What the ribbon's button of a command says.
QString RibbonCaption(Command command)
{
    return command == Command::SaveAs ? QStringLiteral("Save As") : QString::fromLatin1(CommandName(command));
}

using Param = std::tuple<Editor, Command>;

// A text refused in an editor with one box stays there, as typed, for the
// user to mend or give up: the command that ended the edit does not go on,
// nothing of the library changes, and the program lives to close later.
class RefusedEdit : public UnstorableText, public ::testing::WithParamInterface<Param>
{
protected:
    void SetUp() override
    {
        UnstorableText::SetUp();
        if (HasFatalFailure())
            return;
        // An earlier edit, unsaved: undo has a step, and the close asks.
        CMyEditBox *earlier = TypeInCell("F003", kColumnName, "Earlier");
        ASSERT_NE(earlier, nullptr);
        QTest::keyClick(earlier, Qt::Key_Return);
        ASSERT_EQ(Frame()->m_undoHistory.undoList.size(), 1u);
        if (std::get<Command>(GetParam()) == Command::Redo)
            ClickRibbon("Undo");
        // A function on the clipboard, for Paste.
        ClickCell(RowOf("F001"), kColumnName);
        ClickRibbon("Copy");
        ASSERT_NE(Frame()->m_pClipboard, nullptr);
        ASSERT_TRUE(m_ui.MessageTexts().isEmpty());
    }

    QString Tv1Notation() const override
    {
        return std::get<Editor>(GetParam()) == Editor::HexBurstCell ? QStringLiteral("HEX")
                                                                    : QStringLiteral("DEC");
    }

    // The editor the text was typed in, open still; null when it went.
    QLineEdit *EditorOpen(const EditorCase &c) const
    {
        QLineEdit *open = c.column >= 0 ? static_cast<QLineEdit *>(OpenCellEditor()) : OpenLabelEditor();
        return open && Frame()->OpenInPlaceEditor() == open ? open : nullptr;
    }

    void RunCommand(Command command)
    {
        switch (command) {
        case Command::AddFunction:
            ClickForm(IDC_ADD_FUNCTION);
            break;
        case Command::OtherModel:
            ClickTreeItem(ModelPath("TV-2"));
            break;
        case Command::Close:
            EXPECT_FALSE(CloseApp());
            break;
        default:
            ClickRibbon(RibbonCaption(command));
            break;
        }
    }

    // The window as far as a command could change it.
    struct State {
        std::string catalog;
        size_t undo = 0;
        size_t redo = 0;
        const CUndoStep *clipboard = nullptr;
        QString caption;
        QByteArray file;
        qsizetype fileDialogs = 0;
        qsizetype dialogs = 0;
        bool operator==(const State &) const = default;
    };
    State Now() const
    {
        return {CatalogJson(*Frame()->m_pCatalog),
                Frame()->m_undoHistory.undoList.size(),
                Frame()->m_undoHistory.redoList.size(),
                Frame()->m_pClipboard.get(),
                Caption(),
                FileBytes(LibraryFile()),
                m_ui.FileDialogs().size(),
                m_ui.DialogTitles().size()};
    }
};

TEST_P(RefusedEdit, StaysOpenWithTheTextAndTheCommandDoesNotGoOn)
{
    const auto [editor, command] = GetParam();
    const EditorCase &c = CaseOf(editor);
    if (c.column >= 0)
        ASSERT_NE(TypeInCell("F000", c.column, c.typed), nullptr);
    else
        TypeInLabel(c.path, c.typed);
    const State before = Now();

    RunCommand(command);

    // One box for one refusal.
    const QStringList boxes = m_ui.MessageTexts();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes.first().contains(c.refusal)) << boxes.first().toStdString();
    QLineEdit *open = EditorOpen(c);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), c.typed);
    EXPECT_TRUE(open->isVisible());
    EXPECT_TRUE(Now() == before);

    // Given up, the edit lets the window close: asked about the earlier
    // edit, the user drops it.
    QTest::keyClick(open, Qt::Key_Escape);
    EXPECT_FALSE(Frame()->InPlaceEditing());
    if (!Frame()->m_undoHistory.undoList.empty())
        AnswerNextDialog([](QDialog &dialog) { ClickDialogButton(dialog, "None"); });
    EXPECT_TRUE(CloseApp());
    EXPECT_EQ(m_ui.MessageTexts().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEditorAndCommand, RefusedEdit,
    ::testing::Combine(::testing::Values(Editor::NameCell, Editor::DescriptionCell, Editor::FrequencyCell,
                                         Editor::DecimalBurstCell, Editor::HexBurstCell, Editor::BrandLabel,
                                         Editor::TypeLabel, Editor::ModelLabel),
                       ::testing::Values(Command::Save, Command::SaveAs, Command::Open, Command::New,
                                         Command::Undo, Command::Redo, Command::Cut, Command::Copy,
                                         Command::Paste, Command::Delete, Command::AddFunction,
                                         Command::OtherModel, Command::Close)),
    [](const ::testing::TestParamInfo<Param> &info) {
        return std::string(CaseOf(std::get<Editor>(info.param)).name) +
               CommandName(std::get<Command>(info.param));
    });

// A label refused on Enter comes back with its text; a click on another
// model then ends the edit again: one more box, and the label editor stays
// with the text while the model stays the current one. Given up with Esc,
// the edit lets the window close.
TEST_F(UnstorableText, ARefusedLabelStaysThroughAClickOnAnotherModel)
{
    const QString typed = QStringLiteral("M\u0100");
    TypeInLabel(ModelPath("TV-1"), typed);
    EnterLabel();
    ASSERT_EQ(m_ui.MessageTexts().size(), 1);
    ASSERT_NE(OpenLabelEditor(), nullptr);

    ClickTreeItem(ModelPath("TV-2"));
    EXPECT_EQ(m_ui.MessageTexts().size(), 2);
    QLineEdit *label = OpenLabelEditor();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), typed);
    EXPECT_EQ(Caption(), "Acme / Television / TV-1");

    QTest::keyClick(label, Qt::Key_Escape);
    EXPECT_FALSE(Frame()->InPlaceEditing());
    EXPECT_TRUE(CloseApp());
}

// An edit is open while its editor lives: a label editor that the tree
// closes itself, without the delegate's word (the program moves the current
// item), is no edit any more, and the window closes.
TEST_F(UnstorableText, ALabelEditorTheTreeClosedItselfLeavesNoEditOpen)
{
    TypeInLabel(ModelPath("TV-1"), "Kitchen");
    ASSERT_TRUE(Frame()->InPlaceEditing());
    Library()->Tree()->setCurrentItem(TreeItem(ModelPath("TV-2")));
    EXPECT_FALSE(Frame()->InPlaceEditing());
    EXPECT_TRUE(CloseApp());
}

// New with a project name the file cannot hold: after the box the file
// dialog comes back holding that name, to be mended; cancelled, nothing
// changed.
TEST_F(UnstorableText, NewWithARefusedProjectNameAsksForTheNameAgain)
{
    const QString refused = Folder() + kCyrillic + ".rem";
    const std::string before = CatalogJson(*Frame()->m_pCatalog);
    m_ui.ChooseNextFile(refused);
    ClickRibbon("New");
    ExpectRefusalNamed(kNamedCharacter);
    ASSERT_EQ(m_ui.FileDialogs().size(), 3); // the first open, New, and New again
    EXPECT_EQ(m_ui.FileDialogs()[2].initialPath, refused);
    EXPECT_EQ(m_ui.FileDialogs()[2].title, "Create New Library");
    EXPECT_EQ(CatalogJson(*Frame()->m_pCatalog), before);
    EXPECT_FALSE(QFileInfo::exists(refused));
}

// A model named longer than a label is typed by "Create New Model" keeps
// its whole name when its label is opened and left unchanged.
TEST_F(UnstorableText, ALongNameIsNotCutByItsLabelEditor)
{
    const QString longName = QString(70, u'L');
    AnswerNextDialog([&longName](QDialog &dialog) {
        auto *model = dialog.findChild<QLineEdit *>(QString::number(CDialogNewModel::ModelId));
        ASSERT_NE(model, nullptr);
        model->setFocus();
        QTest::keyClicks(model, longName);
        ClickDialogButton(dialog, "OK");
    });
    ClickPaneButton(Library(), ID_LIBRARY_NEW_MODEL);
    ASSERT_GE(Frame()->m_pCatalog->FindLibraryIndex(longName), 0);
    const size_t steps = Frame()->m_undoHistory.undoList.size();

    QTreeWidget *tree = Library()->Tree();
    QTreeWidgetItem *item = TreeItem(ModelPath(longName));
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QLineEdit *label = OpenLabelEditor();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), longName);
    EnterLabel();
    EXPECT_GE(Frame()->m_pCatalog->FindLibraryIndex(longName), 0);
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps);
}

} // namespace
