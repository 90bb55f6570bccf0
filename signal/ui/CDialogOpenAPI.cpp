#include "signal/ui/CDialogOpenAPI.h"

#include "model/CLibraryKeyData.h"
#include "signal/OpenApiText.h"

CDialogOpenAPI::CDialogOpenAPI(QWidget *parent)
    : CTextDialog({"Export to QH Open API", QSize(411, 230), "Open API Function", Buttons::Close}, parent)
{
}

void CDialogOpenAPI::OnInitDialog()
{
    // Function data that is not "[carrier]" and a burst gives an empty box.
    m_strText = m_pKeyData ? FormatOpenApiText(m_pKeyData->data) : QString();
}
