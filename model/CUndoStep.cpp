/*
 * Runs one recorded edit forward or back. Function steps, and settings or snapshot changes on
 * libraries, go through change logs, one per changed library: redo opens the logs, removes,
 * inserts or updates records, closes the logs, and undo reverts them in reverse order. Catalog,
 * brand and type steps instead copy contents between the live objects and the owned copies in
 * before and after. A step that refers to a freed object refuses to run, and after a run that
 * succeeded the frame, when set, is told what to refresh and which object to show.
 */
#include "model/CUndoStep.h"

#include "model/CCatalogChange.h"
#include "model/CLibraryChangeLog.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "model/StorableText.h"
#include "model/IUndoRefresh.h"

#include <algorithm>

CUndoStep::CUndoStep(UndoOperation operation, UndoObjectKind kind) : operation(operation), kind(kind) {}

CUndoStep::CUndoStep() = default;

CUndoStep::~CUndoStep() = default;

void CUndoStep::SetCatalogChange(std::unique_ptr<CCatalogChange> change)
{
    m_catalogChange = std::move(change);
}

void CUndoStep::SetLibrary(CSLibrary *library)
{
    // Refer takes a plain pointer, unlike Own: the library stays with the model, and
    // RefersToFreedObject asks later whether it is gone.
    m_library = UndoObject::Refer(library);
}

CSLibrary *CUndoStep::Library() const
{
    return m_library.Get<CSLibrary>();
}

QString CUndoStep::FunctionNameAt(std::size_t i) const
{
    return i < objects.size() ? objects[i].FunctionName() : QString();
}

std::size_t CUndoStep::HeldRecords() const
{
    std::size_t held = 0;
    // The count adds up what every library's log keeps for this step.
    for (const auto &log : m_changes)
        held += log->HeldRecords();
    return held;
}

bool CUndoStep::RefersToFreedObject() const
{
    if (m_library.IsGone())
        return true;
    for (const UndoObject &object : objects) {
        if (object.IsGone())
            return true;
    }
    return false;
}

namespace
{

// What an object the step owns brings in: a record to insert, or the
// contents a live object takes.
bool CheckOwnedObject(const UndoObject &object, QString *error)
{
    // Only owned objects bring new text into the model; a referred object is already there.
    if (!object.IsOwned())
        return true;
    // The types are tried in this order, and an owned object of none of them passes.
    if (const auto *record = object.Get<CLibraryKeyData>())
        return StorableText::CheckFunction(*record, error);
    if (const auto *library = object.Get<CSLibrary>())
        return StorableText::CheckLibrary(*library, error);
    if (const auto *brand = object.Get<CSLibraryBrand>())
        return StorableText::Check(brand->name, error);
    if (const auto *type = object.Get<CSLibraryType>())
        return StorableText::Check(type->name, error);
    if (const auto *catalog = object.Get<CSLibraryManager>())
        return StorableText::CheckCatalog(*catalog, error);
    return true;
}

} // namespace

bool CUndoStep::CheckStorable(QString *error) const
{
    // A pending catalog copy is checked whole, before any object of the step.
    if (m_catalogChange && m_catalogChange->PendingCopy() &&
        !StorableText::CheckCatalog(*m_catalogChange->PendingCopy(), error))
        return false;
    // before is not checked: the step fills it from the model itself as it runs.
    for (const auto *list : {&objects, &after}) {
        for (const UndoObject &object : *list) {
            if (!CheckOwnedObject(object, error))
                return false;
        }
    }
    return true;
}

bool CUndoStep::Redo()
{
    return Run(true);
}

bool CUndoStep::Undo()
{
    return Run(false);
}

