#pragma once

#include "app/CPaneView.h"

class CDialogLibrary;
class CLibraryDialog;

// The view of the "Device Properties" pane (4000): the host window with the
// form inside. Both exist from the view's construction, so the frame can hand
// the form its settings before the pane is first shown; the form reaches the
// frame only once the pane was shown.
class CLibraryView : public CPaneView
{
    Q_OBJECT
public:
    CLibraryView();
    ~CLibraryView() override;

    CDialogLibrary *Host() const { return m_wndHost; }
    CLibraryDialog *Form() const;

    void SetOwnerFrame(CMainFrame *frame) override;

protected:
    QWidget *CreateHostWindow() override;

private:
    CDialogLibrary *m_wndHost;
};
