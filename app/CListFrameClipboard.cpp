// The function list's clipboard commands: each becomes one undo step that
// the main frame carries out.

#include "app/CListFrame.h"
#include "app/CMainFrame.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/FunctionSteps.h"

#include <QTabBar>

namespace
{

constexpr int kFunctionSelection = int(UndoObjectKind::Function);

} // namespace

std::unique_ptr<CUndoStep> CListFrame::CopySelection()
{
    CSLibrary *library = CurrentLibrary();
    // Null when there is no library or when FunctionSteps::Copy makes no step; the selection kind
    // is then left as it was.
    std::unique_ptr<CUndoStep> step = library ? FunctionSteps::Copy(*library) : nullptr;
    if (!step)
        return nullptr;
    // The copy step is returned, not pushed: it changes no data, and only the caller holds it, as
    // it holds the one CutSelection returns.
    step->frame = m_pMainFrame;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    return step;
}

bool CListFrame::DeleteSelection()
{
    CSLibrary *library = CurrentLibrary();
    // The tab bar's current index tells the step which output's list the delete works on.
    std::unique_ptr<CUndoStep> step =
        library ? FunctionSteps::Delete(*library, m_tabControl->currentIndex()) : nullptr;
    if (!step)
        return false;
    step->frame = m_pMainFrame;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    m_pMainFrame->PushUndo(std::move(step));
    return true;
}

// The cut function is gone from the library once the delete has run: the
// clipboard keeps a copy of it to paste.
std::unique_ptr<CUndoStep> CListFrame::CutSelection()
{
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return nullptr;
    FunctionSteps::CutSteps cut = FunctionSteps::Cut(*library, m_tabControl->currentIndex());
    if (!cut.clipboard)
        return nullptr;
    cut.clipboard->frame = m_pMainFrame;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    // Only the remove step goes onto the undo stack; when Cut makes none, the copy is still handed
    // back, as CopySelection would.
    if (cut.remove) {
        cut.remove->frame = m_pMainFrame;
        m_pMainFrame->PushUndo(std::move(cut.remove));
    }
    return std::move(cut.clipboard);
}

bool CListFrame::PasteFunctions(const CUndoStep *clipboard)
{
    CSLibrary *library = CurrentLibrary();
    // The frame is checked here because the step is pushed through it; the other commands rely on
    // CurrentLibrary being null without a frame.
    if (!clipboard || !m_pMainFrame || !library)
        return false;
    std::unique_ptr<CUndoStep> step =
        FunctionSteps::Paste(*clipboard, *library, m_tabControl->currentIndex());
    if (!step)
        return false;
    step->frame = m_pMainFrame;
    m_pMainFrame->PushUndo(std::move(step));
    return true;
}
