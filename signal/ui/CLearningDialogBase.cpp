/*
 * Builds the learning dialogs on top of the function dialog. The constructor finds the slot views,
 * their labels and delete buttons, then lays out matching grids of "Adjust to Protocol" and
 * "Create According Protocol" buttons. Learned bursts come in through OnBurstLearned and fill the
 * first empty slot. Each one is recognized, its protocol bits are added to m_nLearnedMask, and
 * that mask enables the Adjust buttons. Adjust and Average rebuild the result through
 * ApplyRebuild, while Create runs a generator dialog with m_presets. A burst learned before the
 * dialog is shown waits in m_strHeldBurst until OnInitDialog places it.
 */
#include "signal/ui/CLearningDialogBase.h"

#include "platform/DialogControls.h"
#include "signal/BurstText.h"
#include "signal/ProtocolRecognizer.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/CreateAccordingProtocol.h"
#include "signal/ui/FunctionDialogIds.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace FunctionDialogIds;

namespace
{

const QString NO_DATA = QStringLiteral("Protocol: No data");
const QString RESULT_FUNCTION = QStringLiteral("Result Function");

// The protocol buttons of both groups ("Adjust to Protocol" and "Create
// According Protocol"), row by row of the left column, then of the right one.
const ProtocolMask kProtocolGrid[] = {
    PROT_NEC, PROT_XSAT, PROT_RC5, PROT_NOKIA, PROT_RECS, PROT_SONY,
    PROT_JVC, PROT_RCA,  PROT_RC6, PROT_SHARP, PROT_RCMM, PROT_ITT,
};

// Every protocol in kProtocolGrid must have a Create button; a bit without one is treated as
// unreachable.
const CreateProtocolButton &CreateButtonOf(ProtocolMask bit)
{
    for (const CreateProtocolButton &button : CreateProtocolButtons()) {
        if (button.mask == bit)
            return button;
    }
    Q_UNREACHABLE();
}

// Returns -1 for a bit that has no Adjust button.
int AdjustButtonId(ProtocolMask bit)
{
    for (const AdjustButton &button : ADJUST_BUTTONS) {
        if (button.bit == bit)
            return button.id;
    }
    return -1;
}

} // namespace

CLearningDialogBase::CLearningDialogBase(LearnLayout layout, QWidget *parent)
    : CFunctionDialogBase(LearnDialogTemplate(layout), parent)
{
    AddProtocolGroups();
    for (int k = 0; k < LEARN_SLOT_COUNT; ++k) {
        m_wndSlots[k] = FindControl<CWaveFormView>(this, SLOT_VIEW_IDS[k]);
        m_wndSlotLabels[k] = FindControl<QLabel>(this, IDC_SLOT_LABEL1 + k);
        // Each lambda keeps its own k, so every delete button removes its own slot.
        connect(FindControl<QPushButton>(this, IDC_DELETE_SLOT1 + k), &QPushButton::clicked, this,
                [this, k] { OnDeleteBurst(k); });
    }
    m_groupResult = FindControl<QGroupBox>(this, IDC_RESULT_GROUP);
    connect(FindControl<QPushButton>(this, IDC_CLEAR_ALL), &QPushButton::clicked, this,
            &CLearningDialogBase::OnClearAll);
    connect(FindControl<QPushButton>(this, IDC_AVERAGE), &QPushButton::clicked, this,
            &CLearningDialogBase::OnAverage);
}

void CLearningDialogBase::AddProtocolGroups()
{
    int index = 0;
    // The same index puts a protocol's Adjust and Create buttons at the same place in each grid;
    // only the grids' top Y differs.
    for (const ProtocolMask bit : kProtocolGrid) {
        const CreateProtocolButton &create = CreateButtonOf(bit);
        const QString text = QString::fromLatin1(create.text);
        // The protocols without a generator have no rebuild either: hidden.
        const bool shown = create.generator == ProtocolGenerator::Available;

        const int adjustId = AdjustButtonId(bit);
        // The button is named by its id as text, which is how EnableAdjustButtons finds it later.
        QPushButton *adjust = AddPushButton(this, text, QString::number(adjustId),
                                            ProtocolGridButton(index, ADJUST_GRID_TOP_Y));
        adjust->setAutoDefault(false);
        // A hidden Adjust button is still enabled or disabled by EnableAdjustButtons, but it stays
        // out of sight.
        adjust->setVisible(shown);
        connect(adjust, &QPushButton::clicked, this, [this, bit] { AdjustToProtocol(bit); });

        QPushButton *generate = AddPushButton(this, text, QString::number(create.id),
                                              ProtocolGridButton(index, CREATE_GRID_TOP_Y));
        generate->setAutoDefault(false);
        generate->setVisible(shown);
        generate->setEnabled(shown);
        const int createId = create.id;
        connect(generate, &QPushButton::clicked, this, [this, createId] { OnCreateProtocol(createId); });
        ++index;
    }
}

