#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

// The picture of a remote control in the remote programming dialog. The file
// is read once, from the program folder, when the view is made; each paint
// draws it into a surface of fixed size and stretches that onto the view, so
// the picture always fills the view whatever its proportions. Without a
// readable file the view is a plain light red area.
class CRemoteView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SurfaceWidth = 312;
    static constexpr int SurfaceHeight = 1163;
    static constexpr QColor MissingPictureColour{255, 63, 63};
    static QString PictureFileName() { return QStringLiteral("Remote_ButtonComposite.png"); }
    // The largest picture file read. The one shipped is some 34 KB, and one
    // of the surface's size without any compression some 1.5 MB; a file ten
    // times that is no picture of a remote control, and reading it whole
    // would hold the dialog, and its memory, for as long as that takes.
    static constexpr qint64 PictureFileLimit = qint64(16) << 20;

    explicit CRemoteView(QWidget *parent = nullptr);
    ~CRemoteView() override;

    bool HasPicture() const { return m_pImage != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<QImage> m_pImage; // null when the file did not load
};
