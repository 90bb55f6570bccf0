// The main frame's edit commands: the command table, undo and redo, the
// clipboard, the selection, the refreshes after an undo step and the editing
// keys.
#include "app/CMainFrame.h"

#include "app/IFunctionListView.h"
#include "app/ILibraryExplorerView.h"
#include "link/ui/CLibraryDialog.h"
#include "link/ui/IDevicePropertiesView.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/FunctionSteps.h"
#include "model/RemMode.h"
#include "platform/CCaptionBar.h"
#include "platform/CWaitCursor.h"
#include "platform/ModalUi.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>

namespace
{

using Handler = void (CMainFrame::*)();

struct Command {
    int id;
    Handler handler;
};

// The ribbon's commands, which bound keys may run too.
constexpr Command Commands[] = {
    {ID_FILE_NEW, &CMainFrame::OnFileNew},
    {ID_FILE_OPEN, &CMainFrame::OnFileOpen},
    {ID_FILE_SAVE, &CMainFrame::OnFileSave},
    {ID_FILE_SAVE_AS, &CMainFrame::OnFileSaveAs},
    {ID_FILE_IMPORT, &CMainFrame::OnFileImport},
    {ID_EDIT_PASTE, &CMainFrame::OnEditPaste},
    {ID_EDIT_CUT, &CMainFrame::OnEditCut},
    {ID_EDIT_COPY, &CMainFrame::OnEditCopy},
    {ID_EDIT_DOUBLE, &CMainFrame::OnEditDouble},
    {ID_EDIT_DELETE, &CMainFrame::OnEditDelete},
    {ID_EDIT_UNDO, &CMainFrame::OnEditUndo},
    {ID_EDIT_REDO, &CMainFrame::OnEditRedo},
    {ID_ABOUT, &CMainFrame::OnAbout},
    {ID_CUSTOMIZE, &CMainFrame::OnCustomize},
    {ID_REPEAT_SETTINGS, &CMainFrame::OnRepeatSettings},
};

enum class Modifier {
    Any,     // with or without Ctrl
    Control, // only with Ctrl
};

enum class KeyGuard {
    Always,
    // Not while a label or cell is edited in place, and only while the
    // focus is in the view that holds the selection: the keys must never
    // act on a selection the user is not looking at.
    SelectionView,
};

struct KeyCommand {
    int key;
    Modifier modifier;
    KeyGuard guard;
    Handler handler;
};

constexpr KeyCommand KeyCommands[] = {
    {Qt::Key_Backspace, Modifier::Any, KeyGuard::SelectionView, &CMainFrame::OnEditDelete},
    {Qt::Key_Delete, Modifier::Any, KeyGuard::SelectionView, &CMainFrame::OnEditDelete},
    {Qt::Key_C, Modifier::Control, KeyGuard::SelectionView, &CMainFrame::OnEditCopy},
    {Qt::Key_D, Modifier::Control, KeyGuard::SelectionView, &CMainFrame::OnEditDouble},
    {Qt::Key_V, Modifier::Control, KeyGuard::SelectionView, &CMainFrame::OnEditPaste},
    {Qt::Key_X, Modifier::Control, KeyGuard::SelectionView, &CMainFrame::OnEditCut},
    {Qt::Key_Y, Modifier::Control, KeyGuard::Always, &CMainFrame::OnEditRedo},
    {Qt::Key_Z, Modifier::Control, KeyGuard::Always, &CMainFrame::OnEditUndo},
};

bool IsCatalogKind(int kind)
{
    return kind >= int(UndoObjectKind::Catalog) && kind <= int(UndoObjectKind::Library);
}

constexpr int FunctionKind = int(UndoObjectKind::Function);

} // namespace

// The ribbon and the panes' toolbars take no focus, and a dialog takes it
// only once the command runs: an edit still open would be handed over too
// late, after the command had looked at the undo list or copied the catalog,
// or into whatever row the command moved under it.
bool CMainFrame::EndInPlaceEditing()
{
    if (m_views.library && !m_views.library->EndLabelEdit())
        return false;
    return !m_pListFrame || m_pListFrame->EndCellEdit();
}

