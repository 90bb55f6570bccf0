/*
 * Keeps the bounded undo and redo lists of owned steps. A new edit empties the redo list, runs its
 * step and pushes it; Undo and Redo move the newest step from one list to the other. A step whose
 * run fails is on neither list afterwards and so is freed.
 */
#include "model/CUndoHistory.h"

#include "model/CUndoStep.h"

CUndoHistory::CUndoHistory() = default;

CUndoHistory::~CUndoHistory() = default;

void CUndoHistory::Push(std::unique_ptr<CUndoStep> step)
{
    if (!step)
        return;
    // A loop, not a single drop: a depth lowered below the list's size trims several steps, and
    // with depth 0 the list empties yet still takes the new step.
    while (!undoList.empty() && static_cast<int>(undoList.size()) >= depth) {
        undoList.pop_front();
        m_bStepDropped = true;
    }
    undoList.push_back(std::move(step));
}

bool CUndoHistory::Do(std::unique_ptr<CUndoStep> step, QString *error)
{
    if (!step || !step->CheckStorable(error))
        return false;
    // Emptied before the run, so a step that fails still discards the redo list.
    ClearList(redoList);
    if (!step->Redo())
        return false;
    Push(std::move(step));
    return true;
}

bool CUndoHistory::Undo()
{
    if (undoList.empty())
        return false;
    std::unique_ptr<CUndoStep> step = std::move(undoList.back());
    undoList.pop_back();
    if (!step->Undo())
        return false;
    redoList.push_back(std::move(step));
    return true;
}

bool CUndoHistory::Redo()
{
    if (redoList.empty())
        return false;
    std::unique_ptr<CUndoStep> step = std::move(redoList.back());
    redoList.pop_back();
    if (!step->Redo())
        return false;
    Push(std::move(step));
    return true;
}

void CUndoHistory::ClearList(StepList &list)
{
    list.clear();
}

void CUndoHistory::Destroy()
{
    ClearList(undoList);
    ClearList(redoList);
    m_bStepDropped = false;
}
