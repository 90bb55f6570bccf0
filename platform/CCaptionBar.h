#pragma once

#include <QIcon>
#include <QWidget>

// The thin bar above the function list that names the current device
// library: the application icon, then white text on the shadow grey of
// classic 3D frames, in a font with a cell height of 18 pixels: the largest
// size of the widget's font whose line fits it. Of a long text it draws, and
// asks room for, the beginning DisplayText bounds it to.
class CCaptionBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultHeight = 22;
    static constexpr int FontCellHeight = 18;

    explicit CCaptionBar(QWidget *parent = nullptr);

    void SetText(const QString &text);
    const QString &Text() const { return m_text; }
    void SetIcon(const QIcon &icon);
    // The bar keeps this height whatever its layout offers.
    void SetBarHeight(int height);

    static QColor BackgroundColor() { return QColor(160, 160, 160); }
    static QColor TextColor() { return QColor(255, 255, 255); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QString m_shown; // what is drawn of m_text
    QIcon m_icon;
    bool m_fontChosen = false;
};
