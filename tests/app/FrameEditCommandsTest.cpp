/*
 * Tests the main frame's edit commands, undo history and key routing. RecordingViews is attached
 * in place of the real views; each test reads back the calls they got through Take, which returns
 * the calls logged since the previous Take. SetUp builds a catalog of two libraries, TV-1 with one
 * function POWER and BD-2. The helpers build undo steps of each kind (catalog snapshot, library
 * settings, function data) for PushUndo. FrameKeys adds focusable KeyTarget widgets in the library
 * pane, the import pane and the list area, to tell keys the frame turns into commands from keys
 * that reach the focused widget.
 */
#include "FrameFixture.h"
#include "RecordingViews.h"

#include "app/CPaneView.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoStep.h"
#include "platform/CCaptionBar.h"
#include "platform/CDockPaneManager.h"
#include "platform/CKeyRouter.h"
#include "platform/CRibbonBar.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDockWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace
{

// A focusable stand-in for a view's window: records the keys it receives.
class KeyTarget : public QWidget
{
public:
    // Strong focus lets Press give it focus, so QTest key clicks land on it.
    KeyTarget(const QString &name, QStringList &log, QWidget *parent)
        : QWidget(parent), m_name(name), m_log(log)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // A modifier alone is no key of the table.
        const int key = event->key();
        if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta)
            return;
        // Pressing Ctrl+C on the "library" target, for example, logs "library got Ctrl+C".
        m_log << m_name + " got " + QKeySequence(event->keyCombination()).toString();
    }

private:
    // A reference to the views' log, so keys that reach a widget and calls on the views interleave
    // in one list.
    QString m_name;
    QStringList &m_log;
};

class FrameEditCommands : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_frame = Start();
        m_views.Attach(*m_frame);
        // A fresh in-memory catalog, so no test depends on a file.
        m_frame->m_pCatalog = std::make_unique<CSLibraryManager>(m_frame.get());
        m_tv = m_frame->m_pCatalog->AddLibrary("Acme", "Television", "TV-1");
        CLibraryKeyData power;
        power.name = "POWER";
        power.id = 1;
        power.data = "[38000]9000-4500 560-65535 ";
        m_tv->AddKey(power.name, &power, -1);
        m_frame->m_pCatalog->AddLibrary("Acme", "Blu-Ray", "BD-2");
    }

    // Goes through the ribbon button itself, the same path a user's click takes.
    void Click(int command) { m_frame->RibbonBar()->FindButton(command)->click(); }

    // What the catalog panes copy: a partial catalog of its own.
    static std::unique_ptr<CUndoStep> CatalogCopy()
    {
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
        step->AddObject(std::make_unique<CSLibraryManager>());
        return step;
    }

    // What the function list copies: its functions, taken from their library when pasted.
    std::unique_ptr<CUndoStep> FunctionCopy() const
    {
        auto step = std::make_unique<CUndoStep>(UndoOperation::Added, UndoObjectKind::Function);
        // A clone, so the step owns its function apart from TV-1; SetLibrary names the library the
        // paste goes into.
        step->AddObject(m_tv->CloneKey("POWER"));
        step->SetLibrary(m_tv);
        return step;
    }

    // A catalog-pane edit: the whole catalog replaced by an edited copy.
    std::unique_ptr<CUndoStep> NewModel(const QString &model) const
    {
        // The step's object is the live catalog and its after-state is a JSON clone with one more
        // library. Pushing it swaps whole catalogs: TV-1 and BD-2 become three libraries, and undo
        // returns to two, as the key tests check.
        auto copy = m_frame->m_pCatalog->CloneByJson();
        copy->AddLibrary("Acme", "Audio", model);
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
        step->AddObject(m_frame->m_pCatalog.get());
        step->AddAfter(std::move(copy));
        return step;
    }

    // The operation chooses what gets refreshed: Modified refreshes the list and the form, while
    // ModifiedRebuild also refills the tree, as UndoStepsRefreshTheViewsByKind expects.
    std::unique_ptr<CUndoStep> LibrarySettings(UndoOperation operation, const QString &model,
                                               const QString &comment) const
    {
        auto step = std::make_unique<CUndoStep>(operation, UndoObjectKind::Library);
        auto settings = m_tv->CloneSettings();
        settings->model = model;
        settings->comment = comment;
        step->AddObject(m_tv);
        step->AddAfter(std::move(settings));
        return step;
    }

    std::unique_ptr<CUndoStep> FunctionData(const QString &data) const
    {
        auto step = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Function);
        auto edited = m_tv->CloneKey("POWER");
        edited->data = data;
        // The before-object is POWER as it lives in TV-1, and the after-object is an edited clone
        // of it.
        step->AddObject(m_tv->FindKeyByName("POWER"));
        step->AddAfter(std::move(edited));
        step->SetLibrary(m_tv);
        return step;
    }

    std::unique_ptr<CMainFrame> m_frame;
    RecordingViews m_views;
    CSLibrary *m_tv = nullptr;
};

