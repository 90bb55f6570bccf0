#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

// A list of equally sized images cut from a strip bitmap, left to right (and
// row by row when the strip is taller than one cell). Pixels of exactly the
// mask colour become transparent, as in classic masked image lists.
class CImageList
{
public:
    CImageList() = default;
    // An invalid mask colour keeps the strip's own alpha (PNG icon strips).
    CImageList(const QImage &strip, QSize cell, const QColor &mask = QColor());
    // The colour of the strip's top-left pixel is the mask colour.
    static CImageList WithTopLeftMask(const QImage &strip, QSize cell);

    int Count() const { return int(m_images.size()); }
    QSize CellSize() const { return m_cell; }
    // A null image, pixmap or icon when index is out of range.
    QImage Image(int index) const;
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

private:
    QList<QImage> m_images;
    QSize m_cell;
};
