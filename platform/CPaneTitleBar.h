#pragma once

#include <QWidget>

class QDockWidget;
class QLabel;
class QToolButton;

// The title row of a docking pane: its icon and caption, and a close button
// when the pane may be closed. Mouse presses it does not use fall through to
// the pane, so the pane is still moved by its title.
class CPaneTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneTitleBar(QDockWidget *pane);

    QString Caption() const;
    QToolButton *CloseButton() const { return m_close; }
    void SetIcon(const QIcon &icon);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void UpdateFromPane();

    QDockWidget *m_pane;
    QLabel *m_icon;
    QLabel *m_caption;
    QToolButton *m_close;
};
