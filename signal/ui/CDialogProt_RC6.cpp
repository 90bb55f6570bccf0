/*
 * Runs the RC-6 import dialog: a mode list and two length lists set m_nMode, m_nAddressBits and
 * m_nCodeBits, which Generate passes with the typed address and code to BuildRc6Burst. These
 * counts move in and out through TakePresets and GivePresets, and the code count shares its preset
 * with RC-5. OnInitDialog refills the lists from the fields on each opening, and
 * ApplyModeToLengths forces 8 and 8 whenever mode 0 is chosen.
 */
#include "signal/ui/CDialogProt_RC6.h"

#include "platform/DialogControls.h"
#include "signal/BiphaseGenerators.h"
#include "signal/ui/CProtocolPresets.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QComboBox>

using namespace ProtocolDialogIds;

namespace
{

constexpr int kBitsPerEntry = 8; // the length lists offer 8 and 16

// Maps a list index to bits: 0 gives 8 and 1 gives 16, which matches the lists holding "8" then
// "16". With four bits per hex digit, 8 bits give (8 + 1) / 4 = 2 digits, and 16 bits give 4.
int BitsOfEntry(int index)
{
    return index * kBitsPerEntry + kBitsPerEntry;
}

} // namespace

CDialogProt_RC6::CDialogProt_RC6(QWidget *parent)
    : CDialogProt({Template::Rc6, "Import from Philips RC-6 Protocol"}, parent)
{
    AddLabel(this, QStringLiteral("Mode:"), QRect(13, 20, 49, 8));
    m_cbMode = AddComboBox(this, IDC_RC6_MODE, ComboStyle::DropDownList, QRect(67, 19, 30, 54));
    AddLabel(this, QStringLiteral("Address Length:"), QRect(9, 38, 56, 8));
    m_cbAddressLength =
        AddComboBox(this, IDC_RC6_ADDRESS_LENGTH, ComboStyle::DropDown, QRect(67, 37, 40, 30));
    AddLabel(this, QStringLiteral("Code Length:"), QRect(118, 38, 44, 8));
    m_cbCodeLength = AddComboBox(this, IDC_RC6_CODE_LENGTH, ComboStyle::DropDown, QRect(163, 37, 40, 30));
    connect(m_cbMode, &QComboBox::activated, this, &CDialogProt_RC6::OnSelMode);
    connect(m_cbAddressLength, &QComboBox::activated, this, &CDialogProt_RC6::OnSelAddressLength);
    connect(m_cbCodeLength, &QComboBox::activated, this, &CDialogProt_RC6::OnSelCodeLength);
}

QString CDialogProt_RC6::BuildBurst(const QString &address, const QString &code, int repeats, int mode,
                                    int addressBits, int codeBits, bool &ok)
{
    return BuildRc6Burst(address, code, repeats, mode, addressBits, codeBits, ok);
}

void CDialogProt_RC6::TakePresets(const CProtocolPresets &presets)
{
    CDialogProt::TakePresets(presets);
    m_nMode = presets.m_nLastMode;
    m_nAddressBits = presets.m_nLastAddressBits;
    m_nCodeBits = presets.m_nLastCodeBits;
}

void CDialogProt_RC6::GivePresets(CProtocolPresets &presets) const
{
    CDialogProt::GivePresets(presets);
    presets.m_nLastMode = m_nMode;
    presets.m_nLastAddressBits = m_nAddressBits;
    presets.m_nLastCodeBits = m_nCodeBits;
}

QString CDialogProt_RC6::Generate(bool &ok)
{
    return BuildBurst(m_strAddress, m_strCode, m_nRepeats, m_nMode, m_nAddressBits, m_nCodeBits, ok);
}

void CDialogProt_RC6::OnInitDialog()
{
    m_cbMode->clear();
    m_cbMode->addItems({QStringLiteral("0"), QStringLiteral("6A"), QStringLiteral("6B")});
    // A kept mode outside 0 to 2 leaves no entry selected rather than pointing past the list.
    m_cbMode->setCurrentIndex(m_nMode >= 0 && m_nMode < m_cbMode->count() ? m_nMode : -1);
    for (QComboBox *lengths : {m_cbAddressLength, m_cbCodeLength}) {
        lengths->clear();
        lengths->addItems({QStringLiteral("8"), QStringLiteral("16")});
        // Index -1 clears the selection, so the edit text set below shows the kept number itself,
        // for example a 7 from an RC-5 preset.
        lengths->setCurrentIndex(-1);
    }
    // Shown as kept, which may be an RC-5 count, until an entry is chosen.
    m_cbAddressLength->setEditText(QString::asprintf("%d", m_nAddressBits));
    m_cbCodeLength->setEditText(QString::asprintf("%d", m_nCodeBits));
    // This runs after the lists are filled, so in mode 0 it can select the "8" entries and
    // overwrite the kept counts.
    ApplyModeToLengths();
    CDialogProt::OnInitDialog();
}

void CDialogProt_RC6::OnSelMode(int index)
{
    // ReadControls runs before the mode changes, so whatever the boxes hold is taken in before the
    // lengths, and with them the digit counts, can change.
    ReadControls();
    if (index >= 0)
        m_nMode = index;
    ApplyModeToLengths();
}

void CDialogProt_RC6::OnSelAddressLength(int index)
{
    ReadControls();
    // A negative index means no entry, and the kept count stays.
    if (index >= 0)
        m_nAddressBits = BitsOfEntry(index);
}

void CDialogProt_RC6::OnSelCodeLength(int index)
{
    ReadControls();
    if (index >= 0)
        m_nCodeBits = BitsOfEntry(index);
}

void CDialogProt_RC6::ApplyModeToLengths()
{
    // Modes 6A and 6B keep the current lengths and only unlock the lists.
    const bool free = m_nMode != RC6_MODE_0;
    if (!free) {
        m_nAddressBits = kBitsPerEntry;
        m_nCodeBits = kBitsPerEntry;
        m_cbAddressLength->setCurrentIndex(0);
        m_cbCodeLength->setCurrentIndex(0);
    }
    m_cbAddressLength->setEnabled(free);
    m_cbCodeLength->setEnabled(free);
}
