#pragma once

#include <QString>

#include <deque>
#include <memory>

class CUndoStep;

// The undo and redo lists of the main frame. Both own their steps, oldest
// first. A step whose undo or redo fails is freed: it can neither be run
// again nor be trusted to take the model back.
class CUndoHistory
{
public:
    using StepList = std::deque<std::unique_ptr<CUndoStep>>;

    CUndoHistory();
    ~CUndoHistory();
    CUndoHistory(const CUndoHistory &) = delete;
    CUndoHistory &operator=(const CUndoHistory &) = delete;

    // Appends the step as the newest; at depth the oldest is freed first,
    // and its change can no longer be taken back.
    void Push(std::unique_ptr<CUndoStep> step);
    // A new edit: empties the redo list, carries the step out and keeps it
    // when that succeeded. A step that failed is freed. A step that would
    // bring in a text a library file cannot hold is refused before anything
    // changes, the redo list included, with the reason in error.
    bool Do(std::unique_ptr<CUndoStep> step, QString *error = nullptr);
    // Undo the newest step of the undo list, or redo the newest of the redo
    // list. True when a step ran and moved to the other list. Redo does not
    // clear the redo list: only a new edit does that.
    bool Undo();
    bool Redo();
    static void ClearList(StepList &list);
    // Empties both lists: the library is as its file holds it (open, New,
    // save), or gone.
    void Destroy();
    // Whether the library holds changes its file does not: while a step is
    // kept, and from the first step dropped at depth until Destroy, whatever
    // the lists then hold, since undoing every kept step no longer leads
    // back to the file.
    bool IsModified() const { return m_bStepDropped || !undoList.empty(); }

    StepList undoList;
    StepList redoList;
    int depth = 100; // the most steps the undo list keeps

private:
    bool m_bStepDropped = false; // since the last Destroy
};
