/*
 * Sets up the Nokia import dialog with two-digit hexadecimal address and code boxes and passes
 * each burst request to BuildNokiaBurst.
 */
#include "signal/ui/CDialogProt_Nokia.h"

#include "signal/BiphaseGenerators.h"

CDialogProt_Nokia::CDialogProt_Nokia(QWidget *parent)
    : CDialogProt({Template::Hex, "Import from Nokia Protocol", "00 - FF", "00 - FF", 2, 2, &BuildBurst},
                  parent)
{
}

QString CDialogProt_Nokia::BuildBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    return BuildNokiaBurst(address, code, repeats, ok);
}
