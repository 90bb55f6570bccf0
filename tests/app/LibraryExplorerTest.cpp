/*
 * Drives the library pane of the catalog fixture: its tree of brands, device types and models, its
 * tool bar, label edits, the clipboard, deletion, the new-model dialog and the expand flags
 * written on save. Every test starts from the fixture's five models, listed in AllModels, and
 * several undo back to them to show that each command made exactly the steps it should. Clicks and
 * keys go through the fixture's Click, Button and Key helpers, and rows are found by their path of
 * names with LibraryItem. Each check reads the frame's selection kind, current library, caption,
 * clipboard or undo history.
 */
#include "CatalogPanesFixture.h"

#include "app/CDialogNewModel.h"
#include "app/CDragDropTreeCtrl.h"
#include "model/CFileCrypt.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"
#include "model/CUndoStep.h"
#include "platform/CCaptionBar.h"
#include "tests/support/QtPrinters.h"

#include <QComboBox>
#include <QLineEdit>
#include <json/reader.h>

namespace
{

using LibraryExplorer = CatalogPanesFixture;

// The label editor the tree opened, which has the focus.
QLineEdit *LabelEditor(QTreeWidget *tree)
{
    // The cast yields null when the focus is not on a line edit, or when nothing has the focus.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // A line edit that has the focus but sits outside the tree also gives null, so callers only
    // ever see the tree's own label editor.
    return editor && tree->isAncestorOf(editor) ? editor : nullptr;
}

// These are brand/device type/model paths in the order Models() gives them. TV-1 sits under both
// brands, which the delete tests depend on.
const QStringList AllModels = {"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Blu-Ray/BD-2",
                               "Northwind/Television/TV-1", "Northwind/Television/NW-5"};

// The tree has one top-level root over every model. The tool bar carries the commands of
// IDR_LIBRARY_TOOLBAR in their order.
TEST_F(LibraryExplorer, OpenFillsTheTree)
{
    QTreeWidget *tree = m_library->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Den_IR");
    EXPECT_EQ(Models(), AllModels);
    // Splitting on '/' gives the list of brand, device type and model that LibraryItem takes.
    for (const QString &model : AllModels)
        EXPECT_NE(LibraryItem(model.split('/')), nullptr) << model.toStdString();

    QList<int> commands;
    // A separator is recorded as 0, so the comparison checks where the separators fall as well as
    // the command ids.
    for (QAction *action : m_library->ToolBar()->actions())
        commands << (action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(commands, CPaneView::ToolBarCommands(IDR_LIBRARY_TOOLBAR));
}

// A brand or a device type is selected for the edit commands; only a device
// library becomes the current one; the root changes nothing of the frame.
TEST_F(LibraryExplorer, ClicksSetTheSelectionKindAndTheCurrentLibrary)
{
    CSLibraryManager &catalog = *m_frame->m_pCatalog;
    QTreeWidget *tree = m_library->Tree();
    QTreeWidgetItem *tv2 = LibraryItem({"Acme", "Television", "TV-2"});
    Click(tree, tv2);
    // A model click sets kind 23 in both the frame and the catalog. The cases below give 21 for a
    // brand and 22 for a device type.
    EXPECT_EQ(m_frame->m_nSelectionKind, 23);
    EXPECT_EQ(m_frame->m_pCurrentLibrary, CatalogTreeItems::LibraryOf(tv2));
    EXPECT_EQ(m_frame->CaptionBar()->Text(), "Acme / Television / TV-2");
    EXPECT_EQ(catalog.selectedKind, 23);
    // The bold font marks the row last clicked.
    EXPECT_TRUE(tv2->font(0).bold());

    // Each case gives the path clicked and the kinds the frame and the catalog then hold. An empty
    // path stands for the root.
    const struct {
        QStringList item;
        int frameKind;
        int catalogKind;
    } cases[] = {
        {{"Northwind"}, 21, 21}, {{"Northwind", "Television"}, 22, 22}, {{}, 22, 0}, // the root
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item.join("/").toStdString());
        // LibraryItem takes a path under the root, so the root itself is taken as top-level item
        // 0.
        QTreeWidgetItem *item = c.item.isEmpty() ? tree->topLevelItem(0) : LibraryItem(c.item);
        Click(tree, item);
        EXPECT_EQ(m_frame->m_nSelectionKind, c.frameKind);
        EXPECT_EQ(catalog.selectedKind, c.catalogKind);
        // The current library stays TV-2 through every case: brand, type and root clicks never
        // replace it.
        EXPECT_EQ(m_frame->m_pCurrentLibrary, CatalogTreeItems::LibraryOf(tv2));
        EXPECT_EQ(tree->currentItem(), item);
        EXPECT_TRUE(item->font(0).bold());
        // Bold moves with each click, so TV-2 loses it at the first case.
        EXPECT_FALSE(tv2->font(0).bold());
    }
    // Copy right after clicking the root copies nothing and empties the clipboard.
    m_frame->m_pClipboard =
        std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
    // The clipboard was given a step beforehand, so that a null one now can only come from this
    // copy.
    Button(m_library, ID_LIBRARY_COPY);
    EXPECT_EQ(m_frame->m_pClipboard, nullptr);
}

// A double-click or a right-click edits the label; what is typed is cleaned
// and made unique, and the same name makes no step.
TEST_F(LibraryExplorer, RenamesCleanTheTextAndMakeItUnique)
{
    QTreeWidget *tree = m_library->Tree();
    // The right-click path clicks first so that the row is current when the right button reaches
    // it.
    const auto rename = [&](const QStringList &item, const QString &text, bool rightClick) {
        QTreeWidgetItem *row = LibraryItem(item);
        if (rightClick) {
            Click(tree, row);
            Click(tree, row, Qt::RightButton);
        } else {
            DoubleClick(tree, row);
        }
        auto *editor = LabelEditor(tree);
        EXPECT_NE(editor, nullptr);
        // The lambda returns on a missing editor so the steps below never touch a null pointer.
        // The failure is still recorded.
        if (!editor)
            return;
        EXPECT_TRUE(m_frame->InPlaceEditing());
        EXPECT_EQ(editor->maxLength(), CDataBaseView::MaxLabelLength);
        // Selecting everything makes the typed text replace the whole label rather than add to it.
        editor->selectAll();
        // A tab cannot be typed into the editor; it comes with a paste.
        if (text.contains('\t'))
            editor->insert(text);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The edit ends after the key is handled, so the flag is polled until it drops or qWaitFor
        // times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_frame->InPlaceEditing(); }));
    };

    // Trace: the leading spaces and the quote are dropped, so "  TV\"1" becomes "TV1".
    rename({"Acme", "Television", "TV-2"}, "  TV\"1", false);
    EXPECT_NE(LibraryItem({"Acme", "Television", "TV1"}), nullptr);
    // BD-2 exists only under Blu-Ray of the same brand, yet the name becomes BD-2_copy01. A model
    // name is thus kept unique beyond its own device type.
    rename({"Acme", "Television", "TV1"}, "BD-2", true);
    EXPECT_NE(LibraryItem({"Acme", "Television", "BD-2_copy01"}), nullptr);
    // Another brand already holds the name, so Northwind becomes Acme_copy01.
    rename({"Northwind"}, "Acme", false);
    EXPECT_NE(LibraryItem({"Acme_copy01"}), nullptr);
    // The tab and the backslash are both dropped, leaving "Disc".
    rename({"Acme", "Blu-Ray"}, "\tDisc\\", true);
    EXPECT_NE(LibraryItem({"Acme", "Disc"}), nullptr);
    // Four renames made four steps.
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 4u);

