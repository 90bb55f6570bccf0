#include "platform/CCaptionBar.h"

#include "platform/ResourceImages.h"

#include <QFontMetrics>
#include <QPainter>

namespace
{

constexpr int IconSize = 16;
constexpr int Margin = 3;

// The largest pixel size whose line height fits the classic font cell.
QFont CaptionFont(QFont font)
{
    for (int size = CCaptionBar::FontCellHeight; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= CCaptionBar::FontCellHeight)
            break;
    }
    return font;
}

} // namespace

CCaptionBar::CCaptionBar(QWidget *parent) : QWidget(parent), m_icon(ResourceImages::ApplicationIcon())
{
    setObjectName(QStringLiteral("CaptionBar"));
    setFont(CaptionFont(font()));
    SetBarHeight(DefaultHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CCaptionBar::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    update();
}

void CCaptionBar::SetIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

void CCaptionBar::SetBarHeight(int height)
{
    setFixedHeight(height);
}

QSize CCaptionBar::sizeHint() const
{
    return QSize(Margin * 3 + IconSize + fontMetrics().horizontalAdvance(m_text), height());
}

QSize CCaptionBar::minimumSizeHint() const
{
    return QSize(0, height());
}

void CCaptionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColor());
    const QRect iconRect(Margin, (height() - IconSize) / 2, IconSize, IconSize);
    m_icon.paint(&painter, iconRect);
    const QRect textRect = rect().adjusted(iconRect.right() + 1 + Margin, 0, -Margin, 0);
    painter.setPen(TextColor());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_text, Qt::ElideRight, textRect.width()));
}
