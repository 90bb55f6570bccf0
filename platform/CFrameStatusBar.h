#pragma once

#include <QHash>
#include <QStatusBar>

class QKeyEvent;
class QLabel;

// The frame's status bar: the message pane, which shows "Ready" whenever no
// other message is shown, and the caps, num and scroll lock indicators, each
// showing its text while its lock is on and staying blank otherwise.
//
// Qt cannot ask for the lock keys' state; where the windowing system reports
// it with each key event (X11), the indicators follow it, elsewhere they stay
// blank unless set through SetLockState.
class CFrameStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    // The classic pane ids.
    enum Indicator { CapsLock = 0xE701, NumLock = 0xE702, ScrollLock = 0xE703 };

    explicit CFrameStatusBar(QWidget *parent = nullptr);
    ~CFrameStatusBar() override;

    static QString IdleText() { return QStringLiteral("Ready"); }
    // What the message pane shows now.
    QString MessageText() const;

    QLabel *IndicatorLabel(Indicator indicator) const;
    bool LockState(Indicator indicator) const;
    void SetLockState(Indicator indicator, bool on);
    static QString IndicatorText(Indicator indicator);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FollowNativeLockState(const QKeyEvent *event);

    QLabel *m_idle;
    QHash<int, QLabel *> m_indicators;
    QHash<int, bool> m_states;
};
