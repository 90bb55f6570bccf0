/*
 * Tests the form's commands on single functions: add, duplicate, delete, Pronto HEX import and
 * Open API export. Both fixtures fill the library with records and show the form. The second also
 * queues an answer to the next dialog through m_ui.HandleNextDialog, and that must happen before
 * ClickForm, since the dialog runs inside the click. Each test takes LibraryJson before the
 * command, then checks names, record fields and the undo count. ExpectUndoRedo then checks that
 * undoing returns exactly that JSON.
 */
#include "FormFunctionsFixture.h"

#include "platform/DialogControls.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

// Real functions only: placeholders are never written.
QStringList DefinedNames(const CSLibrary &library)
{
    // Names come in the order Functions() yields them, so tests can check where a new function was
    // inserted, not only that it exists.
    QStringList names;
    for (const auto &record : library.Functions())
        if (!record->IsPlaceholder())
            names << record->name;
    return names;
}

QPlainTextEdit *TextBox(const QDialog &dialog)
{
    return FindControl<QPlainTextEdit>(&dialog, ProtocolDialogIds::IDC_TEXT);
}

void ClickDialogButton(QDialog &dialog, const char *name)
{
    // Buttons are found by object name, such as "IDOK" or "IDCANCEL", not by control id.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
}

class FormAddDeleteTest : public FormFunctionsTest
{
protected:
    void SetUp() override
    {
        FormFunctionsTest::SetUp();
        // The tests open the tab with ClickTab(2) to match this output; a function added there is
        // expected to get id 2000.
        library.swout = 2;
        Add(Record(1, "POWER ON"));
        Add(Record(2001, "Alpha"));
        Add(Record(2002, "Beta"));
        // Gamma is last, so an add with no selection is expected to land after it.
        Add(Record(0, "Gamma"));
        Show();
    }
};

TEST_F(FormAddDeleteTest, AddFunctionOnOutput2AddsNewWithTheOutputsCustomIdAfterTheSelectedOne)
{
    ClickTab(2);
    Select("Alpha");
    // Taken before the click, so ExpectUndoRedo can compare the undone library with this text.
    const std::string before = LibraryJson();
    ClickForm(IDC_ADD_FUNCTION);

    EXPECT_EQ(DefinedNames(library), (QStringList{"POWER ON", "Alpha", "New", "Beta", "Gamma"}));
    const CLibraryKeyData *added = library.FindKeyByName("New");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id, 2000);
    EXPECT_EQ(added->defined, 1);
    EXPECT_EQ(frame->m_nSelectionKind, int(UndoObjectKind::Function));
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_TRUE(Column(2, kColumnName).contains("New"));
    ExpectUndoRedo(before);

    // "New" is taken now: the next one is a copy name, after the selected one.
    Select("Beta");
    // "New" exists now, so the second add gets "New_copy01", placed after Beta rather than after
    // the first new one.
    ClickForm(IDC_ADD_FUNCTION);
    EXPECT_EQ(DefinedNames(library),
              (QStringList{"POWER ON", "Alpha", "New", "Beta", "New_copy01", "Gamma"}));
    EXPECT_EQ(UndoSteps(), 2u);
}

TEST_F(FormAddDeleteTest, AddFunctionWithoutASelectionAddsAtTheEndOfCommonAll)
{
    // An empty name clears the selection.
    library.SelectKey(QString());
    ClickForm(IDC_ADD_FUNCTION);
    EXPECT_EQ(DefinedNames(library), (QStringList{"POWER ON", "Alpha", "Beta", "Gamma", "New"}));
    EXPECT_EQ(library.FindKeyByName("New")->id, 0);
}

TEST_F(FormAddDeleteTest, DeleteAndDuplicateActOnTheSelectedFunctionAsOneStepEach)
{
    ClickTab(2);
    Select("Alpha");
    std::string before = LibraryJson();
    ClickForm(IDC_DUPLICATE);
    EXPECT_EQ(DefinedNames(library), (QStringList{"POWER ON", "Alpha", "Alpha_copy01", "Beta", "Gamma"}));
    EXPECT_EQ(library.FindKeyByName("Alpha_copy01")->data, library.FindKeyByName("Alpha")->data);
    EXPECT_EQ(UndoSteps(), 1u);
    ExpectUndoRedo(before);

    Select("Beta");
    before = LibraryJson();
    ClickForm(IDC_DELETE_FUNCTION);
    EXPECT_EQ(DefinedNames(library), (QStringList{"POWER ON", "Alpha", "Alpha_copy01", "Gamma"}));
    EXPECT_EQ(UndoSteps(), 2u);
    ExpectUndoRedo(before);
}

