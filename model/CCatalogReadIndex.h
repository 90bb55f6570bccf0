#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class CSLibrary;
class CSLibraryBrand;
class CSLibraryEntry;
class CSLibraryManager;
class CSLibraryType;

// What one read of a catalog document looks up, found by key rather than by
// going through every brand, device type or device library read before:
// otherwise a catalog of many brands, or a brand of many models, costs the
// square of their number to read.
//
// It lives for one read only. It is made from what the catalog holds when
// the read starts (a merge reads into a full catalog) and the read tells it
// of every brand, device type, entry and device library it adds; nothing
// else changes the catalog meanwhile. Every other route (the edits, the undo
// steps, drag and drop) goes through the catalog's own lists, so there is no
// lasting index that an add, removal or rename could leave behind.
//
// Each lookup gives what the catalog's own lookup gives: the first brand or
// device type of the name in the catalog's order, the entry at the first
// place of the partner in a node's list, and the first device library of an
// entry's order.
class CCatalogReadIndex
{
public:
    explicit CCatalogReadIndex(const CSLibraryManager &catalog);
    CCatalogReadIndex(const CCatalogReadIndex &) = delete;
    CCatalogReadIndex &operator=(const CCatalogReadIndex &) = delete;

    // As CSLibraryManager::FindBrandIndex and FindTypeIndex: exact names.
    CSLibraryBrand *FindBrand(const QString &name) const;
    CSLibraryType *FindType(const QString &name) const;
    void AddBrand(CSLibraryBrand &brand);
    void AddType(CSLibraryType &type);

    // As CSLibraryBrand::GetEntry and CSLibraryType::GetEntry: the entry
    // for the partner, added (with the partner) when the node lacks one.
    CSLibraryEntry &BrandEntry(CSLibraryBrand &brand, CSLibraryType &type);
    CSLibraryEntry &TypeEntry(CSLibraryType &type, CSLibraryBrand &brand);

    // As CSLibraryEntry::FindLibrary on a brand's entry: the first library
    // of the model read under catalogName, or under any name when it is empty.
    CSLibrary *FindLibrary(const CSLibraryEntry &brandEntry, const QString &model,
                           const QString &catalogName) const;
    // A device library the read has just listed last in brandEntry and in
    // the catalog's libraries.
    void AddLibrary(const CSLibraryEntry &brandEntry, CSLibrary &library);

    // As CSLibraryManager::MakeModelCopyName.
    QString MakeModelCopyName(const QString &model);

private:
    template <class Node, class Partner> using EntryKey = std::pair<const Node *, const Partner *>;
    using LibraryKey = std::pair<const CSLibraryEntry *, QString>;

    const CSLibraryManager &m_catalog;
    QHash<QString, CSLibraryBrand *> m_brands;
    QHash<QString, CSLibraryType *> m_types;
    QHash<EntryKey<CSLibraryBrand, CSLibraryType>, CSLibraryEntry *> m_brandEntries;
    QHash<EntryKey<CSLibraryType, CSLibraryBrand>, CSLibraryEntry *> m_typeEntries;
    // The libraries of one model in a brand's entry, in the entry's order.
    QHash<LibraryKey, std::vector<CSLibrary *>> m_libraries;
    // Every model of the catalog; made at the first copy name, since only
    // a paste asks for one.
    std::optional<QSet<QString>> m_models;
};
