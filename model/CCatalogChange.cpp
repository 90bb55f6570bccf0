#include "model/CCatalogChange.h"

#include "model/CSLibraryManager.h"
#include "model/CatalogSkeleton.h"

#include <algorithm>
#include <unordered_set>

namespace
{

using Watch = std::weak_ptr<const void>;

// An object of the catalog, known again only while it still exists.
template <class T> struct Ref {
    const T *object = nullptr;
    Watch watch;
    bool Is(const T *held) const { return held == object && !watch.expired(); }
};

template <class T> std::vector<Ref<T>> RefsOf(const std::vector<std::unique_ptr<T>> &list)
{
    std::vector<Ref<T>> refs;
    refs.reserve(list.size());
    for (const auto &object : list)
        refs.push_back({object.get(), object->lifeToken.Watch()});
    return refs;
}

template <class T> bool ListIs(const std::vector<std::unique_ptr<T>> &list, const std::vector<Ref<T>> &refs)
{
    if (list.size() != refs.size())
        return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!refs[i].Is(list[i].get()))
            return false;
    }
    return true;
}

// As a catalog read anew has them: no node of a tree filled before. The
// views fill their trees again after every step.
void ForgetTreeItems(CSLibrary &library)
{
    library.treeItem = nullptr;
    std::fill(library.functionItems.begin(), library.functionItems.end(), nullptr);
}

template <class Node> void ForgetTreeItems(Node &node)
{
    node.treeItem = nullptr;
    for (const auto &entry : node.entries)
        entry->treeItem = nullptr;
}

} // namespace

struct CCatalogChange::LibraryPlace {
    CSLibrary *library = nullptr;
    Watch watch;
    CSLibraryBrand *brand = nullptr; // the library's brand and device type on this side
    CSLibraryType *type = nullptr;
};

struct CCatalogChange::Side {
    bool known = false;     // taken from the catalog or made from the copy
    bool inCatalog = false; // the catalog holds this side now
    QString name;
    int linkType = 0;
    int format = 0;
    // While the side is out of the catalog: its index, and the device
    // libraries that only this side has.
    std::vector<std::unique_ptr<CSLibraryBrand>> brands;
    std::vector<std::unique_ptr<CSLibraryType>> types;
    std::vector<std::unique_ptr<CSLibrary>> own;
    // Always: the catalog's list of device libraries on this side.
    std::vector<LibraryPlace> libraries;
    // While the side is in the catalog: its brands and device types, to know
    // them again.
    std::vector<Ref<CSLibraryBrand>> brandRefs;
    std::vector<Ref<CSLibraryType>> typeRefs;
};

CCatalogChange::CCatalogChange(std::unique_ptr<CSLibraryManager> copy, CatalogOrigins origins)
    : m_copy(std::move(copy)), m_origins(std::move(origins)), m_before(std::make_unique<Side>()),
      m_after(std::make_unique<Side>())
{
}

CCatalogChange::~CCatalogChange() = default;

std::size_t CCatalogChange::HeldLibraries() const
{
    return m_before->own.size() + m_after->own.size();
}

bool CCatalogChange::Apply(CSLibraryManager &catalog, bool forward)
{
    if (forward && m_copy)
        Prepare(catalog);
    Side &in = forward ? *m_after : *m_before;
    Side &out = forward ? *m_before : *m_after;
    if (!in.known || in.inCatalog)
        return false;
    // Before the first redo the catalog is taken as it is.
    if (out.known && !IsInCatalog(catalog, out))
        return false;
    return Swap(catalog, out, in);
}

CSLibrary *CCatalogChange::OriginOf(const CSLibrary *library) const
{
    const auto found = m_origins.find(library);
    if (found == m_origins.end() || found->second.copyWatch.expired() || found->second.originWatch.expired())
        return nullptr;
    return found->second.origin;
}

// The working copy becomes the after side.
void CCatalogChange::Prepare(const CSLibraryManager &catalog)
{
    Side &after = *m_after;
    auto skeleton = std::make_unique<CSLibraryManager>(catalog.owner);
    std::vector<CSLibrary *> written;
    if (CatalogSkeleton::Read(*m_copy, *skeleton, written)) {
        after.libraries = ChooseLibraries(catalog, *skeleton, written);
        after.name = m_copy->name;
        after.linkType = m_copy->linkType;
        after.format = m_copy->format;
    } else {
        // Reading the copy makes two of its device libraries one: the copy
        // is read whole, as the snapshots of old read it, and every device
        // library of it is the change's.
        skeleton = m_copy->CloneByJson();
        for (const auto &library : skeleton->libraries)
            after.libraries.push_back(
                {library.get(), library->lifeToken.Watch(), library->brand, library->type});
        after.own = std::move(skeleton->libraries);
        skeleton->libraries.clear();
        after.name = skeleton->name;
        after.linkType = skeleton->linkType;
        after.format = skeleton->format;
    }
    after.brands = std::move(skeleton->brands);
    after.types = std::move(skeleton->types);
    skeleton->brands.clear();
    skeleton->types.clear();
    after.known = true;
    // The copies of the libraries kept, the copy's index and the stubs go.
    m_copy.reset();
    m_origins.clear();
}