// The commands on one function need the list to hold the frame's selection.
TEST_F(FormAddDeleteTest, CommandsOnTheSelectedFunctionDoNothingWhileTheListHoldsNoSelection)
{
    // Every one of these commands works on one selected function.
    const int commands[] = {IDC_DELETE_FUNCTION, IDC_DUPLICATE, IDC_PRONTO_HEX, IDC_OPEN_API};
    for (int id : commands) {
        SCOPED_TRACE(id);
        Select("POWER ON");
        // "POWER ON" stays selected in the library, but the frame's selection kind says Library.
        // The commands must then change nothing, add no undo step and open no dialog.
        frame->SetSelectionKind(int(UndoObjectKind::Library));
        const std::string before = LibraryJson();
        ClickForm(id);
        EXPECT_EQ(LibraryJson(), before);
        EXPECT_EQ(UndoSteps(), 0u);
        EXPECT_TRUE(m_ui.DialogTitles().isEmpty());
    }
}

class FormProntoHexTest : public FormFunctionsTest
{
protected:
    void SetUp() override
    {
        FormFunctionsTest::SetUp();
        library.swout = 0;
        Add(Record(0, "Macro", "[38000]100-65535 "));
        // Placeholders are listed only because m_bShowStandard is set below.
        ASSERT_TRUE(library.AddEmptyKey(1)); // "POWER ON"
        // The placeholders show with the standard functions.
        frame->m_bShowStandard = true;
        Show();
    }
    // The next "Import from Pronto HEX" takes text and ends by the button.
    void AnswerPronto(const QString &text, const char *button)
    {
        // text and button are captured by value because the handler runs later, inside ClickForm.
        m_ui.HandleNextDialog([text, button](QDialog &dialog) {
            dialog.show();
            QTest::keyClicks(TextBox(dialog), text);
            ClickDialogButton(dialog, button);
            return dialog.result();
        });
    }
};

// An imported code makes the function edited and real: on a placeholder it
// would otherwise stay unsaved.
TEST_F(FormProntoHexTest, ImportedCodeIsStoredAsOneStepAlsoOnAPlaceholder)
{
    const struct {
        const char *name;
    } rows[] = {{"Macro"}, {"POWER ON"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Select(row.name);
        const std::string before = LibraryJson();
        const size_t steps = UndoSteps();
        AnswerPronto("0000 006D 0001 0001 0156 00AB 0015 0040", "IDOK");
        // The same Pronto text must give the same stored data on the real function and on the
        // placeholder.
        ClickForm(IDC_PRONTO_HEX);
        const CLibraryKeyData *record = library.FindKeyByName(row.name);
        EXPECT_NE(record, nullptr);
        if (record) {
            EXPECT_EQ(record->data, "[38028]8993-4496 552-65535 ");
            EXPECT_EQ(record->defined, 1);
            EXPECT_EQ(record->unchanged, 0);
        }
        // DefinedNames skips placeholders, so finding the name here shows the placeholder became a
        // real function.
        EXPECT_TRUE(DefinedNames(library).contains(row.name)) << "written to the file";
        EXPECT_EQ(UndoSteps(), steps + 1);
        ExpectUndoRedo(before);
    }
    EXPECT_EQ(m_ui.DialogTitles(), (QStringList{"Import from Pronto HEX", "Import from Pronto HEX"}));
}

TEST_F(FormProntoHexTest, CancelledImportAndOpenAPIChangeNothing)
{
    Select("Macro");
    const std::string before = LibraryJson();
    AnswerPronto("0000 006D 0001 0001 0156 00AB 0015 0040", "IDCANCEL");
    ClickForm(IDC_PRONTO_HEX);

    QString shown;
    m_ui.HandleNextDialog([&shown](QDialog &dialog) {
        dialog.show();
        // Read before the click on IDCANCEL, while the dialog still shows the export of Macro's
        // stored data.
        shown = TextBox(dialog)->toPlainText();
        ClickDialogButton(dialog, "IDCANCEL");
        return dialog.result();
    });
    ClickForm(IDC_OPEN_API);
    EXPECT_EQ(shown, "38000,0,0,0,0,0:100-65535");
    EXPECT_EQ(LibraryJson(), before);
    EXPECT_EQ(UndoSteps(), 0u);
    // Both dialogs were shown even though neither changed the library.
    EXPECT_EQ(m_ui.DialogTitles(), (QStringList{"Import from Pronto HEX", "Export to QH Open API"}));
}

} // namespace
