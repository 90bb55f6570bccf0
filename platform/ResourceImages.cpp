#include "platform/ResourceImages.h"

#include "platform/ResourcePixels.h"

#include <QHash>

namespace
{

// The images are built into the program as ready pixels and never change;
// several are asked for again and again (the boxes and header images by
// every list, the icon by the frame and its caption bar). Each name is
// looked up once, and every image shares the program's own pixels. Only the
// user-interface thread asks for them.
QImage Load(const QString &name)
{
    static QHash<QString, QImage> images;
    const auto found = images.constFind(name);
    if (found != images.constEnd())
        return *found;
    QImage image;
    const QByteArray key = name.toLatin1();
    for (int i = 0; i < ResourcePixels::EntryCount; ++i) {
        const ResourcePixels::Entry &entry = ResourcePixels::Entries[i];
        if (key == entry.name) {
            image = QImage(entry.pixels, entry.width, entry.height, qsizetype(entry.width) * 4,
                           QImage::Format(entry.format));
            break;
        }
    }
    images.insert(name, image);
    return image;
}

} // namespace

QIcon ResourceImages::ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(Load(QStringLiteral("icon128_%1").arg(size))));
    return icon;
}

QImage ResourceImages::Bitmap(int id)
{
    return Load(QStringLiteral("bitmap%1").arg(id));
}

QImage ResourceImages::RibbonIcons(int groupId)
{
    return Load(QStringLiteral("ribbon%1").arg(groupId));
}

QImage ResourceImages::ToolbarIcons(int toolbarId)
{
    return Load(QStringLiteral("toolbar%1").arg(toolbarId));
}

QCursor ResourceImages::Cursor(int id)
{
    if (id != CheckCursorId && id != NoCheckCursorId)
        return QCursor(Qt::ArrowCursor);
    // Hot spot at the arrow's tip.
    return QCursor(QPixmap::fromImage(Load(QStringLiteral("cursor%1").arg(id))), 1, 1);
}

CImageList ResourceImages::PaneIconList()
{
    return CImageList(Bitmap(PaneIconsId), QSize(16, 16), QColor(0, 255, 0));
}

CImageList ResourceImages::CatalogImageList()
{
    return CImageList::WithTopLeftMask(Bitmap(CatalogTreeId), QSize(16, 16));
}

CImageList ResourceImages::HeaderImageList()
{
    return CImageList(Bitmap(HeaderImagesId), QSize(16, 16), QColor(255, 0, 255));
}

CImageList ResourceImages::StateImageList()
{
    return CImageList(Bitmap(StateImagesId), QSize(13, 13), QColor(255, 255, 255));
}
