/*
 * Builds hash maps once, from the catalog's brands, device types, their entries and the libraries
 * in those entries, so that a read finds each of them by key. The read must report every addition
 * through the Add and entry methods, which change the catalog and the maps together. The set of
 * models for copy names is built only on the first request, and AddLibrary keeps it current after
 * that.
 */
#include "model/CCatalogReadIndex.h"

#include "model/CSLibraryManager.h"
#include "model/UniqueNames.h"

namespace
{

// The first of several objects of one key is the one a search in order finds.
template <class Key, class Value> void KeepFirst(QHash<Key, Value> &hash, const Key &key, const Value &value)
{
    // A plain insert would replace the value, so a later duplicate name would win; checking first
    // keeps the earlier one.
    if (!hash.contains(key))
        hash.insert(key, value);
}

} // namespace

CCatalogReadIndex::CCatalogReadIndex(const CSLibraryManager &catalog) : m_catalog(catalog)
{
    // Reading into an empty catalog, the usual case, has nothing to take in.
    for (const auto &brand : catalog.brands) {
        KeepFirst(m_brands, brand->name, brand.get());
        // A brand's types and entries are parallel lists; the loop stops at the shorter one, so a
        // type without an entry is not indexed.
        for (std::size_t i = 0; i < brand->types.size() && i < brand->entries.size(); ++i) {
            CSLibraryEntry *entry = brand->entries[i].get();
            KeepFirst(m_brandEntries, EntryKey<CSLibraryBrand, CSLibraryType>(brand.get(), brand->types[i]),
                      entry);
            // Libraries are appended in the entry's order, so the first of a model in each vector
            // is also the entry's first.
            for (CSLibrary *library : entry->libraries)
                m_libraries[LibraryKey(entry, library->model)].push_back(library);
        }
    }
    for (const auto &type : catalog.types) {
        KeepFirst(m_types, type->name, type.get());
        for (std::size_t j = 0; j < type->brands.size() && j < type->entries.size(); ++j)
            KeepFirst(m_typeEntries, EntryKey<CSLibraryType, CSLibraryBrand>(type.get(), type->brands[j]),
                      type->entries[j].get());
    }
}

CSLibraryBrand *CCatalogReadIndex::FindBrand(const QString &name) const
{
    return m_brands.value(name, nullptr);
}

CSLibraryType *CCatalogReadIndex::FindType(const QString &name) const
{
    return m_types.value(name, nullptr);
}

void CCatalogReadIndex::AddBrand(CSLibraryBrand &brand)
{
    KeepFirst(m_brands, brand.name, &brand);
}

void CCatalogReadIndex::AddType(CSLibraryType &type)
{
    KeepFirst(m_types, type.name, &type);
}

CSLibraryEntry &CCatalogReadIndex::BrandEntry(CSLibraryBrand &brand, CSLibraryType &type)
{
    const EntryKey<CSLibraryBrand, CSLibraryType> key(&brand, &type);
    // A known entry is returned as it is. Otherwise brand.AddType makes one, and it is recorded so
    // that the next call for this pair finds it.
    if (CSLibraryEntry *entry = m_brandEntries.value(key, nullptr))
        return *entry;
    CSLibraryEntry *entry = brand.AddType(&type);
    m_brandEntries.insert(key, entry);
    return *entry;
}

CSLibraryEntry &CCatalogReadIndex::TypeEntry(CSLibraryType &type, CSLibraryBrand &brand)
{
    const EntryKey<CSLibraryType, CSLibraryBrand> key(&type, &brand);
    if (CSLibraryEntry *entry = m_typeEntries.value(key, nullptr))
        return *entry;
    // This mirrors BrandEntry on the device type's side, through AddPartner on its parallel brand
    // and entry lists.
    CSLibraryEntry *entry = AddPartner(type.brands, type.entries, &brand);
    m_typeEntries.insert(key, entry);
    return *entry;
}

CSLibrary *CCatalogReadIndex::FindLibrary(const CSLibraryEntry &brandEntry, const QString &model,
                                          const QString &catalogName) const
{
    const auto found = m_libraries.constFind(LibraryKey(&brandEntry, model));
    if (found == m_libraries.cend())
        return nullptr;
    for (CSLibrary *library : *found) {
        // An empty catalogName matches the model's first library, whatever name that library was
        // read under.
        if (catalogName.isEmpty() || library->catalogName == catalogName)
            return library;
    }
    return nullptr;
}

void CCatalogReadIndex::AddLibrary(const CSLibraryEntry &brandEntry, CSLibrary &library)
{
    m_libraries[LibraryKey(&brandEntry, library.model)].push_back(&library);
    // Once the model set exists, each added library joins it, so later copy names also avoid the
    // new model.
    if (m_models)
        m_models->insert(library.model);
}

QString CCatalogReadIndex::MakeModelCopyName(const QString &model)
{
    if (!m_models) {
        m_models.emplace();
        // The set is built from every library the catalog lists at this moment, including those
        // the read has added so far.
        m_models->reserve(qsizetype(m_catalog.libraries.size()));
        for (const auto &library : m_catalog.libraries)
            m_models->insert(library->model);
    }
    return MakeUniqueCopyName(model,
                              [this](const QString &candidate) { return m_models->contains(candidate); });
}
