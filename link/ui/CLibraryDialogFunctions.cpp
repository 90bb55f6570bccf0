// The "Device Properties" form's commands on the IR functions of the current
// device library: the three function dialogs, add, delete, duplicate,
// "Clone Output 1", Pronto HEX import and Open API export. Each change is one
// undo step for the frame.
#include "link/ui/CLibraryDialog.h"

#include "link/ui/IDeviceFormHost.h"
#include "link/ui/LibraryDialogIds.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/FunctionNames.h"
#include "model/FunctionSteps.h"
#include "model/LibrarySteps.h"
#include "platform/CWaitCursor.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/CDialogOpenAPI.h"
#include "signal/ui/CDialogPromtoHex.h"
#include "signal/ui/CDialogRepeat.h"
#include "signal/ui/CDialogURemote.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace
{

// The selection kind that the frame reports while an IR function is selected.
constexpr int FunctionKind = int(UndoObjectKind::Function);

} // namespace

// Connects each function command button to its handler. OnRepeatSettings is not in this table.
void CLibraryDialog::ConnectFunctionCommands()
{
    const struct {
        int id;
        void (CLibraryDialog::*handler)();
    } buttons[] = {
        {IDC_LEARN_EDIT, &CLibraryDialog::OnLearnEdit},
        {IDC_PROG_REMOTE, &CLibraryDialog::OnProgRemote},
        {IDC_ADD_FUNCTION, &CLibraryDialog::OnAddFunction},
        {IDC_DELETE_FUNCTION, &CLibraryDialog::OnDeleteFunction},
        {IDC_DUPLICATE, &CLibraryDialog::OnDuplicateFunction},
        {IDC_CLONE_OUTPUT1, &CLibraryDialog::OnCloneOutput1},
        {IDC_PRONTO_HEX, &CLibraryDialog::OnProntoHex},
        {IDC_OPEN_API, &CLibraryDialog::OnOpenAPI},
    };
    for (const auto &button : buttons)
        ConnectButton(button.id, button.handler);
}

// Queries the current keyboard modifiers rather than those of an event.
bool CLibraryDialog::ShiftKeyDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

// Returns the frame only when it has a current library and its selection is a function, otherwise
// null.
IDeviceFormHost *CLibraryDialog::FrameWithFunctionSelection() const
{
    IDeviceFormHost *frame = MainFrame();
    return frame && frame->CurrentLibrary() && frame->SelectionKind() == FunctionKind ? frame : nullptr;
}

// Looked up by the library's selectedName. The result is null without a function selection or
// without a key of that name.
CLibraryKeyData *CLibraryDialog::SelectedFunction() const
{
    const IDeviceFormHost *frame = FrameWithFunctionSelection();
    const CSLibrary *library = frame ? frame->CurrentLibrary() : nullptr;
    return library ? library->FindKeyByName(library->selectedName) : nullptr;
}

void CLibraryDialog::OnRepeatSettings()
{
    RunFunctionDialog(FunctionDialog::Repeat);
}

void CLibraryDialog::OnLearnEdit()
{
    RunFunctionDialog(FunctionDialog::Learn);
}

void CLibraryDialog::OnProgRemote()
{
    RunFunctionDialog(FunctionDialog::Remote);
}

// The dialog edits a clone of the selected function. Only an accepted dialog that reports a change
// commits the clone, as one undo step; cancelling leaves the library untouched. The frame and
// library are non-null once a key was found, because the key is looked up through them.
void CLibraryDialog::RunFunctionDialog(FunctionDialog kind)
{
    IDeviceFormHost *frame = MainFrame();
    CSLibrary *library = CurrentLibrary();
    const CLibraryKeyData *key = SelectedFunction();
    if (!key)
        return;
    const QString name = key->name;
    std::unique_ptr<CLibraryKeyData> copy = library->CloneKey(name);
    if (!copy)
        return;

    std::unique_ptr<CFunctionDialogBase> dialog;
    CDialogRepeat *repeat = nullptr;
    CLearningDialogBase *learning = nullptr;
    if (kind == FunctionDialog::Repeat) {
        dialog = std::make_unique<CDialogRepeat>(this);
        repeat = static_cast<CDialogRepeat *>(dialog.get());
    } else {
        if (kind == FunctionDialog::Learn)
            dialog = std::make_unique<CDialogLearn>(this);
        else
            dialog = std::make_unique<CDialogURemote>(this);
        learning = static_cast<CLearningDialogBase *>(dialog.get());
    }
    // Learned codes reach the dialog while it runs, and never after.
    ILearningDialog *&recorded = kind == FunctionDialog::Repeat  ? m_pRepeatDlg
                                 : kind == FunctionDialog::Learn ? m_pLearnDlg
                                                                 : m_pRemoteDlg;
    recorded = repeat ? static_cast<ILearningDialog *>(repeat) : learning;
    const auto forget = qScopeGuard([&recorded] { recorded = nullptr; });

    dialog->m_strNotation = library->encrypt;
    dialog->m_pOwner = this;
    dialog->SetFunction(copy.get());
    // A code learned while no dialog was open is offered once.
    if (!m_strLearnedCode.isEmpty()) {
        if (repeat)
            repeat->SetBurstText(m_strLearnedCode);
        else
            learning->OnBurstLearned(m_strLearnedCode);
        m_strLearnedCode.clear();
    }
    dialog->m_nTimeWindow = m_nTimeWindow;
    dialog->m_bLearning = m_bLearning;
    dialog->m_bSingleBurst = m_nSingleBurst != 0;
    // Learning dialogs get the form's presets, but keep their own last address when the form has
    // none.
    if (learning) {
        const QString address = learning->m_presets.m_strLastAddress;
        learning->m_presets = m_presets;
        if (m_presets.m_strLastAddress.isEmpty())
            learning->m_presets.m_strLastAddress = address;
    }

    // The time window is taken back from any accepted dialog, the presets only when it also saved
    // a change.
    bool saved = false;
    if (dialog->DoModal() == QDialog::Accepted) {
        m_nTimeWindow = dialog->m_nTimeWindow;
        saved = dialog->m_bModified;
        if (saved && learning)
            m_presets = learning->m_presets;
    }
    // The dialog goes, unknown to the learning from now on, before its copy
    // of the function does.
    recorded = nullptr;
    dialog.reset();
    if (saved)
        CommitEditedFunction(*frame, *library, name, std::move(copy));

    // The box follows m_nSingleBurst, which SetSingleBurst can change while a dialog runs. Debug
    // mode ends with each dialog.
    Button(IDC_SINGLE_BURST)->setChecked(m_nSingleBurst != 0);
    m_bEditorDebug = false;
    // While learning goes on, a saved function moves the selection on to the next function, and
    // leftover learned text is dropped.
    if (m_bLearning) {
        if (m_bFunctionSaved)
            frame->SelectNextFunction();
        m_strLearnBuffer.clear();
    }
}

