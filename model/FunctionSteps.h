#pragma once

#include <QString>

#include <memory>

class CLibraryKeyData;
class CSLibrary;
class CUndoStep;

// The undo steps of the commands on IR functions, as the function list and
// the "Device Properties" form make them: each window only finds the library,
// the function and the output shown, hands the step to the frame and keeps
// its own views and selection kind. None when the command refuses.
namespace FunctionSteps
{

// The clipboard step of a copy of the library's selected function: an Added
// step holding the copy (CSLibrary::CloneKey), edited from now on, to be
// inserted at the end. None unless a real function is selected.
std::unique_ptr<CUndoStep> Copy(CSLibrary &library);

// Deletes the library's selected function: a real function of output
// `output`, the output the list shows.
std::unique_ptr<CUndoStep> Delete(CSLibrary &library, int output);

// "Cut": the step that deletes the library's selected function, as Delete
// makes it, and the clipboard step. The cut function is gone from its
// library once the step has run, so the clipboard keeps a whole copy of it
// (CUndoStep::keepsWholeCopies), which every paste inserts. Without a delete
// (no real function of output `output` selected) the clipboard is a Copy's.
struct CutSteps {
    std::unique_ptr<CUndoStep> clipboard;
    std::unique_ptr<CUndoStep> remove;
};
CutSteps Cut(CSLibrary &library, int output);

// Whether the clipboard holds IR functions a paste can still find: those a
// cut keeps, or those of a copy while their library exists.
bool MayPaste(const CUndoStep &clipboard);

// Pastes the clipboard's function into library after its selected function
// (at the end when none is), under a name no record bears. After a Copy the
// function is copied now from the library it was copied from, as it is now;
// after a Cut the clipboard's own copy is pasted. None when there is nothing
// to paste or the function belongs to another output than `output`.
std::unique_ptr<CUndoStep> Paste(const CUndoStep &clipboard, CSLibrary &library, int output);

// "Add Function": a function named "New" (or the first free copy name of it),
// the custom function of output `output`, after the selected function.
std::unique_ptr<CUndoStep> Add(CSLibrary &library, int output);

// Gives record the contents of copy, which becomes an edited real function.
std::unique_ptr<CUndoStep> Modify(CSLibrary &library, CLibraryKeyData &record,
                                  std::unique_ptr<CLibraryKeyData> copy);

// The action box's choice for record: the number of the placeholder named
// `name`, or the custom number of its output for a name no record bears
// ("CUSTOM"). None for a placeholder row, a name a real function bears or
// the number record already has.
std::unique_ptr<CUndoStep> ChooseAction(CSLibrary &library, CLibraryKeyData &record, const QString &name);

// What a function dialog hands back for the function named `name`: its
// copy, whose name is stored as a cell of the list stores a typed one, made
// unique among the other records (an empty one keeps the old name).
std::unique_ptr<CUndoStep> CommitEdited(CSLibrary &library, const QString &name,
                                        std::unique_ptr<CLibraryKeyData> copy);

// name, or a copy name of it that no record of library other than self bears.
QString UniqueName(const CSLibrary &library, const QString &name, const CLibraryKeyData *self);

} // namespace FunctionSteps
