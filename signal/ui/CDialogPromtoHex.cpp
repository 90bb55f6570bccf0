#include "signal/ui/CDialogPromtoHex.h"

#include "platform/CReturnPressesDefault.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "platform/ModalUi.h"
#include "signal/BurstText.h"
#include "signal/ProntoHex.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace ProtocolDialogIds;

CDialogPromtoHex::CDialogPromtoHex(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import from Pronto HEX"));
    setFixedSize(DialogUnits::ToPixels(QSize(410, 123), this));

    AddGroupBox(this, QStringLiteral("Pronto HEX Function"), QRect(7, 7, 396, 91));
    m_editText = AddMultiLineEdit(this, IDC_TEXT, QRect(12, 22, 386, 71));
    new CReturnPressesDefault(m_editText, this);
    connect(m_editText, &QPlainTextEdit::textChanged, this,
            [this] { m_strText = m_editText->toPlainText(); });

    auto *ok = AddPushButton(this, QStringLiteral("OK"), QStringLiteral("IDOK"), QRect(291, 104, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDialogPromtoHex::accept);
    auto *cancel =
        AddPushButton(this, QStringLiteral("Cancel"), QStringLiteral("IDCANCEL"), QRect(353, 104, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &CDialogPromtoHex::reject);
}

int CDialogPromtoHex::DoModal()
{
    m_editText->setPlainText(m_strText);
    return ModalDialog::Run(*this);
}

void CDialogPromtoHex::accept()
{
    m_strText = m_editText->toPlainText();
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
