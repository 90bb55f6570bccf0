#include "signal/ui/CDialogPromtoHex.h"

#include "platform/ModalUi.h"
#include "signal/BurstText.h"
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
    // A carrier below 10000 Hz would be stored with fewer digits than function
    // data is read back with, and the burst would be lost on the next reading.
    int carrier = 0;
    if (ok)
        SplitFunctionData(functionData, carrier);
    if (!ok || carrier <= 0) {
        MessageBox::Show(this, QStringLiteral("Promto Data has Wrong Format!"));
        return;
    }
    m_strFunctionData = functionData;
    QDialog::accept();
}