    rename({"Acme", "Disc"}, "Disc", false);
    // This text cleans to nothing, and like the unchanged name on the line above it adds no step.
    rename({"Acme", "Disc"}, " \"\t", false);
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 4u);

    // Escape leaves the label and the editing flag as they were.
    DoubleClick(tree, LibraryItem({"Acme"}));
    auto *editor = LabelEditor(tree);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_frame->InPlaceEditing(); }));
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 4u);

    // Ctrl+Z reaches the frame while a label is edited: the edit ends first
    // (the label as it was: no step), then the last step is undone.
    DoubleClick(tree, LibraryItem({"Acme"}));
    editor = LabelEditor(tree);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    // The count falls from 4 to 3 at once, while the editor's closing is only waited for below.
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 3u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_frame->InPlaceEditing(); }));
    EXPECT_EQ(LabelEditor(tree), nullptr);

    // Three more undos take the count from 3 to 0, and the catalog is back to its five models.
    m_frame->OnEditUndo();
    m_frame->OnEditUndo();
    m_frame->OnEditUndo();
    EXPECT_EQ(Models(), AllModels);
}

TEST_F(LibraryExplorer, CopyAndPasteOfABrandMergesWithCopiedModelNames)
{
    // Clicking a model first makes a library current, so the null checked after the paste shows
    // that the paste cleared it.
    Click(m_library->Tree(), LibraryItem({"Acme", "Television", "TV-1"}));
    Click(m_library->Tree(), LibraryItem({"Acme"}));
    Key(m_library->Tree(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_NE(m_frame->m_pClipboard, nullptr);
    // The clipboard step holds a catalog of the copied brand's three models as its first object.
    EXPECT_EQ(Models(*m_frame->m_pClipboard->ObjectAt<CSLibraryManager>(0)),
              (QStringList{"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Blu-Ray/BD-2"}));

    Button(m_library, ID_LIBRARY_PASTE);
    // Each pasted model lands beside its original with _copy01 added, under the same brand and
    // device type.
    EXPECT_EQ(Models(),
              (QStringList{"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Television/TV-1_copy01",
                           "Acme/Television/TV-2_copy01", "Acme/Blu-Ray/BD-2", "Acme/Blu-Ray/BD-2_copy01",
                           "Northwind/Television/TV-1", "Northwind/Television/NW-5"}));
    // A catalog snapshot leaves nothing current.
    EXPECT_EQ(m_frame->m_pCurrentLibrary, nullptr);
    EXPECT_EQ(m_frame->m_nSelectionKind, 0);
    EXPECT_EQ(m_frame->CaptionBar()->Text(), "");
    // A single undo removes the whole paste.
    m_frame->OnEditUndo();
    EXPECT_EQ(Models(), AllModels);
}

// Backspace deletes; the Delete key is the tree's own and deletes nothing.
TEST_F(LibraryExplorer, BackspaceDeletesADeviceTypeFromOneBrandOnly)
{
    QTreeWidget *tree = m_library->Tree();
    Click(tree, LibraryItem({"Northwind", "Television"}));
    Key(tree, Qt::Key_Delete);
    EXPECT_EQ(Models(), AllModels);
    Key(tree, Qt::Key_Backspace);
    EXPECT_EQ(Models(), (QStringList{"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Blu-Ray/BD-2"}));
    // The device type is still in the catalog because Acme still has Television.
    EXPECT_GE(m_frame->m_pCatalog->FindTypeIndex("Television"), 0);
    EXPECT_EQ(m_frame->m_pCurrentLibrary, nullptr);
    EXPECT_EQ(m_frame->m_nSelectionKind, 0);
    // Northwind had no other device type, so its brand row goes as well.
    EXPECT_EQ(LibraryItem({"Northwind"}), nullptr);
}

// The library is found in the copy by brand, device type and model together.
TEST_F(LibraryExplorer, DeleteOfALibraryTakesTheOneSelected)
{
    // Acme also has a TV-1. Only the selected Northwind one may go.
    Click(m_library->Tree(), LibraryItem({"Northwind", "Television", "TV-1"}));
    Button(m_library, ID_LIBRARY_DELETE);
    EXPECT_EQ(Models(), (QStringList{"Acme/Television/TV-1", "Acme/Television/TV-2", "Acme/Blu-Ray/BD-2",
                                     "Northwind/Television/NW-5"}));
    EXPECT_EQ(m_frame->m_pCurrentLibrary, nullptr);
    // After the undo the catalog is whole again, so the second delete starts from all five models.
    m_frame->OnEditUndo();
    Click(m_library->Tree(), LibraryItem({"Acme", "Television", "TV-1"}));
    Button(m_library, ID_LIBRARY_DELETE);
    EXPECT_EQ(Models(), (QStringList{"Acme/Television/TV-2", "Acme/Blu-Ray/BD-2", "Northwind/Television/TV-1",
                                     "Northwind/Television/NW-5"}));
}

TEST_F(LibraryExplorer, NewModelIsPresetFromTheCurrentLibraryAndAddedAsOneStep)
{
    // Selecting NW-5 makes its library current, which the dialog takes its brand and type from.
    Click(m_library->Tree(), LibraryItem({"Northwind", "Television", "NW-5"}));
    QString presetBrand, presetType;
    // The handler runs on the next modal dialog in place of a user. It records the presets, types
    // the model name and returns the dialog's result.
    m_ui.HandleNextDialog([&](QDialog &dialog) {
        auto &newModel = dynamic_cast<CDialogNewModel &>(dialog);
        presetBrand = newModel.m_wndBrand->currentText();
        presetType = newModel.m_wndType->currentText();
        // The model field is found by an object name that is ModelId written in decimal.
        newModel.findChild<QLineEdit *>(QString::number(CDialogNewModel::ModelId))->setText("NW-5");
        newModel.accept();
        return dialog.result();
    });
    Button(m_library, ID_LIBRARY_NEW_MODEL);
    EXPECT_EQ(presetBrand, "Northwind");
    EXPECT_EQ(presetType, "Television");
    // NW-5 already exists, so the new model becomes NW-5_copy01.
    EXPECT_EQ(Models(), AllModels + QStringList{"Northwind/Television/NW-5_copy01"});
    EXPECT_NE(LibraryItem({"Northwind", "Television", "NW-5_copy01"}), nullptr);
    EXPECT_EQ(m_frame->m_pCurrentLibrary, nullptr);

    // Cancelled: nothing is added and no step is made.
    m_ui.HandleNextDialog([](QDialog &) { return int(QDialog::Rejected); });
    Button(m_library, ID_LIBRARY_NEW_MODEL);
    // The count stays at the one step of the accepted model.
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);
    m_frame->OnEditUndo();
    EXPECT_EQ(Models(), AllModels);
}

TEST_F(LibraryExplorer, ExpandAllThenSaveWritesEveryExpandFlag)
{
    // The "expand" member of every brand and device type of the saved file.
    const auto savedFlags = [this] {
        // The flags are read back from the file just written, so they show what was saved rather
        // than the tree's state.
        m_frame->OnFileSave();
        std::vector<char> text;
        // The parse below ends at this length rather than at the vector's end.
        std::uint64_t length = 0;
        EXPECT_TRUE(CFileCrypt(m_frame->LibraryKeys()).ReadFile(m_libraryPath, text, length));
        Json::Value document;
        EXPECT_TRUE(Json::Reader().parse(text.data(), text.data() + length, document));
        QStringList flags;
        for (const Json::Value &brand : document["libraries"]) {
            // toStyledString ends with a newline, which trimming removes, leaving "true" or
            // "false".
            flags << QString::fromStdString(brand["expand"].toStyledString()).trimmed();
            for (const Json::Value &type : brand["deviceTypes"])
                flags << QString::fromStdString(type["expand"].toStyledString()).trimmed();
        }
        return flags;
    };
    Button(m_library, ID_LIBRARY_COLLAPSE_ALL);
    // Five flags: two brands plus Television and Blu-Ray under Acme and Television under
    // Northwind.
    EXPECT_EQ(savedFlags(), QStringList(5, "false"));
    EXPECT_FALSE(LibraryItem({"Acme"})->isExpanded());
    Button(m_library, ID_LIBRARY_EXPAND_ALL);
    EXPECT_EQ(savedFlags(), QStringList(5, "true"));
    EXPECT_TRUE(LibraryItem({"Acme", "Blu-Ray"})->isExpanded());
    // Expand all opens the root as well as every brand and device type.
    EXPECT_TRUE(m_library->Tree()->topLevelItem(0)->isExpanded());
}

// After a snapshot every object the old items showed is freed: the top row
// is found again by its names, and a device type is reselected under the
// brand it was selected under.
TEST_F(LibraryExplorer, RefillsKeepTheTopRowAndTheBrandOfASelectedDeviceType)
{
    QTreeWidget *tree = m_library->Tree();
    // With the tree three rows high, the top row depends on the scroll position.
    tree->resize(tree->width(), 3 * tree->visualItemRect(tree->topLevelItem(0)).height());
    QTreeWidgetItem *top = LibraryItem({"Acme", "Blu-Ray"});
    tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
    ASSERT_EQ(tree->itemAt(0, 0), top);
    Click(tree, LibraryItem({"Acme", "Television", "TV-2"}));
    // The click may have scrolled the tree, so Blu-Ray is put back at the top before the refill.
    tree->scrollToItem(top, QAbstractItemView::PositionAtTop);
    Key(tree, Qt::Key_Backspace); // a catalog snapshot
    EXPECT_EQ(Models(), (QStringList{"Acme/Television/TV-1", "Acme/Blu-Ray/BD-2", "Northwind/Television/TV-1",
                                     "Northwind/Television/NW-5"}));
    // The old items are freed, so the row is looked up again by its names.
    EXPECT_EQ(tree->itemAt(0, 0), LibraryItem({"Acme", "Blu-Ray"}));

    Click(tree, LibraryItem({"Acme", "Television"}));
    Button(m_library, ID_LIBRARY_EXPAND_ALL);
    // Expand all keeps the selected device type current.
    EXPECT_EQ(tree->currentItem(), LibraryItem({"Acme", "Television"}));
    // Only Acme's Television goes. Northwind's Television and its models stay.
    Key(tree, Qt::Key_Backspace);
    EXPECT_EQ(Models(),
              (QStringList{"Acme/Blu-Ray/BD-2", "Northwind/Television/TV-1", "Northwind/Television/NW-5"}));
}

} // namespace
