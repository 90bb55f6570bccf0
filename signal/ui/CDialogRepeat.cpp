/*
 * Runs the compact function dialog used while learning without slots. A learned function data text
 * replaces the shown burst and carrier through ApplyFunctionData, and the other learning calls go
 * straight to the base dialog.
 */
#include "signal/ui/CDialogRepeat.h"

#include <QPushButton>

CDialogRepeat::CDialogRepeat(QWidget *parent) : CFunctionDialogBase(RepeatDialogTemplate(), parent) {}

void CDialogRepeat::SetBurstText(const QString &functionData)
{
    ApplyFunctionData(functionData);
}

void CDialogRepeat::AppendDebugText(const QString &text)
{
    CFunctionDialogBase::AppendDebugText(text);
}

void CDialogRepeat::OnBurstLearned(const QString &functionData)
{
    // An empty text from a stop leaves the shown burst as it is.
    if (!functionData.isEmpty())
        SetBurstText(functionData);
}

void CDialogRepeat::OnShowDataEnd()
{
    CFunctionDialogBase::OnShowDataEnd();
}

void CDialogRepeat::SetLearnChecked(bool on)
{
    CFunctionDialogBase::SetLearnChecked(on);
}

void CDialogRepeat::SetLearnEnabled(bool on)
{
    m_btnLearn->setEnabled(on);
}
