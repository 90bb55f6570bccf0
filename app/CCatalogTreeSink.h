#pragma once

#include "model/ITreeSink.h"
#include "platform/CImageList.h"
#include "platform/CTreeItemIcons.h"

#include <QList>

#include <utility>

class QTreeWidget;
class QTreeWidgetItem;

// Lets a catalog fill a pane's tree in one go: the items are built away from
// the tree, which then takes them whole, so the tree's model and view hear of
// one insertion instead of one per item and change of item. The items hold
// what CTreeWidgetSink gives them (the same roles and icons), so everything
// that reads those reads these. Expanding waits until the items are in the
// tree, where it takes effect.
class CCatalogTreeSink : public ITreeSink
{
public:
    CCatalogTreeSink(QTreeWidget *tree, CImageList images);
    // Hands the items to the tree, if Attach was not called.
    ~CCatalogTreeSink() override;
    CCatalogTreeSink(const CCatalogTreeSink &) = delete;
    CCatalogTreeSink &operator=(const CCatalogTreeSink &) = delete;

    TreeItemHandle InsertItem(TreeItemHandle parent, const QString &text, int image,
                              int selectedImage) override;
    void SetItemData(TreeItemHandle item, void *data) override;
    void SetItemState(TreeItemHandle item, int stateImage) override;
    void Expand(TreeItemHandle item, bool expand) override;

    // The tree takes the items built so far and opens those to be expanded.
    void Attach();

private:
    QTreeWidget *m_tree;
    CTreeItemIcons m_icons;
    QList<QTreeWidgetItem *> m_topLevel;
    QList<std::pair<QTreeWidgetItem *, bool>> m_expand;
    QTreeWidgetItem *m_firstWithState = nullptr;
};
