#include "CatalogPanesFixture.h"

#include "app/CCheckListCtrl.h"
#include "app/CDialogNewModel.h"
#include "app/CDragDropTreeCtrl.h"
#include "app/CListFrame.h"
#include "app/CMyEditBox.h"
#include "app/FunctionListRows.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"
#include "platform/CCaptionBar.h"
#include "platform/DisplayText.h"
#include "signal/ui/CFunctionDialogBase.h"
#include "signal/ui/FunctionDialogIds.h"
#include "tests/support/DrawnTextRecorder.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace
{

// Past the beginning a view draws, and past the 32767 characters a line edit
// keeps of a text unless told otherwise.
constexpr qsizetype LongLength = 33000;

QString LongName(const QString &start)
{
    QString name = start;
    while (name.size() < LongLength)
        name += QChar(char16_t(u'a' + name.size() % 26));
    return name;
}

const QString Brand = LongName("Brand ");
const QString Model = LongName("Model ");
const QString Function = LongName("Function ");
const QString Description = LongName("Note ");

// Enough of a name to tell it from the others.
QString Beginning(const QString &name)
{
    return name.left(40);
}

// Whether text is name whole; a long text printed whole would say nothing.
testing::AssertionResult IsWhole(const QString &text, const QString &name)
{
    if (text == name)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a text of " << text.size() << " characters, \""
                                       << Beginning(text).toStdString() << "...\", where the whole "
                                       << name.size() << " of \"" << Beginning(name).toStdString() << "...\" were due";
}

// A library whose brand, model, one function's name and its description are
// long, opened at the start as the settings name it.
class LongNames : public CatalogPanesFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_libraryPath = Folder() + "Long_IR.lib";
        ASSERT_TRUE(CCatalogFile().Save(*NewCatalog(), m_libraryPath));
        WriteSettings("[Project]\nproject=" + m_libraryPath.toUtf8() + "\n");
        StartFrame();
        ASSERT_NE(m_frame->m_pCatalog, nullptr);
    }

    void TearDown() override
    {
        m_frame->m_undoHistory.Destroy();
        CatalogPanesFixture::TearDown();
    }

    static std::unique_ptr<CSLibraryManager> NewCatalog()
    {
        auto catalog = std::make_unique<CSLibraryManager>();
        catalog->name = "Long_IR.lib";
        CSLibrary *tv = catalog->AddLibrary(Brand, "Television", Model);
        tv->swout = 0;
        const QString names[] = {Function, "POWER", "VOLUME"};
        for (int i = 0; i < 3; ++i) {
            CLibraryKeyData record;
            record.id = i + 1;
            record.name = names[i];
            record.description = i == 0 ? Description : QString("short");
            record.data = "[38000]9000-4500 560-560 560-1690 560-65535 ";
            record.defined = 1;
            EXPECT_TRUE(tv->AddKey(record.name, &record, -1));
        }
        return catalog;
    }

    // Makes the long-named model the current library, as a click on it does.
    void SelectModel()
    {
        Button(m_library, ID_LIBRARY_EXPAND_ALL);
        Click(m_library->Tree(), LibraryItem({Brand, "Television", Model}));
        ASSERT_NE(m_frame->m_pCurrentLibrary, nullptr);
        ASSERT_EQ(m_frame->m_pCurrentLibrary->model, Model);
    }

    CListFrame *List() const { return m_frame->findChild<CListFrame *>(); }
    CCheckListCtrl *FunctionList() const { return List()->List(0); }
    CLibraryKeyData *Record(const QString &name) const { return m_frame->m_pCurrentLibrary->FindKeyByName(name); }
    size_t UndoSteps() const { return m_frame->m_undoHistory.undoList.size(); }
};

