#pragma once

#include "model/ITreeSink.h"
#include "model/IndexWhere.h"

#include <QString>

#include <memory>
#include <vector>

class CSLibrary;

// The device libraries of one brand and one device type, seen from one side of
// the catalog's double index. Lists the libraries; the catalog owns them.
class CSLibraryEntry
{
public:
    void AddLibrary(CSLibrary *library);
    // An empty catalog name matches a library read under any name.
    CSLibrary *FindLibrary(const QString &model, const QString &catalogName) const;
    void SetCheck(int flag);
    void UpdateTreeChecks(ITreeSink &tree) const;

    TreeItemHandle treeItem = nullptr;
    std::vector<CSLibrary *> libraries;
    int checkState = 0;
};

// State image of a check box for a check flag.
inline int CheckStateImage(int flag)
{
    return flag ? 2 : 1;
}

// A brand and a device type each list the other side in a vector parallel to
// their entries; these find, add and remove partners in such a pair of lists.
template <typename Partner> int IndexOfPartner(const std::vector<Partner *> &partners, const Partner *partner)
{
    return IndexWhere(partners, [partner](const Partner *held) { return held == partner; });
}

template <typename Partner>
CSLibraryEntry *AddPartner(std::vector<Partner *> &partners,
                           std::vector<std::unique_ptr<CSLibraryEntry>> &entries, Partner *partner)
{
    partners.push_back(partner);
    entries.push_back(std::make_unique<CSLibraryEntry>());
    return entries.back().get();
}

template <typename Partner>
void RemovePartnerAt(std::vector<Partner *> &partners, std::vector<std::unique_ptr<CSLibraryEntry>> &entries,
                     int index)
{
    entries.erase(entries.begin() + index);
    partners.erase(partners.begin() + index);
}
