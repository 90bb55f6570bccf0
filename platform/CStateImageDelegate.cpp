/*
 * Draws an image from a state image list at the left of column-0 items whose StateImageRole is
 * positive, then lets the bounded-text base draw the rest in the space to its right. sizeHint
 * widens and heightens those items to match. An empty list passed to the constructor is replaced
 * by the resource state image list.
 */
#include "platform/CStateImageDelegate.h"

#include "platform/CTreeWidgetSink.h"
#include "platform/ResourceImages.h"

#include <QPainter>

namespace
{

constexpr int Gap = 3;

} // namespace

CStateImageDelegate::CStateImageDelegate(QObject *parent, CImageList stateImages)
    : CBoundedTextDelegate(parent),
      m_stateImages(stateImages.Count() ? std::move(stateImages) : ResourceImages::StateImageList())
{
}

QRect CStateImageDelegate::StateImageRect(const QRect &itemRect) const
{
    const QSize size = m_stateImages.CellSize();
    // One pixel in from the left and centred vertically: a 16-pixel cell in a 20-pixel-high item
    // at top 40 is drawn from top 42.
    return QRect(QPoint(itemRect.left() + 1, itemRect.top() + (itemRect.height() - size.height()) / 2), size);
}

int CStateImageDelegate::SpaceWidth() const
{
    // Cell width plus a 3-pixel gap; with a 16-pixel cell the text starts 19 pixels further right.
    return m_stateImages.CellSize().width() + Gap;
}

bool CStateImageDelegate::HasStateImage(const QModelIndex &index) const
{
    return index.column() == 0 && index.data(CTreeWidgetSink::StateImageRole).toInt() > 0;
}

void CStateImageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (!HasStateImage(index)) {
        CBoundedTextDelegate::paint(painter, option, index);
        return;
    }
    const int state = index.data(CTreeWidgetSink::StateImageRole).toInt();
    painter->drawImage(StateImageRect(option.rect), m_stateImages.Image(state));
    QStyleOptionViewItem rest(option);
    rest.rect.setLeft(option.rect.left() + SpaceWidth());
    CBoundedTextDelegate::paint(painter, rest, index);
}

QSize CStateImageDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = CBoundedTextDelegate::sizeHint(option, index);
    if (HasStateImage(index)) {
        size.rwidth() += SpaceWidth();
        // At least the cell height plus 2, so the centred image keeps a pixel above and below.
        size.setHeight(qMax(size.height(), m_stateImages.CellSize().height() + 2));
    }
    return size;
}
