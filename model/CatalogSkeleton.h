#pragma once

#include <vector>

class CSLibrary;
class CSLibraryBrand;
class CSLibraryManager;
class CSLibraryType;

// The index of a catalog (brands, device types, their entries and the order
// of the device libraries) as a copy through JSON makes it, without copying
// the device libraries themselves. The catalog edits of the panes use it to
// keep the shape of a snapshot while the device libraries are kept whole.
namespace CatalogSkeleton
{

// Reads into target, an empty catalog, the index that reading the document
// of source would make (CSLibraryManager::CloneByJson): brand and device-type
// names through the alias tables, brands and device types of the same name
// made one, those without device libraries left out, the device libraries in
// the order of the document. Each device library gets a stub there:
// target.libraries[k] stands for libraries[k], the k-th device library source
// writes. Source is not changed (its dates are not stamped).
// False when reading would make two device libraries of source one (the
// same model under one brand and device type): only a read of their whole
// documents gives the library they become.
bool Read(const CSLibraryManager &source, CSLibraryManager &target, std::vector<CSLibrary *> &libraries);

// Where a device library goes in a skeleton.
struct Place {
    CSLibraryBrand *brand = nullptr;
    CSLibraryType *type = nullptr;
};

// Lists libraries[k] in the entries of target where its stub
// target.libraries[k] is listed and returns the brand and device type of
// each. The stubs stay in target.libraries, and the libraries' own brand and
// type are left as they are: the caller decides when they move.
std::vector<Place> Relink(CSLibraryManager &target, const std::vector<CSLibrary *> &libraries);

} // namespace CatalogSkeleton
