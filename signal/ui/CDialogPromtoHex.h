#pragma once

#include "signal/ui/CTextDialog.h"

// "Import from Pronto HEX": takes a pasted code in the learned format and,
// on OK, gives its function data. A text that does not read keeps the dialog
// open with the user's text in the box.
class CDialogPromtoHex : public CTextDialog
{
    Q_OBJECT

public:
    explicit CDialogPromtoHex(QWidget *parent = nullptr);

    QString m_strFunctionData; // after OK

    void accept() override;
};
