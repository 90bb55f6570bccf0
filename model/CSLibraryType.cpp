/*
 * Keeps a device type's table row, name and expand flag, and pairs each brand in brands with the
 * entry at the same index in entries, making the entry the first time a brand asks for it.
 */
#include "model/CSLibraryType.h"

#include "model/BuiltinTables.h"

#include <algorithm>

CSLibraryType::CSLibraryType(int tableIndex)
    : typeIndex(tableIndex >= 0 && tableIndex < int(kDeviceTypeCount) ? tableIndex : 0),
      name(DeviceTypeName(typeIndex))
{
}

void CSLibraryType::SetName(const QString &newName)
{
    name = newName;
    // A negative id from the alias lookup falls back to row 0, while the name is kept as given.
    typeIndex = std::max(FindCableBoxAliasTypeId(newName), 0);
}

CSLibraryEntry *CSLibraryType::GetEntry(CSLibraryBrand *brand)
{
    const int index = IndexOfBrand(brand);
    // A brand not yet listed gets its entry through AddPartner.
    return index >= 0 ? entries[index].get() : AddPartner(brands, entries, brand);
}

int CSLibraryType::IndexOfBrand(const CSLibraryBrand *brand) const
{
    return IndexOfPartner(brands, brand);
}

std::unique_ptr<CSLibraryType> CSLibraryType::Clone() const
{
    // Only type row, expand flag and name are copied: the clone starts with no brands, entries or
    // tree item.
    auto copy = std::make_unique<CSLibraryType>(typeIndex);
    copy->expand = expand;
    copy->name = name;
    return copy;
}

bool CSLibraryType::CopyFrom(const CSLibraryType *type)
{
    if (!type)
        return false;
    typeIndex = type->typeIndex;
    expand = type->expand;
    name = type->name;
    return true;
}

void CSLibraryType::SetExpand(int flag)
{
    expand = flag;
}
