#pragma once

#include "model/UndoObject.h"
#include "model/UndoTypes.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class CCatalogChange;
class CLibraryChangeLog;
class IUndoRefresh;

// One edit of the open catalog: an operation on objects of one kind, with
// copies of their contents before and after. Redo carries the change out,
// undo takes it back; both refresh the frame's views when they succeed. The
// clipboard is a step too.
//
// Undo gives back exactly what was there before the step. The steps on IR
// functions and on device libraries record what their redo changes in each
// library (CLibraryChangeLog), and their undo takes back exactly that:
// records, placeholders, their order and the settings. A catalog edit of
// the panes (SetCatalogChange) gives the catalog back its own brands, device
// types and libraries. So every older step finds the model as it left it,
// and redoing a step after its undo does what it did the first time. A redo
// that fails leaves the model as it was.
//
// A step never reaches a freed object. Catalogs, brands, device types and
// device libraries it refers to are watched: once one of them is gone, redo,
// undo and paste of the step fail without changing anything. IR functions are
// found by name in the step's library.
class CUndoStep
{
public:
    CUndoStep();
    CUndoStep(UndoOperation operation, UndoObjectKind kind);
    ~CUndoStep();
    CUndoStep(const CUndoStep &) = delete;
    CUndoStep &operator=(const CUndoStep &) = delete;

    // Both return false when an action fails; changes made by the actions
    // before it stay. Only a successful run refreshes the frame.
    bool Redo();
    bool Undo();
    // The step a paste runs: the same operation, kind, insert position,
    // library and frame, with fresh copies of the objects taken now. IR
    // functions are copied from the library by name, or from the step's own
    // copies when it keeps whole copies; brands and device types, and
    // objects that are gone, are left out: a function is gone when only a
    // placeholder bears its name.
    std::unique_ptr<CUndoStep> Clone() const;
    // Whether every text the step's redo would bring into the catalog can
    // be written to a library file (StorableText); error names the first
    // that cannot. Only a new edit is checked: its undo and redo give back
    // what was already there.
    bool CheckStorable(QString *error) const;

    // Building a step. A live object of the model is referred to, a
    // unique_ptr is a copy the step owns: records to insert, the catalog of
    // a clipboard step.
    template <class T> void AddObject(T *object) { objects.push_back(UndoObject::Refer(object)); }
    template <class T> void AddObject(std::unique_ptr<T> copy)
    {
        objects.push_back(UndoObject::Own(std::move(copy)));
    }
    // The contents an object of a Modified, ModifiedSnapshot or
    // ModifiedRebuild step takes, parallel to the objects.
    template <class T> void AddAfter(std::unique_ptr<T> copy)
    {
        after.push_back(UndoObject::Own(std::move(copy)));
    }
    // For a catalog edit of the panes (CCatalogEdit): what the edit changes,
    // instead of whole copies of the catalog. The catalog is the step's
    // object; after stays empty and before holds no copy.
    void SetCatalogChange(std::unique_ptr<CCatalogChange> change);
    const CCatalogChange *CatalogChange() const { return m_catalogChange.get(); }
    // For IR functions: the device library that holds them.
    void SetLibrary(CSLibrary *library);
    // Null when none was set or it has been freed.
    CSLibrary *Library() const;

    std::size_t ObjectCount() const { return objects.size(); }
    // Object i when it is a T and still exists (an owned copy always does);
    // null otherwise. IR functions of the model are not reached this way.
    template <class T> T *ObjectAt(std::size_t i) const
    {
        return i < objects.size() ? objects[i].template Get<T>() : nullptr;
    }
    // The name of IR function i: the copy's name or the function's name in
    // its library (updated when a modify renames it).
    QString FunctionNameAt(std::size_t i) const;
    // The records of device libraries the step holds to take its change
    // back: those it removed and the contents of those it changed.
    std::size_t HeldRecords() const;

    UndoOperation operation = UndoOperation::None;
    UndoObjectKind kind = UndoObjectKind::None;
    std::vector<UndoObject> objects;
    std::vector<UndoObject> before; // made by the step when it is redone
    std::vector<UndoObject> after;
    int insertPosition = -1;       // where inserted IR functions go; -1 the end
    IUndoRefresh *frame = nullptr; // the views to refresh; none = no refresh
    // The IR functions of the step are whole copies it keeps of functions
    // that may no longer be in any library: a paste copies these rather
    // than take the functions from the library again, and an insert gives
    // the new function every field a file keeps, once and again too. The
    // clipboard of a cut keeps its functions so, and so does each paste of it.
    bool keepsWholeCopies = false;

private:
    bool RefersToFreedObject() const;
    bool Run(bool forward);
    // Whether the step changes device libraries under change logs: IR
    // functions, and device libraries of the Modified, ModifiedSnapshot and
    // ModifiedRebuild operations.
    bool LogsLibraryChanges() const;
    bool RedoLogged();
    bool UndoLogged();
    // The libraries the step changes, each with its log.
    std::vector<CSLibrary *> ChangedLibraries() const;

    // IR function actions. They act in FunctionLibrary(), which is null for a
    // step of another kind or without objects; they fail then.
    CSLibrary *FunctionLibrary() const;
    bool RemoveFunctions();
    bool InsertFunctions();
    bool ModifyFunctions();

    bool Modify(bool forward);
    bool ModifyObject(std::size_t i, bool forward);
    bool ModifyCatalog(std::size_t i, bool forward);
    bool ModifyBrand(std::size_t i, bool forward);
    bool ModifyType(std::size_t i, bool forward);
    bool ModifyLibrary(std::size_t i);

    void Refresh(bool redone);
    void *FirstObjectNow() const;

    UndoObject m_library;
    std::unique_ptr<CCatalogChange> m_catalogChange;
    // One per library ChangedLibraries() gives, while the step is done.
    std::vector<std::unique_ptr<CLibraryChangeLog>> m_changes;
};
