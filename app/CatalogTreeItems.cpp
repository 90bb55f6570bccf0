/*
 * Maps catalog tree items to the brands, device types and libraries they show, and finds rows
 * again after the tree is refilled. An item's level comes from its image index and its catalog
 * object from its item data, so every lookup checks the level before casting the data. Rows are
 * remembered by level and names, never by object pointers, because a snapshot frees the objects
 * while the old items remain. RefillTree ties these together: it notes the top row's names, clears
 * and refills the tree, scrolls back to those names and reselects the catalog's remembered
 * selection.
 */
#include "app/CatalogTreeItems.h"

#include "app/CCatalogTreeSink.h"
#include "app/CDragDropTreeCtrl.h"

#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "model/CatalogSteps.h"
#include "platform/CTreeWidgetSink.h"

#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace CatalogTreeItems
{

namespace
{

// The item data is an untyped pointer, so the cast is only done when the item's image says it is
// of the requested level; any other level gives null.
template <class T> T *ObjectOf(const QTreeWidgetItem *item, int level)
{
    return LevelOf(item) == level ? static_cast<T *>(CTreeWidgetSink::ItemData(item)) : nullptr;
}

// Marks the item's object as a copy takes it; false when the item shows none.
bool MarkItem(const QTreeWidgetItem *item)
{
    // A device type is marked together with the brand it sits under, because one type can be
    // listed under several brands; the parent item supplies that brand.
    switch (LevelOf(item)) {
    case BrandLevel:
        if (CSLibraryBrand *brand = BrandOf(item)) {
            CatalogSteps::MarkBrand(*brand);
            return true;
        }
        return false;
    case TypeLevel: {
        CSLibraryType *type = TypeOf(item);
        CSLibraryBrand *brand = ParentBrandOf(item);
        return brand && type && CatalogSteps::MarkType(*brand, *type);
    }
    case LibraryLevel: {
        CSLibrary *library = LibraryOf(item);
        return library && CatalogSteps::MarkLibrary(*library);
    }
    default:
        return false;
    }
}

// Only the direct children are searched, and only column 0 is compared. If two children share a
// level and name, the first one wins.
QTreeWidgetItem *FindChild(const QTreeWidgetItem *parent, int level, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem *child = parent->child(i);
        if (LevelOf(child) == level && child->text(0) == name)
            return child;
    }
    return nullptr;
}

QTreeWidgetItem *ItemOf(TreeItemHandle handle)
{
    return CTreeWidgetSink::ItemOf(handle);
}

} // namespace

// The image index doubles as the level, so the values are those of the Level enum (71 to 74).
int LevelOf(const QTreeWidgetItem *item)
{
    return CTreeWidgetSink::Image(item);
}

CSLibraryBrand *BrandOf(const QTreeWidgetItem *item)
{
    return ObjectOf<CSLibraryBrand>(item, BrandLevel);
}

CSLibraryType *TypeOf(const QTreeWidgetItem *item)
{
    return ObjectOf<CSLibraryType>(item, TypeLevel);
}

CSLibrary *LibraryOf(const QTreeWidgetItem *item)
{
    return ObjectOf<CSLibrary>(item, LibraryLevel);
}

CSLibraryBrand *ParentBrandOf(const QTreeWidgetItem *item)
{
    // A null item gives null rather than reading a parent. A top-level item's parent is null,
    // which BrandOf also turns into null.
    return item ? BrandOf(item->parent()) : nullptr;
}

int SelectionKindOf(const QTreeWidgetItem *item)
{
    const int level = LevelOf(item);
    const bool catalogItem = level == BrandLevel || level == TypeLevel || level == LibraryLevel;
    // For example, a device-type item with data gives 73 - 72 + 21 = 22. A brand item without data
    // gives 0.
    return catalogItem && CTreeWidgetSink::ItemData(item) ? level - BrandLevel + 21 : 0;
}

void ShowSelectedBold(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    // The previous item is handled first, so when current and previous are the same item it ends
    // up bold.
    for (auto [item, bold] : {std::pair{previous, false}, std::pair{current, true}}) {
        if (!item)
            continue;
        QFont font = item->font(0);
        font.setBold(bold);
        item->setFont(0, font);
    }
}

void KeepExpandFlag(const QTreeWidgetItem *item)
{
    // An item is of only one level, so at most one of these flags is written; items of other
    // levels change nothing.
    if (CSLibraryBrand *brand = BrandOf(item))
        brand->SetExpand(item->isExpanded());
    else if (CSLibraryType *type = TypeOf(item))
        type->SetExpand(item->isExpanded());
}

