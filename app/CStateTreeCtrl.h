#pragma once

#include "app/CDragDropTreeCtrl.h"
#include "platform/CImageList.h"

#include <QCursor>

#include <memory>

class CStateImageDelegate;
class CTreeWidgetSink;
class QKeyEvent;

// The "Import Explorer" tree: check boxes drawn as state images (bitmap 133:
// 1 empty, 2 ticked, 3 partly ticked, 4 not available) that the user toggles
// with a click on the box or the space bar, written through to the catalog's
// brands, brand-and-device-type entries and device libraries that the check
// tree's filler stores as item data (CSLibraryManager::FillCheckTree).
class CStateTreeCtrl : public CDragDropTreeCtrl
{
    Q_OBJECT
public:
    explicit CStateTreeCtrl(QWidget *parent = nullptr);
    ~CStateTreeCtrl() override;

    // A new last child of parent (null: a last top-level item) with that
    // text, image and selected image (indexes of the catalog images, bitmap
    // 131) and state image index.
    QTreeWidgetItem *InsertItemWithState(QTreeWidgetItem *parent, const QString &text, int image,
                                         int selectedImage, int stateImage);
    // Unticked (1) becomes ticked (2); every other state becomes unticked.
    // By the item's image, the brand (72), the brand's entry for the device
    // type (73) or the device library (74) behind it takes the new mark, the
    // brand recomputes its own and the tree shows the brand's marks again.
    // False only for no item.
    bool ToggleState(QTreeWidgetItem *item);

    // Whether p lies on the state image (check box) of item.
    bool IsOnStateIcon(const QTreeWidgetItem *item, const QPoint &p) const;
    // A sink over this tree, for the catalog's check-tree filler.
    CTreeWidgetSink &Sink() { return *m_sink; }

    CImageList m_stateImages; // bitmap 133, 13 x 13, white transparent
    QCursor m_hCheckCursor;   // 5086: over a box that can be ticked
    QCursor m_hNoCheckCursor; // 5087: over a box that cannot

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OnSetCursor(const QPoint &p);

    CStateImageDelegate *m_pDelegate = nullptr;
    std::unique_ptr<CTreeWidgetSink> m_sink;
};
