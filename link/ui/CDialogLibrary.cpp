/*
 * Holds the device-properties form in a pane window, taking the form's size just after creation as
 * a minimum; each resize gives the form the larger of the pane's size and that minimum in each
 * direction.
 */
#include "link/ui/CDialogLibrary.h"

#include "link/ui/CLibraryDialog.h"

CDialogLibrary::CDialogLibrary(QWidget *paneView)
    : QWidget(paneView), m_dlgForm(new CLibraryDialog(this)), m_pPaneView(paneView)
{
    OnCreate();
}

CDialogLibrary::~CDialogLibrary() = default;

bool CDialogLibrary::OnCreate()
{
    if (!m_dlgForm->Create(this))
        return false;
    // Read after Create has sized the form to its template.
    m_nMinWidth = m_dlgForm->width();
    m_nMinHeight = m_dlgForm->height();
    m_dlgForm->show();
    return true;
}

void CDialogLibrary::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_dlgForm->setGeometry(0, 0, qMax(width(), m_nMinWidth), qMax(height(), m_nMinHeight));
}
