/*
 * Runs a tree of check boxes drawn as state images. A click on a box or the space bar toggles the
 * item and writes the new mark into the catalog object stored as its item data. Which object that
 * is depends on the item's image: a brand, a brand's entry for a device type, or a device library.
 * The brand then recomputes its own mark and writes all its marks back through a sink limited to
 * items still in the tree. The clicked item's box is set last. While no drag runs, the mouse
 * cursor shows over each box whether it can be ticked.
 */
#include "app/CStateTreeCtrl.h"

#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"
#include "platform/CStateImageDelegate.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/ResourceImages.h"
#include "platform/StateImages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QTreeWidgetItemIterator>

namespace
{

// Shows the catalog's marks on the nodes of this tree only. The catalog keeps
// the tree item of every node it filled; one that is no longer an item of the
// tree is passed over rather than written to.
class CLiveItemsSink : public ITreeSink
{
public:
    explicit CLiveItemsSink(QTreeWidget *tree)
    {
        // The sink takes a snapshot of the tree's items when it is made, so ToggleState builds a
        // fresh one for every toggle.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            m_items.insert(*it);
    }

    // Only SetItemState has an effect; the sink inserts nothing, stores no data and does not
    // expand.
    TreeItemHandle InsertItem(TreeItemHandle, const QString &, int, int) override { return nullptr; }
    void SetItemData(TreeItemHandle, void *) override {}
    void SetItemState(TreeItemHandle item, int stateImage) override
    {
        if (m_items.contains(item))
            CTreeWidgetSink::SetStateImage(CTreeWidgetSink::ItemOf(item), stateImage);
    }
    void Expand(TreeItemHandle, bool) override {}

private:
    QSet<TreeItemHandle> m_items;
};

} // namespace

CStateTreeCtrl::CStateTreeCtrl(QWidget *parent)
    : CDragDropTreeCtrl(parent),
      m_stateImages(ResourceImages::StateImageList()),
      m_hCheckCursor(ResourceImages::Cursor(ResourceImages::CheckCursorId)),
      m_hNoCheckCursor(ResourceImages::Cursor(ResourceImages::NoCheckCursorId)),
      m_sink(std::make_unique<CTreeWidgetSink>(this))
{
    // The state image list: the delegate paints and places the boxes.
    m_pDelegate = new CStateImageDelegate(this, m_stateImages);
    setItemDelegate(m_pDelegate);
    // The cursor follows the mouse over the boxes.
    viewport()->setMouseTracking(true);
}

CStateTreeCtrl::~CStateTreeCtrl() = default;

QTreeWidgetItem *CStateTreeCtrl::InsertItemWithState(QTreeWidgetItem *parent, const QString &text, int image,
                                                     int selectedImage, int stateImage)
{
    const TreeItemHandle item = m_sink->InsertItem(CTreeWidgetSink::HandleOf(parent), text, image, selectedImage);
    m_sink->SetItemState(item, StateImage::Unchecked);
    m_sink->SetItemState(item, stateImage);
    return CTreeWidgetSink::ItemOf(item);
}

bool CStateTreeCtrl::IsOnStateIcon(const QTreeWidgetItem *item, const QPoint &p) const
{
    // Items with state image 0 have no box and never count as hit. The box rectangle comes from
    // the same delegate that paints it, so the hit area matches what is drawn.
    return item && StateImage(item) > 0 && m_pDelegate->StateImageRect(visualItemRect(item)).contains(p);
}

bool CStateTreeCtrl::ToggleState(QTreeWidgetItem *item)
{
    if (!item)
        return false;
    const int state = StateImage::Toggled(StateImage(item));
    // Only an unticked box becomes ticked; ticked, partly ticked and unavailable boxes all lead to
    // ticked false.
    const bool ticked = state == StateImage::Checked;
    void *data = ItemData(item);
    CSLibraryBrand *brand = nullptr; // whose marks the tree shows again
    switch (CTreeWidgetSink::Image(item)) {
    case ResourceImages::BrandImage:
        brand = static_cast<CSLibraryBrand *>(data);
        if (brand)
            brand->SetCheck(ticked);
        break;
    case ResourceImages::DeviceTypeImage: {
        const QTreeWidgetItem *parent = item->parent();
        auto *type = static_cast<CSLibraryType *>(data);
        // A device-type item changes the catalog only when its parent is a brand item; otherwise
        // brand stays null, and only the item's own box changes.
        if (type && parent && CTreeWidgetSink::Image(parent) == ResourceImages::BrandImage)
            brand = static_cast<CSLibraryBrand *>(ItemData(parent));
        if (brand) {
            const int index = brand->IndexOfType(type);
            // A type the brand does not list (index -1) sets no entry, but the brand still
            // recomputes its mark.
            if (index >= 0)
                brand->entries[size_t(index)]->SetCheck(ticked);
            brand->UpdateCheck();
        }
        break;
    }
    case ResourceImages::DeviceLibraryImage:
        if (auto *library = static_cast<CSLibrary *>(data)) {
            library->checkState = ticked;
            // A library with no brand keeps its new checkState, but no brand marks are refreshed.
            brand = library->brand;
            if (brand)
                brand->UpdateCheck();
        }
        break;
    default:
        break;
    }
    if (brand) {
        CLiveItemsSink sink(this);
        brand->UpdateTreeChecks(sink);
    }
    // Done after the brand's refresh, so the clicked item ends with the toggled state even if the
    // refresh wrote to it.
    CTreeWidgetSink::SetStateImage(item, state);
    // True even when the item has no data or an unknown image: then only the box itself changes.
    return true;
}

void CStateTreeCtrl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        QTreeWidgetItem *item = ItemAtPoint(p);
        // The press is consumed only on a box; elsewhere the base class handles selection and
        // dragging.
        if (IsOnStateIcon(item, p) && ToggleState(item)) {
            event->accept();
            return;
        }
    }
    CDragDropTreeCtrl::mousePressEvent(event);
}

void CStateTreeCtrl::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDragging)
        OnSetCursor(event->position().toPoint());
    CDragDropTreeCtrl::mouseMoveEvent(event);
}

void CStateTreeCtrl::OnSetCursor(const QPoint &p)
{
    const QTreeWidgetItem *item = ItemAtPoint(p);
    if (!IsOnStateIcon(item, p)) {
        viewport()->unsetCursor();
        return;
    }
    const int state = StateImage(item);
    // States 1 to 3 (empty, ticked, partly ticked) get the check cursor; 4 (not available) gets
    // the other one.
    const bool tickable = state >= StateImage::Unchecked && state <= StateImage::Partly;
    viewport()->setCursor(tickable ? m_hCheckCursor : m_hNoCheckCursor);
}

void CStateTreeCtrl::keyPressEvent(QKeyEvent *event)
{
    // The space key still goes on to the base class after the toggle.
    if (event->key() == Qt::Key_Space)
        ToggleState(currentItem());
    CDragDropTreeCtrl::keyPressEvent(event);
}