bool CUndoStep::Run(bool forward)
{
    // A freed library or object stops the run before anything changes or is refreshed; the history
    // then frees the step.
    if (RefersToFreedObject())
        return false;
    bool done = false;
    // Library steps that are Added, Deleted or Replaced take neither branch and report failure.
    if (LogsLibraryChanges()) {
        done = forward ? RedoLogged() : UndoLogged();
    } else if (operation == UndoOperation::Modified || operation == UndoOperation::ModifiedRebuild ||
               operation == UndoOperation::ModifiedSnapshot) {
        done = Modify(forward);
    }
    // Refresh only after success, with forward telling the frame whether this was a redo or an
    // undo.
    if (done)
        Refresh(forward);
    return done;
}

// --- Steps on device libraries and their IR functions --------------------------

bool CUndoStep::LogsLibraryChanges() const
{
    if (kind == UndoObjectKind::Function)
        return true;
    return kind == UndoObjectKind::Library &&
           (operation == UndoOperation::Modified || operation == UndoOperation::ModifiedRebuild ||
            operation == UndoOperation::ModifiedSnapshot);
}

std::vector<CSLibrary *> CUndoStep::ChangedLibraries() const
{
    std::vector<CSLibrary *> libraries;
    // A function step changes only its one library, which is null when it has no objects; a
    // library step lists each of its objects.
    if (kind == UndoObjectKind::Function) {
        libraries.push_back(FunctionLibrary());
    } else {
        for (const UndoObject &object : objects)
            libraries.push_back(object.Get<CSLibrary>());
    }
    return libraries;
}

namespace
{

// Each library once and every one there: a library changed twice in one
// step would record its change twice over.
bool AreDistinctLibraries(std::vector<CSLibrary *> libraries)
{
    // Taken by value, so the sort leaves the caller's order, which pairs libraries[i] with
    // m_changes[i], as it was. Any null makes the step refuse, such as a function step with no
    // objects.
    if (std::find(libraries.begin(), libraries.end(), nullptr) != libraries.end())
        return false;
    // Sorting puts equal pointers side by side: {A, B, A} becomes {A, A, B}, and adjacent_find
    // finds the pair.
    std::sort(libraries.begin(), libraries.end());
    return std::adjacent_find(libraries.begin(), libraries.end()) == libraries.end();
}

} // namespace

bool CUndoStep::RedoLogged()
{
    const std::vector<CSLibrary *> libraries = ChangedLibraries();
    if (!AreDistinctLibraries(libraries))
        return false;
    // Each redo starts fresh logs, one per library in the order ChangedLibraries gives, which
    // UndoLogged relies on.
    m_changes.clear();
    for (CSLibrary *library : libraries) {
        m_changes.push_back(std::make_unique<CLibraryChangeLog>());
        // Every log is opened before the first change and closed after the last, whether the work
        // succeeded or not.
        library->BeginChanges(*m_changes.back());
    }
    bool done = false;
    if (kind == UndoObjectKind::Function) {
        switch (operation) {
        case UndoOperation::Deleted:
            done = RemoveFunctions();
            break;
        case UndoOperation::Added:
            done = InsertFunctions();
            break;
        case UndoOperation::Replaced:
            // When the removal fails, the && skips the insert.
            done = RemoveFunctions() && InsertFunctions();
            break;
        case UndoOperation::Modified:
        case UndoOperation::ModifiedSnapshot:
        case UndoOperation::ModifiedRebuild:
            done = ModifyFunctions();
            break;
        case UndoOperation::None:
            break;
        }
    } else {
        // ModifyLibrary refills before with one entry per library, in step with objects; the loop
        // stops at the first library that fails.
        before.clear();
        done = true;
        for (std::size_t i = 0; i < objects.size() && done; ++i)
            done = ModifyLibrary(i);
    }
    // Closed before the rollback below, so the logs hold all that was done so far.
    for (CSLibrary *library : libraries)
        library->EndChanges();
    // What the step did so far is taken back: a step either happens whole or
    // leaves the model as it found it.
    if (!done)
        UndoLogged();
    return done;
}

