#include "signal/ui/CDialogRepeat.h"

CDialogRepeat::CDialogRepeat(QWidget *parent) : CFunctionDialogBase(RepeatDialogTemplate(), parent) {}

void CDialogRepeat::SetBurstText(const QString &functionData)
{
    ApplyFunctionData(functionData);
}
