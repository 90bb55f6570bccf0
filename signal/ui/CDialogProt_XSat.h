#pragma once

#include "signal/ui/CDialogProt.h"

// "Import from X-Sat Protocol": an address of 2 and a code of 2 hexadecimal digits.
class CDialogProt_XSat : public CDialogProt
{
    Q_OBJECT

public:
    explicit CDialogProt_XSat(QWidget *parent = nullptr);

    static QString BuildBurst(const QString &address, const QString &code, int repeats, bool &ok);
};