bool CUndoStep::UndoLogged()
{
    const std::vector<CSLibrary *> libraries = ChangedLibraries();
    // The logs must match the libraries one to one: a step whose redo never ran has no logs and
    // refuses.
    if (libraries.size() != m_changes.size() || !AreDistinctLibraries(libraries))
        return false;
    // From the last library back to the first, the reverse of the order the logs were opened in.
    for (std::size_t i = libraries.size(); i-- > 0;) {
        if (!libraries[i]->RevertChanges(*m_changes[i]))
            return false;
    }
    // Cleared only when every revert succeeded; a failed revert leaves the logs in place.
    m_changes.clear();
    // A renamed function is known by its old name again.
    if (kind == UndoObjectKind::Function) {
        for (std::size_t i = 0; i < objects.size() && i < before.size(); ++i) {
            const CLibraryKeyData *copy = before[i].Get<CLibraryKeyData>();
            // Deleted and Replaced steps fill before with removed functions, not with records as
            // they were before a rename, so only other operations rename their objects back.
            if (copy && operation != UndoOperation::Deleted && operation != UndoOperation::Replaced)
                objects[i].Rename(copy->name);
        }
    }
    return true;
}

CSLibrary *CUndoStep::FunctionLibrary() const
{
    return kind == UndoObjectKind::Function && !objects.empty() ? Library() : nullptr;
}

// The step keeps a whole copy of each function it removes, every field
// included, at the index it had.
bool CUndoStep::RemoveFunctions()
{
    CSLibrary *library = FunctionLibrary();
    if (!library)
        return false;
    before.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const int index = library->FindKeyIndex(FunctionNameAt(i), false);
        std::unique_ptr<CLibraryKeyData> copy;
        // A name not found still pushes a null copy, so before stays index for index with objects.
        if (index >= 0) {
            copy = std::make_unique<CLibraryKeyData>(*library->Functions()[index]);
            // position records the index the function stood at.
            copy->position = index;
        }
        before.push_back(UndoObject::Own(std::move(copy)));
    }
    // From the last to the first, as the functions were listed.
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (!library->RemoveKey(FunctionNameAt(i), false))
            return false;
    }
    return true;
}

bool CUndoStep::InsertFunctions()
{
    CSLibrary *library = FunctionLibrary();
    if (!library)
        return false;
    after.clear();
    // Every object is checked before the first insert, so one that is not a function fails the
    // step with the library untouched.
    for (const UndoObject &object : objects) {
        if (!object.Get<CLibraryKeyData>())
            return false;
    }
    // In the order of the objects: each goes right after the one inserted
    // before it (at the end: after the last record), also when a placeholder
    // gave way to one of them and the indexes moved.
    int position = insertPosition < 0 ? -1 : insertPosition;
    // With insertPosition 5 and objects A, B: A goes in at 5, is found at, say, 5, and B goes in
    // at 6. A negative insertPosition stays -1, and each object is added with -1 in turn.
    for (const UndoObject &object : objects) {
        const CLibraryKeyData *record = object.Get<CLibraryKeyData>();
        if (!library->AddKey(record->name, record, position))
            return false;
        // Looked up again by name, since the insert may have moved indexes.
        const int inserted = library->FindKeyIndex(record->name, false);
        // The insert leaves out once and again; the record came in with this
        // step, whose undo takes it out whole.
        if (keepsWholeCopies) {
            library->functions[std::size_t(inserted)]->once = record->once;
            library->functions[std::size_t(inserted)]->again = record->again;
        }
        if (position >= 0)
            position = inserted + 1;
    }
    // after is filled only when every insert succeeded, with copies of the records as they now
    // stand in the library.
    for (std::size_t i = 0; i < objects.size(); ++i)
        after.push_back(UndoObject::Own(library->CloneKey(FunctionNameAt(i))));
    return true;
}

