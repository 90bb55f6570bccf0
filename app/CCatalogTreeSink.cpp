/*
 * Builds QTreeWidgetItems away from the tree and hands them over in one addTopLevelItems call in
 * Attach, which the destructor also runs. Top-level items wait in m_topLevel, while children go
 * under their parent item at once and reach the tree with it. Expand requests and the first item
 * given a box are held until Attach, because they only take effect once the item is in the tree.
 * Handles and roles go through CTreeWidgetSink, so its ItemOf and HandleOf work on these items.
 */
#include "app/CCatalogTreeSink.h"

#include "platform/CTreeWidgetSink.h"

#include <QTreeWidget>

CCatalogTreeSink::CCatalogTreeSink(QTreeWidget *tree, CImageList images)
    : m_tree(tree), m_icons(std::move(images))
{
}

CCatalogTreeSink::~CCatalogTreeSink()
{
    // After an explicit Attach the pending list is empty, so this call returns at once and adds
    // nothing twice.
    Attach();
}

TreeItemHandle CCatalogTreeSink::InsertItem(TreeItemHandle parent, const QString &text, int image,
                                            int selectedImage)
{
    QTreeWidgetItem *item = nullptr;
    // A null parent makes a top-level item kept for Attach; any other parent takes the child right
    // away.
    if (parent) {
        item = new QTreeWidgetItem(CTreeWidgetSink::ItemOf(parent), QStringList(text));
    } else {
        item = new QTreeWidgetItem(QStringList(text));
        m_topLevel.append(item);
    }
    item->setData(0, CTreeWidgetSink::ImageRole, image);
    item->setData(0, CTreeWidgetSink::SelectedImageRole, selectedImage);
    item->setIcon(0, m_icons.IconFor(image, selectedImage));
    return CTreeWidgetSink::HandleOf(item);
}

void CCatalogTreeSink::SetItemData(TreeItemHandle item, void *data)
{
    if (item)
        CTreeWidgetSink::ItemOf(item)->setData(0, CTreeWidgetSink::ItemDataRole,
                                               QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

void CCatalogTreeSink::SetItemState(TreeItemHandle item, int stateImage)
{
    if (!item)
        return;
    QTreeWidgetItem *node = CTreeWidgetSink::ItemOf(item);
    CTreeWidgetSink::SetStateImage(node, stateImage);
    // Only a positive state image counts, and only the first such item is kept, to be set again
    // once the item is in the tree.
    if (stateImage > 0 && !m_firstWithState)
        m_firstWithState = node;
}

void CCatalogTreeSink::Expand(TreeItemHandle item, bool expand)
{
    if (item)
        m_expand.append({CTreeWidgetSink::ItemOf(item), expand});
}

void CCatalogTreeSink::Attach()
{
    // With no top-level items pending, the held expansions and the remembered item are left as
    // they are.
    if (m_topLevel.isEmpty())
        return;
    m_tree->addTopLevelItems(m_topLevel);
    m_topLevel.clear();
    for (const auto &[item, expand] : std::as_const(m_expand))
        item->setExpanded(expand);
    m_expand.clear();
    // Now in the tree: it paints check boxes from here on.
    if (m_firstWithState)
        CTreeWidgetSink::SetStateImage(m_firstWithState, CTreeWidgetSink::StateImage(m_firstWithState));
    m_firstWithState = nullptr;
}
