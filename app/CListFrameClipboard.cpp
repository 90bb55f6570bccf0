// The function list's clipboard commands: each becomes one undo step that
// the main frame carries out.

#include "app/CListFrame.h"
#include "app/CMainFrame.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/FunctionNames.h"

#include <QTabBar>

namespace
{

constexpr int kFunctionSelection = int(UndoObjectKind::Function);

} // namespace

std::unique_ptr<CUndoStep> CListFrame::CopySelection()
{
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return nullptr;
    const CLibraryKeyData *selected = library->FindKeyByName(library->selectedName);
    if (!selected || !selected->defined)
        return nullptr;
    std::unique_ptr<CLibraryKeyData> copy = library->CloneKey(selected->name);
    if (!copy)
        return nullptr;
    copy->unchanged = 0;
    auto step = std::make_unique<CUndoStep>(UndoOperation::Added, UndoObjectKind::Function);
    step->AddObject(std::move(copy));
    step->insertPosition = -1;
    step->SetLibrary(library);
    step->frame = m_pMainFrame;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    return step;
}

bool CListFrame::DeleteSelection()
{
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return false;
    CLibraryKeyData *selected = library->FindKeyByName(library->selectedName);
    // Only a function the user sees: one of the tab shown.
    if (!selected || !selected->defined || selected->id < 0 ||
        FunctionOutput(selected->id) != m_tabControl->currentIndex())
        return false;
    auto step = std::make_unique<CUndoStep>(UndoOperation::Deleted, UndoObjectKind::Function);
    step->AddObject(selected);
    step->SetLibrary(library);
    step->frame = m_pMainFrame;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    m_pMainFrame->PushUndo(std::move(step));
    return true;
}

bool CListFrame::PasteFunctions(const CUndoStep *clipboard)
{
    if (!clipboard || clipboard->kind != UndoObjectKind::Function || !m_pMainFrame)
        return false;
    const CLibraryKeyData *source = clipboard->ObjectAt<CLibraryKeyData>(0);
    CSLibrary *library = CurrentLibrary();
    if (!source || source->id < 0 || FunctionOutput(source->id) != m_tabControl->currentIndex() || !library)
        return false;
    std::unique_ptr<CUndoStep> step = clipboard->Clone();
    // The copy is taken again now: a function renamed, deleted or cut since
    // leaves nothing to paste.
    CLibraryKeyData *pasted = step ? step->ObjectAt<CLibraryKeyData>(0) : nullptr;
    if (!pasted)
        return false;
    pasted->name = library->MakeCopyName(pasted->name);
    pasted->unchanged = 0;
    const int selected = library->FindKeyIndex(library->selectedName, false);
    step->insertPosition = selected >= 0 ? selected + 1 : -1;
    step->SetLibrary(library);
    step->frame = m_pMainFrame;
    m_pMainFrame->PushUndo(std::move(step));
    return true;
}
