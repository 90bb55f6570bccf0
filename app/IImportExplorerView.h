#pragma once

class CSLibraryManager;

// The "Import Explorer" as the main frame uses it: the tree of the import
// catalog.
class IImportExplorerView
{
public:
    virtual ~IImportExplorerView() = default;

    // The import catalog shown from now on; null for none. Not owned.
    virtual void SetCatalog(CSLibraryManager *catalog) = 0;
    virtual void FillTree(bool keepScroll) = 0;
};
