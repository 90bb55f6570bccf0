// Editing of the catalog and its tree and combo-box views.
#include "model/CSLibraryManager.h"

#include "model/BuiltinTables.h"
#include "model/IComboSink.h"
#include "model/IndexWhere.h"

#include <algorithm>
#include <unordered_set>

namespace
{

// Images of the catalog tree's image list.
constexpr int kRootImage = 71;
constexpr int kBrandImage = 72;
constexpr int kTypeImage = 73;

// The device types the new-model dialog offers from the table itself.
constexpr int kFirstStandardTypeId = 8;
constexpr int kLastStandardTypeId = 111;

const QString kAllTypes = QStringLiteral("All Types");
const QString kAllBrands = QStringLiteral("All Brands");

// The catalog name less the extension of a library file name.
QString RootText(const QString &name)
{
    // A name ending in ".js" loses those three characters and any other name loses its last four,
    // so "Lights.js" gives "Lights"; the max keeps a name shorter than the cut from giving a
    // negative length, so it yields an empty text.
    const int cut = name.endsWith(QLatin1String(".js")) ? 3 : 4;
    return name.left(std::max<qsizetype>(name.size() - cut, 0));
}

// Compares the name with each table name for ids 8 through 111, both ends included, so a call
// costs up to 104 comparisons.
bool IsStandardTypeName(const QString &name)
{
    for (int id = kFirstStandardTypeId; id <= kLastStandardTypeId; ++id) {
        if (name == DeviceTypeName(id))
            return true;
    }
    return false;
}

// Later elements move down one place, so any index taken before the call is off by one for them.
template <class T> void EraseAt(std::vector<T> &list, int index)
{
    list.erase(list.begin() + index);
}

// Takes out every occurrence of value, not just the first.
template <class T> void EraseValue(std::vector<T *> &list, const T *value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// A negative result means the object is not one this list owns; the removals use that to refuse
// objects of another catalog.
template <class T> int IndexOfOwned(const std::vector<std::unique_ptr<T>> &list, const T *object)
{
    return IndexWhere(list, [object](const auto &held) { return held.get() == object; });
}

// Frees the objects of gone that list owns, telling forget of each, in one
// pass that keeps the order of the rest: looking each up in the list would
// cost the square of their number, and a brand may hold most of a catalog.
template <class T, class Forget>
void EraseOwned(std::vector<std::unique_ptr<T>> &list, const std::unordered_set<const T *> &gone,
                Forget forget)
{
    // Nothing to free, so the pass over the list is skipped.
    if (gone.empty())
        return;
    // forget runs on each object before its unique_ptr frees it, so the selection is cleared while
    // the address still belongs to a live object.
    std::erase_if(list, [&](const std::unique_ptr<T> &held) {
        if (!gone.count(held.get()))
            return false;
        forget(held.get());
        return true;
    });
}

// An object listed twice ends up once in the set.
template <class T> std::unordered_set<const T *> SetOf(const std::vector<T *> &objects)
{
    return std::unordered_set<const T *>(objects.begin(), objects.end());
}

// Unlinks the brand from the device type's side of the index.
void UnlinkBrandFromType(CSLibraryType *type, const CSLibraryBrand *brand)
{
    const int index = type->IndexOfBrand(brand);
    if (index < 0)
        return;
    // Takes out the brand and the entry at the same position together; FillTree relies on the
    // brands and entries of a type staying parallel.
    RemovePartnerAt(type->brands, type->entries, index);
}

} // namespace

// --- Adding ------------------------------------------------------------------

// The brand and device type are named as reading the file will name them
// ("SONY" is Sony, "Controllers" ControlSys), so a new library joins the
// brand and type it will be read under.
CSLibrary *CSLibraryManager::AddLibrary(const QString &brandName, const QString &typeName,
                                        const QString &modelName)
{
    // A brand already in the catalog under its read name is reused; otherwise a new brand is
    // appended at the end of brands.
    const QString brandRead = BrandNameAsRead(brandName);
    const int brandIndex = FindBrandIndex(brandRead);
    CSLibraryBrand *brand = nullptr;
    if (brandIndex >= 0) {
        brand = brands[brandIndex].get();
    } else {
        brands.push_back(std::make_unique<CSLibraryBrand>(brandRead));
        brand = brands.back().get();
    }

    // The typed name goes through the aliases, so the type found or made is the one the saved file
    // will read back.
    const TypeAsRead typeRead = TypedTypeName(typeName);
    const int typeIndex = FindTypeIndex(typeRead.name);
    CSLibraryType *type = nullptr;
    std::unique_ptr<CSLibraryType> newType;
    if (typeIndex >= 0) {
        type = types[typeIndex].get();
    } else {
        // The new type stays owned here and is only appended to types after both entries linking
        // it to the brand exist.
        newType = std::make_unique<CSLibraryType>(typeRead.typeIndex);
        // Set directly: SetName would take the table index away again.
        newType->name = typeRead.name;
        type = newType.get();
    }

    // Each side of the index gets the entry that links it to the other; the library is listed in
    // both by AdoptLibrary.
    CSLibraryEntry *brandEntry = brand->GetEntry(type);
    CSLibraryEntry *typeEntry = type->GetEntry(brand);
    if (newType)
        types.push_back(std::move(newType));

    auto library = std::make_unique<CSLibrary>();
    // The model name is made unique across the whole catalog, not only within the brand or type.
    library->model = MakeModelCopyName(modelName);
    return AdoptLibrary(std::move(library), *brand, *type, *brandEntry, *typeEntry, QString());
}

// --- Removing ----------------------------------------------------------------

void CSLibraryManager::DeleteLibrary(CSLibrary *library)
{
    // An unowned library is ignored, as is the selection.
    const int index = IndexOfOwned(libraries, library);
    if (index < 0)
        return;
    ForgetSelection(library);
    EraseAt(libraries, index);
}

void CSLibraryManager::DeleteType(CSLibraryType *type)
{
    const int index = IndexOfOwned(types, type);
    if (index < 0)
        return;
    ForgetSelection(type);
    EraseAt(types, index);
}

// A removed node must not stay behind as the node the views reselect.
void CSLibraryManager::ForgetSelection(const void *object)
{
    // Compares addresses alone, so selectedKind need not be checked to know which list the object
    // came from.
    if (selectedObject == object) {
        selectedObject = nullptr;
        selectedKind = 0;
    }
}

bool CSLibraryManager::RemoveBrand(CSLibraryBrand *brand)
{
    // Libraries go first, gathered from every entry of the brand; its types are unlinked next, and
    // only types left with no brand at all are freed.
    const int brandIndex = IndexOfOwned(brands, brand);
    if (brandIndex < 0)
        return false;

    const auto forget = [this](const void *object) { ForgetSelection(object); };
    std::unordered_set<const CSLibrary *> gone;
    for (const auto &entry : brand->entries)
        gone.insert(entry->libraries.begin(), entry->libraries.end());
    EraseOwned(libraries, gone, forget);
    brand->entries.clear();

    // A type listed twice is unlinked once.
    std::unordered_set<const CSLibraryType *> seen, emptied;
    for (CSLibraryType *type : brand->types) {
        // brand->types may name the same type twice, and unlinking it a second time would look up
        // a position that is already gone.
        if (!seen.insert(type).second)
            continue;
        UnlinkBrandFromType(type, brand);
        if (type->brands.empty())
            emptied.insert(type);
    }
    EraseOwned(types, emptied, forget);
    brand->types.clear();

    // The brand itself is forgotten and freed last, after nothing in the index points at it.
    ForgetSelection(brand);
    EraseAt(brands, brandIndex);
    return true;
}

bool CSLibraryManager::RemoveBrandType(CSLibraryBrand *brand, CSLibraryType *type)
{
    // A brand of another catalog would be unlinked from that catalog's index.
    if (!type || IndexOfOwned(brands, brand) < 0)
        return false;
    // A type that is not under this brand leaves nothing to remove, which counts as success.
    const int position = brand->IndexOfType(type);
    if (position < 0)
        return true;

    // The entry's libraries are freed before the entry is unlinked, since SetOf reads them from
    // that entry.
    EraseOwned(libraries, SetOf(brand->entries[position]->libraries),
               [this](const void *object) { ForgetSelection(object); });
    UnlinkBrandFromType(type, brand);
    RemovePartnerAt(brand->types, brand->entries, position);
    // Unlike RemoveLibrary, a type left without brands here is freed.
    if (type->brands.empty())
        DeleteType(type);
    return true;
}

bool CSLibraryManager::RemoveLibrary(CSLibrary *library)
{
    if (!library || IndexOfOwned(libraries, library) < 0)
        return false;
    CSLibraryBrand *brand = library->brand;
    CSLibraryType *type = library->type;
    // Both positions are looked up before anything changes, so a library that is only half linked
    // is refused without touching the index.
    const int position = brand ? brand->IndexOfType(type) : -1;
    const int typeSide = type ? type->IndexOfBrand(brand) : -1;
    // A library that is not linked into its brand and device type has no
    // place in the index to take it out of.
    if (position < 0 || typeSide < 0)
        return false;

    CSLibraryEntry *brandEntry = brand->entries[position].get();
    EraseValue(brandEntry->libraries, library);
    // With other libraries left, only this library leaves the type's matching entry; with none
    // left, the brand and type pair is unlinked on both sides.
    if (!brandEntry->libraries.empty()) {
        EraseValue(type->entries[typeSide]->libraries, library);
    } else {
        UnlinkBrandFromType(type, brand);
        RemovePartnerAt(brand->types, brand->entries, position);
        // The device type stays, also without brands.
    }
    // A brand with no entries left is removed whole; with no entries it also has no types, so no
    // type is unlinked or freed there.
    if (brand->entries.empty())
        RemoveBrand(brand);

    // The library is freed only after no entry lists it.
    DeleteLibrary(library);
    return true;
}

// --- Trees -------------------------------------------------------------------

TreeItemHandle CSLibraryManager::InsertRoot(ITreeSink &tree, TreeItemHandle parent, bool withStateImage)
{
    // Given a parent, that node serves as the root and no node is inserted, so the catalog's nodes
    // hang straight under it.
    if (parent) {
        rootItem = parent;
        return rootItem;
    }
    const QString text = RootText(name);
    rootItem = withStateImage ? tree.InsertItemWithState(nullptr, text, kRootImage, kRootImage, 0)
                              : tree.InsertItem(nullptr, text, kRootImage, kRootImage);
    return rootItem;
}

TreeItemHandle CSLibraryManager::FillTree(ITreeSink &tree, TreeItemHandle parent, bool byBrand,
                                          bool libraryFlag)
{
    // A null root means the root node could not be inserted, and nothing else is added.
    const TreeItemHandle root = InsertRoot(tree, parent, false);
    if (!root)
        return nullptr;

    auto addNode = [&tree](TreeItemHandle under, const QString &text, int image, void *data) {
        const TreeItemHandle node = tree.InsertItem(under, text, image, image);
        tree.SetItemData(node, data);
        return node;
    };
    auto addLibraries = [&tree, libraryFlag](const CSLibraryEntry &entry, TreeItemHandle under) {
        for (CSLibrary *library : entry.libraries)
            library->FillTree(tree, under, true, libraryFlag, false, false);
    };

    // With an empty catalog neither loop runs and the root itself is returned.
    TreeItemHandle last = root;
    if (byBrand) {
        for (const auto &brand : brands) {
            const TreeItemHandle brandNode = addNode(root, brand->name, kBrandImage, brand.get());
            brand->treeItem = brandNode;
            for (size_t i = 0; i < brand->types.size(); ++i) {
                CSLibraryType *type = brand->types[i];
                const TreeItemHandle typeNode = addNode(brandNode, type->name, kTypeImage, type);
                type->treeItem = typeNode;
                // The brand's entry shares the type's node, so each entry knows where its
                // libraries hang.
                brand->entries[i]->treeItem = typeNode;
                addLibraries(*brand->entries[i], typeNode);
                // Expanding only after the children are inserted lets a node with children
                // actually open.
                tree.Expand(typeNode, type->expand != 0);
            }
            tree.Expand(brandNode, brand->expand != 0);
            last = brandNode;
        }
    } else {
        for (const auto &type : types) {
            const TreeItemHandle typeNode = addNode(root, type->name, kTypeImage, type.get());
            type->treeItem = typeNode;
            for (size_t j = 0; j < type->brands.size(); ++j) {
                CSLibraryBrand *brand = type->brands[j];
                const TreeItemHandle brandNode = addNode(typeNode, brand->name, kBrandImage, brand);
                brand->treeItem = brandNode;
                // In the by-type view the entry takes the brand node instead.
                type->entries[j]->treeItem = brandNode;
                addLibraries(*type->entries[j], brandNode);
                tree.Expand(brandNode, brand->expand != 0);
            }
            tree.Expand(typeNode, type->expand != 0);
            last = typeNode;
        }
    }
    // Only a root made here is opened; a parent the caller gave keeps its own state.
    if (!parent)
        tree.Expand(root, true);
    return last;
}

TreeItemHandle CSLibraryManager::FillCheckTree(ITreeSink &tree, TreeItemHandle parent, bool /*byBrand*/,
                                               bool libraryFlag)
{
    // The byBrand flag is ignored: the check tree is always laid out brand first.
    const TreeItemHandle root = InsertRoot(tree, parent, true);
    if (!root)
        return nullptr;

    TreeItemHandle last = root;
    for (const auto &brand : brands) {
        const TreeItemHandle brandNode = tree.InsertItemWithState(root, brand->name, kBrandImage, kBrandImage,
                                                                  CheckStateImage(brand->checkState));
        tree.SetItemData(brandNode, brand.get());
        brand->treeItem = brandNode;
        for (size_t i = 0; i < brand->types.size(); ++i) {
            CSLibraryType *type = brand->types[i];
            CSLibraryEntry &entry = *brand->entries[i];
            const TreeItemHandle typeNode = tree.InsertItemWithState(
                brandNode, type->name, kTypeImage, kTypeImage, CheckStateImage(entry.checkState));
            tree.SetItemData(typeNode, type);
            type->treeItem = typeNode;
            entry.treeItem = typeNode;
            for (CSLibrary *library : entry.libraries)
                library->InsertTreeItem(tree, typeNode, libraryFlag);
            tree.Expand(typeNode, type->expand != 0);
        }
        tree.Expand(brandNode, brand->expand != 0);
        last = brandNode;
    }
    if (!parent)
        tree.Expand(root, true);
    return last;
}

// Only the flags change; a tree shows them when it is next filled.
void CSLibraryManager::SetExpandAll(bool expand)
{
    for (const auto &brand : brands)
        brand->SetExpand(expand);
    for (const auto &type : types)
        type->SetExpand(expand);
}

// --- Combo boxes ---------------------------------------------------------------

void CSLibraryManager::FillBrandComboForType(IComboSink &combo, const QString &typeFilter) const
{
    // "All Types" lists every brand, including one whose types hold no libraries.
    if (typeFilter == kAllTypes) {
        for (const auto &brand : brands)
            combo.AddString(brand->name);
        return;
    }
    for (const auto &type : types) {
        if (type->name != typeFilter)
            continue;
        for (const CSLibraryBrand *brand : type->brands)
            combo.AddString(brand->name);
    }
}

void CSLibraryManager::FillTypeComboForBrand(IComboSink &combo, const QString &brandFilter,
                                             bool skipStandard) const
{
    // skipStandard acts only here; for a named brand every one of its types is listed, standard or
    // not.
    if (brandFilter == kAllBrands) {
        for (const auto &type : types) {
            if (!skipStandard || !IsStandardTypeName(type->name))
                combo.AddString(type->name);
        }
        return;
    }
    for (const auto &brand : brands) {
        if (brand->name != brandFilter)
            continue;
        for (const CSLibraryType *type : brand->types)
            combo.AddString(type->name);
    }
}