void CLearningDialogBase::OnCreateProtocol(int id)
{
    CreatedProtocolBurst created;
    // A cancelled or failed generator run changes nothing; its input is the burst in use, so the
    // debug view does not matter.
    if (!RunCreateProtocol(this, id, m_presets, BurstInUse(), m_strNotation, created))
        return;
    m_nCarrier = created.carrier;
    // The result's protocol comes from the generator, not from the recognizer, and the caption
    // follows it.
    m_nResultMask = created.mask;
    SetBurstInUse(FormatBurstText(created.burst, m_strNotation));
    ShowResult();
    ShowBurst();
    UpdateResultCaption();
}

LearnSlots CLearningDialogBase::Slots() const
{
    LearnSlots learned{};
    for (int k = 0; k < LEARN_SLOT_COUNT; ++k)
        learned[k] = m_wndSlots[k];
    return learned;
}

void CLearningDialogBase::OnInitDialog()
{
    m_groupResult->setTitle(RESULT_FUNCTION);
    // The slots start empty, with the result's carrier and time window, before the base fills the
    // result and sets m_bInitialized.
    for (int k = 0; k < LEARN_SLOT_COUNT; ++k) {
        m_wndSlots[k]->m_nFrequency = m_nCarrier;
        m_wndSlots[k]->SetBurst(QString());
        m_wndSlots[k]->m_nScale = m_nTimeWindow;
        ShowSlotLabel(k, NO_DATA);
    }
    CFunctionDialogBase::OnInitDialog();
    // This runs after the base has put the loaded burst into the result waveform, so the caption
    // describes it.
    m_nResultMask = RecognizeProtocol(m_wndResult);
    UpdateResultCaption();
    ResetSlotLabels();

    // This runs after the base OnInitDialog, so m_bInitialized is set and OnBurstLearned places
    // the burst in a slot instead of holding it again.
    if (!m_strHeldBurst.isEmpty()) {
        const QString held = m_strHeldBurst;
        // The held text is cleared before it is placed, so it can be placed only once.
        m_strHeldBurst.clear();
        OnBurstLearned(held);
        OnShowDataEnd();
    }
}

void CLearningDialogBase::ApplyTimeWindow()
{
    CFunctionDialogBase::ApplyTimeWindow();
    for (CWaveFormView *slot : m_wndSlots) {
        slot->m_nScale = m_nTimeWindow;
        slot->ClearSelection();
    }
}

void CLearningDialogBase::AppendDebugText(const QString &text)
{
    // These three forward the ILearningDialog calls unchanged to the base implementations of the
    // same name.
    CFunctionDialogBase::AppendDebugText(text);
}

void CLearningDialogBase::OnShowDataEnd()
{
    CFunctionDialogBase::OnShowDataEnd();
}

void CLearningDialogBase::SetLearnChecked(bool on)
{
    CFunctionDialogBase::SetLearnChecked(on);
}

void CLearningDialogBase::SetLearnEnabled(bool on)
{
    m_btnLearn->setEnabled(on);
}

int CLearningDialogBase::FirstFreeSlot() const
{
    for (int k = 0; k < LEARN_SLOT_COUNT; ++k) {
        // A free slot is one with an empty burst. Deleting shifts the later slots down, so the
        // filled slots always form a run from slot 0.
        if (m_wndSlots[k]->m_strBurst.isEmpty())
            return k;
    }
    return -1;
}

void CLearningDialogBase::ShowSlotLabel(int slot, const QString &text)
{
    m_strSlotLabels[slot] = text;
    m_wndSlotLabels[slot]->setText(text);
}

void CLearningDialogBase::ShowGettingData()
{
    // Before the dialog is up, or with every slot full, no label changes.
    const int slot = m_bInitialized ? FirstFreeSlot() : -1;
    if (slot >= 0)
        ShowSlotLabel(slot, QStringLiteral("Getting Data"));
}

