/*
 * Runs the import pane. It shows a check tree over a second catalog, filled through RefillTree,
 * and a toolbar whose commands tick, untick, expand, collapse, copy or add the ticked items to the
 * frame's catalog. Tree commands arrive through the tree's command signal: a selection change is
 * written into the import catalog only, and a double-click only opens or closes an item. Ticks and
 * expansion are changed in the catalog first, and the tree is then refilled from it, keeping its
 * scroll. m_bFilling marks a refill, so the expand signals it raises are not taken for the user's.
 */
#include "app/CDataBaseImport.h"

#include "app/CMainFrame.h"
#include "app/CStateTreeCtrl.h"
#include "app/CatalogTreeItems.h"
#include "model/CCatalogEdit.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "model/CUndoStep.h"
#include "model/CatalogSteps.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/CWaitCursor.h"
#include "platform/ResourceImages.h"

#include <utility>

using namespace CatalogTreeItems;

CDataBaseImport::CDataBaseImport() : CPaneView(IDR_IMPORT_TOOLBAR) {}

CDataBaseImport::~CDataBaseImport() = default;

QWidget *CDataBaseImport::CreateHostWindow()
{
    m_imageList = ResourceImages::CatalogImageList();
    // An empty image list stops creation before the tree exists; FillTree then does nothing, since
    // m_wndTree stays null.
    if (m_imageList.Count() == 0)
        return nullptr;
    m_wndTree = new CStateTreeCtrl(this);
    m_wndTree->setObjectName(QString::number(ID_CATALOG_TREE));
    m_wndTree->setHeaderHidden(true);
    m_wndTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_wndTree, &CStateTreeCtrl::command, this, &CDataBaseImport::OnTreeCommand);
    connect(m_wndTree, &QTreeWidget::currentItemChanged, this, &CDataBaseImport::OnTreeSelChanged);
    connect(m_wndTree, &QTreeWidget::itemExpanded, this, &CDataBaseImport::OnItemExpanded);
    connect(m_wndTree, &QTreeWidget::itemCollapsed, this, &CDataBaseImport::OnItemExpanded);
    m_wndTree->show();
    FillTree(false);
    return m_wndTree;
}

void CDataBaseImport::SetCatalog(CSLibraryManager *catalog)
{
    m_pCatalog = catalog;
    // The remembered brand is dropped on every catalog change, before any refill can use it.
    m_typeBrand.Forget();
}

void CDataBaseImport::FillTree(bool keepScroll)
{
    if (!m_wndTree)
        return;
    // Set around the refill so OnItemExpanded ignores the expand and collapse signals the refill
    // raises.
    m_bFilling = true;
    RefillTree(
        *m_wndTree, m_pCatalog, m_imageList, keepScroll, m_typeBrand,
        [](CSLibraryManager &catalog, ITreeSink &sink) { catalog.FillCheckTree(sink, nullptr, true, true); });
    m_bFilling = false;
}

void CDataBaseImport::OnTreeCommand(int id)
{
    // Drags, drops and right-clicks do nothing here.
    if (id == ID_TREE_SELCHANGED) {
        OnSelChanged();
    } else if (id == ID_TREE_DOUBLECLICK) {
        // A double-click opens or closes the item as the tree does by
        // default. Only the expand button tells the catalog, so the next
        // refill gives the item back its kept shape.
        QTreeWidgetItem *item = m_wndTree->m_hFocusItem;
        if (item && item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
    }
}

// Only the import catalog remembers the selection: the frame's selection
// kind and current library stay those of the "Library Explorer".
void CDataBaseImport::OnSelChanged()
{
    QTreeWidgetItem *item = m_wndTree->m_hFocusItem;
    if (!item)
        return;
    if (m_pCatalog) {
        const int kind = SelectionKindOf(item);
        // A kind of 0 stores no object, and any other kind stores the item's data.
        m_pCatalog->selectedObject = kind ? CTreeWidgetSink::ItemData(item) : nullptr;
        m_pCatalog->selectedKind = kind;
        // A brand is remembered only for kind 22; every other kind clears it.
        m_typeBrand.Remember(kind == 22 ? ParentBrandOf(item) : nullptr);
    }
    // If the focus item is not yet current, this fires currentItemChanged, which moves the bold
    // marking.
    m_wndTree->setCurrentItem(item);
}

void CDataBaseImport::OnTreeSelChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    ShowSelectedBold(current, previous);
}

void CDataBaseImport::OnItemExpanded(QTreeWidgetItem *item)
{
    // Only the item the tree recorded in m_hExpandItem counts. The record is cleared whenever the
    // first two tests pass, so one record gives at most one KeepExpandFlag.
    if (m_bFilling || !item || item != std::exchange(m_wndTree->m_hExpandItem, nullptr))
        return;
    KeepExpandFlag(item);
}

void CDataBaseImport::OnToolBarCommand(int id)
{
    CMainFrame *frame = OwnerFrame();
    // Without a frame or an import catalog, every toolbar command does nothing.
    if (!frame || !m_pCatalog)
        return;
    switch (id) {
    case ID_IMPORT_CHECK_ALL:
        SetCheckAll(true);
        break;
    case ID_IMPORT_UNCHECK_ALL:
        SetCheckAll(false);
        break;
    case ID_IMPORT_COPY: {
        CWaitCursor wait;
        // The result replaces whatever the frame's clipboard held, even with null when nothing is
        // selected.
        frame->m_pClipboard = CopySelection();
        break;
    }
    case ID_IMPORT_EXPAND_ALL:
        SetExpandAll(true);
        break;
    case ID_IMPORT_COLLAPSE_ALL:
        SetExpandAll(false);
        break;
    case ID_IMPORT_OTHER_FILE:
        frame->ImportLibraryFile();
        break;
    case ID_IMPORT_ADD_CHECKED:
        AddChecked();
        break;
    default:
        break;
    }
}

void CDataBaseImport::SetCheckAll(bool check)
{
    for (const auto &brand : m_pCatalog->brands)
        brand->SetCheck(check ? 1 : 0);
    FillTree(true);
}

void CDataBaseImport::SetExpandAll(bool expand)
{
    m_pCatalog->SetExpandAll(expand);
    FillTree(true);
}

std::unique_ptr<CUndoStep> CDataBaseImport::CopySelection()
{
    CMainFrame *frame = OwnerFrame();
    if (!frame || !m_pCatalog || !m_wndTree)
        return nullptr;
    if (m_wndTree->m_selection.isEmpty())
        return nullptr;
    // Only the first item of the tree's selection is copied; a null step is returned as it is.
    auto step = CatalogSteps::Clipboard(CopyItem(*m_pCatalog, m_wndTree->m_selection.first(), frame));
    if (step)
        step->frame = frame;
    return step;
}

// The ticks stay, so the same items can be added again, each add a step of
// its own. Model names are taken as they are.
void CDataBaseImport::AddChecked()
{
    CMainFrame *frame = OwnerFrame();
    if (!frame || !m_pCatalog || !frame->m_pCatalog)
        return;
    // The edit works on the frame's catalog, while the ticks are read from the import catalog.
    // When AddChecked reports failure, no undo step is pushed.
    CCatalogEdit edit(*frame->m_pCatalog);
    CWaitCursor wait;
    if (!CatalogSteps::AddChecked(edit.Copy(), *m_pCatalog))
        return;
    frame->PushUndo(edit.TakeStep(frame));
}
