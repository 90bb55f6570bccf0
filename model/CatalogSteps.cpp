/*
 * Turns the catalog panes' actions into undo steps and changes to a working copy. Renames build a
 * ModifiedRebuild step whose object is the live brand, device type or device library and whose
 * after copy carries the new, unique name. Removals look up the counterpart in the working copy by
 * brand, device-type and model names, because the copy's objects are not the catalog's own. Pastes
 * and import adds go through the items' JSON document and the catalog's own reading. CopyMarked
 * sets the catalog's ticks aside, lets its callback tick what to copy (as the Mark functions do),
 * writes only the ticked items and reads them into a new catalog, which Clipboard wraps in a step.
 */
#include "model/CatalogSteps.h"

#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryEntry.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "model/CUndoStep.h"

#include <json/value.h>

#include <vector>

namespace CatalogSteps
{

namespace
{

// The live object is the step's only object and the renamed clone its only after copy; the step
// itself makes the before contents when it is redone.
template <class T>
std::unique_ptr<CUndoStep> RenameStep(UndoObjectKind kind, T &object, std::unique_ptr<T> copy)
{
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedRebuild, kind);
    step->AddObject(&object);
    step->AddAfter(std::move(copy));
    return step;
}

CSLibraryBrand *FindBrand(CSLibraryManager &catalog, const QString &name)
{
    // A negative index means the name is absent, which becomes null rather than an out-of-range
    // access.
    const int index = catalog.FindBrandIndex(name);
    return index < 0 ? nullptr : catalog.brands[index].get();
}

CSLibraryType *FindType(CSLibraryManager &catalog, const QString &name)
{
    const int index = catalog.FindTypeIndex(name);
    return index < 0 ? nullptr : catalog.types[index].get();
}

// The library of the copy that stands where the original stands: the same
// model under the same brand and device type. Files may repeat a model name
// under other brands or device types.
CSLibrary *FindSameLibrary(CSLibraryManager &copy, const CSLibrary &original)
{
    // A library with no brand or device type has no place to match in the copy, so it yields null.
    if (!original.brand || !original.type)
        return nullptr;
    CSLibraryBrand *brand = FindBrand(copy, original.brand->name);
    CSLibraryType *type = FindType(copy, original.type->name);
    // IndexOfType gives the type's position in the brand's entries; it is also the index into
    // brand->entries.
    const int entry = brand && type ? brand->IndexOfType(type) : -1;
    return entry < 0 ? nullptr : brand->entries[entry]->FindLibrary(original.model, QString());
}

// How items join a catalog: a paste takes them all and makes model names
// the catalog already has unique; an add of the import pane takes the ticked
// ones and merges them into the device libraries of the same model.
enum class Merge { Paste, AddChecked };

bool MergeInto(CSLibraryManager &copy, CSLibraryManager &items, Merge merge)
{
    const bool onlyChecked = merge == Merge::AddChecked;
    const bool makeUnique = merge == Merge::Paste;
    Json::Value document(Json::objectValue);
    // With onlyChecked set, only ticked items reach the document; the paste writes everything.
    items.ToJson(document, QString(), -1, true, onlyChecked);
    return copy.FromJson(std::move(document), QString(), true, makeUnique);
}

// Every tick of a catalog, put aside while a copy ticks what it takes.
class SavedCheckMarks
{
public:
    // Records every tick in visiting order and clears it, so mark starts from an empty selection.
    // The destructor pairs saved values back purely by that order, so the catalog's brands,
    // entries and libraries must not change while this object lives.
    explicit SavedCheckMarks(CSLibraryManager &catalog) : m_catalog(catalog)
    {
        ForEachMark([this](int &mark) {
            m_marks.push_back(mark);
            mark = 0;
        });
    }
    ~SavedCheckMarks()
    {
        auto saved = m_marks.cbegin();
        ForEachMark([&saved](int &mark) { mark = *saved++; });
    }
    SavedCheckMarks(const SavedCheckMarks &) = delete;
    SavedCheckMarks &operator=(const SavedCheckMarks &) = delete;

private:
    // Visits the brands' ticks and their entries, then the device types' entries, then the
    // libraries. Constructor and destructor both walk this order.
    template <class Visit> void ForEachMark(Visit visit)
    {
        for (const auto &brand : m_catalog.brands) {
            visit(brand->checkState);
            for (const auto &entry : brand->entries)
                visit(entry->checkState);
        }
        for (const auto &type : m_catalog.types) {
            for (const auto &entry : type->entries)
                visit(entry->checkState);
        }
        for (const auto &library : m_catalog.libraries)
            visit(library->checkState);
    }

    CSLibraryManager &m_catalog;
    std::vector<int> m_marks;
};

} // namespace

