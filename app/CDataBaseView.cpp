/*
 * Builds and drives the Library Explorer pane: a drag-and-drop tree with an in-place label editor,
 * filled from the catalog, whose commands and toolbar buttons end up in the catalog, the owner
 * frame or the edits in CDataBaseViewEdit.cpp. A click stores the item's object and kind in the
 * catalog and passes the kind to the frame. A right click or double click opens the label editor,
 * and its result is routed to OnEndLabelEdit. m_pLabelItem ties an open editor to its item and is
 * cleared on every refill and cancel. m_bFilling keeps the expand signals raised while refilling
 * from being written back.
 */
#include "app/CDataBaseView.h"

#include "app/CDragDropTreeCtrl.h"
#include "app/CLabelEditDelegate.h"
#include "app/CMainFrame.h"
#include "app/CatalogTreeItems.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/ResourceImages.h"

#include <utility>

using namespace CatalogTreeItems;

CDataBaseView::CDataBaseView() : CPaneView(IDR_LIBRARY_TOOLBAR) {}

CDataBaseView::~CDataBaseView() = default;

QWidget *CDataBaseView::CreateHostWindow()
{
    // With no images the tree is not built, m_wndTree stays null, and FillTree does nothing from
    // then on.
    m_imageList = ResourceImages::CatalogImageList();
    if (m_imageList.Count() == 0)
        return nullptr;
    m_wndTree = new CDragDropTreeCtrl(this);
    m_wndTree->setObjectName(QString::number(ID_CATALOG_TREE));
    m_wndTree->setHeaderHidden(true);
    m_wndTree->setExpandsOnDoubleClick(false);
    // Editing starts only from code, through OnBeginLabelEdit, and never from the view's own
    // triggers.
    m_wndTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Typed labels are capped at MaxLabelLength, which is 64 characters.
    m_pLabels = CLabelEditDelegate::Install(m_wndTree, MaxLabelLength);
    connect(m_pLabels, &CLabelEditDelegate::labelEdited, this,
            [this](const QModelIndex &index, const QString &text) {
                // A valid index is still the item the editor was opened on.
                QTreeWidgetItem *item = index.isValid() ? m_pLabelItem : nullptr;
                m_pLabelItem = nullptr;
                OnEndLabelEdit(item, text);
            });
    connect(m_pLabels, &CLabelEditDelegate::labelEditCancelled, this, &CDataBaseView::OnLabelEditCancelled);
    // Expanding and collapsing both go to OnItemExpanded, which stores the item's state either
    // way.
    connect(m_wndTree, &CDragDropTreeCtrl::command, this, &CDataBaseView::OnTreeCommand);
    connect(m_wndTree, &QTreeWidget::currentItemChanged, this, &CDataBaseView::OnTreeSelChanged);
    connect(m_wndTree, &QTreeWidget::itemExpanded, this, &CDataBaseView::OnItemExpanded);
    connect(m_wndTree, &QTreeWidget::itemCollapsed, this, &CDataBaseView::OnItemExpanded);
    m_wndTree->show();
    FillTree(false);
    return m_wndTree;
}

void CDataBaseView::SetCatalog(CSLibraryManager *catalog)
{
    m_pCatalog = catalog;
    // The remembered brand belongs to the old catalog's items, so it is dropped.
    m_typeBrand.Forget();
}

void CDataBaseView::FillTree(bool keepScroll)
{
    if (!m_wndTree)
        return;
    // Every command ends a label edit before it can refill the tree; one
    // still open here goes with its item, unfinished.
    m_pLabelItem = nullptr;
    // Expand and collapse signals raised during the rebuild are ignored while this flag is set.
    m_bFilling = true;
    RefillTree(
        *m_wndTree, m_pCatalog, m_imageList, keepScroll, m_typeBrand,
        [](CSLibraryManager &catalog, ITreeSink &sink) { catalog.FillTree(sink, nullptr, true, true); });
    m_bFilling = false;
}

void CDataBaseView::OnTreeCommand(int id)
{
    switch (id) {
    // Clicks on the expand button also arrive here, with m_hFocusItem still holding the previous
    // item.
    case ID_TREE_SELCHANGED:
        OnSelChanged();
        break;
    // The tree sends a right click only while its selection holds an item with data.
    case ID_TREE_RIGHTCLICK:
    case ID_TREE_DOUBLECLICK:
        OnBeginLabelEdit();
        break;
    default:
        // Drags and drops change nothing.
        break;
    }
}

