#pragma once

#include <QString>

// Opaque handle of a node in whatever tree the model fills. Null is the root.
using TreeItemHandle = void *;

// What the model needs of a tree control. The platform layer implements it on
// a QTreeWidget; tests implement it as a recorder.
class ITreeSink
{
public:
    virtual ~ITreeSink() = default;

    // Appends a node as the last child of parent (null: a top-level node).
    virtual TreeItemHandle InsertItem(TreeItemHandle parent, const QString &text, int image,
                                      int selectedImage) = 0;
    virtual void SetItemData(TreeItemHandle item, void *data) = 0;
    // State image index: 1 not ticked, 2 ticked, 3 partly ticked, 4 not available.
    virtual void SetItemState(TreeItemHandle item, int stateImage) = 0;
    virtual void Expand(TreeItemHandle item, bool expand) = 0;

    // A node with a check box: inserted, then given its state image.
    TreeItemHandle InsertItemWithState(TreeItemHandle parent, const QString &text, int image,
                                       int selectedImage, int stateImage)
    {
        TreeItemHandle item = InsertItem(parent, text, image, selectedImage);
        SetItemState(item, stateImage);
        return item;
    }
};
