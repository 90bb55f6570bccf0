#pragma once

#include <QWidget>

class CMainFrame;
class QToolBar;

// The host window of one docking pane: an optional toolbar across the top and
// the pane's content below it. The views of the three panes derive from it and
// make their own content in CreateHostWindow.
class CPaneView : public QWidget
{
    Q_OBJECT
public:
    // toolBarId: 0 for none, else IDR_LIBRARY_TOOLBAR or IDR_IMPORT_TOOLBAR.
    explicit CPaneView(unsigned toolBarId = 0);
    ~CPaneView() override;

    // Makes the host's content (and toolbar) the first time it is needed;
    // returns the host.
    static CPaneView *CreatePaneWindow(CPaneView *host, CMainFrame *frame);
    bool IsCreated() const { return m_pContent != nullptr; }

    // The frame the pane's commands act on; none until the pane was shown.
    virtual void SetOwnerFrame(CMainFrame *frame);
    CMainFrame *OwnerFrame() const { return m_pFrame; }

    QWidget *Content() const { return m_pContent; }
    QToolBar *ToolBar() const { return m_wndToolBar; }
    unsigned ToolBarId() const { return m_nToolBarId; }

    // The commands of a toolbar resource in button order; 0 is a separator.
    static QList<int> ToolBarCommands(unsigned toolBarId);

signals:
    void toolBarCommand(int id);

protected:
    // The base makes an empty content window.
    virtual QWidget *CreateHostWindow();
    // A toolbar button was pressed; the panes with a toolbar handle it.
    virtual void OnToolBarCommand(int id);

    void resizeEvent(QResizeEvent *event) override;

private:
    void OnCreate();
    void CreateToolBar();
    void LayoutChildren();

    QWidget *m_pContent = nullptr;
    unsigned m_nToolBarId;
    QToolBar *m_wndToolBar = nullptr;
    CMainFrame *m_pFrame = nullptr;
};