TEST_F(FrameEditCommands, ClipboardButtonsActOnTheViewOfTheSelection)
{
    m_views.library.copy = &CatalogCopy;
    m_views.list.copy = [this] { return FunctionCopy(); };
    const struct {
        int kind;
        int command;
        QStringList calls;
    } cases[] = {
        {23, ID_EDIT_COPY, {"tree.Copy(23)"}},
        {23, ID_EDIT_CUT, {"tree.Copy(23)", "tree.Delete(23)"}},
        {23, ID_EDIT_DELETE, {"tree.Delete(23)"}},
        {23, ID_EDIT_PASTE, {"tree.Paste(20)"}},
        {23, ID_EDIT_DOUBLE, {"tree.Copy(23)", "tree.Paste(20)"}},
        {21, ID_EDIT_COPY, {"tree.Copy(21)"}},
        {21, ID_EDIT_DOUBLE, {}},
        {22, ID_EDIT_DOUBLE, {}},
        {24, ID_EDIT_COPY, {"list.Copy"}},
        {24, ID_EDIT_CUT, {"list.Cut"}},
        {24, ID_EDIT_DELETE, {"list.Delete"}},
        {24, ID_EDIT_PASTE, {"list.Paste"}},
        {24, ID_EDIT_DOUBLE, {"list.Copy", "list.Paste"}},
        {0, ID_EDIT_COPY, {}},
        {0, ID_EDIT_DELETE, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", command " << c.command);
        m_frame->SetSelectionKind(c.kind);
        // Only these two kinds copy first, so their paste and double commands find something on
        // the clipboard.
        if (c.kind == 23 || c.kind == 24)
            m_frame->CopyToClipboard();
        // Drops the calls the copy itself made, so only the click's calls are compared.
        m_views.Take();
        Click(c.command);
        EXPECT_EQ(m_views.Take(), c.calls);
    }
}

TEST_F(FrameEditCommands, CopyOfNothingEmptiesTheClipboard)
{
    m_views.library.copy = &CatalogCopy;
    m_frame->SetSelectionKind(23);
    Click(ID_EDIT_COPY);
    ASSERT_NE(m_frame->m_pClipboard, nullptr);
    // The list has nothing selected: its copy gives no step.
    m_frame->SetSelectionKind(24);
    // A copy that yields no step clears the clipboard instead of keeping the earlier catalog copy.
    Click(ID_EDIT_COPY);
    EXPECT_EQ(m_frame->m_pClipboard, nullptr);
    m_views.Take();
    // With the clipboard empty, a paste of either kind calls nothing.
    Click(ID_EDIT_PASTE);
    m_frame->SetSelectionKind(23);
    Click(ID_EDIT_PASTE);
    EXPECT_TRUE(m_views.Take().isEmpty());
}