std::unique_ptr<CUndoStep> RenameBrand(CSLibraryManager &catalog, CSLibraryBrand &brand, const QString &name)
{
    const QString read = CSLibraryManager::BrandNameAsRead(name);
    // The name is compared as reading would leave it, so typing a spelling that reads back as the
    // current name makes no step.
    if (brand.name == read)
        return nullptr;
    auto copy = brand.Clone();
    copy->name = catalog.MakeBrandCopyName(read);
    // Making the name unique can bring it back to the brand's own name; without this check that
    // would give a step that changes nothing.
    if (copy->name == brand.name)
        return nullptr;
    return RenameStep(UndoObjectKind::Brand, brand, std::move(copy));
}

std::unique_ptr<CUndoStep> RenameType(CSLibraryManager &catalog, CSLibraryType &type, const QString &name)
{
    auto copy = type.Clone();
    // The name and table index are those New Model and reading give it.
    const auto takeName = [&copy](const QString &newName) {
        const CSLibraryManager::TypeAsRead read = CSLibraryManager::TypedTypeName(newName);
        copy->name = read.name;
        copy->typeIndex = read.typeIndex;
    };
    // takeName runs twice so the table index follows the final unique name, not only the typed
    // one.
    takeName(name);
    if (copy->name == type.name)
        return nullptr;
    takeName(catalog.MakeTypeCopyName(copy->name));
    if (copy->name == type.name)
        return nullptr;
    return RenameStep(UndoObjectKind::DeviceType, type, std::move(copy));
}

std::unique_ptr<CUndoStep> RenameLibrary(CSLibraryManager &catalog, CSLibrary &library, const QString &name)
{
    // The model name is compared as typed; no read-form step comes before it, unlike brands and
    // device types.
    if (library.model == name)
        return nullptr;
    auto copy = library.CloneSettings();
    copy->model = catalog.MakeModelCopyName(name);
    if (copy->model == library.model)
        return nullptr;
    return RenameStep(UndoObjectKind::Library, library, std::move(copy));
}

bool RemoveBrand(CSLibraryManager &copy, const CSLibraryBrand &brand)
{
    CSLibraryBrand *found = FindBrand(copy, brand.name);
    return found && copy.RemoveBrand(found);
}

bool RemoveBrandType(CSLibraryManager &copy, const CSLibraryBrand &brand, const CSLibraryType &type)
{
    CSLibraryBrand *foundBrand = FindBrand(copy, brand.name);
    CSLibraryType *foundType = FindType(copy, type.name);
    // The device type must already sit under the brand in the copy; otherwise nothing is removed
    // and the result is false.
    return foundBrand && foundType && foundBrand->IndexOfType(foundType) >= 0 &&
           copy.RemoveBrandType(foundBrand, foundType);
}

bool RemoveLibrary(CSLibraryManager &copy, const CSLibrary &library)
{
    return copy.RemoveLibrary(FindSameLibrary(copy, library));
}

bool Paste(CSLibraryManager &copy, CSLibraryManager &items)
{
    return MergeInto(copy, items, Merge::Paste);
}

bool AddChecked(CSLibraryManager &copy, CSLibraryManager &importCatalog)
{
    return MergeInto(copy, importCatalog, Merge::AddChecked);
}

std::unique_ptr<CSLibraryManager> CopyMarked(CSLibraryManager &catalog, const std::function<bool()> &mark,
                                             QObject *owner)
{
    Json::Value document(Json::objectValue);
    {
        const SavedCheckMarks saved(catalog);
        if (!mark())
            return nullptr;
        catalog.ToJson(document, QString(), -1, true, true);
    }
    auto copy = std::make_unique<CSLibraryManager>(owner);
    // The document is read into an empty catalog, so no existing names need merging.
    if (!copy->FromJson(std::move(document), QString(), false, false))
        return nullptr;
    return copy;
}

std::unique_ptr<CUndoStep> Clipboard(std::unique_ptr<CSLibraryManager> copy)
{
    if (!copy)
        return nullptr;
    // The step owns the copy; it refers to no live object that could be freed.
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
    step->AddObject(std::move(copy));
    return step;
}

void MarkBrand(CSLibraryBrand &brand)
{
    brand.SetCheck(1);
}

bool MarkType(CSLibraryBrand &brand, const CSLibraryType &type)
{
    // A device type that is not under this brand fails and ticks nothing.
    const int index = brand.IndexOfType(&type);
    if (index < 0)
        return false;
    brand.entries[index]->SetCheck(1);
    // After the entry is ticked, the brand updates its own tick.
    brand.UpdateCheck();
    return true;
}

bool MarkLibrary(CSLibrary &library)
{
    // Without a brand, no parent tick can be updated, so the call fails and changes nothing.
    if (!library.brand)
        return false;
    library.checkState = 1;
    library.brand->UpdateCheck();
    return true;
}

} // namespace CatalogSteps
