/*
 * Builds the undo steps for commands on IR functions of a CSLibrary. Each public function checks
 * the selection or output shown, builds a CUndoStep of kind Function bound to the library, and
 * returns null when the command refuses. Copy and Cut make clipboard steps. Paste clones such a
 * step, renames its function and rebinds it to the target library. ChooseAction and CommitEdited
 * both end in Modify, which pairs the live record with its edited copy. New functions go after the
 * selection (AfterSelection) or at -1, the end.
 */
#include "model/FunctionSteps.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/FunctionNames.h"
#include "model/UniqueNames.h"

namespace FunctionSteps
{

namespace
{

// The real function the library has selected, or null.
CLibraryKeyData *SelectedFunction(const CSLibrary &library)
{
    // FindKeyByName can also find a placeholder; only a record with defined set counts as a real
    // function here.
    CLibraryKeyData *selected = library.FindKeyByName(library.selectedName);
    return selected && selected->defined ? selected : nullptr;
}

// Where inserted functions go: after the selected function, or at the end.
int AfterSelection(const CSLibrary &library)
{
    // No selection gives -1, which as an insert position means the end; a selection at index 4
    // gives 5, just after it.
    const int selected = library.FindKeyIndex(library.selectedName, false);
    return selected < 0 ? -1 : selected + 1;
}

std::unique_ptr<CUndoStep> FunctionStep(UndoOperation operation, CSLibrary &library)
{
    auto step = std::make_unique<CUndoStep>(operation, UndoObjectKind::Function);
    // The bound library is what MayPaste later checks through Library() for a copy's clipboard.
    step->SetLibrary(&library);
    return step;
}

} // namespace

std::unique_ptr<CUndoStep> Copy(CSLibrary &library)
{
    const CLibraryKeyData *selected = SelectedFunction(library);
    std::unique_ptr<CLibraryKeyData> copy = selected ? library.CloneKey(selected->name) : nullptr;
    if (!copy)
        return nullptr;
    copy->unchanged = 0;
    auto step = FunctionStep(UndoOperation::Added, library);
    step->AddObject(std::move(copy));
    // -1 places the copy at the end; Paste replaces it with the position after the target's
    // selection.
    step->insertPosition = -1;
    return step;
}

std::unique_ptr<CUndoStep> Delete(CSLibrary &library, int output)
{
    CLibraryKeyData *selected = SelectedFunction(library);
    // Only a function the user sees: one of the output shown.
    if (!selected || selected->id < 0 || FunctionOutput(selected->id) != output)
        return nullptr;
    // The step is given the record itself, not a copy of it.
    auto step = FunctionStep(UndoOperation::Deleted, library);
    step->AddObject(selected);
    return step;
}

CutSteps Cut(CSLibrary &library, int output)
{
    // Delete runs first; when it refuses, the clipboard falls back to a Copy, which may itself be
    // null.
    std::unique_ptr<CUndoStep> remove = Delete(library, output);
    if (!remove)
        return {Copy(library), nullptr};
    // The whole record, every field a file keeps, as the delete's own copy
    // holds it.
    auto kept = std::make_unique<CLibraryKeyData>(*SelectedFunction(library));
    kept->unchanged = 0;
    kept->listRow = -1;
    auto clipboard = FunctionStep(UndoOperation::Added, library);
    clipboard->AddObject(std::move(kept));
    clipboard->insertPosition = -1;
    // With this flag, MayPaste accepts the clipboard even once its library is gone.
    clipboard->keepsWholeCopies = true;
    return {std::move(clipboard), std::move(remove)};
}

bool MayPaste(const CUndoStep &clipboard)
{
    // A copy's clipboard needs its library still reachable; a cut's carries whole copies and needs
    // none.
    return clipboard.kind == UndoObjectKind::Function && (clipboard.keepsWholeCopies || clipboard.Library());
}

std::unique_ptr<CUndoStep> Paste(const CUndoStep &clipboard, CSLibrary &library, int output)
{
    if (!MayPaste(clipboard))
        return nullptr;
    const CLibraryKeyData *source = clipboard.ObjectAt<CLibraryKeyData>(0);
    // A function of another output is refused: id 2005 (output 2) is not pasted while output 1 is
    // shown.
    if (!source || source->id < 0 || FunctionOutput(source->id) != output)
        return nullptr;
    // Pasting works on a clone, so the clipboard stays intact for further pastes.
    std::unique_ptr<CUndoStep> step = clipboard.Clone();
    // After a copy the function is taken again now: one renamed or deleted
    // since leaves nothing to paste.
    CLibraryKeyData *pasted = step ? step->ObjectAt<CLibraryKeyData>(0) : nullptr;
    if (!pasted)
        return nullptr;
    // A name that no record bears, so pasting twice gives two distinct names.
    pasted->name = library.MakeCopyName(pasted->name);
    pasted->unchanged = 0;
    step->insertPosition = AfterSelection(library);
    // Rebinds the step to the target library, which may not be the clipboard's.
    step->SetLibrary(&library);
    return step;
}

std::unique_ptr<CUndoStep> Add(CSLibrary &library, int output)
{
    auto record = std::make_unique<CLibraryKeyData>();
    record->name = library.MakeCopyName(QStringLiteral("New"));
    record->defined = 1;
    // Number 0 is the custom function: output 3 gives id 3000.
    record->id = MakeFunctionId(output, 0);
    auto step = FunctionStep(UndoOperation::Added, library);
    step->AddObject(std::move(record));
    step->insertPosition = AfterSelection(library);
    return step;
}

std::unique_ptr<CUndoStep> Modify(CSLibrary &library, CLibraryKeyData &record,
                                  std::unique_ptr<CLibraryKeyData> copy)
{
    if (!copy)
        return nullptr;
    copy->unchanged = 0;
    // Sets defined, so the result is a real function.
    copy->defined = 1;
    auto step = FunctionStep(UndoOperation::Modified, library);
    step->AddObject(&record);
    step->AddAfter(std::move(copy));
    return step;
}

std::unique_ptr<CUndoStep> ChooseAction(CSLibrary &library, CLibraryKeyData &record, const QString &name)
{
    std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(record.name);
    // Placeholders keep their numbers.
    if (!copy || !copy->defined)
        return nullptr;
    // No record of that name gives the custom number (id 2017 becomes 2000), a placeholder gives
    // its own id, and a real function refuses.
    const CLibraryKeyData *other = library.FindKeyByName(name);
    if (!other)
        copy->id = FunctionBaseId(copy->id);
    else if (other->defined)
        return nullptr;
    else
        copy->id = other->id;
    // Choosing the number the record already has makes no step.
    if (copy->id == record.id)
        return nullptr;
    return Modify(library, record, std::move(copy));
}

std::unique_ptr<CUndoStep> CommitEdited(CSLibrary &library, const QString &name,
                                        std::unique_ptr<CLibraryKeyData> copy)
{
    // The record is found under its old name, before any rename in copy applies.
    CLibraryKeyData *key = library.FindKeyByName(name);
    if (!key || !copy)
        return nullptr;
    // One name is one function: a new name is stored as the list stores a
    // typed one, and one another function bears becomes a copy name.
    if (copy->name != name) {
        const QString cleaned = CleanCellText(copy->name);
        // A typed " Mute" is stored as "Mute"; if another record bears it, a copy name follows.
        // Text that cleans to empty keeps the old name.
        copy->name = cleaned.isEmpty() ? name : UniqueName(library, cleaned, key);
    }
    return Modify(library, *key, std::move(copy));
}

QString UniqueName(const CSLibrary &library, const QString &name, const CLibraryKeyData *self)
{
    return MakeUniqueCopyName(name, [&](const QString &candidate) {
        const CLibraryKeyData *holder = library.FindKeyByName(candidate);
        // Passing self lets a record keep its own name; with null, every holder counts.
        return holder && holder != self;
    });
}

} // namespace FunctionSteps