TEST_F(FrameEditCommands, SelectingALibraryShowsItOnce)
{
    m_frame->SelectLibrary(m_tv);
    EXPECT_EQ(m_frame->CaptionBar()->Text(), "Acme / Television / TV-1");
    EXPECT_EQ(m_views.Take(), (QStringList{"list.FillLists(0)", "form.UpdateControls"}));
    // Selecting the library that is already current logs no refresh.
    m_frame->SelectLibrary(m_tv);
    EXPECT_TRUE(m_views.Take().isEmpty());
}

// Each step refreshes what its kind of change can have altered, after redo
// and after undo alike.
TEST_F(FrameEditCommands, UndoStepsRefreshTheViewsByKind)
{
    m_frame->SelectLibrary(m_tv);
    m_frame->SetSelectionKind(23);
    m_views.Take();
    // Expected calls for each kind of step, identical after push, undo and redo.
    const QStringList list{"list.FillLists(1)"};
    const QStringList library{"list.FillLists(1)", "form.UpdateControls"};
    const QStringList rebuilt{"tree.FillTree(1)", "list.FillLists(1)", "form.UpdateControls"};
    const struct {
        const char *what;
        std::function<std::unique_ptr<CUndoStep>()> step;
        QStringList calls;
    } cases[] = {
        {"function data", [&] { return FunctionData("[38000]560-65535 "); }, list},
        {"library settings", [&] { return LibrarySettings(UndoOperation::Modified, "TV-1", "wall"); },
         library},
        {"model renamed", [&] { return LibrarySettings(UndoOperation::ModifiedRebuild, "TV-2", "wall"); },
         rebuilt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_frame->PushUndo(c.step());
        EXPECT_EQ(m_views.Take(), c.calls);
        Click(ID_EDIT_UNDO);
        EXPECT_EQ(m_views.Take(), c.calls);
        Click(ID_EDIT_REDO);
        EXPECT_EQ(m_views.Take(), c.calls);
    }
    // The last redo of the rename leaves TV-2 in the caption, on the same library object, with all
    // three steps undoable.
    EXPECT_EQ(m_frame->CaptionBar()->Text(), "Acme / Television / TV-2");
    EXPECT_EQ(m_frame->m_pCurrentLibrary, m_tv);
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 3u);

    // A catalog snapshot leaves nothing of before current or selected.
    m_frame->PushUndo(NewModel("AMP"));
    EXPECT_EQ(m_views.Take(), rebuilt);
    EXPECT_EQ(m_frame->m_pCurrentLibrary, nullptr);
    EXPECT_EQ(m_frame->m_nSelectionKind, 0);
    EXPECT_EQ(m_frame->CaptionBar()->Text(), "");
}

// Steps and the clipboard outlive the objects they refer to: once those are
// gone they do nothing, and nothing else changes in their place.
TEST_F(FrameEditCommands, StaleStepsAndClipboardChangeNothing)
{
    m_views.list.copy = [this] { return FunctionCopy(); };
    m_frame->SelectLibrary(m_tv);
    m_frame->SetSelectionKind(24);
    Click(ID_EDIT_COPY);
    m_frame->PushUndo(LibrarySettings(UndoOperation::Modified, "TV-1", "edited"));
    m_frame->PushUndo(NewModel("AMP")); // frees every brand, type and library
    // Undoing the snapshot restores the catalog's contents with the settings edit kept, while the
    // settings step still points at the library the snapshot freed.
    Click(ID_EDIT_UNDO);
    ASSERT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);
    m_views.Take();

    Click(ID_EDIT_UNDO); // the settings step of a library that is gone
    EXPECT_TRUE(m_frame->m_undoHistory.undoList.empty());
    // The stale step is dropped rather than moved to redo; the redo list still holds only the
    // snapshot.
    EXPECT_EQ(m_frame->m_undoHistory.redoList.size(), 1u);
    EXPECT_TRUE(m_views.Take().isEmpty());
    ASSERT_EQ(m_frame->m_pCatalog->libraries.size(), 2u);
    EXPECT_EQ(m_frame->m_pCatalog->libraries[0]->comment, "edited");
    EXPECT_EQ(m_frame->m_pCatalog->libraries[1]->comment, "");

    m_frame->SetSelectionKind(24);
    // The clipboard's functions point at the freed TV-1, so the paste logs nothing.
    Click(ID_EDIT_PASTE);
    EXPECT_TRUE(m_views.Take().isEmpty()) << "the copied functions' library is gone";

    // Redoes the snapshot, which brings back the third library.
    Click(ID_EDIT_REDO);
    EXPECT_EQ(m_frame->m_pCatalog->libraries.size(), 3u);
}

