#include "platform/CFrameStatusBar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

namespace
{

// X11 key state bits: Lock is caps lock; Mod2 is num lock on nearly every
// keyboard map. Scroll lock has no bit of its own.
constexpr quint32 X11LockMask = 0x02;
constexpr quint32 X11Mod2Mask = 0x10;

} // namespace

CFrameStatusBar::CFrameStatusBar(QWidget *parent) : QStatusBar(parent), m_idle(new QLabel(IdleText(), this))
{
    setObjectName(QStringLiteral("StatusBar"));
    m_idle->setObjectName(QStringLiteral("StatusMessage"));
    // A normal widget: a temporary message hides it and clearing shows it again.
    addWidget(m_idle, 1);
    for (Indicator indicator : {CapsLock, NumLock, ScrollLock}) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Indicator%1").arg(int(indicator), 0, 16).toUpper());
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Always as wide as its text, so the bar does not jump.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(IndicatorText(indicator)) + 10);
        addPermanentWidget(label);
        m_indicators.insert(indicator, label);
        m_states.insert(indicator, false);
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        qApp->installEventFilter(this);
}

CFrameStatusBar::~CFrameStatusBar()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QString CFrameStatusBar::MessageText() const
{
    const QString message = currentMessage();
    return message.isEmpty() ? m_idle->text() : message;
}

QLabel *CFrameStatusBar::IndicatorLabel(Indicator indicator) const
{
    return m_indicators.value(indicator);
}

bool CFrameStatusBar::LockState(Indicator indicator) const
{
    return m_states.value(indicator);
}

void CFrameStatusBar::SetLockState(Indicator indicator, bool on)
{
    QLabel *label = IndicatorLabel(indicator);
    if (!label)
        return;
    m_states[indicator] = on;
    label->setText(on ? IndicatorText(indicator) : QString());
}

QString CFrameStatusBar::IndicatorText(Indicator indicator)
{
    switch (indicator) {
    case CapsLock:
        return QStringLiteral("CAP");
    case NumLock:
        return QStringLiteral("NUM");
    case ScrollLock:
        return QStringLiteral("SCRL");
    }
    return QString();
}

bool CFrameStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        FollowNativeLockState(static_cast<QKeyEvent *>(event));
    return QStatusBar::eventFilter(watched, event);
}

void CFrameStatusBar::FollowNativeLockState(const QKeyEvent *event)
{
    const quint32 state = event->nativeModifiers();
    SetLockState(CapsLock, state & X11LockMask);
    SetLockState(NumLock, state & X11Mod2Mask);
}
