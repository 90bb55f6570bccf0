#pragma once

#include "signal/ui/CTextDialog.h"

class CLibraryKeyData;

// "Export to QH Open API": shows one IR function as Open API text, ready to
// be copied. Nothing is written back.
class CDialogOpenAPI : public CTextDialog
{
    Q_OBJECT

public:
    explicit CDialogOpenAPI(QWidget *parent = nullptr);

    const CLibraryKeyData *m_pKeyData = nullptr; // set by the opener, not owned

protected:
    void OnInitDialog() override;
};
