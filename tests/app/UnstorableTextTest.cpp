#include "WorkflowFixture.h"

#include "app/CDialogNewModel.h"
#include "app/CMyEditBox.h"
#include "app/FunctionListRows.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "signal/ui/FunctionDialogIds.h"
#include "tests/support/CatalogJson.h"
#include "tests/support/TypeText.h"

#include <QClipboard>
#include <QLineEdit>

namespace
{

// A name of two models or functions that a library file cannot hold: its
// characters are above 255, and one byte each would be '?'.
const QString kCyrillic = QStringLiteral("Вход");
const QString kCyrillicOther = QStringLiteral("Звук");
// What the refusal names of kCyrillic.
const QString kNamedCharacter = QStringLiteral("'В' (U+0412) at position 1");

// Selects what the edit holds and types over it.
void TypeOverText(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

QString BurstOfFunction(int i)
{
    return QStringLiteral("[38000]%1-4500 560-65535 ").arg(9000 + i);
}

// Every way a user's text could enter the catalog.
enum class Route {
    NameCellEnter,        // the function name cell, ended with Enter
    NameCellPasted,       // the same, the text pasted from the clipboard
    DescriptionCellLeft,  // the description cell, left for another row
    BurstCellEnter,       // the burst cell, the text read as a decimal burst
    FrequencyCellEnter,   // the frequency cell, a carrier text
    ModelLabel,           // the "Library Explorer"'s label of a model
    BrandLabel,           // ... of a brand
    TypeLabel,            // ... of a device type
    LearnEditName,        // the "Name" box of "Learn / Edit"
    NewModelName,         // the model box of "Create New Model"
};

const char *RouteName(Route route)
{
    switch (route) {
    case Route::NameCellEnter:
        return "NameCellEnter";
    case Route::NameCellPasted:
        return "NameCellPasted";
    case Route::DescriptionCellLeft:
        return "DescriptionCellLeft";
    case Route::BurstCellEnter:
        return "BurstCellEnter";
    case Route::FrequencyCellEnter:
        return "FrequencyCellEnter";
    case Route::ModelLabel:
        return "ModelLabel";
    case Route::BrandLabel:
        return "BrandLabel";
    case Route::TypeLabel:
        return "TypeLabel";
    case Route::LearnEditName:
        return "LearnEditName";
    case Route::NewModelName:
        return "NewModelName";
    }
    return "?";
}

// A library file with the brand Acme: its Television TV-1 has F000 to F003,
// each with a burst of its own, and TV-2 has G000.
class UnstorableText : public WorkflowFixture
{
protected:
    void SetUp() override
    {
        WorkflowFixture::SetUp();
        StartApp();
        WriteLibrary();
        m_ui.ChooseNextFile(LibraryFile());
        Frame()->OnFileOpen();
        ASSERT_NE(Frame()->m_pCatalog, nullptr);
        ClickTreeItem(ModelPath("TV-1"));
        ASSERT_EQ(Caption(), "Acme / Television / TV-1");
    }

    QString LibraryFile() const { return Folder() + "Den_IR.lib"; }
    static QStringList ModelPath(const QString &model) { return {"Den_IR", "Acme", "Television", model}; }

    void WriteLibrary()
    {
        CSLibraryManager den;
        den.name = "Den_IR.lib";
        CSLibrary *tv1 = den.AddLibrary("Acme", "Television", "TV-1");
        CSLibrary *tv2 = den.AddLibrary("Acme", "Television", "TV-2");
        ASSERT_TRUE(tv1 && tv2);
        for (int i = 0; i < 4; ++i)
            AddFunction(*tv1, QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0')), BurstOfFunction(i));
        AddFunction(*tv2, "G000", BurstOfFunction(9));
        ASSERT_TRUE(CCatalogFile(Frame()->LibraryKeys()).Save(den, LibraryFile()));
    }
    static void AddFunction(CSLibrary &library, const QString &name, const QString &data)
    {
        CLibraryKeyData function;
        function.name = name;
        function.data = data;
        function.defined = 1;
        ASSERT_TRUE(library.AddKey(name, &function, -1));
    }

    // Opens a cell's editor and types over its text.
    CMyEditBox *TypeInCell(const QString &function, int column, const QString &text)
    {
        const int row = RowOf(function);
        EXPECT_GE(row, 0) << function.toStdString();
        if (row < 0)
            return nullptr;
        auto *box = qobject_cast<CMyEditBox *>(EditCell(row, column, QString()));
        if (box)
            TypeText(box, text);
        return box;
    }
    // The edit box open over the function list, if any.
    CMyEditBox *OpenCellEditor() const
    {
        for (CMyEditBox *box : List()->findChildren<CMyEditBox *>())
            if (box->isVisible())
                return box;
        return nullptr;
    }
    // The label editor open in the "Library Explorer", if any.
    QLineEdit *OpenLabelEditor() const
    {
        for (QLineEdit *line : Library()->Tree()->findChildren<QLineEdit *>())
            if (line->isVisible())
                return line;
        return nullptr;
    }
    // Double-clicks the label of the item at path and types over it.
    void TypeInLabel(const QStringList &path, const QString &text)
    {
        QTreeWidget *tree = Library()->Tree();
        QTreeWidgetItem *item = TreeItem(path);
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QLineEdit *label = OpenLabelEditor();
        ASSERT_NE(label, nullptr);
        label->selectAll();
        TypeText(label, text);
    }

    // Enter in the label editor; the tree takes the text after the key's
    // event, and the pane has it once a box was shown or the edit ended.
    void EnterLabel()
    {
        QLineEdit *label = OpenLabelEditor();
        ASSERT_NE(label, nullptr);
        const qsizetype boxes = m_ui.MessageTexts().size();
        QTest::keyClick(label, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return m_ui.MessageTexts().size() > boxes || Frame()->m_bInPlaceEditing == 0; }));
    }

    // The one box shown names the character that cannot be stored.
    void ExpectRefusalNamed(const QString &character)
    {
        const QStringList texts = m_ui.MessageTexts();
        ASSERT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
        EXPECT_TRUE(texts.first().contains(character)) << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains("cannot be stored")) << texts.first().toStdString();
    }

