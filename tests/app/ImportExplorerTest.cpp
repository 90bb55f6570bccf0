#include "CatalogPanesFixture.h"

#include "app/CCheckListCtrl.h"
#include "app/CListFrame.h"
#include "app/CStateTreeCtrl.h"
#include "app/FunctionListRows.h"
#include "model/CFileCrypt.h"
#include "model/CSLibraryBrand.h"
#include "model/CUndoStep.h"
#include "model/FunctionNames.h"
#include "platform/CStateImageDelegate.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/StateImages.h"
#include "tests/support/QtPrinters.h"

namespace
{

class ImportExplorer : public CatalogPanesFixture
{
protected:
    void SetUp() override
    {
        CatalogPanesFixture::SetUp();
        Import();
    }
};

const QStringList OpenModels = {"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Blu-Ray/BD-2",
                                "Northwind/Television/TV-1", "Northwind/Television/NW-5"};

TEST_F(ImportExplorer, ToolBarHasEveryButtonAndAddsWithTheLastOne)
{
    QList<int> commands;
    for (QAction *action : m_import->ToolBar()->actions())
        commands << (action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(commands, CPaneView::ToolBarCommands(IDR_IMPORT_TOOLBAR));
    EXPECT_TRUE(m_import->ToolBar()->actions().last()->isEnabled());
    // The whole toolbar fits the pane's default width.
    const QRect last = m_import->ToolBar()->actionGeometry(m_import->ToolBar()->actions().last());
    EXPECT_LE(last.right(), m_import->ToolBar()->width());
    EXPECT_TRUE(m_import->ToolBar()->widgetForAction(m_import->ToolBar()->actions().last())->isVisible());
}

// Everything the import file holds is merged; one Undo takes it all back.
TEST_F(ImportExplorer, TickAllThenAddIsOneStep)
{
    Button(m_import, ID_IMPORT_CHECK_ALL);
    EXPECT_EQ(State({"Globex", "Projector", "PJ-2"}), StateImage::Checked);
    Button(m_import, ID_IMPORT_ADD_CHECKED);
    EXPECT_EQ(Models(),
              (QStringList{"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Television/TV-9",
                           "Acme/Blu-Ray/BD-2", "Northwind/Television/TV-1", "Northwind/Television/NW-5",
                           "Globex/Projector/PJ-1", "Globex/Projector/PJ-2", "Globex/Television/GX-TV"}));
    EXPECT_NE(LibraryItem({"Globex", "Projector", "PJ-2"}), nullptr);
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);
    // The ticks stay for another add.
    EXPECT_EQ(State({"Globex"}), StateImage::Checked);

    Button(m_import, ID_IMPORT_UNCHECK_ALL);
    EXPECT_EQ(State({"Globex", "Projector", "PJ-2"}), StateImage::Unchecked);
    Button(m_import, ID_IMPORT_ADD_CHECKED);
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 2u); // an add of nothing is still a step

    m_frame->OnEditUndo();
    m_frame->OnEditUndo();
    EXPECT_EQ(Models(), OpenModels);
    EXPECT_EQ(LibraryItem({"Globex"}), nullptr);
}

TEST_F(ImportExplorer, OneTickedLibraryComesWithItsBrandAndDeviceType)
{
    Tick({"Globex", "Projector", "PJ-2"});
    EXPECT_EQ(State({"Globex", "Projector", "PJ-2"}), StateImage::Checked);
    Button(m_import, ID_IMPORT_ADD_CHECKED);
    EXPECT_EQ(Models(), OpenModels + QStringList{"Globex/Projector/PJ-2"});
    EXPECT_EQ(m_frame->m_pCurrentLibrary, nullptr);
}

// The copy takes the selected item alone, whatever is ticked, and the ticks
// stay as the user left them.
TEST_F(ImportExplorer, CopyOfADeviceTypePastesInTheLibraryExplorer)
{
    Tick({"Acme", "Television", "TV-9"});
    Click(m_import->Tree(), ImportItem({"Globex", "Projector"}));
    const int frameKind = m_frame->m_nSelectionKind;
    EXPECT_EQ(m_frame->m_pImportCatalog->selectedKind, 22);
    Button(m_import, ID_IMPORT_COPY);
    ASSERT_NE(m_frame->m_pClipboard, nullptr);
    EXPECT_EQ(m_frame->m_nSelectionKind, frameKind);
    EXPECT_EQ(State({"Acme", "Television", "TV-9"}), StateImage::Checked);
    EXPECT_EQ(State({"Globex", "Projector"}), StateImage::Unchecked);
    EXPECT_EQ(m_frame->m_pImportCatalog->brands[1]->checkState, 1); // Acme, from TV-9
    EXPECT_EQ(m_frame->m_pImportCatalog->brands[0]->checkState, 0); // Globex

    Click(m_library->Tree(), LibraryItem({"Acme"}));
    Button(m_library, ID_LIBRARY_PASTE);
    EXPECT_EQ(Models(), OpenModels + QStringList({"Globex/Projector/PJ-1", "Globex/Projector/PJ-2"}));
}

