#pragma once

#include "platform/CImageList.h"

#include <QHash>
#include <QIcon>
#include <QPair>

// The icons of tree items made from an image list: the item's image, and its
// selected image for the selected state. Each pair is made once and shared by
// every item that shows it.
class CTreeItemIcons
{
public:
    explicit CTreeItemIcons(CImageList images);

    // The image stands for the selected state too when the selected image is
    // missing; an image the list lacks gives a null icon.
    QIcon IconFor(int image, int selectedImage);

private:
    CImageList m_images;
    QHash<QPair<int, int>, QIcon> m_icons;
};