    // The file, opened again, holds every function with its burst under its
    // own name, and both models.
    void ExpectEverythingSavedAndReopened()
    {
        const std::unique_ptr<CSLibraryManager> saved = ReadCatalog(LibraryFile());
        const int tv1 = saved->FindLibraryIndex("TV-1");
        const int tv2 = saved->FindLibraryIndex("TV-2");
        ASSERT_GE(tv1, 0);
        ASSERT_GE(tv2, 0);
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0'));
            SCOPED_TRACE(name.toStdString());
            const CLibraryKeyData *function = saved->libraries[size_t(tv1)]->FindKeyByName(name);
            ASSERT_NE(function, nullptr);
            EXPECT_EQ(function->data, BurstOfFunction(i));
        }
        const CLibraryKeyData *g = saved->libraries[size_t(tv2)]->FindKeyByName("G000");
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->data, BurstOfFunction(9));
    }
};

class UnstorableTextRoutes : public UnstorableText, public ::testing::WithParamInterface<Route>
{
};

// Each route refuses the text with a box that names its first character,
// and keeps it in the editor it was typed in; the library is as it was and
// no undo step is made.
TEST_P(UnstorableTextRoutes, RefusesTheTextAndKeepsItToMend)
{
    const std::string before = CatalogJson(*Frame()->m_pCatalog);
    QString kept; // what the editor still holds afterwards
    switch (GetParam()) {
    case Route::NameCellEnter:
    case Route::DescriptionCellLeft:
    case Route::BurstCellEnter:
    case Route::FrequencyCellEnter: {
        const int column = GetParam() == Route::NameCellEnter       ? kColumnName
                           : GetParam() == Route::DescriptionCellLeft ? kColumnDescription
                           : GetParam() == Route::BurstCellEnter      ? kColumnBurst
                                                                      : kColumnFrequency;
        const QString typed = GetParam() == Route::BurstCellEnter       ? kCyrillic + "-1"
                              : GetParam() == Route::FrequencyCellEnter ? "36" + kCyrillic
                                                                        : kCyrillic;
        CMyEditBox *box = TypeInCell("F000", column, typed);
        ASSERT_NE(box, nullptr);
        if (GetParam() == Route::DescriptionCellLeft)
            ClickCell(RowOf("F002"), kColumnName);
        else
            QTest::keyClick(box, Qt::Key_Return);
        // The burst and the carrier are named within the data they make.
        const QString character = GetParam() == Route::BurstCellEnter       ? QStringLiteral("'В' (U+0412) at position 8")
                                  : GetParam() == Route::FrequencyCellEnter ? QStringLiteral("'В' (U+0412) at position 4")
                                                                            : kNamedCharacter;
        ExpectRefusalNamed(character);
        CMyEditBox *open = OpenCellEditor();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), typed);
        EXPECT_EQ(Frame()->m_bInPlaceEditing, 1);
        kept = typed;
        break;
    }
    case Route::NameCellPasted: {
        QApplication::clipboard()->setText(kCyrillic);
        CMyEditBox *box = TypeInCell("F000", kColumnName, QString());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(box->text(), kCyrillic);
        QTest::keyClick(box, Qt::Key_Return);
        ExpectRefusalNamed(kNamedCharacter);
        ASSERT_NE(OpenCellEditor(), nullptr);
        EXPECT_EQ(OpenCellEditor()->text(), kCyrillic);
        QTest::keyClick(OpenCellEditor(), Qt::Key_Escape);
        break;
    }
    case Route::ModelLabel:
    case Route::BrandLabel:
    case Route::TypeLabel: {
        const QStringList path = GetParam() == Route::ModelLabel  ? ModelPath("TV-1")
                                 : GetParam() == Route::BrandLabel ? QStringList{"Den_IR", "Acme"}
                                                                   : QStringList{"Den_IR", "Acme", "Television"};
        TypeInLabel(path, kCyrillic);
        EnterLabel();
        ExpectRefusalNamed(kNamedCharacter);
        QLineEdit *label = OpenLabelEditor();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), kCyrillic);
        EXPECT_EQ(Frame()->m_bInPlaceEditing, 1);
        // Esc gives the label up; the tree shows the names as they were.
        QTest::keyClick(label, Qt::Key_Escape);
        EXPECT_NE(TreeItem(path), nullptr);
        break;
    }
    case Route::LearnEditName:
        ClickCell(RowOf("F000"), kColumnName);
        AnswerNextDialog([this](QDialog &learn) {
            auto *name = learn.findChild<QLineEdit *>(QString::number(FunctionDialogIds::IDC_NAME));
            TypeOverText(name, kCyrillic);
            ClickDialogButton(learn, "OK");
            EXPECT_TRUE(learn.isVisible());
            ExpectRefusalNamed(kNamedCharacter);
            EXPECT_EQ(name->text(), kCyrillic);
            EXPECT_TRUE(name->hasFocus());
            ClickDialogButton(learn, "Cancel");
        });
        ClickForm(IDC_LEARN_EDIT);
        break;
    case Route::NewModelName:
        AnswerNextDialog([this](QDialog &dialog) {
            auto *model = dialog.findChild<QLineEdit *>(QString::number(CDialogNewModel::ModelId));
            TypeOverText(model, kCyrillic);
            ClickDialogButton(dialog, "OK");
            EXPECT_TRUE(dialog.isVisible());
            ExpectRefusalNamed(kNamedCharacter);
            EXPECT_EQ(model->text(), kCyrillic);
            ClickDialogButton(dialog, "Cancel");
        });
        ClickPaneButton(Library(), ID_LIBRARY_NEW_MODEL);
        break;
    }
    EXPECT_TRUE(Frame()->m_undoHistory.undoList.empty());
    EXPECT_EQ(CatalogJson(*Frame()->m_pCatalog), before);
    if (!kept.isEmpty()) {
        // Mended, the same editor takes the text.
        CMyEditBox *open = OpenCellEditor();
        ASSERT_NE(open, nullptr);
        QTest::keyClick(open, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(open, GetParam() == Route::FrequencyCellEnter ? "36000"
                               : GetParam() == Route::BurstCellEnter   ? "9100-4500 560-65535"
                                                                       : "Vhod");
        QTest::keyClick(open, Qt::Key_Return);
        EXPECT_EQ(OpenCellEditor(), nullptr);
        EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), 1u);
        EXPECT_EQ(Frame()->m_bInPlaceEditing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, UnstorableTextRoutes,
                         ::testing::Values(Route::NameCellEnter, Route::NameCellPasted, Route::DescriptionCellLeft,
                                           Route::BurstCellEnter, Route::FrequencyCellEnter, Route::ModelLabel,
                                           Route::BrandLabel, Route::TypeLabel, Route::LearnEditName,
                                           Route::NewModelName),
                         [](const ::testing::TestParamInfo<Route> &info) { return RouteName(info.param); });