bool CUndoStep::ModifyFunctions()
{
    CSLibrary *library = FunctionLibrary();
    if (!library)
        return false;
    before.clear();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const QString name = FunctionNameAt(i);
        CLibraryKeyData *record = library->FindKeyByName(name);
        // A missing name still pushes a null copy, keeping before aligned with objects before the
        // step fails.
        before.push_back(UndoObject::Own(record ? library->CloneKey(name) : nullptr));
        const CLibraryKeyData *source = i < after.size() ? after[i].Get<CLibraryKeyData>() : nullptr;
        // A failure part way leaves the earlier functions updated; RedoLogged then takes them back
        // through the logs.
        if (!record || !source || !library->UpdateKey(source, record))
            return false;
        // The object follows the new name, so undo and later lookups by name find the function.
        objects[i].Rename(source->name);
    }
    return true;
}

// Settings (the library takes them over, placeholders following its numbers
// of outputs and inputs), or for a snapshot the whole content of the copy.
bool CUndoStep::ModifyLibrary(std::size_t i)
{
    CSLibrary *library = objects[i].Get<CSLibrary>();
    const CSLibrary *source = i < after.size() ? after[i].Get<CSLibrary>() : nullptr;
    if (!library || !source)
        return false;
    // A snapshot pushes an empty entry only to keep before aligned; its undo goes through the
    // change log.
    if (operation == UndoOperation::ModifiedSnapshot) {
        before.emplace_back();
        library->AssignContent(*source);
        return true;
    }
    // The current settings are cloned before ApplySettings replaces them.
    before.push_back(UndoObject::Own(library->CloneSettings()));
    return library->ApplySettings(source);
}

// --- Modify ------------------------------------------------------------------

// Every object is given its contents; the step succeeds only when every
// object took them, so a partly failed change is never reported as done.
bool CUndoStep::Modify(bool forward)
{
    // Only forward refills before; backward reads the copies forward made, so an undo with no redo
    // before it finds no source and fails.
    if (forward)
        before.clear();
    bool modifiedAll = true;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // No early stop: every object is tried even after one fails.
        if (!ModifyObject(i, forward))
            modifiedAll = false;
    }
    return modifiedAll;
}

bool CUndoStep::ModifyObject(std::size_t i, bool forward)
{
    switch (kind) {
    case UndoObjectKind::Catalog:
        return ModifyCatalog(i, forward);
    case UndoObjectKind::Brand:
        return ModifyBrand(i, forward);
    case UndoObjectKind::DeviceType:
        return ModifyType(i, forward);
    default:
        break;
    }
    // Kinds with no handler here still push an empty before entry to keep alignment, then fail.
    if (forward)
        before.emplace_back();
    return false;
}

// Source of object i's new contents: after[i] forward, before[i] backward.
template <class T> static T *SourceOf(const std::vector<UndoObject> &copies, std::size_t i)
{
    return i < copies.size() ? copies[i].Get<T>() : nullptr;
}

bool CUndoStep::ModifyCatalog(std::size_t i, bool forward)
{
    CSLibraryManager *catalog = objects[i].Get<CSLibraryManager>();
    // Only the first object uses the catalog change when one is set; the other objects, and every
    // object when none is set, copy whole catalogs through JSON clones.
    if (m_catalogChange && i == 0) {
        if (forward)
            before.emplace_back();
        return catalog && m_catalogChange->Apply(*catalog, forward);
    }
    if (forward)
        before.push_back(UndoObject::Own(catalog ? catalog->CloneByJson() : nullptr));
    CSLibraryManager *source = SourceOf<CSLibraryManager>(forward ? after : before, i);
    return catalog && source && catalog->RestoreFrom(source);
}

bool CUndoStep::ModifyBrand(std::size_t i, bool forward)
{
    CSLibraryBrand *brand = objects[i].Get<CSLibraryBrand>();
    if (forward)
        before.push_back(UndoObject::Own(brand ? brand->Clone() : nullptr));
    const CSLibraryBrand *source = SourceOf<CSLibraryBrand>(forward ? after : before, i);
    return brand && source && brand->CopyFrom(source);
}

