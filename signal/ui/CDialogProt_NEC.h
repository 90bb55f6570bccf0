#pragma once

#include "signal/ui/CDialogProt.h"

// "Import from NEC Protocol": an address of 4 and a code of 2 hexadecimal
// digits. A 2-digit address is sent with its complement as the high byte.
class CDialogProt_NEC : public CDialogProt
{
    Q_OBJECT

public:
    explicit CDialogProt_NEC(QWidget *parent = nullptr);

    // Needs no dialog: the function list's editor builds NEC texts with it.
    static QString BuildBurst(const QString &address, const QString &code, bool &ok, int repeats = 0);

    // "04" -> "FB04"; any other text unchanged.
    static QString FullAddress(const QString &address);

protected:
    QString Generate(bool &ok) override;
};
