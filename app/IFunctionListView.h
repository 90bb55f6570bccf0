#pragma once

#include <memory>

class CUndoStep;
class QWidget;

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
    // of the frame acts on the library as the user sees it. False when the
    // text was refused with a box that said why: the edit stays open with
    // it, for the user to mend, and the command must not go on.
    virtual bool EndCellEdit() = 0;
    // The cell's editor while an edit is open, else null.
    virtual QWidget *OpenEditor() const = 0;
    // The output whose tab is shown.
    virtual int CurrentTab() const = 0;
    // The function of the next row of the shown tab becomes the selected one.
    virtual void SelectNextFunction() = 0;
};
