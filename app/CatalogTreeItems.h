#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class CSLibrary;
class CSLibraryBrand;
class CSLibraryManager;
class CSLibraryType;
class CDragDropTreeCtrl;
class CImageList;
class ITreeSink;
class QObject;
class QTreeWidget;
class QTreeWidgetItem;

// What the two catalog panes share about their trees: an item's level, read
// from its image, the catalog object behind it, finding items again after a
// refill, and copying one item of a catalog into a catalog of its own.
namespace CatalogTreeItems
{

// The images the catalog's tree fillers give each level.
enum Level {
    RootLevel = 71,
    BrandLevel = 72,
    TypeLevel = 73,
    LibraryLevel = 74,
};

int LevelOf(const QTreeWidgetItem *item);
// The catalog object an item of a level shows; null for another level or an
// item without one.
CSLibraryBrand *BrandOf(const QTreeWidgetItem *item);
CSLibraryType *TypeOf(const QTreeWidgetItem *item);
CSLibrary *LibraryOf(const QTreeWidgetItem *item);
// The brand a device-type item is listed under: its parent's.
CSLibraryBrand *ParentBrandOf(const QTreeWidgetItem *item);

// The catalog's selection kind of an item: 21 brand, 22 device type, 23
// device library, each only with its object; 0 for any other item.
int SelectionKindOf(const QTreeWidgetItem *item);
// The selected item in bold, the one selected before in normal type.
void ShowSelectedBold(QTreeWidgetItem *current, QTreeWidgetItem *previous);
// The brand's or device type's expand flag takes the item's state, so that
// the next refill and the saved file keep the tree's shape.
void KeepExpandFlag(const QTreeWidgetItem *item);

// A row of the tree by its level and the names from the brand down, which
// outlive the catalog objects the row showed: a catalog snapshot frees them
// all while the old items still exist.
struct RowPath {
    int level = 0;
    QStringList names;
    bool IsEmpty() const { return level == 0; }
};
RowPath PathOf(const QTreeWidgetItem *item);
// The item of that path under the tree's root item; null when there is none.
QTreeWidgetItem *FindPath(const QTreeWidget *tree, const RowPath &path);
// The first row shown at the top of the tree, when it is a brand, device type
// or device library.
RowPath FirstVisibleRow(const QTreeWidget *tree);
// Scrolls the item to the top, or the row that shows it closed, opening nothing.
void ScrollToTop(QTreeWidget *tree, QTreeWidgetItem *item);

// The item of the catalog's remembered selection. A device type is listed
// under each of its brands; it is found under typeBrand when that brand still
// lists it, else under the last brand listing it (where the filler left the
// type's own item).
QTreeWidgetItem *SelectedItem(const CSLibraryManager &catalog, const CSLibraryBrand *typeBrand);

// The brand a selected device type was selected under, for as long as that
// brand exists.
class TypeBrand
{
public:
    void Remember(const CSLibraryBrand *brand);
    void Forget() { Remember(nullptr); }
    const CSLibraryBrand *Get() const;

private:
    const CSLibraryBrand *m_brand = nullptr;
    std::weak_ptr<const void> m_alive;
};

// Empties the tree and fills it anew from the catalog through fill (the
// catalog's own filler, by brand). With keepScroll the first visible row is
// found again by its names; the catalog's remembered selection is selected.
using CatalogFiller = std::function<void(CSLibraryManager &catalog, ITreeSink &sink)>;
void RefillTree(CDragDropTreeCtrl &tree, CSLibraryManager *catalog, const CImageList &images, bool keepScroll,
                const TypeBrand &typeBrand, const CatalogFiller &fill);

// A new catalog (owned by owner) holding only the item: a brand with all it
// holds, a device type of parentBrand with its libraries, or one library, each
// with the brand and device type above it. The catalog's check marks decide
// what is written, so they are put aside first and given back afterwards:
// what the user ticked is neither copied nor lost. Null when the item is none
// of these or the copy cannot be read.
std::unique_ptr<CSLibraryManager> CopyItem(CSLibraryManager &catalog, const QTreeWidgetItem *item,
                                           QObject *owner);

} // namespace CatalogTreeItems
