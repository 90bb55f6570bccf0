#pragma once

#include "model/ITreeSink.h"

#include <QString>
#include <QStringList>

#include <vector>

// Records every call of a tree build; handles are 1-based node numbers, and a
// call on a handle the sink never gave out throws.
class RecordingTreeSink : public ITreeSink
{
public:
    struct Node {
        TreeItemHandle parent;
        QString text;
        int image;
        int selectedImage;
        void *data = nullptr;
        int state = -1; // -1 never set
        int expanded = -1;
    };

    TreeItemHandle InsertItem(TreeItemHandle parent, const QString &text, int image,
                              int selectedImage) override
    {
        nodes.push_back({parent, text, image, selectedImage});
        return HandleOf(nodes.size() - 1);
    }
    void SetItemData(TreeItemHandle item, void *data) override { At(item).data = data; }
    void SetItemState(TreeItemHandle item, int stateImage) override { At(item).state = stateImage; }
    void Expand(TreeItemHandle item, bool expand) override { At(item).expanded = expand; }

    static TreeItemHandle HandleOf(size_t index) { return reinterpret_cast<TreeItemHandle>(index + 1); }
    Node &At(TreeItemHandle item) { return nodes.at(reinterpret_cast<size_t>(item) - 1); }

    QStringList ChildTexts(TreeItemHandle parent) const
    {
        QStringList texts;
        for (const Node &node : nodes) {
            if (node.parent == parent)
                texts.append(node.text);
        }
        return texts;
    }

    // "text/image" of every child of parent, in order.
    QStringList ChildTextsAndImages(TreeItemHandle parent) const
    {
        QStringList texts;
        for (const Node &node : nodes) {
            if (node.parent == parent)
                texts.append(node.text + QLatin1Char('/') + QString::number(node.image));
        }
        return texts;
    }

    std::vector<Node> nodes;
};
