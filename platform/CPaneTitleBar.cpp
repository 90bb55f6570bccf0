/*
 * Builds a dock pane's own title row: a fixed 16-pixel icon label, a bold caption that takes the
 * spare width, and a flat close button. UpdateFromPane keeps the caption and the close button's
 * visibility in step with the pane through its title and feature signals. It also runs once at
 * construction. paintEvent draws a vertical gradient with a rule along the bottom edge.
 */
#include "platform/CPaneTitleBar.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace
{

constexpr int IconSize = 16;

} // namespace

CPaneTitleBar::CPaneTitleBar(QDockWidget *pane)
    : QWidget(pane), m_pane(pane), m_icon(new QLabel(this)), m_caption(new QLabel(this)),
      m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("PaneTitleBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 2, 2);
    row->setSpacing(4);
    m_icon->setFixedSize(IconSize, IconSize);
    row->addWidget(m_icon);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    row->addWidget(m_caption, 1);
    m_close->setAutoRaise(true);
    // With no focus policy, clicking close leaves the keyboard focus where it was.
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setIconSize(QSize(10, 10));
    m_close->setToolTip(tr("Close"));
    row->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, pane, &QDockWidget::close);
    connect(pane, &QDockWidget::windowTitleChanged, this, &CPaneTitleBar::UpdateFromPane);
    connect(pane, &QDockWidget::featuresChanged, this, &CPaneTitleBar::UpdateFromPane);
    // This first call fills the caption and sets the button's visibility before any signal has
    // fired.
    UpdateFromPane();
}

QString CPaneTitleBar::Caption() const
{
    return m_caption->text();
}

void CPaneTitleBar::SetIcon(const QIcon &icon)
{
    m_icon->setPixmap(icon.pixmap(IconSize, IconSize));
}

QSize CPaneTitleBar::sizeHint() const
{
    // The width is the layout's own hint. The 6 covers the row's 2-pixel top and bottom margins,
    // with 2 to spare; a 13-pixel font gives max(16, 13) + 6 = 22.
    return QSize(QWidget::sizeHint().width(), qMax(IconSize, fontMetrics().height()) + 6);
}

void CPaneTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    fill.setColorAt(1, QColor(0xdc, 0xe3, 0xec));
    painter.fillRect(rect(), fill);
    painter.setPen(QColor(0xb9, 0xc3, 0xd0));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

void CPaneTitleBar::UpdateFromPane()
{
    m_caption->setText(m_pane->windowTitle());
    // The button shows only while the pane is closable, and featuresChanged reruns this check.
    m_close->setVisible(m_pane->features().testFlag(QDockWidget::DockWidgetClosable));
}
