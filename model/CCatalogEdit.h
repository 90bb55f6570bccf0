#pragma once

#include <memory>

class CSLibraryManager;
class CUndoStep;
class IUndoRefresh;

// One edit of the catalog panes, made as one undo step: the pane changes a
// working copy of the catalog (adds, removes, pastes, merges), and the step
// then turns the catalog into that copy, and back on undo. The catalog's
// brands, device types and libraries are replaced whole when the step runs,
// so steps and clipboards that refer to the old ones fail from then on.
class CCatalogEdit
{
public:
    explicit CCatalogEdit(CSLibraryManager &catalog);
    ~CCatalogEdit();
    CCatalogEdit(const CCatalogEdit &) = delete;
    CCatalogEdit &operator=(const CCatalogEdit &) = delete;

    // The working copy to change. It carries no tree items, check states or
    // selection.
    CSLibraryManager &Copy() { return *m_copy; }

    // The step that makes the catalog the copy (kind catalog, operation
    // snapshot), refreshing frame; the copy is the step's from now on. Null
    // when taken before.
    std::unique_ptr<CUndoStep> TakeStep(IUndoRefresh *frame);

private:
    CSLibraryManager &m_catalog;
    std::unique_ptr<CSLibraryManager> m_copy;
};
