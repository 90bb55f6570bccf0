#pragma once

#include <memory>

class CSLibraryManager;
class CUndoStep;
class QWidget;

// The "Library Explorer" as the main frame uses it: the tree of the open
// catalog and the edits made on its selection. Every edit goes back to the
// frame as one undo step.
class ILibraryExplorerView
{
public:
    virtual ~ILibraryExplorerView() = default;

    // The catalog shown from now on; null for none. Not owned.
    virtual void SetCatalog(CSLibraryManager *catalog) = 0;
    virtual void FillTree(bool keepScroll) = 0;
    // A clipboard step of the selection of that kind, or null.
    virtual std::unique_ptr<CUndoStep> CopySelection(int kind) = 0;
    // True when a step was made.
    virtual bool DeleteSelection(int kind) = 0;
    virtual bool PasteItems(const CUndoStep *clipboard) = 0;
    // Ends a label edit still open as Enter would: a new name becomes one
    // step of the frame before this returns. False when the name was
    // refused with a box that said why: the label's editor is open again
    // with it, for the user to mend, and the command must not go on.
    virtual bool EndLabelEdit() = 0;
    // The label's editor while an edit is open, else null.
    virtual QWidget *OpenLabelEditor() const = 0;
};
