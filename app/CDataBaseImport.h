#pragma once

#include "app/CPaneView.h"
#include "app/CatalogTreeItems.h"
#include "app/IImportExplorerView.h"
#include "platform/CImageList.h"

#include <memory>

class CSLibraryBrand;
class CStateTreeCtrl;
class CUndoStep;
class QTreeWidgetItem;

// The "Import Explorer": the catalog of a second library file, with a check
// box on every item. The ticked items are added to the open catalog in one
// undo step, or one selected item is copied for a paste in the "Library
// Explorer". The import catalog changes only in its ticks and expand flags.
class CDataBaseImport : public CPaneView, public IImportExplorerView
{
    Q_OBJECT
public:
    CDataBaseImport();
    ~CDataBaseImport() override;

    void SetCatalog(CSLibraryManager *catalog) override;
    void FillTree(bool keepScroll) override;

    // The tree's command 1009.
    void OnSelChanged();
    // A clipboard step of the selected item alone, or null.
    std::unique_ptr<CUndoStep> CopySelection();
    // Merges the ticked items into the open catalog.
    void AddChecked();

    CStateTreeCtrl *Tree() const { return m_wndTree; }
    CSLibraryManager *Catalog() const { return m_pCatalog; }

protected:
    QWidget *CreateHostWindow() override;
    void OnToolBarCommand(int id) override;

private:
    void OnTreeCommand(int id);
    void OnTreeSelChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void OnItemExpanded(QTreeWidgetItem *item);
    void SetCheckAll(bool check);
    void SetExpandAll(bool expand);

    CStateTreeCtrl *m_wndTree = nullptr;
    CImageList m_imageList;
    CSLibraryManager *m_pCatalog = nullptr;
    CatalogTreeItems::TypeBrand m_typeBrand; // the brand a selected device type was selected under
    bool m_bFilling = false;
};