RowPath PathOf(const QTreeWidgetItem *item)
{
    RowPath path;
    const int level = LevelOf(item);
    if (level != BrandLevel && level != TypeLevel && level != LibraryLevel)
        return path;
    path.level = level;
    // Names are collected from the item upward and prepended, so the brand comes first. For a
    // library the list is brand, type, library and the level is 74. The walk stops at the root
    // item, whose name is left out.
    for (const QTreeWidgetItem *row = item; row && LevelOf(row) != RootLevel; row = row->parent())
        path.names.prepend(row->text(0));
    return path;
}

QTreeWidgetItem *FindPath(const QTreeWidget *tree, const RowPath &path)
{
    if (path.IsEmpty() || tree->topLevelItemCount() == 0)
        return nullptr;
    const int levels[] = {BrandLevel, TypeLevel, LibraryLevel};
    // The number of names must equal level - 71 (1 for a brand, 3 for a library). This rejects a
    // malformed path and also keeps the index into levels within its three entries.
    if (path.names.size() != path.level - RootLevel)
        return nullptr;
    // The search starts at the first top-level item, which is the root that the brands hang under.
    QTreeWidgetItem *item = tree->topLevelItem(0);
    for (qsizetype i = 0; i < path.names.size() && item; ++i)
        item = FindChild(item, levels[i], path.names[i]);
    return item;
}

RowPath FirstVisibleRow(const QTreeWidget *tree)
{
    // The point (0, 0) is the viewport's top-left corner. When no row is there, or the row is not
    // of a catalog level, the path is empty.
    return PathOf(tree->itemAt(QPoint(0, 0)));
}

void ScrollToTop(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!item)
        return;
    // Scrolling to a hidden item would open the items above it.
    for (QTreeWidgetItem *above = item->parent(); above; above = above->parent()) {
        if (!above->isExpanded())
            item = above;
    }
    tree->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

QTreeWidgetItem *SelectedItem(const CSLibraryManager &catalog, const CSLibraryBrand *typeBrand)
{
    if (!catalog.selectedObject)
        return nullptr;
    switch (catalog.selectedKind) {
    case 21:
        return ItemOf(static_cast<CSLibraryBrand *>(catalog.selectedObject)->treeItem);
    case 22: {
        auto *type = static_cast<CSLibraryType *>(catalog.selectedObject);
        // typeBrand is only dereferenced once it is found among this catalog's brands by address.
        // If it is not there, or its index lookup gives -1, the type's own treeItem is used.
        const bool held = std::any_of(catalog.brands.begin(), catalog.brands.end(),
                                      [typeBrand](const auto &brand) { return brand.get() == typeBrand; });
        const int index = held ? typeBrand->IndexOfType(type) : -1;
        return ItemOf(index >= 0 ? typeBrand->entries[index]->treeItem : type->treeItem);
    }
    case 23:
        return ItemOf(static_cast<CSLibrary *>(catalog.selectedObject)->treeItem);
    default:
        return nullptr;
    }
}

std::unique_ptr<CSLibraryManager> CopyItem(CSLibraryManager &catalog, const QTreeWidgetItem *item,
                                           QObject *owner)
{
    // The marker is given as a callable, so marking happens inside CopyMarked, between the point
    // where the check marks are put aside and the point where they are given back.
    return CatalogSteps::CopyMarked(
        catalog, [item] { return MarkItem(item); }, owner);
}

void TypeBrand::Remember(const CSLibraryBrand *brand)
{
    m_brand = brand;
    // The weak pointer comes from the brand's life token, so Get can tell when the brand has been
    // destroyed without reading the stale pointer.
    m_alive = brand ? brand->lifeToken.Watch() : std::weak_ptr<const void>();
}

const CSLibraryBrand *TypeBrand::Get() const
{
    return m_alive.expired() ? nullptr : m_brand;
}

void RefillTree(CDragDropTreeCtrl &tree, CSLibraryManager *catalog, const CImageList &images, bool keepScroll,
                const TypeBrand &typeBrand, const CatalogFiller &fill)
{
    // Only names are noted: after a catalog snapshot the old items' objects
    // are freed while the items still show them.
    const RowPath top = keepScroll ? FirstVisibleRow(&tree) : RowPath();
    // Repainting is off while the tree is cleared and refilled, so no half-built tree is drawn.
    // The selection is cleared before the items are deleted.
    tree.setUpdatesEnabled(false);
    tree.ClearSelection();
    tree.clear();
    if (catalog) {
        CCatalogTreeSink sink(&tree, images);
        fill(*catalog, sink);
        // FindPath and SelectedItem run after Attach, so they see the refilled items and not the
        // cleared ones.
        sink.Attach();
        ScrollToTop(&tree, FindPath(&tree, top));
        if (QTreeWidgetItem *selected = SelectedItem(*catalog, typeBrand.Get())) {
            tree.SelectItem(selected);
            tree.setCurrentItem(selected);
        }
    }
    tree.setUpdatesEnabled(true);
}

} // namespace CatalogTreeItems
