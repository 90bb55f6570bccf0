/*
 * Sets up the Sharp import dialog with a two-digit address labelled 00 - 1F and a two-digit code,
 * and passes each burst request to BuildSharpBurst.
 */
#include "signal/ui/CDialogProt_Sharp.h"

#include "signal/PulseDistanceGenerators.h"

CDialogProt_Sharp::CDialogProt_Sharp(QWidget *parent)
    : CDialogProt({Template::Hex, "Import from Sharp Protocol", "00 - 1F", "00 - FF", 2, 2, &BuildBurst},
                  parent)
{
}

QString CDialogProt_Sharp::BuildBurst(const QString &address, const QString &code, int repeats, bool &ok)
{
    return BuildSharpBurst(address, code, repeats, ok);
}
