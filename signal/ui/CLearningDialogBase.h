#pragma once

#include "signal/AdjustProtocol.h"
#include "signal/ProtocolMask.h"
#include "signal/ui/CFunctionDialogBase.h"
#include "signal/ui/CProtocolPresets.h"
#include "signal/ui/ILearningDialog.h"

#include <array>

class QGroupBox;
class QLabel;

// The learning dialogs ("Learn / Edit" and "Prog. Remote"): the result
// editor plus five learning slots that take the bursts the controller
// learns, the recognizer's verdict on each, "Adjust to Protocol" and
// "Average" to rebuild the result from the slots, and the "Create According
// Protocol" generators.
class CLearningDialogBase : public CFunctionDialogBase, public ILearningDialog
{
    Q_OBJECT

public:
    // ILearningDialog: what the form feeds the open dialog while learning.
    void AppendDebugText(const QString &text) override;
    void ShowGettingData() override;
    void ShowWrongData() override;
    // A function data text into the first free slot. A text that arrives
    // before the dialog is up is held and placed when it comes up.
    void OnBurstLearned(const QString &functionData) override;
    void OnShowDataEnd() override;
    void SetLearnChecked(bool on) override;
    void SetLearnEnabled(bool on) override;

    // Rebuilds the result from the slots of one protocol bit, or as their mean.
    void AdjustToProtocol(ProtocolMask bit);
    void OnAverage();
    void UpdateResultCaption();
    // Recognizes every slot again: labels, m_nLearnedMask, Adjust buttons.
    void ResetSlotLabels();
    void OnDeleteBurst(int slot); // 0 to 4
    void OnClearAll();
    // Runs the generator dialog of a "Create According Protocol" button on
    // the presets; after OK its burst, carrier and protocol become the result.
    void OnCreateProtocol(int id);

    std::array<CWaveFormView *, LEARN_SLOT_COUNT> m_wndSlots{};
    std::array<QString, LEARN_SLOT_COUNT> m_strSlotLabels;
    ProtocolMask m_nLearnedMask = 0;
    ProtocolMask m_nResultMask = 0;
    CProtocolPresets m_presets;

protected:
    CLearningDialogBase(LearnLayout layout, QWidget *parent);

    void OnInitDialog() override;
    void ApplyTimeWindow() override;

private:
    void AddProtocolGroups();
    LearnSlots Slots() const;
    int FirstFreeSlot() const;
    void ShowSlotLabel(int slot, const QString &text);
    void EnableAdjustButtons(ProtocolMask mask);
    void ApplyRebuild(const RebuildOutcome &outcome);

    std::array<QLabel *, LEARN_SLOT_COUNT> m_wndSlotLabels{};
    QGroupBox *m_groupResult;
    QString m_strHeldBurst; // learned before the dialog came up
};
