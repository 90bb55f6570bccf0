#pragma once

#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class CSLibrary;
class CSLibraryBrand;
class CSLibraryManager;
class CSLibraryType;

// Where a device library of a working copy came from: the catalog's library
// it copies. Each watch tells whether its library still exists, so that
// neither a freed library nor another one made at its address is taken for
// it.
struct CatalogOrigin {
    std::weak_ptr<const void> copyWatch;
    CSLibrary *origin = nullptr;
    std::weak_ptr<const void> originWatch;
};
// By the copy's device library.
using CatalogOrigins = std::unordered_map<const CSLibrary *, CatalogOrigin>;

// The change one catalog edit of the panes makes (CCatalogEdit): the
// catalog as it is on either side of the edit, held by an undo step of kind
// catalog.
//
// A side is the catalog's name, link type and format, its brands and device
// types with their entries, and the list of its device libraries with the
// brand and device type of each. The device libraries the edit left as they
// were are the same objects on both sides and stay in the catalog; the
// change holds apart only the brands and device types of the side that is
// not in the catalog and the device libraries that side alone has (those the
// edit added or changed, or removed or changed). Redo and undo move these
// objects between the catalog and the change: nothing is copied, read or
// freed then, and the catalog gets back the very objects it had, so steps
// older than the edit find their brands, device types and libraries again.
//
// The first redo turns the working copy into the after side: its brands and
// device types are read as a copy through JSON would make them (aliases,
// merges, those without libraries left out: CatalogSkeleton), and each of
// its device libraries that holds the same content as the catalog's library
// it came from gives way to that library. When reading the copy would make
// two device libraries one, the copy is read whole through JSON, as the
// snapshots of old read it, and all its device libraries are the change's.
//
// A side goes into the catalog only from the state the other side left, with
// every brand, device type and device library of that state still the same
// object; otherwise redo and undo fail and change nothing.
class CCatalogChange
{
public:
    CCatalogChange(std::unique_ptr<CSLibraryManager> copy, CatalogOrigins origins);
    ~CCatalogChange();
    CCatalogChange(const CCatalogChange &) = delete;
    CCatalogChange &operator=(const CCatalogChange &) = delete;

    // Makes the catalog the after side (forward) or the before side again.
    bool Apply(CSLibraryManager &catalog, bool forward);

    // Device libraries held apart from the catalog: those of the side not
    // in the catalog that the other side has not. None before the first redo.
    std::size_t HeldLibraries() const;
    // The working copy the first redo turns into the after side; null from
    // then on.
    const CSLibraryManager *PendingCopy() const { return m_copy.get(); }

private:
    struct LibraryPlace;
    struct Side;

    void Prepare(const CSLibraryManager &catalog);
    std::vector<LibraryPlace> ChooseLibraries(const CSLibraryManager &catalog, CSLibraryManager &skeleton,
                                              const std::vector<CSLibrary *> &written);
    CSLibrary *OriginOf(const CSLibrary *library) const;
    static bool IsInCatalog(const CSLibraryManager &catalog, const Side &side);
    static bool Swap(CSLibraryManager &catalog, Side &out, Side &in);

    std::unique_ptr<CSLibraryManager> m_copy; // until the first redo
    CatalogOrigins m_origins;
    std::unique_ptr<Side> m_before;
    std::unique_ptr<Side> m_after;
};
