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
#include "model/UniqueNames.h"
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

#include <algorithm>
#include <optional>

namespace
{

constexpr int FunctionKind = int(UndoObjectKind::Function);
// The number of input 1.
constexpr int FirstInputNumber = kInputNumberBase + 1;
// "Clone Output 1" looks for an output suffix " <d>" no further back than
// this many characters from the end of a name.
constexpr int OutputSuffixReach = 7;

bool InOutput(int id, int output)
{
    return id >= 0 && FunctionOutput(id) == output;
}

bool IsOutputStandardNumber(int number)
{
    return std::find(g_OutputStandardFunctions.begin(), g_OutputStandardFunctions.end(), number) !=
           g_OutputStandardFunctions.end();
}

// Where "Clone Output 1" copies function id when the function list shows
// output `output`; none when it copies nothing there. With Shift held, the
// source is "Common/All" for output 1 and output 2 for the outputs after it.
std::optional<int> CloneTarget(int id, int output, bool shift)
{
    if (!shift) {
        if (output >= 2 && InOutput(id, 1))
            return MakeFunctionId(output, FunctionNumber(id));
        const bool commonInput = id >= FirstInputNumber && id < kIdsPerOutput;
        if (output == 1 && (IsOutputStandardNumber(id) || commonInput))
            return MakeFunctionId(1, id);
        return std::nullopt;
    }
    if (output >= 3 && InOutput(id, 2))
        return MakeFunctionId(output, FunctionNumber(id));
    if (output == 1 && InOutput(id, 0))
        return MakeFunctionId(1, id);
    return std::nullopt;
}

// The name a function gets in output `output`: its own without an output
// suffix it already bears, then " <output>".
QString CloneName(const QString &name, int output)
{
    QString base = name;
    if (base.endsWith(u'>')) {
        const qsizetype suffix =
            base.indexOf(QLatin1StringView(" <"), std::max<qsizetype>(0, base.size() - OutputSuffixReach));
        if (suffix >= 0)
            base.truncate(suffix);
    }
    return base + QString::asprintf(" <%d>", output);
}

// name, or a copy name of it that no record of library other than self bears.
QString UniqueFunctionName(const CSLibrary &library, const QString &name, const CLibraryKeyData *self)
{
    return MakeUniqueCopyName(name, [&](const QString &candidate) {
        const CLibraryKeyData *holder = library.FindKeyByName(candidate);
        return holder && holder != self;
    });
}

// Copies a function of output 1 (or of the Shift source) into work as the
// function target of output `output`.
void CloneInto(CSLibrary &work, std::unique_ptr<CLibraryKeyData> copy, int target, int output)
{
    const QString name = CloneName(copy->name, output);
    copy->id = target;
    copy->unchanged = 0;
    if (FunctionNumber(target) != 0) {
        // The record of that number takes the copy: a real function is
        // replaced, a placeholder filled. Without one, nothing is written;
        // nor on a placeholder whose name a function bears too, as the
        // update finds its record by name.
        const CLibraryKeyData *slot = work.FindKeyById(target);
        if (!slot || work.FindKeyByName(slot->name) != slot)
            return;
        copy->name = UniqueFunctionName(work, name, slot);
        work.UpdateKey(copy.get(), slot);
        return;
    }
    // The custom function of the output: an earlier copy of the same name
    // gives way, and the copy goes to the end.
    if (const CLibraryKeyData *held = work.FindKeyByName(name); held && !held->IsPlaceholder())
        work.RemoveKey(name, false);
    copy->name = UniqueFunctionName(work, name, nullptr);
    work.AddKey(copy->name, copy.get(), -1);
}

} // namespace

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

bool CLibraryDialog::ShiftKeyDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

IDeviceFormHost *CLibraryDialog::FrameWithFunctionSelection() const
{
    IDeviceFormHost *frame = MainFrame();
    return frame && frame->CurrentLibrary() && frame->SelectionKind() == FunctionKind ? frame : nullptr;
}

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
    if (learning) {
        const QString address = learning->m_presets.m_strLastAddress;
        learning->m_presets = m_presets;
        if (m_presets.m_strLastAddress.isEmpty())
            learning->m_presets.m_strLastAddress = address;
    }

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

    Button(IDC_SINGLE_BURST)->setChecked(m_nSingleBurst != 0);
    m_bEditorDebug = false;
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
    CLibraryKeyData *key = library.FindKeyByName(name);
    if (!key)
        return;
    copy->unchanged = 0;
    copy->defined = 1;
    // One name is one function: a new name is stored as the list stores a
    // typed one, and one another function bears becomes a copy name.
    if (copy->name != name) {
        const QString cleaned = CleanCellText(copy->name);
        copy->name = cleaned.isEmpty() ? name : UniqueFunctionName(library, cleaned, key);
    }
    const bool selected = library.selectedName == name;
    const QString newName = copy->name;
    auto step = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Function);
    step->AddObject(key);
    step->AddAfter(std::move(copy));
    step->SetLibrary(&library);
    frame.PushUndo(std::move(step));
    // A renamed function stays the selected one.
    if (selected)
        library.SelectKey(newName);
    m_bFunctionSaved = true;
}

void CLibraryDialog::OnAddFunction()
{
    IDeviceFormHost *frame = MainFrame();
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return;
    auto record = std::make_unique<CLibraryKeyData>();
    record->name = library->MakeCopyName(QStringLiteral("New"));
    record->defined = 1;
    // The custom function of the output the list shows.
    record->id = MakeFunctionId(frame->CurrentFunctionTab(), 0);

    const QScopedValueRollback pushing(m_bPushingUndo, true);
    auto step = std::make_unique<CUndoStep>(UndoOperation::Added, UndoObjectKind::Function);
    step->AddObject(std::move(record));
    step->SetLibrary(library);
    const int selected = library->FindKeyIndex(library->selectedName, false);
    step->insertPosition = selected < 0 ? -1 : selected + 1;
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
    frame->CopyToClipboard();
    frame->PasteClipboard();
}

void CLibraryDialog::OnCloneOutput1()
{
    IDeviceFormHost *frame = MainFrame();
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return;
    const int output = frame->CurrentFunctionTab();
    if (output < 1)
        return;
    std::unique_ptr<CSLibrary> work = library->CloneByJson();
    if (!work)
        return;
    const bool shift = m_shiftKeyReader && m_shiftKeyReader();

    // Only real functions are copied: a placeholder copied over a real
    // function of the output would take its place and lose it.
    for (const auto &function : library->Functions()) {
        if (function->IsPlaceholder())
            continue;
        const std::optional<int> target = CloneTarget(function->id, output, shift);
        if (!target)
            continue;
        if (std::unique_ptr<CLibraryKeyData> copy = library->CloneKey(function->name))
            CloneInto(*work, std::move(copy), *target, output);
    }

    // The step is recorded even when nothing was copied.
    const QScopedValueRollback pushing(m_bPushingUndo, true);
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Library);
    step->AddObject(library);
    step->AddAfter(std::move(work));
    frame->PushUndo(std::move(step));
}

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
    copy->unchanged = 0;
    copy->defined = 1;
    auto step = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Function);
    step->AddObject(key);
    step->AddAfter(std::move(copy));
    step->SetLibrary(library);
    frame->PushUndo(std::move(step));
}

void CLibraryDialog::OnOpenAPI()
{
    const CLibraryKeyData *key = SelectedFunction();
    if (!key)
        return;
    CDialogOpenAPI dialog(this);
    dialog.m_pKeyData = key;
    dialog.DoModal();
}
