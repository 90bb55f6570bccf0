#include "platform/CCaptionBar.h"

#include "platform/DisplayText.h"
#include "platform/ResourceImages.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr int IconSize = 16;
constexpr int Margin = 3;

int LineHeight(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

// The largest pixel size (7 at the least) whose line height fits the classic
// font cell. Each size tried loads a font of its own, which is what a first
// window pays for: the widget font's own proportion of line height to size
// gives the size to try first, and a step or two then reaches the answer.
QFont CaptionFont(QFont font)
{
    constexpr int Cell = CCaptionBar::FontCellHeight;
    constexpr int Smallest = 7;
    const QFontMetrics own(font);
    const int ownSize = QFontInfo(font).pixelSize();
    int size = Cell;
    if (ownSize > 0 && own.height() > 0)
        size = std::clamp(Cell * ownSize / own.height(), Smallest, Cell);
    if (LineHeight(font, size) <= Cell) {
        while (size < Cell && LineHeight(font, size + 1) <= Cell)
            ++size;
    } else {
        while (size > Smallest && LineHeight(font, size - 1) > Cell)
            --size;
        size = std::max(Smallest, size - 1);
    }
    font.setPixelSize(size);
    return font;
}

} // namespace

CCaptionBar::CCaptionBar(QWidget *parent) : QWidget(parent), m_icon(ResourceImages::ApplicationIcon())
{
    setObjectName(QStringLiteral("CaptionBar"));
    SetBarHeight(DefaultHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CCaptionBar::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_shown = DisplayText::Bounded(text);
    // The font is chosen when there is first something to write: choosing
    // loads fonts, which a bar with no library named need not wait for.
    if (!m_text.isEmpty() && !m_fontChosen) {
        setFont(CaptionFont(font()));
        m_fontChosen = true;
    }
    setAccessibleName(m_shown);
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
    const int textWidth = m_shown.isEmpty() ? 0 : fontMetrics().horizontalAdvance(m_shown);
    return QSize(Margin * 3 + IconSize + textWidth, height());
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
    if (m_shown.isEmpty())
        return;
    const QRect textRect = rect().adjusted(iconRect.right() + 1 + Margin, 0, -Margin, 0);
    painter.setPen(TextColor());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_shown, Qt::ElideRight, textRect.width()));
}