// Two functions renamed to names of equal length that the file cannot hold
// were saved as one "????", and one burst was lost; two models likewise,
// with all their functions. Both renames are refused now, and the file
// keeps everything.
TEST_F(UnstorableText, RenamesToNamesTheFileCannotHoldLoseNothing)
{
    const std::pair<QString, QString> renames[] = {{"F000", kCyrillic}, {"F001", kCyrillicOther}};
    for (const auto &[function, name] : renames) {
        CMyEditBox *box = TypeInCell(function, kColumnName, name);
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_NE(OpenCellEditor(), nullptr);
        QTest::keyClick(OpenCellEditor(), Qt::Key_Escape);
    }
    for (const auto &[model, name] : {std::pair{QStringLiteral("TV-1"), kCyrillic},
                                      std::pair{QStringLiteral("TV-2"), kCyrillicOther}}) {
        TypeInLabel(ModelPath(model), name);
        EnterLabel();
        ASSERT_NE(OpenLabelEditor(), nullptr);
        QTest::keyClick(OpenLabelEditor(), Qt::Key_Escape);
    }
    EXPECT_EQ(m_ui.MessageTexts().size(), 4);
    ClickRibbon("Save");
    ExpectEverythingSavedAndReopened();
}

// Closing the window ends the label edit as Enter would: a name the file
// cannot hold is refused, and the window stays with the editor open. Mended,
// the name is taken, and the close asks about it as about any edit.
TEST_F(UnstorableText, ARefusedNameKeepsTheWindowOpenUntilItIsMended)
{
    TypeInLabel(ModelPath("TV-1"), kCyrillic);
    EXPECT_FALSE(CloseApp());
    ExpectRefusalNamed(kNamedCharacter);
    QLineEdit *label = OpenLabelEditor();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), kCyrillic);

    label->selectAll();
    TypeText(label, "Vhod");
    EnterLabel();
    EXPECT_NE(TreeItem(ModelPath("Vhod")), nullptr);
    QString question;
    AnswerNextDialog([&question](QDialog &dialog) {
        question = dialog.windowTitle();
        ClickDialogButton(dialog, "Save");
    });
    EXPECT_TRUE(CloseApp());
    EXPECT_EQ(question, "Library was not Saved!");
    EXPECT_GE(ReadCatalog(LibraryFile())->FindLibraryIndex("Vhod"), 0);
}

// Characters up to 255 are one byte each in the file and come back alike.
TEST_F(UnstorableText, NamesOfLatinOneCharactersSaveAndReopenUnchanged)
{
    const QString name = QStringLiteral("Ünïcödé ÿ");
    CMyEditBox *box = TypeInCell("F000", kColumnName, name);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    TypeInLabel(ModelPath("TV-2"), name);
    EnterLabel();
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
    ClickRibbon("Save");

    const std::unique_ptr<CSLibraryManager> saved = ReadCatalog(LibraryFile());
    const int tv1 = saved->FindLibraryIndex("TV-1");
    ASSERT_GE(tv1, 0);
    const CLibraryKeyData *renamed = saved->libraries[size_t(tv1)]->FindKeyByName(name);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->data, BurstOfFunction(0));
    EXPECT_GE(saved->FindLibraryIndex(name), 0);
}

} // namespace
