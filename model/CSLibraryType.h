#pragma once

#include "model/CSLibraryEntry.h"
#include "model/ITreeSink.h"
#include "model/LifeToken.h"

#include <QString>

#include <memory>
#include <vector>

class CSLibraryBrand;

// A device type with the brands that have it. entries[j] lists the device
// libraries of brands[j] of this type; the brands belong to the catalog.
class CSLibraryType
{
public:
    // An index outside the device-type table means "Other" (row 0): indexes
    // come from files and must not reach past the table.
    explicit CSLibraryType(int tableIndex);

    // A renamed type is no longer a table type, unless the name is a cable-box alias.
    void SetName(const QString &newName);
    CSLibraryEntry *GetEntry(CSLibraryBrand *brand);
    int IndexOfBrand(const CSLibraryBrand *brand) const;

    std::unique_ptr<CSLibraryType> Clone() const;
    bool CopyFrom(const CSLibraryType *type);
    void SetExpand(int flag);

    TreeItemHandle treeItem = nullptr;
    int expand = 1;
    int typeIndex = 0;
    QString name;
    std::vector<CSLibraryBrand *> brands;
    std::vector<std::unique_ptr<CSLibraryEntry>> entries;
    LifeToken lifeToken; // lets undo steps notice that the device type was freed
};
