#pragma once

#include "app/CPaneView.h"
#include "app/CatalogTreeItems.h"
#include "app/ILibraryExplorerView.h"
#include "platform/CImageList.h"

#include <memory>

class CDragDropTreeCtrl;
class CLabelEditDelegate;
class CSLibraryBrand;
class QTreeWidgetItem;

// The "Library Explorer": the open catalog as a tree of brands, device types
// and device libraries. A clicked library becomes the current one; items are
// renamed, created, copied, deleted and pasted here, each change one undo
// step handed to the frame. The edits are in CDataBaseViewEdit.cpp.
class CDataBaseView : public CPaneView, public ILibraryExplorerView
{
    Q_OBJECT
public:
    // The longest label typed in place.
    static constexpr int MaxLabelLength = 64;

    CDataBaseView();
    ~CDataBaseView() override;

    void SetCatalog(CSLibraryManager *catalog) override;
    void FillTree(bool keepScroll) override;
    std::unique_ptr<CUndoStep> CopySelection(int kind) override;
    bool DeleteSelection(int kind) override;
    bool PasteItems(const CUndoStep *clipboard) override;
    bool EndLabelEdit() override;
    QWidget *OpenLabelEditor() const override;

    // The tree's commands.
    void OnSelChanged();
    void OnBeginLabelEdit();
    // text: the typed label; the item keeps its label, the step's refresh
    // shows the new name.
    void OnEndLabelEdit(QTreeWidgetItem *item, const QString &text);
    // The label editor of item once more, holding text.
    void EditLabelAgain(QTreeWidgetItem *item, const QString &text);
    void OnNewModel();

    CDragDropTreeCtrl *Tree() const { return m_wndTree; }
    CSLibraryManager *Catalog() const { return m_pCatalog; }

    // Leading blanks, tabs, line breaks, double quotes and backslashes go.
    static QString CleanLabel(const QString &text);

protected:
    QWidget *CreateHostWindow() override;
    void OnToolBarCommand(int id) override;

private:
    void OnTreeCommand(int id);
    void OnTreeSelChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void OnItemExpanded(QTreeWidgetItem *item);
    void OnLabelEditCancelled();
    // The first item of the tree's selection when it shows an object of kind.
    QTreeWidgetItem *SelectedItemOfKind(int kind) const;
    void SetExpandAll(bool expand);

    CDragDropTreeCtrl *m_wndTree = nullptr;
    CLabelEditDelegate *m_pLabels = nullptr; // the tree's label editing
    CImageList m_imageList;
    CSLibraryManager *m_pCatalog = nullptr;
    CatalogTreeItems::TypeBrand m_typeBrand; // the brand a selected device type was selected under
    QTreeWidgetItem *m_pLabelItem = nullptr; // the item whose label is edited
    bool m_bFilling = false;
};