TEST_F(ImportExplorer, AnotherImportForgetsTheTicks)
{
    Tick({"Globex"});
    EXPECT_EQ(State({"Globex", "Projector", "PJ-1"}), StateImage::Checked);
    m_ui.ChooseNextFile(Folder() + "Hall_IR.lib");
    Button(m_import, ID_IMPORT_OTHER_FILE);
    EXPECT_EQ(State({"Globex"}), StateImage::Unchecked);
    EXPECT_EQ(State({"Globex", "Projector", "PJ-1"}), StateImage::Unchecked);
}

// A double-click opens and closes an item as the tree does, but only the
// expand button tells the catalog, which keeps that shape for the next refill.
TEST_F(ImportExplorer, OnlyTheExpandButtonKeepsTheShape)
{
    QTreeWidget *tree = m_import->Tree();
    CSLibraryBrand *globex = m_frame->m_pImportCatalog->brands[0].get();
    CSLibraryBrand *acme = m_frame->m_pImportCatalog->brands[1].get();
    ASSERT_TRUE(ImportItem({"Globex"})->isExpanded());
    ASSERT_EQ(globex->expand, 1);
    DoubleClick(tree, ImportItem({"Globex"}));
    EXPECT_FALSE(ImportItem({"Globex"})->isExpanded());
    EXPECT_EQ(globex->expand, 1);
    Button(m_import, ID_IMPORT_CHECK_ALL); // refills
    EXPECT_TRUE(ImportItem({"Globex"})->isExpanded());

    const QRect row = tree->visualItemRect(ImportItem({"Acme"}));
    const int indent = tree->indentation();
    ASSERT_TRUE(ImportItem({"Acme"})->isExpanded());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.left() - indent / 2, row.center().y()));
    EXPECT_FALSE(ImportItem({"Acme"})->isExpanded());
    EXPECT_EQ(acme->expand, 0);
    Button(m_import, ID_IMPORT_CHECK_ALL);
    EXPECT_FALSE(ImportItem({"Acme"})->isExpanded());
    Button(m_import, ID_IMPORT_EXPAND_ALL);
    EXPECT_TRUE(ImportItem({"Acme"})->isExpanded());
    EXPECT_EQ(acme->expand, 1);
}

// The open file and the import file each hold Acme's television TV-1: in the
// open one "POWER ON" renamed "Toggle" on number 1 and on output 1, in the
// import "POWER ON" on those numbers, each side with a carrier of its own.
class ImportOfTheSameModel : public CatalogPanesFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        StartFrame();
        CSLibraryManager open;
        open.name = "Den_IR.lib";
        AddFunctions(open, 38000, {{"Toggle", 1}, {"Toggle <1>", 1001}});
        OpenLibrary(open);
        CSLibraryManager imported;
        imported.name = "Hall_IR.lib";
        AddFunctions(imported, 36000, {{"POWER ON", 1}, {"POWER ON <1>", 1001}});
        Import(imported);
    }

    static void AddFunctions(CSLibraryManager &catalog, int carrier,
                             std::initializer_list<std::pair<const char *, int>> functions, int outputs = 1)
    {
        CSLibrary *tv = catalog.AddLibrary("Acme", "Television", "TV-1");
        ASSERT_NE(tv, nullptr);
        tv->swout = outputs;
        for (const auto &[name, id] : functions) {
            CLibraryKeyData record;
            record.name = name;
            record.id = id;
            record.data = QStringLiteral("[%1]%2-65535 ").arg(carrier).arg(id);
            record.defined = 1;
            ASSERT_TRUE(tv->AddKey(record.name, &record, -1));
        }
    }

    // "name: Action ID" of every row of the function list's page of output k
    // that shows one of names.
    QStringList Rows(int k, const QStringList &names) const
    {
        const CCheckListCtrl *list = m_frame->findChild<CListFrame *>()->List(k);
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row) {
            const QString name = list->item(row, kColumnName)->text();
            if (names.contains(name))
                rows << name + ": " + list->item(row, kColumnAction)->text();
        }
        rows.sort();
        return rows;
    }
};

