#pragma once

#include "model/CSLibraryEntry.h"
#include "model/ITreeSink.h"
#include "model/LifeToken.h"

#include <QString>

#include <memory>
#include <vector>

class CSLibraryType;

// A brand with the device types it has. entries[i] lists the brand's device
// libraries of types[i]; the types themselves belong to the catalog.
class CSLibraryBrand
{
public:
    explicit CSLibraryBrand(const QString &name);

    // Appends without looking for the type first; GetEntry is the safe way in.
    CSLibraryEntry *AddType(CSLibraryType *type);
    CSLibraryEntry *GetEntry(CSLibraryType *type);
    int IndexOfType(const CSLibraryType *type) const;

    // A copy of the brand's own settings, without device types.
    std::unique_ptr<CSLibraryBrand> Clone() const;
    bool CopyFrom(const CSLibraryBrand *brand);

    // Recomputes the brand's flag from its libraries; returns it.
    bool UpdateCheck();
    void SetCheck(int flag);
    void UpdateTreeChecks(ITreeSink &tree) const;
    void SetExpand(int flag);

    TreeItemHandle treeItem = nullptr;
    int expand = 1;
    QString name;
    std::vector<CSLibraryType *> types;
    std::vector<std::unique_ptr<CSLibraryEntry>> entries;
    LifeToken lifeToken; // lets undo steps notice that the brand was freed
    int checkState = 0;
};