// With the long-named model current and the same file imported, every view
// is handed a bounded beginning of each name to draw and to measure its rows
// by, while the catalog and the items keep the whole names.
TEST_F(LongNames, EveryViewDrawsABoundedBeginningOfTheNames)
{
    SelectModel();
    Import(*NewCatalog());
    const struct {
        const char *view;
        QAbstractItemView *widget;
        QStringList names;
    } views[] = {
        {"Library Explorer", m_library->Tree(), {Brand, Model}},
        {"function list", FunctionList(), {Function, Description}},
        {"Import Explorer", m_import->Tree(), {Brand}},
    };
    for (const auto &v : views) {
        SCOPED_TRACE(v.view);
        DrawnTextRecorder drawn;
        v.widget->setStyle(&drawn);
        v.widget->grab();
        for (const QString &name : v.names)
            EXPECT_TRUE(drawn.Drew(Beginning(name))) << Beginning(name).toStdString();
        EXPECT_LE(drawn.Longest(), DisplayText::MaxShownLength + 1);
        v.widget->setStyle(nullptr);
    }

    QTreeWidgetItem *brand = LibraryItem({Brand});
    ASSERT_NE(brand, nullptr);
    EXPECT_TRUE(IsWhole(brand->text(0), Brand));
    EXPECT_TRUE(IsWhole(m_frame->m_pCatalog->brands.front()->name, Brand));
    EXPECT_TRUE(IsWhole(Record(Function)->description, Description));
}

// The caption names the current library by the beginnings of its names: the
// text it is given, the room it asks of the layout and the name it gives
// assistive tools.
TEST_F(LongNames, TheCaptionAsksRoomForABoundedBeginning)
{
    SelectModel();
    CCaptionBar *caption = m_frame->CaptionBar();
    EXPECT_TRUE(caption->Text().startsWith(Beginning(Brand)));
    EXPECT_LT(caption->Text().size(), Brand.size());
    EXPECT_LT(caption->sizeHint().width(), caption->fontMetrics().horizontalAdvance(Brand));
    EXPECT_TRUE(caption->accessibleName().startsWith(Beginning(Brand)));
    EXPECT_LE(caption->accessibleName().size(), DisplayText::MaxShownLength + 1);
}

// A drag of the long-named brand shows an image of its bounded beginning.
TEST_F(LongNames, TheDragImageShowsABoundedBeginning)
{
    CDragDropTreeCtrl *tree = m_library->Tree();
    QTreeWidgetItem *brand = LibraryItem({Brand});
    Click(tree, brand);
    const QPoint at = Centre(tree, brand);
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(tree->viewport(), at + QPoint(0, QApplication::startDragDistance() + 1));
    ASSERT_NE(tree->DragImage(), nullptr);
    EXPECT_LT(tree->DragImage()->width(), tree->fontMetrics().horizontalAdvance(Brand));
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(tree->DragImage(), nullptr);
}

// Each editor of a name or description opens with the whole text, and ends
// without a change when left as it opened.
TEST_F(LongNames, EditorsStartFromAndKeepTheWholeText)
{
    SelectModel();
    // The brand's label in the Library Explorer.
    DoubleClick(m_library->Tree(), LibraryItem({Brand}));
    auto *label = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(IsWhole(label->text(), Brand));
    QTest::keyClick(label, Qt::Key_Return);
    EXPECT_TRUE(IsWhole(m_frame->m_pCatalog->brands.front()->name, Brand));
    EXPECT_EQ(UndoSteps(), 0u);

    // The function's name and description cells.
    const struct {
        const char *cell;
        int column;
        QString text;
    } cells[] = {{"name", kColumnName, Function}, {"description", kColumnDescription, Description}};
    const int row = Record(Function)->listRow;
    for (const auto &c : cells) {
        SCOPED_TRACE(c.cell);
        const QModelIndex index = FunctionList()->model()->index(row, c.column);
        QTest::mouseDClick(FunctionList()->viewport(), Qt::LeftButton, {},
                           FunctionList()->visualRect(index).center());
        auto *box = qobject_cast<CMyEditBox *>(QApplication::focusWidget());
        EXPECT_NE(box, nullptr);
        if (!box)
            continue;
        EXPECT_TRUE(IsWhole(box->text(), c.text));
        QTest::keyClick(box, Qt::Key_Return);
        const CLibraryKeyData *record = Record(Function);
        EXPECT_NE(record, nullptr);
        if (record)
            EXPECT_TRUE(IsWhole(record->description, Description));
        EXPECT_EQ(UndoSteps(), 0u);
    }
    ASSERT_NE(Record(Function), nullptr);

    // The function's dialog, opened on its repeat cell once it is selected,
    // and OK.
    const QModelIndex name = FunctionList()->model()->index(Record(Function)->listRow, kColumnName);
    QTest::mouseClick(FunctionList()->viewport(), Qt::LeftButton, {}, FunctionList()->visualRect(name).center());
    QString shown;
    m_ui.HandleNextDialog([&shown](QDialog &dialog) {
        dialog.show(); // which fills its boxes
        shown = dialog.findChild<QLineEdit *>(QString::number(FunctionDialogIds::IDC_NAME))->text();
        dialog.findChild<QPushButton *>("IDOK")->click();
        return dialog.result();
    });
    const QModelIndex repeat = FunctionList()->model()->index(Record(Function)->listRow, kColumnRepeat);
    FunctionList()->scrollTo(repeat);
    QTest::mouseDClick(FunctionList()->viewport(), Qt::LeftButton, {}, FunctionList()->visualRect(repeat).center());
    EXPECT_TRUE(IsWhole(shown, Function));
    EXPECT_NE(Record(Function), nullptr);
    EXPECT_EQ(UndoSteps(), 0u);
}

