/*
 * Implements the model's tree sink over a QTreeWidget. Handles are the QTreeWidgetItem pointers
 * themselves, and each item keeps its image indices, item data and state image in column 0 under
 * the custom roles. The static readers let panes get these values back from any item, with
 * fallbacks for items the sink never filled.
 */
#include "platform/CTreeWidgetSink.h"

#include "platform/CStateImageDelegate.h"
#include "platform/ResourceImages.h"

#include <QTreeWidget>

CTreeWidgetSink::CTreeWidgetSink(QTreeWidget *tree, CImageList images)
    : m_tree(tree), m_icons(images.Count() ? std::move(images) : ResourceImages::CatalogImageList())
{
}

TreeItemHandle CTreeWidgetSink::InsertItem(TreeItemHandle parent, const QString &text, int image,
                                           int selectedImage)
{
    // A null parent handle makes a top-level item of the tree.
    auto *item = parent ? new QTreeWidgetItem(ItemOf(parent)) : new QTreeWidgetItem(m_tree);
    item->setText(0, text);
    item->setData(0, ImageRole, image);
    item->setData(0, SelectedImageRole, selectedImage);
    item->setIcon(0, m_icons.IconFor(image, selectedImage));
    return HandleOf(item);
}

void CTreeWidgetSink::SetItemData(TreeItemHandle item, void *data)
{
    // The pointer is stored as an integer, so the item takes no ownership of it; ItemData casts it
    // back.
    if (item)
        ItemOf(item)->setData(0, ItemDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

void CTreeWidgetSink::SetItemState(TreeItemHandle item, int stateImage)
{
    if (item)
        SetStateImage(ItemOf(item), stateImage);
}

void CTreeWidgetSink::Expand(TreeItemHandle item, bool expand)
{
    if (item)
        ItemOf(item)->setExpanded(expand);
}

int CTreeWidgetSink::Image(const QTreeWidgetItem *item)
{
    const QVariant value = item ? item->data(0, ImageRole) : QVariant();
    // An unset role gives an invalid variant, so -1 tells a missing image apart from image 0.
    return value.isValid() ? value.toInt() : -1;
}

int CTreeWidgetSink::SelectedImage(const QTreeWidgetItem *item)
{
    const QVariant value = item ? item->data(0, SelectedImageRole) : QVariant();
    return value.isValid() ? value.toInt() : -1;
}

void *CTreeWidgetSink::ItemData(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<void *>(item->data(0, ItemDataRole).value<quintptr>()) : nullptr;
}

int CTreeWidgetSink::StateImage(const QTreeWidgetItem *item)
{
    return item ? item->data(0, StateImageRole).toInt() : 0;
}

void CTreeWidgetSink::SetStateImage(QTreeWidgetItem *item, int stateImage)
{
    item->setData(0, StateImageRole, stateImage);
    QTreeWidget *tree = item->treeWidget();
    // The delegate is installed on the first positive state only, replacing whatever delegate the
    // tree had; later calls find it and leave it in place.
    if (stateImage > 0 && tree && !qobject_cast<CStateImageDelegate *>(tree->itemDelegate()))
        tree->setItemDelegate(new CStateImageDelegate(tree));
}