TEST_F(FrameEditCommands, NewAfterEditsLeavesNothingToUndo)
{
    // The folder must exist before New saves a file inside it.
    QDir(m_dir.path()).mkpath("Library/User");
    m_frame->PushUndo(NewModel("AMP"));
    // The dialog New shows is answered with its "None" button.
    ClickOnNextDialog("None");
    m_ui.ChooseNextFile(Folder() + "Library/User/Fresh.lib");
    Click(ID_FILE_NEW);
    // New clears the history, so the later undo and redo log nothing.
    EXPECT_TRUE(m_frame->m_undoHistory.undoList.empty());
    m_views.Take();
    Click(ID_EDIT_UNDO);
    Click(ID_EDIT_REDO);
    EXPECT_TRUE(m_views.Take().isEmpty());
    EXPECT_TRUE(m_frame->m_pCatalog->libraries.empty());
}

class FrameKeys : public FrameEditCommands
{
protected:
    void SetUp() override
    {
        FrameEditCommands::SetUp();
        // Shows the import pane so it has a host for its target; qWait(0) lets the pending show
        // events run first.
        m_frame->PaneManager()->ShowPane(CMainFrame::ImportPaneId);
        QTest::qWait(0);
        m_targets = {
            {"library", new KeyTarget("library", m_views.log, m_frame->PaneHost(CMainFrame::LibraryPaneId))},
            {"import", new KeyTarget("import", m_views.log, m_frame->PaneHost(CMainFrame::ImportPaneId))},
            {"list", new KeyTarget("list", m_views.log, m_frame->ListArea())},
        };
        for (QWidget *target : m_targets)
            target->show();
        // Keys go only to an active window, so the frame is activated first.
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }

    void Press(const QString &target, int key, Qt::KeyboardModifiers modifiers)
    {
        m_targets[target]->setFocus();
        // Fails early if focus did not arrive, so a missing log entry cannot come from lost focus.
        ASSERT_EQ(QApplication::focusWidget(), m_targets[target]);
        QTest::keyClick(m_targets[target], Qt::Key(key), modifiers);
    }

    QMap<QString, QWidget *> m_targets;
};

