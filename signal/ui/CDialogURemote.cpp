/*
 * Builds the learning dialog in its remote layout and places a remote picture view in a sunken
 * frame on its right.
 */
#include "signal/ui/CDialogURemote.h"

#include "signal/ui/CRemoteView.h"
#include "signal/ui/FunctionDialogIds.h"

CDialogURemote::CDialogURemote(QWidget *parent)
    : CLearningDialogBase(LearnLayout::Remote, parent), m_wndRemote(new CRemoteView(this))
{
    PlaceInSunkenFrame(this, m_wndRemote, FunctionDialogIds::IDC_REMOTE, QRect(560, 13, 167, 441));
}