// Each device library of the copy, in the skeleton's order: the catalog's
// own when the copy left it as it was, else the copy's, which the change
// then holds. The skeleton lists them instead of its stubs.
std::vector<CCatalogChange::LibraryPlace>
CCatalogChange::ChooseLibraries(const CSLibraryManager &catalog, CSLibraryManager &skeleton,
                                const std::vector<CSLibrary *> &written)
{
    std::unordered_set<const CSLibrary *> inCatalog;
    inCatalog.reserve(catalog.libraries.size());
    for (const auto &library : catalog.libraries)
        inCatalog.insert(library.get());
    std::unordered_map<const CSLibrary *, std::size_t> copyIndex;
    copyIndex.reserve(m_copy->libraries.size());
    for (std::size_t i = 0; i < m_copy->libraries.size(); ++i)
        copyIndex.emplace(m_copy->libraries[i].get(), i);

    Side &after = *m_after;
    std::vector<CSLibrary *> chosen(written.size());
    std::unordered_set<const CSLibrary *> taken;
    taken.reserve(written.size());
    for (std::size_t k = 0; k < written.size(); ++k) {
        CSLibrary *library = written[k];
        CSLibrary *origin = OriginOf(library);
        const auto copied = copyIndex.find(library);
        if (origin && inCatalog.count(origin) && !taken.count(origin) && library->SameContent(*origin)) {
            chosen[k] = origin;
        } else if (copied != copyIndex.end() && m_copy->libraries[copied->second] && origin) {
            chosen[k] = library;
            after.own.push_back(std::move(m_copy->libraries[copied->second]));
        } else if (copied != copyIndex.end() && m_copy->libraries[copied->second]) {
            // Made by the edit ("New Model"), so never read: it is read as
            // the snapshots of old read it, which gives it the placeholders
            // of its standard numbers and inputs, as a file would.
            after.own.push_back(library->CloneByJson());
            chosen[k] = after.own.back().get();
        } else {
            // Listed twice in the copy, or not the copy's own: a library of its own.
            after.own.push_back(library->CloneWhole());
            chosen[k] = after.own.back().get();
        }
        taken.insert(chosen[k]);
    }
    const std::vector<CatalogSkeleton::Place> places = CatalogSkeleton::Relink(skeleton, chosen);
    std::vector<LibraryPlace> libraries;
    libraries.reserve(chosen.size());
    for (std::size_t k = 0; k < chosen.size(); ++k)
        libraries.push_back({chosen[k], chosen[k]->lifeToken.Watch(), places[k].brand, places[k].type});
    return libraries;
}

bool CCatalogChange::IsInCatalog(const CSLibraryManager &catalog, const Side &side)
{
    if (!side.inCatalog || !ListIs(catalog.brands, side.brandRefs) || !ListIs(catalog.types, side.typeRefs) ||
        catalog.libraries.size() != side.libraries.size())
        return false;
    for (std::size_t k = 0; k < side.libraries.size(); ++k) {
        const LibraryPlace &place = side.libraries[k];
        if (catalog.libraries[k].get() != place.library || place.watch.expired())
            return false;
    }
    return true;
}

// Takes the catalog's content out into out and puts in's into the catalog.
bool CCatalogChange::Swap(CSLibraryManager &catalog, Side &out, Side &in)
{
    // Every library of in must be at hand, exactly once: held by in, or
    // still the catalog's.
    std::unordered_map<const CSLibrary *, std::unique_ptr<CSLibrary> *> holders;
    holders.reserve(catalog.libraries.size() + in.own.size());
    for (auto &library : catalog.libraries)
        holders.emplace(library.get(), &library);
    for (auto &library : in.own) {
        if (!holders.emplace(library.get(), &library).second)
            return false;
    }
    std::unordered_set<const CSLibrary *> placed;
    placed.reserve(in.libraries.size());
    for (const LibraryPlace &place : in.libraries) {
        if (place.watch.expired() || !holders.count(place.library) || !placed.insert(place.library).second)
            return false;
    }

    // Nothing fails from here on.
    out.name = catalog.name;
    out.linkType = catalog.linkType;
    out.format = catalog.format;
    out.libraries.clear();
    out.libraries.reserve(catalog.libraries.size());
    for (const auto &library : catalog.libraries)
        out.libraries.push_back({library.get(), library->lifeToken.Watch(), library->brand, library->type});
    out.brands = std::move(catalog.brands);
    out.types = std::move(catalog.types);
    out.brandRefs.clear();
    out.typeRefs.clear();

    std::vector<std::unique_ptr<CSLibrary>> libraries;
    libraries.reserve(in.libraries.size());
    for (const LibraryPlace &place : in.libraries) {
        libraries.push_back(std::move(*holders.at(place.library)));
        place.library->brand = place.brand;
        place.library->type = place.type;
        ForgetTreeItems(*place.library);
    }
    out.own.clear();
    for (auto &library : catalog.libraries) {
        if (library)
            out.own.push_back(std::move(library));
    }
    in.own.clear();
    catalog.libraries = std::move(libraries);
    catalog.brands = std::move(in.brands);
    catalog.types = std::move(in.types);
    in.brands.clear();
    in.types.clear();
    in.brandRefs = RefsOf(catalog.brands);
    in.typeRefs = RefsOf(catalog.types);
    for (const auto &brand : catalog.brands)
        ForgetTreeItems(*brand);
    for (const auto &type : catalog.types)
        ForgetTreeItems(*type);
    catalog.name = in.name;
    catalog.linkType = in.linkType;
    catalog.format = in.format;
    // As reading a document does: no tree and no selection of before.
    catalog.rootItem = nullptr;
    catalog.selectedObject = nullptr;
    catalog.selectedKind = 0;

    out.known = true;
    out.inCatalog = false;
    in.inCatalog = true;
    return true;
}
