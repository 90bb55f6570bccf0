#pragma once

#include <QWidget>

class CLibraryDialog;
class IDeviceFormHost;

// The window inside the "Device Properties" pane that holds the form. It
// creates the form at its template size and never sizes it below that: a
// pane smaller than the form clips its right and bottom parts instead of
// squeezing them; a larger pane stretches the form's window.
class CDialogLibrary : public QWidget
{
    Q_OBJECT
public:
    // paneView: the pane's view, which owns this host.
    explicit CDialogLibrary(QWidget *paneView = nullptr);
    ~CDialogLibrary() override;

    CLibraryDialog *Form() const { return m_dlgForm; }
    // The frame sets itself when it first shows the pane; until then the
    // form finds no frame and its operations do nothing.
    void SetMainFrame(IDeviceFormHost *frame) { m_pMainFrame = frame; }
    IDeviceFormHost *MainFrame() const { return m_pMainFrame; }
    QSize MinimumFormSize() const { return QSize(m_nMinWidth, m_nMinHeight); }
    QWidget *PaneView() const { return m_pPaneView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool OnCreate();

    CLibraryDialog *m_dlgForm;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    QWidget *m_pPaneView;
    IDeviceFormHost *m_pMainFrame = nullptr;
};
