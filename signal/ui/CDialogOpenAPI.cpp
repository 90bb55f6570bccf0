#include "signal/ui/CDialogOpenAPI.h"

#include "model/CLibraryKeyData.h"
#include "platform/CReturnPressesDefault.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "platform/ModalUi.h"
#include "signal/OpenApiText.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace ProtocolDialogIds;

CDialogOpenAPI::CDialogOpenAPI(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Export to QH Open API"));
    setFixedSize(DialogUnits::ToPixels(QSize(411, 230), this));

    AddGroupBox(this, QStringLiteral("Open API Function"), QRect(7, 7, 396, 198));
    m_editText = AddMultiLineEdit(this, IDC_TEXT, QRect(12, 22, 386, 178));
    new CReturnPressesDefault(m_editText, this);
    connect(m_editText, &QPlainTextEdit::textChanged, this,
            [this] { m_strText = m_editText->toPlainText(); });

    auto *ok = AddPushButton(this, QStringLiteral("OK"), QStringLiteral("IDOK"), QRect(291, 211, 50, 14));
    ok->hide();
    connect(ok, &QPushButton::clicked, this, &CDialogOpenAPI::accept);
    auto *close =
        AddPushButton(this, QStringLiteral("Close"), QStringLiteral("IDCANCEL"), QRect(353, 211, 50, 14));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &CDialogOpenAPI::reject);
}

int CDialogOpenAPI::DoModal()
{
    OnInitDialog();
    return ModalDialog::Run(*this);
}

void CDialogOpenAPI::OnInitDialog()
{
    // Function data that is not "[carrier]" and a burst gives an empty box.
    m_strText = m_pKeyData ? FormatOpenApiText(m_pKeyData->data) : QString();
    m_editText->setPlainText(m_strText);
}
