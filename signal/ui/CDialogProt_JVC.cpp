/*
 * Sets up the JVC import dialog with two-digit hexadecimal address and code boxes and passes each
 * burst request to BuildJvcBurst.
 */
#include "signal/ui/CDialogProt_JVC.h"

#include "signal/PulseDistanceGenerators.h"

CDialogProt_JVC::CDialogProt_JVC(QWidget *parent)
    : CDialogProt({Template::Hex, "Import from JVC Protocol", "00 - FF", "00 - FF", 2, 2, &BuildBurst},
                  parent)
{
}

QString CDialogProt_JVC::BuildBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    return BuildJvcBurst(address, code, repeats, ok);
}
