#include "UnstorableTextFixture.h"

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

// Selects what the edit holds and types over it.
void TypeOverText(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

// Every way a user's text could enter the catalog.
enum class Route {
    NameCellEnter,       // the function name cell, ended with Enter
    NameCellPasted,      // the same, the text pasted from the clipboard
    DescriptionCellLeft, // the description cell, left for another row
    BurstCellEnter,      // the burst cell, the text read as a decimal burst
    FrequencyCellEnter,  // the frequency cell, a carrier text
    ModelLabel,          // the "Library Explorer"'s label of a model
    BrandLabel,          // ... of a brand
    TypeLabel,           // ... of a device type
    LearnEditName,       // the "Name" box of "Learn / Edit"
    NewModelName,        // the model box of "Create New Model"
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
        const int column = GetParam() == Route::NameCellEnter         ? kColumnName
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
        // Each is named within the text typed in its cell.
        const QString character = GetParam() == Route::FrequencyCellEnter
                                      ? QStringLiteral("'В' (U+0412) at position 3")
                                      : kNamedCharacter;
        ExpectRefusalNamed(character);
        EXPECT_TRUE(m_ui.MessageTexts().first().startsWith("\"" + typed + "\""))
            << m_ui.MessageTexts().first().toStdString();
        CMyEditBox *open = OpenCellEditor();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), typed);
        EXPECT_TRUE(Frame()->InPlaceEditing());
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
        const QStringList path = GetParam() == Route::ModelLabel ? ModelPath("TV-1")
                                 : GetParam() == Route::BrandLabel
                                     ? QStringList{"Den_IR", "Acme"}
                                     : QStringList{"Den_IR", "Acme", "Television"};
        TypeInLabel(path, kCyrillic);
        EnterLabel();
        ExpectRefusalNamed(kNamedCharacter);
        QLineEdit *label = OpenLabelEditor();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), kCyrillic);
        EXPECT_TRUE(Frame()->InPlaceEditing());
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
        EXPECT_FALSE(Frame()->InPlaceEditing());
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, UnstorableTextRoutes,
                         ::testing::Values(Route::NameCellEnter, Route::NameCellPasted,
                                           Route::DescriptionCellLeft, Route::BurstCellEnter,
                                           Route::FrequencyCellEnter, Route::ModelLabel, Route::BrandLabel,
                                           Route::TypeLabel, Route::LearnEditName, Route::NewModelName),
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
    for (const auto &[model, name] :
         {std::pair{QStringLiteral("TV-1"), kCyrillic}, std::pair{QStringLiteral("TV-2"), kCyrillicOther}}) {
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