bool CUndoStep::ModifyType(std::size_t i, bool forward)
{
    CSLibraryType *type = objects[i].Get<CSLibraryType>();
    if (forward)
        before.push_back(UndoObject::Own(type ? type->Clone() : nullptr));
    const CSLibraryType *source = SourceOf<CSLibraryType>(forward ? after : before, i);
    return type && source && type->CopyFrom(source);
}

// --- Paste copy ----------------------------------------------------------------

std::unique_ptr<CUndoStep> CUndoStep::Clone() const
{
    // The copy takes over the settings and the library reference, but each object is a fresh owned
    // copy.
    auto copy = std::make_unique<CUndoStep>(operation, kind);
    copy->insertPosition = insertPosition;
    copy->m_library = m_library.Reference();
    copy->frame = frame;
    copy->keepsWholeCopies = keepsWholeCopies;
    CSLibrary *library = Library();
    // Objects that give no copy are left out, so the copy may hold fewer objects than this step.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        UndoObject object;
        switch (kind) {
        case UndoObjectKind::Catalog:
            if (CSLibraryManager *source = objects[i].Get<CSLibraryManager>())
                object = UndoObject::Own(source->CloneByJson());
            break;
        case UndoObjectKind::Library:
            if (const CSLibrary *source = objects[i].Get<CSLibrary>())
                object = UndoObject::Own(source->CloneByJson());
            break;
        case UndoObjectKind::Function:
            // Steps that keep whole copies copy the record they hold; other steps copy the
            // function as the library holds it now, found by name.
            if (keepsWholeCopies) {
                if (const CLibraryKeyData *kept = objects[i].Get<CLibraryKeyData>())
                    object = UndoObject::Own(std::make_unique<CLibraryKeyData>(*kept));
                break;
            }
            // A function deleted since may have left a placeholder of its
            // name: there is nothing to paste then.
            if (const CLibraryKeyData *record = library ? library->FindKeyByName(FunctionNameAt(i)) : nullptr;
                record && record->defined)
                object = UndoObject::Own(library->CloneKey(FunctionNameAt(i)));
            break;
        default:
            break;
        }
        // Only objects that produced a copy go into the pasted step.
        if (!object.IsEmpty())
            copy->objects.push_back(std::move(object));
    }
    return copy;
}

// --- Refresh -------------------------------------------------------------------

void *CUndoStep::FirstObjectNow() const
{
    if (objects.empty())
        return nullptr;
    // Found by the object's function name, so the record returned is the one the library holds
    // now.
    if (kind == UndoObjectKind::Function) {
        CSLibrary *library = Library();
        return library ? library->FindKeyByName(FunctionNameAt(0)) : nullptr;
    }
    const UndoObject &first = objects.front();
    // The types are tried in this order; what remains is looked for as a library.
    if (auto *catalog = first.Get<CSLibraryManager>())
        return catalog;
    if (auto *brand = first.Get<CSLibraryBrand>())
        return brand;
    if (auto *type = first.Get<CSLibraryType>())
        return type;
    return first.Get<CSLibrary>();
}

void CUndoStep::Refresh(bool redone)
{
    if (!frame)
        return;
    // Deleted shows nothing after a redo and the restored object after an undo; Added is the
    // reverse; Replaced shows the current first object either way.
    switch (operation) {
    case UndoOperation::Deleted:
        frame->RefreshAfterChange(kind, redone ? nullptr : FirstObjectNow());
        break;
    case UndoOperation::Added:
        frame->RefreshAfterChange(kind, redone ? FirstObjectNow() : nullptr);
        break;
    case UndoOperation::Replaced:
        frame->RefreshAfterChange(kind, FirstObjectNow());
        break;
    case UndoOperation::Modified:
    case UndoOperation::ModifiedSnapshot:
        frame->RefreshAfterModify(kind);
        break;
    case UndoOperation::ModifiedRebuild:
        // ModifiedRebuild asks the frame for a rebuild instead of a plain refresh.
        frame->RefreshAfterRebuild(kind);
        break;
    case UndoOperation::None:
        break;
    }
}
