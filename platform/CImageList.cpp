/*
 * Cuts a strip image into equal cells, left to right and then row by row, after converting it to
 * ARGB32 so that each pixel is one 32-bit word. When the mask colour is valid, each pixel whose
 * RGB matches it becomes fully transparent zero. Image, Pixmap and Icon each build on the one
 * before, so an out-of-range index gives a null result at every level.
 */
#include "platform/CImageList.h"

CImageList::CImageList(const QImage &strip, QSize cell, const QColor &mask) : m_cell(cell)
{
    // A null strip or an empty cell leaves the list empty, with Count 0, though CellSize still
    // reports the cell given.
    if (strip.isNull() || cell.isEmpty())
        return;
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb maskRgb = mask.isValid() ? mask.rgb() : 0;
    // Only whole cells are taken: a 50-pixel-wide strip with 16-pixel cells gives 3 cells per row,
    // and its last 2 columns are dropped.
    for (int top = 0; top + cell.height() <= source.height(); top += cell.height()) {
        for (int left = 0; left + cell.width() <= source.width(); left += cell.width()) {
            QImage image = source.copy(left, top, cell.width(), cell.height());
            if (mask.isValid()) {
                for (int y = 0; y < image.height(); ++y) {
                    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                    for (int x = 0; x < image.width(); ++x) {
                        // Compare the colour only: a masked bitmap has no alpha.
                        if ((line[x] | 0xFF000000u) == (maskRgb | 0xFF000000u))
                            line[x] = 0;
                    }
                }
            }
            m_images.append(image);
        }
    }
}

CImageList CImageList::WithTopLeftMask(const QImage &strip, QSize cell)
{
    if (strip.isNull())
        return {};
    // The null check comes first so that pixel(0, 0) is only read from a real image.
    return CImageList(strip, cell, QColor::fromRgb(strip.pixel(0, 0)));
}

QImage CImageList::Image(int index) const
{
    return index >= 0 && index < Count() ? m_images[index] : QImage();
}

QPixmap CImageList::Pixmap(int index) const
{
    const QImage image = Image(index);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QIcon CImageList::Icon(int index) const
{
    const QPixmap pixmap = Pixmap(index);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
