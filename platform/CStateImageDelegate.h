#pragma once

#include "platform/CBoundedTextDelegate.h"
#include "platform/CImageList.h"

// Paints an item's state image (a check box of bitmap 133) in front of its
// icon and text, as a tree view with a state image list does. The state index
// is read from the item's StateImageRole; index 0 shows nothing and takes no room.
// The text is drawn bounded, as every catalog view draws it.
class CStateImageDelegate : public CBoundedTextDelegate
{
    Q_OBJECT
public:
    explicit CStateImageDelegate(QObject *parent = nullptr, CImageList stateImages = CImageList());

    // Where the state image of an item drawn in itemRect sits, for hit tests.
    QRect StateImageRect(const QRect &itemRect) const;
    const CImageList &StateImages() const { return m_stateImages; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool HasStateImage(const QModelIndex &index) const;
    int SpaceWidth() const;

    CImageList m_stateImages;
};