// "New Model" under the long-named brand: the box shows the brand's bounded
// beginning, and the model goes under that brand, not a new one of a name cut
// short.
TEST_F(LongNames, NewModelGoesUnderTheLongNamedBrand)
{
    SelectModel();
    QString shownBrand;
    m_ui.HandleNextDialog([&](QDialog &dialog) {
        auto &newModel = dynamic_cast<CDialogNewModel &>(dialog);
        shownBrand = newModel.m_wndBrand->currentText();
        newModel.findChild<QLineEdit *>(QString::number(CDialogNewModel::ModelId))->setText("TV-2");
        newModel.accept();
        return dialog.result();
    });
    Button(m_library, ID_LIBRARY_NEW_MODEL);
    EXPECT_TRUE(shownBrand.startsWith(Beginning(Brand)));
    EXPECT_LE(shownBrand.size(), DisplayText::MaxShownLength + 1);
    const CSLibraryManager &catalog = *m_frame->m_pCatalog;
    ASSERT_EQ(catalog.brands.size(), 1u);
    EXPECT_TRUE(IsWhole(catalog.brands.front()->name, Brand));
    ASSERT_EQ(catalog.libraries.size(), 2u);
    EXPECT_EQ(catalog.libraries.back()->model, "TV-2");
    EXPECT_EQ(catalog.libraries.back()->brand, catalog.brands.front().get());
}

// A close after an edit saves the library with every name whole, writes the
// settings and ends.
TEST_F(LongNames, TheCloseSavesTheWholeNamesAndEnds)
{
    SelectModel();
    const QModelIndex index = FunctionList()->model()->index(Record("POWER")->listRow, kColumnName);
    QTest::mouseDClick(FunctionList()->viewport(), Qt::LeftButton, {}, FunctionList()->visualRect(index).center());
    auto *box = qobject_cast<CMyEditBox *>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "Power");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(UndoSteps(), 1u);

    ClickOnNextDialog("Save");
    EXPECT_TRUE(m_frame->close());
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_EQ(Settings().GetString("Project", "project"), m_libraryPath);
    CSLibraryManager saved;
    CCatalogFile file;
    ASSERT_EQ(file.Load(m_libraryPath), CCatalogFile::LoadResult::Loaded);
    ASSERT_TRUE(file.ReadInto(saved, "Long_IR.lib"));
    ASSERT_EQ(saved.brands.size(), 1u);
    EXPECT_TRUE(IsWhole(saved.brands.front()->name, Brand));
    ASSERT_EQ(saved.libraries.size(), 1u);
    EXPECT_TRUE(IsWhole(saved.libraries.front()->model, Model));
    const CLibraryKeyData *function = saved.libraries.front()->FindKeyByName(Function);
    ASSERT_NE(function, nullptr);
    EXPECT_TRUE(IsWhole(function->description, Description));
    EXPECT_NE(saved.libraries.front()->FindKeyByName("Power"), nullptr);
}

} // namespace
