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
    typeIndex = std::max(FindCableBoxAliasTypeId(newName), 0);
}

CSLibraryEntry *CSLibraryType::GetEntry(CSLibraryBrand *brand)
{
    const int index = IndexOfBrand(brand);
    if (index >= 0)
        return entries[index].get();
    brands.push_back(brand);
    entries.push_back(std::make_unique<CSLibraryEntry>());
    return entries.back().get();
}

int CSLibraryType::IndexOfBrand(const CSLibraryBrand *brand) const
{
    const auto found = std::find(brands.begin(), brands.end(), brand);
    return found == brands.end() ? -1 : int(found - brands.begin());
}

std::unique_ptr<CSLibraryType> CSLibraryType::Clone() const
{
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
