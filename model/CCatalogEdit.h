#pragma once

#include "model/CCatalogChange.h"

#include <memory>

class CSLibraryManager;
class CUndoStep;
class IUndoRefresh;

// One edit of the catalog panes, made as one undo step: the pane changes a
// working copy of the catalog (adds, removes, pastes, merges, renames,
// expand flags), and the step then turns the catalog into that copy, and
// back on undo.
//
// The copy is made without going through JSON: its brands and device types
// are read as a copy through JSON would make them (CatalogSkeleton), and its
// device libraries are exact copies of the catalog's (CSLibrary::CloneWhole),
// link type and control values included. The step keeps apart only the
// device libraries the edit added, changed or removed, and the brands and
// device types of the side not in the catalog (CCatalogChange): the device
// libraries the edit left as they were stay the catalog's own objects
// throughout, and undo and redo give the catalog back the very brands, device
// types and libraries it had. Older steps therefore keep working on their
// objects after the edit is undone; steps and clipboards that refer to
// objects of a side that is not in the catalog find them alive as long as
// the edit's step holds them, and fail once it has been freed.
class CCatalogEdit
{
public:
    // Stamps today's date into the catalog's device libraries, as the copy
    // through JSON did.
    explicit CCatalogEdit(CSLibraryManager &catalog);
    ~CCatalogEdit();
    CCatalogEdit(const CCatalogEdit &) = delete;
    CCatalogEdit &operator=(const CCatalogEdit &) = delete;

    // The working copy to change. It carries no tree items, check states or
    // selection of the catalog's nodes.
    CSLibraryManager &Copy() { return *m_copy; }

    // The step that makes the catalog the copy (kind catalog, operation
    // snapshot), refreshing frame; the copy is the step's from now on. Null
    // when taken before.
    std::unique_ptr<CUndoStep> TakeStep(IUndoRefresh *frame);

private:
    CSLibraryManager &m_catalog;
    std::unique_ptr<CSLibraryManager> m_copy;
    CatalogOrigins m_origins;
};