void CDataBaseView::OnSelChanged()
{
    // m_hFocusItem is set by the tree's clicks, root items included.
    QTreeWidgetItem *item = m_wndTree->m_hFocusItem;
    if (!item)
        return;
    // Kind 0 marks the root; 22 is a device type and 23 a library.
    const int kind = SelectionKindOf(item);
    void *object = CTreeWidgetSink::ItemData(item);
    if (m_pCatalog) {
        m_pCatalog->selectedObject = kind ? object : nullptr;
        m_pCatalog->selectedKind = kind;
        // The parent brand is remembered for a device type, and forgotten for any other kind.
        m_typeBrand.Remember(kind == 22 ? ParentBrandOf(item) : nullptr);
    }
    // The root item leaves the frame's selection as it was; selecting a
    // brand or a device type keeps the current library.
    if (CMainFrame *frame = OwnerFrame(); frame && kind) {
        frame->SetSelectionKind(kind);
        if (kind == 23)
            frame->SelectLibrary(static_cast<CSLibrary *>(object));
    }
    // The tree's current item changes, so OnTreeSelChanged draws it bold.
    m_wndTree->setCurrentItem(item);
}

// The selected item in bold, as the tree's current item.
void CDataBaseView::OnTreeSelChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    ShowSelectedBold(current, previous);
}

// The tree's shape goes into the catalog, so that the next rebuild and the
// saved file keep it.
void CDataBaseView::OnItemExpanded(QTreeWidgetItem *item)
{
    // Only the item whose expand button was clicked counts; std::exchange clears the mark, so one
    // click writes once. Example: a click on a brand's button sets m_hExpandItem to that brand,
    // and its itemExpanded then matches.
    if (m_bFilling || !item || item != std::exchange(m_wndTree->m_hExpandItem, nullptr))
        return;
    KeepExpandFlag(item);
}

void CDataBaseView::OnBeginLabelEdit()
{
    QTreeWidgetItem *item = m_wndTree->m_hFocusItem;
    if (!item)
        return;
    // Set before the editor opens, so that the labelEdited handler can find the item.
    m_pLabelItem = item;
    m_wndTree->EditLabel(item);
}

bool CDataBaseView::EndLabelEdit()
{
    return !m_pLabels || m_pLabels->EndEdit();
}

QWidget *CDataBaseView::OpenLabelEditor() const
{
    return m_pLabels ? m_pLabels->OpenEditor() : nullptr;
}

void CDataBaseView::OnLabelEditCancelled()
{
    m_pLabelItem = nullptr;
}

void CDataBaseView::OnToolBarCommand(int id)
{
    CMainFrame *frame = OwnerFrame();
    if (!frame || !m_pCatalog)
        return;
    // Kinds 21 to 23 are catalog items; the editing commands do nothing for any other selection.
    const int kind = frame->m_nSelectionKind;
    const bool catalogSelection = kind >= 21 && kind <= 23;
    switch (id) {
    case ID_LIBRARY_NEW_MODEL:
        OnNewModel();
        break;
    case ID_LIBRARY_PASTE:
        if (catalogSelection)
            frame->OnEditPaste();
        break;
    case ID_LIBRARY_COPY:
        if (catalogSelection)
            frame->OnEditCopy();
        break;
    case ID_LIBRARY_DOUBLE:
        if (catalogSelection)
            frame->OnEditDouble();
        break;
    case ID_LIBRARY_DELETE:
        if (catalogSelection)
            frame->OnEditDelete();
        break;
    case ID_LIBRARY_EXPAND_ALL:
        SetExpandAll(true);
        break;
    case ID_LIBRARY_COLLAPSE_ALL:
        SetExpandAll(false);
        break;
    case ID_LIBRARY_IMPORT:
        frame->ImportLibraryFile();
        break;
    default:
        break;
    }
}

void CDataBaseView::SetExpandAll(bool expand)
{
    // The flags go into the catalog first; the refill then rebuilds the tree's shape from them and
    // keeps the scroll position.
    m_pCatalog->SetExpandAll(expand);
    FillTree(true);
}
