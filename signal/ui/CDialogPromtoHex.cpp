/*
 * On OK, converts the box text with ParseProntoHex; a failure shows a message and keeps the dialog
 * open, and a success stores the function data and closes.
 */
#include "signal/ui/CDialogPromtoHex.h"

#include "platform/ModalUi.h"
#include "signal/ProntoHex.h"

CDialogPromtoHex::CDialogPromtoHex(QWidget *parent)
    : CTextDialog({"Import from Pronto HEX", QSize(410, 123), "Pronto HEX Function", Buttons::OkCancel},
                  parent)
{
}

void CDialogPromtoHex::accept()
{
    bool ok = false;
    const QString functionData = ParseProntoHex(m_strText, ok);
    if (!ok) {
        MessageBox::Show(this, QStringLiteral("Promto Data has Wrong Format!"));
        return;
    }
    m_strFunctionData = functionData;
    QDialog::accept();
}