// Ticked and added, the imported functions keep their names and records, but
// the numbers the library's functions hold stay theirs: the list shows each
// number once, and the saved file, opened again, holds the same.
TEST_F(ImportOfTheSameModel, AddGivesNoNumberTwice)
{
    Tick({"Acme", "Television", "TV-1"});
    Button(m_import, ID_IMPORT_ADD_CHECKED);
    ASSERT_EQ(Models(), QStringList{"Acme/Television/TV-1"});
    Click(m_library->Tree(), LibraryItem({"Acme", "Television", "TV-1"}));
    ASSERT_NE(m_frame->m_pCurrentLibrary, nullptr);
    EXPECT_EQ(Rows(0, {"Toggle", "POWER ON"}), (QStringList{"POWER ON: CUSTOM", "Toggle: POWER ON"}));
    EXPECT_EQ(Rows(1, {"Toggle <1>", "POWER ON <1>"}),
              (QStringList{"POWER ON <1>: CUSTOM", "Toggle <1>: POWER ON <1>"}));

    m_frame->OnFileSave();
    CCatalogFile file(m_frame->LibraryKeys());
    ASSERT_EQ(file.Load(m_libraryPath), CCatalogFile::LoadResult::Loaded);
    CSLibraryManager saved;
    ASSERT_TRUE(file.ReadInto(saved, "Den_IR.lib"));
    ASSERT_EQ(saved.libraries.size(), 1u);
    QStringList ids;
    for (const auto &record : saved.libraries[0]->Functions()) {
        if (record->defined)
            ids << QStringLiteral("%1 %2 %3").arg(record->name).arg(record->id).arg(record->data);
    }
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"POWER ON 0 [36000]1-65535 ", "POWER ON <1> 1000 [36000]1001-65535 ",
                                "Toggle 1 [38000]1-65535 ", "Toggle <1> 1001 [38000]1001-65535 "}));
}

// The open file's Acme television TV-1 has one output, the import file's
// two, with "Fan <2>" on output 2, "Fan" on Common/All and an input beyond
// the open TV-1's inputs.
class ImportOfMoreOutputs : public ImportOfTheSameModel
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        StartFrame();
        CSLibraryManager open;
        open.name = "Den_IR.lib";
        AddFunctions(open, 38000, {{"Toggle", 1}, {"Toggle <1>", 1001}});
        open.libraries[0]->swin = 4;
        OpenLibrary(open);
        CSLibraryManager imported;
        imported.name = "Hall_IR.lib";
        AddFunctions(imported, 36000, {{"Fan <2>", 2000}, {"Fan", 0}, {"Aux", 106}, {"POWER ON <2>", 2001}},
                     2);
        Import(imported);
    }

    CSLibrary *ShowTV()
    {
        Click(m_library->Tree(), LibraryItem({"Acme", "Television", "TV-1"}));
        return m_frame->m_pCurrentLibrary;
    }

    CListFrame *List() const { return m_frame->findChild<CListFrame *>(); }

    // Saves, and reads the file back with the model's own reader: the number
    // of outputs of its one library and its functions as "name id data",
    // sorted.
    struct Saved {
        int outputs = -1;
        QStringList functions;
    };
    Saved SaveAndReadBack()
    {
        m_frame->OnFileSave();
        CCatalogFile file(m_frame->LibraryKeys());
        CSLibraryManager saved;
        if (file.Load(m_libraryPath) != CCatalogFile::LoadResult::Loaded ||
            !file.ReadInto(saved, "Den_IR.lib") || saved.libraries.size() != 1u) {
            ADD_FAILURE() << "the saved file does not read back as one library";
            return {};
        }
        Saved result{saved.libraries[0]->swout, {}};
        for (const auto &record : saved.libraries[0]->Functions()) {
            if (record->defined)
                result.functions
                    << QStringLiteral("%1 %2 %3").arg(record->name).arg(record->id).arg(record->data);
        }
        result.functions.sort();
        return result;
    }
};

// Ticked and added, the library takes the import's two outputs: the list
// has a page for output 2 that shows "Fan <2>", the saved file opens to
// every function on two outputs, one Undo gives the library back with one
// output, and Redo the merge.
TEST_F(ImportOfMoreOutputs, AddShowsAndSavesTheFunctionsOfTheNewOutput)
{
    CSLibrary *tv = ShowTV();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(List()->TabControl()->count(), 2); // Common/All and Output 1

    Tick({"Acme", "Television", "TV-1"});
    Button(m_import, ID_IMPORT_ADD_CHECKED);
    ASSERT_EQ(Models(), QStringList{"Acme/Television/TV-1"});
    tv = ShowTV();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->swout, 2);
    EXPECT_EQ(tv->swin, 4);
    ASSERT_EQ(List()->TabControl()->count(), 3);
    EXPECT_EQ(Rows(2, {"Fan <2>", "POWER ON <2>"}),
              (QStringList{"Fan <2>: CUSTOM", "POWER ON <2>: POWER ON <2>"}));
    EXPECT_EQ(Rows(0, {"Fan", "Aux", "Toggle"}),
              (QStringList{"Aux: INPUT 6", "Fan: CUSTOM", "Toggle: POWER ON"}));
    EXPECT_EQ(Rows(1, {"Toggle <1>"}), QStringList{"Toggle <1>: POWER ON <1>"});

    const Saved saved = SaveAndReadBack();
    EXPECT_EQ(saved.outputs, 2);
    EXPECT_EQ(saved.functions,
              (QStringList{"Aux 106 [36000]106-65535 ", "Fan 0 [36000]0-65535 ",
                           "Fan <2> 2000 [36000]2000-65535 ", "POWER ON <2> 2001 [36000]2001-65535 ",
                           "Toggle 1 [38000]1-65535 ", "Toggle <1> 1001 [38000]1001-65535 "}));
}

