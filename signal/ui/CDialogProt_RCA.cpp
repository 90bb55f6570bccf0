/*
 * Sets up the RCA import dialog with a one-digit hexadecimal address and a two-digit code, and
 * passes each burst request to BuildRcaBurst.
 */
#include "signal/ui/CDialogProt_RCA.h"

#include "signal/PulseDistanceGenerators.h"

CDialogProt_RCA::CDialogProt_RCA(QWidget *parent)
    : CDialogProt({Template::Hex, "Import from RCA Protocol", "0 - F", "00 - FF", 1, 2, &BuildBurst}, parent)
{
}

QString CDialogProt_RCA::BuildBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    return BuildRcaBurst(address, code, repeats, ok);
}