TEST_F(FrameKeys, EditKeysActOnlyWhereTheSelectionIs)
{
    const auto ctrl = Qt::ControlModifier;
    const auto none = Qt::NoModifier;
    const struct {
        const char *focus;
        int kind;
        int inPlace;
        bool protocol;
        int key;
        Qt::KeyboardModifiers modifiers;
        QStringList calls;
    } cases[] = {
        {"library", 23, 0, false, Qt::Key_Backspace, none, {"tree.Delete(23)"}},
        {"library", 23, 0, false, Qt::Key_Delete, none, {"tree.Delete(23)"}},
        {"library", 22, 0, false, Qt::Key_C, ctrl, {"tree.Copy(22)"}},
        {"library", 23, 0, false, Qt::Key_D, ctrl, {"tree.Copy(23)"}},
        {"library", 23, 1, false, Qt::Key_Backspace, none, {"library got Backspace"}},
        {"library", 23, 1, false, Qt::Key_C, ctrl, {"library got Ctrl+C"}},
        {"import", 23, 0, false, Qt::Key_Backspace, none, {"import got Backspace"}},
        {"import", 23, 0, false, Qt::Key_X, ctrl, {"import got Ctrl+X"}},
        {"list", 23, 0, false, Qt::Key_Delete, none, {"list got Del"}},
        {"list", 24, 0, false, Qt::Key_X, ctrl, {"list.Cut"}},
        {"list", 24, 0, false, Qt::Key_V, ctrl, {}},
        {"list", 24, 0, false, Qt::Key_V, none, {"list got V"}},
        {"library", 24, 0, false, Qt::Key_Backspace, none, {"library got Backspace"}},
        {"list", 24, 1, false, Qt::Key_Z, ctrl, {}},
        {"import", 0, 1, false, Qt::Key_Y, ctrl, {}},
        {"list", 24, 0, true, Qt::Key_E, ctrl, {"list.ExportText", "list got Ctrl+E"}},
        {"list", 24, 0, false, Qt::Key_E, ctrl, {"list got Ctrl+E"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.focus << ", kind " << c.kind << ", in place " << c.inPlace << ", "
                     << QKeySequence(QKeyCombination(c.modifiers, Qt::Key(c.key))).toString().toStdString());
        m_frame->SetSelectionKind(c.kind);
        // Makes the recording list report an in-place edit, which hands ordinary edit keys to the
        // focused widget.
        m_views.list.editing = c.inPlace != 0;
        // With the flag set, Ctrl+E calls list.ExportText and still reaches the widget.
        m_frame->m_bProtocol = c.protocol;
        m_views.Take();
        Press(c.focus, c.key, c.modifiers);
        EXPECT_EQ(m_views.Take(), c.calls);
    }
}

TEST_F(FrameKeys, UndoKeysWorkWhileEditingInPlace)
{
    m_frame->PushUndo(NewModel("AMP"));
    m_views.list.editing = true;
    // Ctrl+Z ends the edit and undoes the snapshot even from inside an in-place edit.
    Press("list", Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_frame->m_pCatalog->libraries.size(), 2u);
    EXPECT_FALSE(m_frame->InPlaceEditing());
    // Ctrl+Y from the import pane redoes the snapshot, again giving three libraries.
    Press("import", Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(m_frame->m_pCatalog->libraries.size(), 3u);
}

// An edit whose text is refused stays open, and no key's command goes on:
// not the undo, not the listing.
TEST_F(FrameKeys, NoKeyActsWhileARefusedEditStaysOpen)
{
    m_frame->PushUndo(NewModel("AMP"));
    m_frame->m_bProtocol = true;
    m_views.list.editing = true;
    // The recording list refuses the edited text, so the edit cannot close.
    m_views.list.refuses = true;
    m_views.Take();
    for (const int key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_E}) {
        SCOPED_TRACE(key);
        Press("import", key, Qt::ControlModifier);
    }
    // Three libraries remain, so no undo ran while the refused edit was open.
    EXPECT_EQ(m_frame->m_pCatalog->libraries.size(), 3u);
    EXPECT_EQ(m_views.Take(), QStringList{});
    EXPECT_TRUE(m_frame->InPlaceEditing());
}

// The listing key goes on to the bound commands.
TEST_F(FrameKeys, ListingKeyStillReachesItsBinding)
{
    // Binds Ctrl+E to ID_ABOUT as well, so one key press must trigger both the listing and the
    // bound command.
    m_frame->KeyRouter()->Accelerators().Add(Qt::CTRL | Qt::Key_E, ID_ABOUT);
    QSignalSpy about(m_frame.get(), &CMainFrame::aboutRequested);
    m_frame->m_bProtocol = true;
    Press("library", Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(m_views.Take(), QStringList{"list.ExportText"});
}

} // namespace
