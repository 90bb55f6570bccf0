#include "model/CUndoStep.h"

#include "model/CCatalogChange.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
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
    if (RefersToFreedObject())
        return false;
    bool done = false;
    switch (operation) {
    case UndoOperation::Deleted:
        done = forward ? RemoveFunctions() : PutBackFunctions();
        break;
    case UndoOperation::Added:
        done = forward ? InsertFunctions() : TakeOutFunctions();
        break;
    case UndoOperation::Replaced:
        done = forward ? RemoveFunctions() && InsertFunctions() : TakeOutFunctions() && PutBackFunctions();
        break;
    case UndoOperation::Modified:
    case UndoOperation::ModifiedRebuild:
        done = Modify(forward, false);
        break;
    case UndoOperation::ModifiedSnapshot:
        done = Modify(forward, true);
        break;
    case UndoOperation::None:
        break;
    }
    if (done)
        Refresh(forward);
    return done;
}

// --- IR functions ------------------------------------------------------------

CSLibrary *CUndoStep::FunctionLibrary() const
{
    return kind == UndoObjectKind::Function && !objects.empty() ? Library() : nullptr;
}

bool CUndoStep::RemoveFunctions()
{
    CSLibrary *library = FunctionLibrary();
    if (!library)
        return false;
    before.clear();
    for (std::size_t i = 0; i < objects.size(); ++i)
        before.push_back(UndoObject::Own(library->CloneKey(FunctionNameAt(i))));
    // From the last to the first, so that the positions the copies recorded
    // stay those the functions return to.
    bool removedAll = true;
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (!library->RemoveKey(FunctionNameAt(i), false))
            removedAll = false;
    }
    return removedAll;
}

bool CUndoStep::PutBackFunctions()
{
    CSLibrary *library = FunctionLibrary();
    if (!library)
        return false;
    std::vector<const CLibraryKeyData *> copies;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const CLibraryKeyData *copy = i < before.size() ? before[i].Get<CLibraryKeyData>() : nullptr;
        if (!copy)
            return false;
        copies.push_back(copy);
    }
    // Lowest index first: each function then finds the functions before it
    // back in place, whatever order the step lists the functions in.
    std::stable_sort(copies.begin(), copies.end(), [](const CLibraryKeyData *a, const CLibraryKeyData *b) {
        return a->position < b->position;
    });
    bool insertedAll = true;
    for (const CLibraryKeyData *copy : copies) {
        if (!library->AddKey(copy->name, copy, copy->position))
            insertedAll = false;
    }
    return insertedAll;
}

bool CUndoStep::InsertFunctions()
{
    CSLibrary *library = FunctionLibrary();
    if (!library)
        return false;
    after.clear();
    for (const UndoObject &object : objects) {
        if (!object.Get<CLibraryKeyData>())
            return false;
    }
    // In the order of the objects: each goes right after the one inserted
    // before it (at the end: after the last record), also when a placeholder
    // gave way to one of them and the indexes moved.
    int position = insertPosition < 0 ? -1 : insertPosition;
    bool insertedAll = true;
    for (const UndoObject &object : objects) {
        const CLibraryKeyData *record = object.Get<CLibraryKeyData>();
        if (!library->AddKey(record->name, record, position)) {
            insertedAll = false;
            continue;
        }
        if (position >= 0)
            position = library->FindKeyIndex(record->name, false) + 1;
    }
    if (!insertedAll)
        return false;
    for (std::size_t i = 0; i < objects.size(); ++i)
        after.push_back(UndoObject::Own(library->CloneKey(FunctionNameAt(i))));
    return true;
}

bool CUndoStep::TakeOutFunctions()
{
    CSLibrary *library = FunctionLibrary();
    if (!library)
        return false;
    bool removedAll = true;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!library->RemoveKey(FunctionNameAt(i), false))
            removedAll = false;
    }
    return removedAll;
}

// --- Modify ------------------------------------------------------------------

// Every object is given its contents; the step succeeds only when every
// object took them, so a partly failed change is never reported as done.
bool CUndoStep::Modify(bool forward, bool snapshot)
{
    if (forward)
        before.clear();
    bool modifiedAll = true;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!ModifyObject(i, forward, snapshot))
            modifiedAll = false;
    }
    return modifiedAll;
}

bool CUndoStep::ModifyObject(std::size_t i, bool forward, bool snapshot)
{
    switch (kind) {
    case UndoObjectKind::Catalog:
        return ModifyCatalog(i, forward);
    case UndoObjectKind::Brand:
        return ModifyBrand(i, forward);
    case UndoObjectKind::DeviceType:
        return ModifyType(i, forward);
    case UndoObjectKind::Library:
        return ModifyLibrary(i, forward, snapshot);
    case UndoObjectKind::Function:
        return ModifyFunction(i, forward);
    case UndoObjectKind::None:
        break;
    }
    if (forward)
        before.emplace_back();
    return false;
}

// Source of object i's new contents: after[i] forward, before[i] backward.
template <class T> static T *SourceOf(const std::vector<UndoObject> &copies, std::size_t i)
{
    return i < copies.size() ? copies[i].Get<T>() : nullptr;
}

bool CUndoStep::ModifyFunction(std::size_t i, bool forward)
{
    CSLibrary *library = Library();
    const QString name = FunctionNameAt(i);
    CLibraryKeyData *record = library ? library->FindKeyByName(name) : nullptr;
    if (forward)
        before.push_back(UndoObject::Own(record ? library->CloneKey(name) : nullptr));
    const CLibraryKeyData *source = SourceOf<CLibraryKeyData>(forward ? after : before, i);
    if (!record || !source || !library->UpdateKey(source, record))
        return false;
    objects[i].Rename(source->name);
    return true;
}

bool CUndoStep::ModifyLibrary(std::size_t i, bool forward, bool snapshot)
{
    CSLibrary *library = objects[i].Get<CSLibrary>();
    if (forward) {
        std::unique_ptr<CSLibrary> copy;
        if (library)
            copy = snapshot ? library->CloneByJson() : library->CloneSettings();
        before.push_back(UndoObject::Own(std::move(copy)));
    }
    const CSLibrary *source = SourceOf<CSLibrary>(forward ? after : before, i);
    if (!library || !source)
        return false;
    return snapshot ? library->RestoreFrom(source) : library->ApplySettings(source);
}

bool CUndoStep::ModifyCatalog(std::size_t i, bool forward)
{
    CSLibraryManager *catalog = objects[i].Get<CSLibraryManager>();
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
    auto copy = std::make_unique<CUndoStep>(operation, kind);
    copy->insertPosition = insertPosition;
    copy->m_library = m_library.Reference();
    copy->frame = frame;
    CSLibrary *library = Library();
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
            if (library)
                object = UndoObject::Own(library->CloneKey(FunctionNameAt(i)));
            break;
        default:
            break;
        }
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
    if (kind == UndoObjectKind::Function) {
        CSLibrary *library = Library();
        return library ? library->FindKeyByName(FunctionNameAt(0)) : nullptr;
    }
    const UndoObject &first = objects.front();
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
        frame->RefreshAfterRebuild(kind);
        break;
    case UndoOperation::None:
        break;
    }
}
