#pragma once

#include "signal/ui/CLearningDialogBase.h"

class CRemoteView;

// "Function Properties" of the "Prog. Remote" button (template 1081): the
// learning dialog with a tall picture of a remote control on its right. The
// picture is read from the program folder when the dialog is made.
class CDialogURemote : public CLearningDialogBase
{
    Q_OBJECT

public:
    explicit CDialogURemote(QWidget *parent = nullptr);

    CRemoteView *m_wndRemote;
};