QWidget *CMainFrame::OpenInPlaceEditor() const
{
    if (QWidget *label = m_views.library ? m_views.library->OpenLabelEditor() : nullptr)
        return label;
    return m_pListFrame ? m_pListFrame->OpenEditor() : nullptr;
}

void CMainFrame::OnCommand(int id)
{
    if (!EndInPlaceEditing())
        return;
    for (const Command &command : Commands) {
        if (command.id == id) {
            (this->*command.handler)();
            return;
        }
    }
}

bool CMainFrame::PushUndo(std::unique_ptr<CUndoStep> step)
{
    if (step && !step->frame)
        step->frame = this;
    QString refusal;
    if (m_undoHistory.Do(std::move(step), &refusal))
        return true;
    if (!refusal.isEmpty())
        MessageBox::Show(this, refusal, QString(), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

void CMainFrame::OnEditUndo()
{
    CWaitCursor wait;
    m_undoHistory.Undo();
}

void CMainFrame::OnEditRedo()
{
    CWaitCursor wait;
    m_undoHistory.Redo();
}

void CMainFrame::OnEditCopy()
{
    CWaitCursor wait;
    CopyToClipboard();
}

// A cut function is no longer in its library when it is pasted: the list
// gives the clipboard a copy of it to keep.
void CMainFrame::OnEditCut()
{
    CWaitCursor wait;
    if (m_nSelectionKind == FunctionKind) {
        m_pClipboard = m_pListFrame ? m_pListFrame->CutSelection() : nullptr;
        return;
    }
    CopyToClipboard();
    DeleteSelection();
}

void CMainFrame::OnEditPaste()
{
    CWaitCursor wait;
    PasteClipboard();
}

// Brands and device types are not doubled this way.
void CMainFrame::OnEditDouble()
{
    if (m_nSelectionKind == int(UndoObjectKind::Brand) || m_nSelectionKind == int(UndoObjectKind::DeviceType))
        return;
    CWaitCursor wait;
    CopyToClipboard();
    PasteClipboard();
}

void CMainFrame::OnEditDelete()
{
    CWaitCursor wait;
    DeleteSelection();
}

bool CMainFrame::DeleteSelection()
{
    if (IsCatalogKind(m_nSelectionKind))
        return m_views.library && m_views.library->DeleteSelection(m_nSelectionKind);
    if (m_nSelectionKind == FunctionKind)
        return m_pListFrame && m_pListFrame->DeleteSelection();
    return false;
}

// A copy with nothing suitable selected empties the clipboard.
void CMainFrame::CopyToClipboard()
{
    std::unique_ptr<CUndoStep> step;
    if (IsCatalogKind(m_nSelectionKind) && m_views.library)
        step = m_views.library->CopySelection(m_nSelectionKind);
    else if (m_nSelectionKind == FunctionKind && m_pListFrame)
        step = m_pListFrame->CopySelection();
    m_pClipboard = std::move(step);
}

// A catalog copy holds its own objects, and so does a cut of IR functions.
// Copied IR functions are taken from their library at paste time: once that
// library is gone (a catalog snapshot, New or Open since the copy) there is
// nothing to paste.
void CMainFrame::PasteClipboard()
{
    if (!m_pClipboard)
        return;
    if (IsCatalogKind(m_nSelectionKind)) {
        if (m_views.library)
            m_views.library->PasteItems(m_pClipboard.get());
    } else if (m_nSelectionKind == FunctionKind) {
        if (m_pListFrame && FunctionSteps::MayPaste(*m_pClipboard))
            m_pListFrame->PasteFunctions(m_pClipboard.get());
    }
}

void CMainFrame::SetShowStandard(bool on)
{
    m_bShowStandard = on;
    RefreshList(false);
}

void CMainFrame::SetShowProtocol(bool on)
{
    m_bProtocol = on;
    RefreshList(false);
}

bool CMainFrame::RemoteProject() const
{
    return RemMode;
}

void CMainFrame::SetSelectionKind(int kind)
{
    m_nSelectionKind = kind;
}

void CMainFrame::OnRepeatSettings()
{
    if (m_pDeviceForm)
        m_pDeviceForm->OnRepeatSettings();
}

int CMainFrame::CurrentFunctionTab() const
{
    return m_pListFrame ? m_pListFrame->CurrentTab() : 0;
}

bool CMainFrame::DeleteSelectedFunction()
{
    return m_pListFrame && m_pListFrame->DeleteSelection();
}

void CMainFrame::SelectNextFunction()
{
    if (m_pListFrame)
        m_pListFrame->SelectNextFunction();
}

void CMainFrame::SelectLibrary(CSLibrary *library)
{
    if (library == m_pCurrentLibrary)
        return;
    m_pCurrentLibrary = library;
    UpdateCaption(library);
    RefreshList(false);
    RefreshForm();
}

void CMainFrame::ResetSelection()
{
    m_pCurrentLibrary = nullptr;
    m_nSelectionKind = 0;
}

void CMainFrame::RefreshList(bool keepScroll)
{
    if (m_pListFrame)
        m_pListFrame->FillLists(keepScroll);
}

void CMainFrame::RefreshForm()
{
    if (m_views.form)
        m_views.form->UpdateControls();
}

void CMainFrame::RefreshAfterChange(UndoObjectKind kind, void *object)
{
    RefreshViews(RefreshPlan(kind, RefreshAfter::Change), static_cast<const CSLibrary *>(object));
}

void CMainFrame::RefreshAfterModify(UndoObjectKind kind)
{
    RefreshViews(RefreshPlan(kind, RefreshAfter::Modify), nullptr);
}

void CMainFrame::RefreshAfterRebuild(UndoObjectKind kind)
{
    RefreshViews(RefreshPlan(kind, RefreshAfter::Rebuild), m_pCurrentLibrary);
}

// What an undo step of each kind can have altered, and so must be shown anew.
int CMainFrame::RefreshPlan(UndoObjectKind kind, RefreshAfter after)
{
    constexpr int library = TreePart | ListPart | FormPart;
    switch (kind) {
    case UndoObjectKind::Catalog:
        // A catalog snapshot replaced every brand, device type and library:
        // nothing of before is current or selected.
        return ResetPart | CaptionPart | library;
    case UndoObjectKind::Brand:
    case UndoObjectKind::DeviceType:
        return TreePart;
    case UndoObjectKind::Library:
        return after == RefreshAfter::Modify ? ListPart | FormPart : CaptionPart | library;
    case UndoObjectKind::Function:
        return ListPart;
    default:
        return 0;
    }
}

// The caption shows captionLibrary, or nothing after a reset.
void CMainFrame::RefreshViews(int parts, const CSLibrary *captionLibrary)
{
    if (parts & ResetPart) {
        ResetSelection();
        captionLibrary = nullptr;
    }
    if (parts & CaptionPart)
        UpdateCaption(captionLibrary);
    if ((parts & TreePart) && m_views.library)
        m_views.library->FillTree(true);
    if (parts & ListPart)
        RefreshList(true);
    if (parts & FormPart)
        RefreshForm();
}

bool CMainFrame::FocusIsInSelectionView() const
{
    QWidget *view = nullptr;
    if (IsCatalogKind(m_nSelectionKind))
        view = Pane(LibraryPaneId);
    else if (m_nSelectionKind == FunctionKind)
        view = m_pListArea;
    const QWidget *focus = QApplication::focusWidget();
    return view && focus && (focus == view || view->isAncestorOf(focus));
}

KeyRoute CMainFrame::PreTranslateKey(QKeyEvent *event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // The listing goes out and the key still reaches the bound commands.
    if (control && event->key() == Qt::Key_E) {
        if (m_bProtocol && m_pListFrame) {
            if (!EndInPlaceEditing())
                return KeyRoute::Handled;
            m_pListFrame->ExportText();
        }
        return KeyRoute::Pass;
    }
    for (const KeyCommand &command : KeyCommands) {
        if (command.key != event->key() || (command.modifier == Modifier::Control && !control))
            continue;
        if (command.guard == KeyGuard::SelectionView && (InPlaceEditing() || !FocusIsInSelectionView()))
            return KeyRoute::Pass;
        // Undo and redo while a label is edited: the new name is a step
        // first, which the undo then takes back.
        if (EndInPlaceEditing())
            (this->*command.handler)();
        return KeyRoute::Handled;
    }
    return KeyRoute::Pass;
}
