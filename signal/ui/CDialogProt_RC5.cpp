/*
 * Runs the RC-5 import dialog: decimal address and code boxes plus a 6-bit or 7-bit radio pair
 * that sets m_nCodeBits, which Generate passes to BuildRc5Burst. Every edit of a box goes through
 * FilterDecimalBox, which refuses non-numbers and clamps to that box's maximum. The code-bit count
 * comes from presets shared with RC-6, so OnInitDialog bounds it before checking a radio.
 */
#include "signal/ui/CDialogProt_RC5.h"

#include "platform/DialogControls.h"
#include "signal/BiphaseGenerators.h"
#include "signal/NumberText.h"
#include "signal/ui/CProtocolPresets.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

using namespace ProtocolDialogIds;

CDialogProt_RC5::CDialogProt_RC5(QWidget *parent)
    : CDialogProt({Template::Decimal, "Import from Philips RC-5 Protocol"}, parent)
{
    AddLabel(this, QStringLiteral("0 - 31"), QRect(75, 17, 20, 8));
    m_bitMode = new QButtonGroup(this);
    m_bitMode->addButton(AddRadioButton(this, IDC_RC5_6BIT, QStringLiteral("6-bit"), QRect(125, 16, 31, 10)),
                         IDC_RC5_6BIT);
    m_bitMode->addButton(AddRadioButton(this, IDC_RC5_7BIT, QStringLiteral("7-bit"), QRect(167, 16, 31, 10)),
                         IDC_RC5_7BIT);
    connect(m_bitMode, &QButtonGroup::idClicked, this, &CDialogProt_RC5::OnBitMode);
}

QString CDialogProt_RC5::BuildBurst(const QString &address, const QString &code, int repeats, int codeBits,
                                    bool &ok)
{
    return BuildRc5Burst(address, code, repeats, codeBits, ok);
}

void CDialogProt_RC5::TakePresets(const CProtocolPresets &presets)
{
    CDialogProt::TakePresets(presets);
    m_nCodeBits = presets.m_nLastCodeBits;
}

void CDialogProt_RC5::GivePresets(CProtocolPresets &presets) const
{
    CDialogProt::GivePresets(presets);
    presets.m_nLastCodeBits = m_nCodeBits;
}

QString CDialogProt_RC5::Generate(bool &ok)
{
    return BuildBurst(m_strAddress, m_strCode, m_nRepeats, m_nCodeBits, ok);
}

void CDialogProt_RC5::OnInitDialog()
{
    // The code-bit preset is shared with RC-6, whose 8 or 16 bits come out as 7.
    m_nCodeBits = qBound(6, m_nCodeBits, 7);
    // Example: a kept 16 becomes 7 and a kept 0 becomes 6, so a radio always exists; OnBitMode
    // subtracts the same base to get the count back.
    m_bitMode->button(RC5_BIT_RADIO_BASE + m_nCodeBits)->setChecked(true);
    CDialogProt::OnInitDialog();
}

void CDialogProt_RC5::OnChangeCode()
{
    // The limit follows the radio now checked: 63 for 6 bits, 127 for 7.
    FilterDecimalBox(&CDialogProt::m_strCode, m_editCode, m_nCodeBits == 6 ? MaxCode6Bit : MaxCode7Bit);
}

void CDialogProt_RC5::OnChangeAddress()
{
    FilterDecimalBox(&CDialogProt::m_strAddress, m_editAddress, MaxAddress);
}

void CDialogProt_RC5::FilterDecimalBox(QString CDialogProt::*field, QLineEdit *edit, int maximum)
{
    // The old text is taken before ReadControls refreshes the fields from the boxes, so a refused
    // entry can be put back.
    const QString kept = this->*field;
    ReadControls();
    const QString typed = this->*field;
    if (!BeginsWithNumber(typed) || ReadSignedDecimal(typed) < 0) {
        RestoreField(field, kept, edit);
        return;
    }
    // Example: with 7 bits, a typed 200 in the code box is rewritten as 127, while a typed -4
    // restores the previous text.
    if (ReadSignedDecimal(typed) > maximum) {
        this->*field = QString::number(maximum);
        WriteControls();
    }
}

void CDialogProt_RC5::OnBitMode(int id)
{
    m_nCodeBits = id - RC5_BIT_RADIO_BASE;
}