TEST_F(ImportOfMoreOutputs, OneUndoGivesBackTheOutputsAndRedoTheMerge)
{
    Tick({"Acme", "Television", "TV-1"});
    Button(m_import, ID_IMPORT_ADD_CHECKED);
    ASSERT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);

    m_frame->OnEditUndo();
    CSLibrary *tv = ShowTV();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->swout, 1);
    EXPECT_EQ(tv->FindKeyByName("Fan <2>"), nullptr);
    EXPECT_EQ(List()->TabControl()->count(), 2);
    for (const auto &record : tv->Functions())
        EXPECT_LT(FunctionOutput(record->id), 2) << record->name.toStdString();

    m_frame->OnEditRedo();
    tv = ShowTV();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->swout, 2);
    ASSERT_EQ(List()->TabControl()->count(), 3);
    EXPECT_EQ(Rows(2, {"Fan <2>"}), QStringList{"Fan <2>: CUSTOM"});
}

// A library file that lists TV-1 twice, the second time with two outputs,
// "Fan <2>" on output 2 and an input beyond the first listing's inputs:
// opened, the list shows every function of both; saved, the file opens to
// them all.
class OpenOfAModelListedTwice : public ImportOfMoreOutputs
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        StartFrame();
    }
};

TEST_F(OpenOfAModelListedTwice, ShowsAndSavesTheFunctionsOfTheSecondListing)
{
    const QByteArray text = R"({"libraryName": "Den_IR.lib", "libraryType": "IR", "libraryFormat": "qh",
 "libraries": [{"brand": "Acme", "deviceTypes": [{"dtype": "Television", "models": [
  {"model": "TV-1", "swout": 1, "swin": 4, "extkeys": {
    "Toggle": {"id": 1, "data": "[38000]1-65535 "},
    "Toggle <1>": {"id": 1001, "data": "[38000]1001-65535 "}}},
  {"model": "TV-1", "swout": 2, "swin": 8, "extkeys": {
    "Fan <2>": {"id": 2000, "data": "[36000]2000-65535 "},
    "Fan": {"id": 0, "data": "[36000]0-65535 "},
    "Aux": {"id": 106, "data": "[36000]106-65535 "}}}]}]}]})";
    m_libraryPath = Folder() + "Den_IR.lib";
    ASSERT_TRUE(
        CFileCrypt(m_frame->LibraryKeys())
            .WriteFile(CFileCrypt::kLibrary, text.constData(), std::uint64_t(text.size()), m_libraryPath));
    m_ui.ChooseNextFile(m_libraryPath);
    m_frame->OnFileOpen();
    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    ASSERT_EQ(Models(), QStringList{"Acme/Television/TV-1"});

    CSLibrary *tv = ShowTV();
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->swout, 2);
    ASSERT_EQ(List()->TabControl()->count(), 3);
    EXPECT_EQ(Rows(2, {"Fan <2>"}), QStringList{"Fan <2>: CUSTOM"});
    EXPECT_EQ(Rows(0, {"Fan", "Aux", "Toggle"}),
              (QStringList{"Aux: INPUT 6", "Fan: CUSTOM", "Toggle: POWER ON"}));

    const Saved saved = SaveAndReadBack();
    EXPECT_EQ(saved.outputs, 2);
    EXPECT_EQ(saved.functions, (QStringList{"Aux 106 [36000]106-65535 ", "Fan 0 [36000]0-65535 ",
                                            "Fan <2> 2000 [36000]2000-65535 ", "Toggle 1 [38000]1-65535 ",
                                            "Toggle <1> 1001 [38000]1001-65535 "}));
}

class ImportWithoutLibrary : public CatalogPanesFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        StartFrame();
        Import();
    }
};

TEST_F(ImportWithoutLibrary, AddDoesNothing)
{
    ASSERT_EQ(m_frame->m_pCatalog, nullptr);
    Button(m_import, ID_IMPORT_CHECK_ALL);
    EXPECT_EQ(State({"Globex"}), StateImage::Checked);
    Button(m_import, ID_IMPORT_ADD_CHECKED);
    EXPECT_TRUE(m_frame->m_undoHistory.undoList.empty());
}

} // namespace
