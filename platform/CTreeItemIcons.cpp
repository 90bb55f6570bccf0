/*
 * Caches one icon per pair of image and selected image, building it from the image list the first
 * time that pair is asked for.
 */
#include "platform/CTreeItemIcons.h"

#include <utility>

CTreeItemIcons::CTreeItemIcons(CImageList images) : m_images(std::move(images)) {}

QIcon CTreeItemIcons::IconFor(int image, int selectedImage)
{
    const QPair<int, int> key(image, selectedImage);
    auto found = m_icons.constFind(key);
    if (found != m_icons.constEnd())
        return *found;
    QIcon icon;
    const QPixmap normal = m_images.Pixmap(image);
    // A null normal pixmap leaves the icon empty, and that empty icon is cached too.
    if (!normal.isNull()) {
        icon.addPixmap(normal, QIcon::Normal);
        const QPixmap selected = m_images.Pixmap(selectedImage);
        icon.addPixmap(selected.isNull() ? normal : selected, QIcon::Selected);
    }
    m_icons.insert(key, icon);
    return icon;
}
