/*
 * Maps each protocol button to its table row and, for the eight rows marked Available, to a
 * generator dialog. RunCreateProtocol looks up both by id and runs the dialog modally between
 * TakePresets and GivePresets. It then returns the dialog's burst either alone or, when the
 * presets' Add flag is set, joined behind the parsed current text after the presets' delay. The
 * table row supplies the carrier and mask copied into the result.
 */
#include "signal/ui/CreateAccordingProtocol.h"

#include "platform/ModalUi.h"
#include "signal/BurstJoin.h"
#include "signal/BurstText.h"
#include "signal/ui/CDialogProt_JVC.h"
#include "signal/ui/CDialogProt_NEC.h"
#include "signal/ui/CDialogProt_Nokia.h"
#include "signal/ui/CDialogProt_RC5.h"
#include "signal/ui/CDialogProt_RC6.h"
#include "signal/ui/CDialogProt_RCA.h"
#include "signal/ui/CDialogProt_Sharp.h"
#include "signal/ui/CDialogProt_XSat.h"
#include "signal/ui/CProtocolPresets.h"

#include <array>
#include <memory>

namespace
{

constexpr ProtocolGenerator kNone = ProtocolGenerator::None;
constexpr ProtocolGenerator kAvailable = ProtocolGenerator::Available;

// Rows run in id order, 1040 to 1051. A row marked None has carrier 0 and no case in MakeDialog,
// so RunCreateProtocol returns false for it.
const std::array<CreateProtocolButton, 12> kButtons = {{
    {IDC_CREATE_SONY, "Sony SIRC", kNone, 0, PROT_SONY},
    {IDC_CREATE_JVC, "JVC", kAvailable, 38000, PROT_JVC},
    {IDC_CREATE_ITT, "ITT", kNone, 0, PROT_ITT},
    {IDC_CREATE_XSAT, "X-Sat", kAvailable, 38000, PROT_XSAT},
    {IDC_CREATE_NEC, "NEC", kAvailable, 38000, PROT_NEC},
    {IDC_CREATE_NOKIA, "Nokia NRC17", kAvailable, 38000, PROT_NOKIA},
    {IDC_CREATE_SHARP, "Sharp", kAvailable, 38000, PROT_SHARP},
    {IDC_CREATE_RC5, "Philips RC-5", kAvailable, 36000, PROT_RC5},
    {IDC_CREATE_RC6, "Philips RC-6", kAvailable, 36000, PROT_RC6},
    {IDC_CREATE_RCMM, "Philips RC-MM", kNone, 0, PROT_RCMM},
    {IDC_CREATE_RECS, "Philips RECS", kNone, 0, PROT_RECS},
    {IDC_CREATE_RCA, "RCA", kAvailable, 56000, PROT_RCA},
}};

// Only the eight generator ids get a dialog. Any other id, including the four None rows and
// unknown ids, yields null.
std::unique_ptr<CDialogProt> MakeDialog(int id, QWidget *parent)
{
    switch (id) {
    case IDC_CREATE_JVC:
        return std::make_unique<CDialogProt_JVC>(parent);
    case IDC_CREATE_XSAT:
        return std::make_unique<CDialogProt_XSat>(parent);
    case IDC_CREATE_NEC:
        return std::make_unique<CDialogProt_NEC>(parent);
    case IDC_CREATE_NOKIA:
        return std::make_unique<CDialogProt_Nokia>(parent);
    case IDC_CREATE_SHARP:
        return std::make_unique<CDialogProt_Sharp>(parent);
    case IDC_CREATE_RC5:
        return std::make_unique<CDialogProt_RC5>(parent);
    case IDC_CREATE_RC6:
        return std::make_unique<CDialogProt_RC6>(parent);
    case IDC_CREATE_RCA:
        return std::make_unique<CDialogProt_RCA>(parent);
    default:
        return nullptr;
    }
}

// The current burst with the new one behind it. False when the current text
// holds something that does not read as a burst: joining to what little was
// read, or dropping it, would lose what the user had.
bool JoinToCurrent(const QString &currentText, const QString &notation, int delay, QString &burst)
{
    if (currentText.trimmed().isEmpty())
        return true; // nothing to add to: the new burst alone
    bool ok = false;
    // ParseBurstText reports through ok. An empty parse also counts as unreadable; whitespace-only
    // text never gets here because it returned above.
    const QString current = ParseBurstText(currentText, notation, ok);
    if (!ok || current.isEmpty())
        return false;
    // burst is overwritten in place with the joined text. It is left as the dialog's result when
    // the current text was blank.
    burst = JoinBurstAfterDelay(current, delay, burst);
    return true;
}

} // namespace

std::span<const CreateProtocolButton> CreateProtocolButtons()
{
    return kButtons;
}

const CreateProtocolButton *FindCreateProtocolButton(int id)
{
    for (const CreateProtocolButton &button : kButtons) {
        if (button.id == id)
            return &button;
    }
    return nullptr;
}

bool RunCreateProtocol(QWidget *parent, int id, CProtocolPresets &presets, const QString &currentText,
                       const QString &notation, CreatedProtocolBurst &created)
{
    const CreateProtocolButton *button = FindCreateProtocolButton(id);
    std::unique_ptr<CDialogProt> dialog = MakeDialog(id, parent);
    // Both lookups must succeed. An unknown id has no button, and a None row has no dialog.
    if (!button || !dialog)
        return false;
    dialog->TakePresets(presets);
    // On Cancel the presets are left as they were, since GivePresets runs only after OK.
    if (dialog->DoModal() != QDialog::Accepted)
        return false;
    dialog->GivePresets(presets);

    QString burst = dialog->m_strResult;
    // The flag and delay are read after GivePresets has run. When the join fails, the presets have
    // already been taken back all the same.
    if (presets.m_bLastAdd && !JoinToCurrent(currentText, notation, presets.m_nLastDelay, burst)) {
        MessageBox::Show(parent, QStringLiteral("Function Data has Wrong Format!"));
        return false;
    }
    // created is written only here, so on every false return the caller's value is untouched.
    created = {burst, button->carrier, button->mask};
    return true;
}
