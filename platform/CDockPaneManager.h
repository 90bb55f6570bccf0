#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>

class CImageList;
class QDockWidget;
class QMainWindow;

// The frame's docking panes on QDockWidget: each pane is created by id with a
// caption, an initial size and an edge, and may then be closed, shown and
// given a view. Its layout (places, sizes, closed or open) is the frame's dock
// state, saved by name in a layout file.
class CDockPaneManager : public QObject
{
    Q_OBJECT
public:
    // The classic pane option flags. Auto-hiding has no counterpart here, so
    // NoHide needs nothing.
    enum Option { NoClose = 1, NoHide = 2, NoFloat = 4 };
    enum class Edge { Left, Top, Right, Bottom };

    static constexpr int LayoutVersion = 1;

    explicit CDockPaneManager(QMainWindow *frame);

    // rect: the initial size (its width for a left or right pane, its height
    // for a top or bottom one). A pane at the top or bottom spans the frame.
    QDockWidget *CreatePane(int id, const QString &caption, const QRect &rect, Edge edge, int options);
    QDockWidget *FindPane(int id) const;
    QList<int> PaneIds() const { return m_panes.keys(); }
    static int PaneId(const QDockWidget *pane);

    void ClosePane(int id);
    void ShowPane(int id);
    bool IsClosed(int id) const;
    void SetPaneIcon(int id, const QIcon &icon);
    // Gives the panes, in the order of ids, the cells of an icon list.
    void SetPaneIcons(const CImageList &icons, const QList<int> &ids);
    // Puts a view into the pane (the pane owns it from now on).
    void AttachView(int id, QWidget *view);

    QByteArray SaveState() const;
    // False (and nothing changed) when the state is not one of ours.
    bool RestoreState(const QByteArray &state);
    // The named layout of the file; false and the current layout kept when
    // the file, the layout or its state is missing or bad.
    bool LoadLayout(const QString &path, const QString &name);
    // False when the file cannot be written, which keeps the old one; error
    // (when given) then says why.
    bool SaveLayout(const QString &path, const QString &name, QString *error = nullptr) const;

signals:
    // A pane is becoming visible (the first time and every later time), so
    // its owner can give it a view.
    void paneShowing(int id, QDockWidget *pane);

private:
    void ResizeInItsArea(QDockWidget *pane, int extent);

    QMainWindow *m_frame;
    QMap<int, QDockWidget *> m_panes;
    // The initial size, along its edge, of each pane not yet shown.
    QMap<int, int> m_unshownExtent;
};
