/*
 * Sets up the X-Sat import dialog with two-digit hexadecimal address and code boxes, and passes
 * each burst request, with its repeat count, to BuildXSatBurst.
 */
#include "signal/ui/CDialogProt_XSat.h"

#include "signal/PulseDistanceGenerators.h"

CDialogProt_XSat::CDialogProt_XSat(QWidget *parent)
    : CDialogProt({Template::Hex, "Import from X-Sat Protocol", "00 - FF", "00 - FF", 2, 2, &BuildBurst},
                  parent)
{
}

QString CDialogProt_XSat::BuildBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    return BuildXSatBurst(address, code, repeats, ok);
}
