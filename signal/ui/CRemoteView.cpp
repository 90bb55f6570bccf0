#include "signal/ui/CRemoteView.h"

#include "model/CRegularFile.h"
#include "platform/ProgramFolder.h"

#include <QPainter>
#include <QPixmap>

CRemoteView::CRemoteView(QWidget *parent) : QWidget(parent)
{
    // Every pixel is painted: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Read only from a regular file of at most the bound: anything else
    // there shows no picture rather than hold the dialog in its open(), or
    // for as long as reading it would take.
    const CRegularFile::Contents contents =
        CRegularFile::ReadWhole(ProgramFolder::Path() + PictureFileName(), PictureFileLimit);
    auto image = std::make_unique<QImage>();
    if (contents.found == CRegularFile::Contents::Found::Whole && image->loadFromData(contents.bytes))
        m_pImage = std::move(image);
}

CRemoteView::~CRemoteView() = default;

void CRemoteView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);

    QPixmap surface(SurfaceWidth, SurfaceHeight);
    surface.fill(Qt::black);
    {
        QPainter onSurface(&surface);
        const QRect whole(0, 0, SurfaceWidth, SurfaceHeight);
        if (m_pImage)
            onSurface.drawImage(whole, *m_pImage);
        else
            onSurface.fillRect(whole, MissingPictureColour);
    }
    painter.drawPixmap(rect(), surface);
}

void CRemoteView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}
