#include "app/CLibraryView.h"

#include "app/CMainFrame.h"
#include "link/ui/CDialogLibrary.h"
#include "link/ui/CLibraryDialog.h"

CLibraryView::CLibraryView() : CPaneView(0), m_wndHost(new CDialogLibrary(this))
{
    m_wndHost->hide();
}

CLibraryView::~CLibraryView() = default;

CLibraryDialog *CLibraryView::Form() const
{
    return m_wndHost->Form();
}

void CLibraryView::SetOwnerFrame(CMainFrame *frame)
{
    CPaneView::SetOwnerFrame(frame);
    m_wndHost->SetMainFrame(frame);
    // What happened before the pane was shown (a remote-control project, a
    // library opened at start) reaches the form now.
    Form()->OnConnectionType();
    Form()->UpdateControls();
}

QWidget *CLibraryView::CreateHostWindow()
{
    m_wndHost->setObjectName(QStringLiteral("paneContent"));
    m_wndHost->show();
    return m_wndHost;
}