void CLibraryDialog::CommitEditedFunction(IDeviceFormHost &frame, CSLibrary &library, const QString &name,
                                          std::unique_ptr<CLibraryKeyData> copy)
{
    // The library is the frame's and its function still there: the dialog
    // ran modally, but the frame may have taken either away meanwhile.
    if (frame.CurrentLibrary() != &library)
        return;
    std::unique_ptr<CUndoStep> step = FunctionSteps::CommitEdited(library, name, std::move(copy));
    if (!step)
        return;
    // Both values are read before the step is moved into the frame.
    const bool selected = library.selectedName == name;
    const QString newName = step->after.front().Get<CLibraryKeyData>()->name;
    frame.PushUndo(std::move(step));
    // A renamed function stays the selected one.
    if (selected)
        library.SelectKey(newName);
    // RunFunctionDialog reads this flag to move the selection on while learning.
    m_bFunctionSaved = true;
}

// The new function goes on the frame's current function tab. m_bPushingUndo is held true only for
// this call, so the frame's refresh does not fill the form mid-step.
void CLibraryDialog::OnAddFunction()
{
    IDeviceFormHost *frame = MainFrame();
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return;
    const QScopedValueRollback pushing(m_bPushingUndo, true);
    std::unique_ptr<CUndoStep> step = FunctionSteps::Add(*library, frame->CurrentFunctionTab());
    frame->SetSelectionKind(FunctionKind);
    frame->PushUndo(std::move(step));
}

void CLibraryDialog::OnDeleteFunction()
{
    IDeviceFormHost *frame = FrameWithFunctionSelection();
    if (!frame)
        return;
    const CWaitCursor wait;
    frame->DeleteSelectedFunction();
}

void CLibraryDialog::OnDuplicateFunction()
{
    IDeviceFormHost *frame = FrameWithFunctionSelection();
    if (!frame)
        return;
    const CWaitCursor wait;
    // Duplicating goes through the frame's clipboard: a copy followed by a paste.
    frame->CopyToClipboard();
    frame->PasteClipboard();
}

void CLibraryDialog::OnCloneOutput1()
{
    IDeviceFormHost *frame = MainFrame();
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return;
    // Shift counts as up when no m_shiftKeyReader is set.
    const bool shift = m_shiftKeyReader && m_shiftKeyReader();
    // The step is recorded even when nothing was copied.
    std::unique_ptr<CUndoStep> step = LibrarySteps::CloneOutput(*library, frame->CurrentFunctionTab(), shift);
    if (!step)
        return;
    const QScopedValueRollback pushing(m_bPushingUndo, true);
    frame->PushUndo(std::move(step));
}

// The dialog's text replaces the data of a clone of the selected function, and the result is
// pushed as one Modify step. A cancelled dialog leaves the function alone.
void CLibraryDialog::OnProntoHex()
{
    IDeviceFormHost *frame = MainFrame();
    CSLibrary *library = CurrentLibrary();
    CLibraryKeyData *key = SelectedFunction();
    if (!key)
        return;
    std::unique_ptr<CLibraryKeyData> copy = library->CloneKey(key->name);
    if (!copy)
        return;
    CDialogPromtoHex dialog(this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // Edited and real from now on, as every other edit makes a function:
    // a placeholder that took the code would otherwise never be saved.
    copy->data = dialog.m_strFunctionData;
    frame->PushUndo(FunctionSteps::Modify(*library, *key, std::move(copy)));
}

// The dialog only receives the selected key, and its result is not used, so nothing is written
// back.
void CLibraryDialog::OnOpenAPI()
{
    const CLibraryKeyData *key = SelectedFunction();
    if (!key)
        return;
    CDialogOpenAPI dialog(this);
    dialog.m_pKeyData = key;
    dialog.DoModal();
}
