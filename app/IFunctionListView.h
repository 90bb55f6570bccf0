#pragma once

#include <memory>

class CUndoStep;

// The list of the current device library's IR functions as the main frame
// uses it. Every edit goes back to the frame as one undo step.
class IFunctionListView
{
public:
    virtual ~IFunctionListView() = default;

    // Shows the frame's current device library, or nothing without one.
    virtual void FillLists(bool keepScroll) = 0;
    // A clipboard step of the selected functions, or null.
    virtual std::unique_ptr<CUndoStep> CopySelection() = 0;
    // True when a step was made.
    virtual bool DeleteSelection() = 0;
    // Deletes the selected functions as one step and gives the clipboard
    // step that pastes them; null when nothing is selected.
    virtual std::unique_ptr<CUndoStep> CutSelection() = 0;
    virtual bool PasteFunctions(const CUndoStep *clipboard) = 0;
    // Writes the library's text listing.
    virtual void ExportText() = 0;
    // Ends an edit open in a cell, storing what was typed, so that a command
    // of the frame acts on the library as the user sees it. A text the
    // library file cannot hold is refused, and its editor opens again for
    // the user to mend it.
    virtual void EndCellEdit() = 0;
    // The output whose tab is shown.
    virtual int CurrentTab() const = 0;
    // The function of the next row of the shown tab becomes the selected one.
    virtual void SelectNextFunction() = 0;
};