void CLearningDialogBase::ShowWrongData()
{
    const int slot = m_bInitialized ? FirstFreeSlot() : -1;
    if (slot >= 0)
        ShowSlotLabel(slot, QStringLiteral("Wrong Data"));
}

void CLearningDialogBase::OnBurstLearned(const QString &functionData)
{
    // Only the latest text is held; a second one before the dialog is shown replaces the first.
    if (!m_bInitialized) {
        // The form forgets a code once it handed it over: keep it for the
        // first free slot. The empty text (learning stopped) carries nothing.
        if (!functionData.isEmpty())
            m_strHeldBurst = functionData;
        return;
    }
    int carrier = 0;
    // The carrier is split off, and the burst is shown in the notation and read back the same way
    // as the edit's text. A text that does not read leaves the slot empty and therefore still
    // free, while its label shows the recognizer's verdict.
    const QString shown = FormatBurstText(SplitFunctionData(functionData, carrier), m_strNotation);
    bool ok = false;
    QString burst = ParseBurstText(shown, m_strNotation, ok);
    if (!ok)
        burst.clear();

    const int k = FirstFreeSlot();
    // With all slots full, the learned burst is dropped.
    if (k < 0)
        return;
    CWaveFormView *slot = m_wndSlots[k];
    slot->m_nFrequency = carrier;
    slot->SetBurst(burst);
    QString label;
    // Bits only accumulate here; ResetSlotLabels is what recomputes the mask from every slot.
    m_nLearnedMask |= RecognizeProtocol(slot, &label);
    EnableAdjustButtons(m_nLearnedMask);
    ShowSlotLabel(k, label);
}

void CLearningDialogBase::EnableAdjustButtons(ProtocolMask mask)
{
    // Each Adjust button is enabled exactly when its protocol bit is in the mask.
    for (const AdjustButton &button : ADJUST_BUTTONS)
        FindControl<QPushButton>(this, button.id)->setEnabled((mask & button.bit) != 0);
}

void CLearningDialogBase::ResetSlotLabels()
{
    // Labels and both masks are recomputed from every slot and the result; the learned mask and
    // the button mask are stored separately.
    const SlotLabels labels = LabelSlots(Slots(), *m_wndResult);
    for (int k = 0; k < LEARN_SLOT_COUNT; ++k)
        ShowSlotLabel(k, labels.labels[k]);
    m_nLearnedMask = labels.learnedMask;
    EnableAdjustButtons(labels.buttonMask);
}

void CLearningDialogBase::UpdateResultCaption()
{
    m_groupResult->setTitle(ResultCaption(m_nResultMask, *m_wndResult));
}

void CLearningDialogBase::ApplyRebuild(const RebuildOutcome &outcome)
{
    // An outcome that does not apply changes nothing. One that applies but was not rebuilt only
    // updates the protocol mask and caption.
    if (!outcome.applies)
        return;
    if (outcome.rebuilt) {
        m_nCarrier = outcome.carrier;
        // The carrier is set first so that ShowBurst writes the new carrier next to the new burst.
        SetFunctionData(outcome.burst);
    }
    m_nResultMask = outcome.resultMask;
    UpdateResultCaption();
    ShowBurst();
}

void CLearningDialogBase::AdjustToProtocol(ProtocolMask bit)
{
    // The :: prefix calls the free function of the same name, not this member.
    ApplyRebuild(::AdjustToProtocol(Slots(), *m_wndResult, bit));
}

void CLearningDialogBase::OnAverage()
{
    ApplyRebuild(AverageSlots(Slots()));
}

void CLearningDialogBase::OnDeleteBurst(int slot)
{
    // Later slots move down one place: deleting slot 1 moves 2, 3 and 4 to 1, 2 and 3 and empties
    // slot 4.
    for (int j = slot; j + 1 < LEARN_SLOT_COUNT; ++j) {
        m_wndSlots[j]->m_nFrequency = m_wndSlots[j + 1]->m_nFrequency;
        m_wndSlots[j]->SetBurst(m_wndSlots[j + 1]->m_strBurst);
    }
    m_wndSlots.back()->m_nFrequency = 0;
    m_wndSlots.back()->SetBurst(QString());
    // After the shift each slot is recognized again, so labels, m_nLearnedMask and the Adjust
    // buttons match the new order.
    ResetSlotLabels();
}

void CLearningDialogBase::OnClearAll()
{
    for (CWaveFormView *slot : m_wndSlots) {
        slot->m_nFrequency = 0;
        slot->SetBurst(QString());
    }
    ResetSlotLabels();
}
