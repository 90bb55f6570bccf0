#pragma once

#include "signal/ui/CDialogProt.h"

// "Import from RCA Protocol": an address of 1 and a code of 2 hexadecimal digits.
class CDialogProt_RCA : public CDialogProt
{
    Q_OBJECT

public:
    explicit CDialogProt_RCA(QWidget *parent = nullptr);

    static QString BuildBurst(const QString &address, const QString &code, int repeats, bool &ok);
};
