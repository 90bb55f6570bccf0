#pragma once

#include "model/ITreeSink.h"
#include "platform/CImageList.h"
#include "platform/CTreeItemIcons.h"

#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

// Lets the model fill a QTreeWidget. Each node keeps, besides its text, the
// indices of its image and selected image (a pane reads a node's level from
// its image), the model's item data and its state image index, in the roles
// below. Nodes that get a state image make the tree paint check boxes.
class CTreeWidgetSink : public ITreeSink
{
public:
    enum Role {
        ItemDataRole = Qt::UserRole + 1,
        ImageRole,
        SelectedImageRole,
        StateImageRole,
    };

    // images: the node images (by default the catalog's, from bitmap 131).
    explicit CTreeWidgetSink(QTreeWidget *tree, CImageList images = CImageList());

    TreeItemHandle InsertItem(TreeItemHandle parent, const QString &text, int image,
                              int selectedImage) override;
    void SetItemData(TreeItemHandle item, void *data) override;
    void SetItemState(TreeItemHandle item, int stateImage) override;
    void Expand(TreeItemHandle item, bool expand) override;

    static QTreeWidgetItem *ItemOf(TreeItemHandle handle) { return static_cast<QTreeWidgetItem *>(handle); }
    static TreeItemHandle HandleOf(QTreeWidgetItem *item) { return item; }

    // What a node holds; -1, null and 0 for nodes the sink did not fill.
    static int Image(const QTreeWidgetItem *item);
    static int SelectedImage(const QTreeWidgetItem *item);
    static void *ItemData(const QTreeWidgetItem *item);
    static int StateImage(const QTreeWidgetItem *item);
    // Sets the state image index and repaints the node (also for nodes added
    // without a sink), making sure the tree paints check boxes.
    static void SetStateImage(QTreeWidgetItem *item, int stateImage);

private:
    QTreeWidget *m_tree;
    CTreeItemIcons m_icons;
};
