/*
 * Builds the shared protocol dialog from a Shape: the template picks the control placement, the
 * hex or decimal boxes, and whether range labels appear. Fields and controls are copied through
 * ReadControls and WriteControls. Each edit of a hex box runs FilterHexBox, which refuses a
 * non-hex keystroke or cuts the text to the box's digit count. OK reads the controls, runs the
 * shape's generator and closes only when it succeeds, with the burst text in m_strResult.
 */
#include "signal/ui/CDialogProt.h"

#include "platform/DataExchange.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "platform/ModalUi.h"
#include "signal/HexDigits.h"
#include "signal/ui/CProtocolPresets.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace ProtocolDialogIds;

namespace
{

// The repeat list offers "0" to "8", and an item's index is its repeat count.
constexpr int kRepeatChoices = 9; // "0" to "8"

// Where the shared controls stand on each template, in dialog units.
struct Placement {
    QSize size;
    QRect ok, cancel, group;
    QRect addressLabel, address, codeLabel, code;
    QRect repeatsLabel, repeats, add, delayLabel, delay, usec;
};

// The field order follows Placement: size, ok, cancel, group, then the labels and controls.
const Placement kOneRow = {
    {420, 77},         {300, 56, 50, 14}, {362, 56, 50, 14}, {7, 7, 404, 41},  {13, 30, 49, 8},
    {65, 29, 40, 12},  {118, 30, 40, 8},  {161, 29, 40, 12}, {214, 30, 30, 8}, {246, 29, 24, 54},
    {283, 30, 26, 10}, {310, 30, 37, 8},  {349, 29, 40, 12}, {391, 30, 16, 8},
};

// The RC-6 template is taller and moves the address, code and delay rows down; "Repeats:" sits
// higher in it.
const Placement kRc6 = {
    {420, 97},         {300, 78, 50, 14}, {362, 78, 50, 14},  {7, 7, 404, 63},  {13, 55, 49, 8},
    {67, 54, 40, 12},  {118, 55, 40, 8},  {163, 54, 107, 12}, {284, 38, 30, 8}, {316, 37, 24, 54},
    {283, 55, 26, 10}, {310, 55, 37, 8},  {349, 54, 40, 12},  {391, 55, 16, 8},
};

void AcceptDigitsOnly(QLineEdit *edit)
{
    // Only digits pass, and an empty box is also accepted.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

// The boxes have the upper-case style: what is typed arrives in upper case.
void UpperCase(QLineEdit *edit)
{
    const QString upper = edit->text().toUpper();
    if (upper == edit->text())
        return;
    // setText moves the caret to the end, so the caret is saved and put back afterwards.
    const int cursor = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(cursor);
}

} // namespace

CDialogProt::CDialogProt(const Shape &shape, QWidget *parent) : QDialog(parent), m_shape(shape)
{
    const bool rc6 = shape.templateId == Template::Rc6;
    const bool decimal = shape.templateId == Template::Decimal;
    const Placement &at = rc6 ? kRc6 : kOneRow;

    setWindowTitle(QString::fromLatin1(shape.caption));
    setFixedSize(DialogUnits::ToPixels(at.size, this));

    AddGroupBox(this, QStringLiteral("Protocol Parameters"), at.group);
    auto *ok = AddPushButton(this, QStringLiteral("OK"), QStringLiteral("IDOK"), at.ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDialogProt::accept);
    auto *cancel = AddPushButton(this, QStringLiteral("Cancel"), QStringLiteral("IDCANCEL"), at.cancel);
    connect(cancel, &QPushButton::clicked, this, &CDialogProt::reject);

    AddLabel(this, decimal ? QStringLiteral("Address (DEC):") : QStringLiteral("Address (HEX):"),
             at.addressLabel);
    m_editAddress = AddLineEdit(this, IDC_ADDRESS, at.address);
    AddLabel(this, decimal ? QStringLiteral("Code (DEC):") : QStringLiteral("Code (HEX):"), at.codeLabel);
    m_editCode = AddLineEdit(this, IDC_CODE, at.code);
    if (decimal) {
        AcceptDigitsOnly(m_editAddress);
        AcceptDigitsOnly(m_editCode);
    } else {
        // These upper-case handlers are connected before the filters below, so Qt runs them first
        // and the filter reads text already in upper case.
        connect(m_editAddress, &QLineEdit::textEdited, this, [this] { UpperCase(m_editAddress); });
        connect(m_editCode, &QLineEdit::textEdited, this, [this] { UpperCase(m_editCode); });
    }
    connect(m_editAddress, &QLineEdit::textEdited, this, [this] { OnChangeAddress(); });
    connect(m_editCode, &QLineEdit::textEdited, this, [this] { OnChangeCode(); });
    if (shape.templateId == Template::Hex) {
        // Range labels appear only on the hexadecimal template.
        AddStatic(this, IDC_ADDRESS_RANGE, QString::fromLatin1(shape.addressRange), QRect(66, 19, 40, 8),
                  Qt::AlignHCenter);
        AddStatic(this, IDC_CODE_RANGE, QString::fromLatin1(shape.codeRange), QRect(170, 19, 24, 8),
                  Qt::AlignHCenter);
    }

    AddLabel(this, QStringLiteral("Repeats:"), at.repeatsLabel);
    m_cbRepeats = AddComboBox(this, IDC_REPEATS, ComboStyle::DropDownList, at.repeats);
    connect(m_cbRepeats, &QComboBox::activated, this, &CDialogProt::OnSelRepeats);

    m_checkAdd = AddCheckBox(this, IDC_ADD, QStringLiteral("Add"), at.add);
    connect(m_checkAdd, &QCheckBox::clicked, this, &CDialogProt::OnAddDelay);
    AddLabel(this, QStringLiteral("with Delay:"), at.delayLabel);
    m_editDelay = AddLineEdit(this, IDC_DELAY, at.delay);
    AcceptDigitsOnly(m_editDelay);
    AddLabel(this, QStringLiteral("usec"), at.usec);
}

int CDialogProt::DoModal()
{
    // The fields are written into the controls before the modal loop starts.
    OnInitDialog();
    return ModalDialog::Run(*this);
}

void CDialogProt::TakePresets(const CProtocolPresets &presets)
{
    m_nDelay = presets.m_nLastDelay;
    m_bAdd = presets.m_bLastAdd;
    m_nRepeats = presets.m_nLastRepeats;
    // An empty preset address leaves the current address unchanged.
    if (!presets.m_strLastAddress.isEmpty())
        m_strAddress = presets.m_strLastAddress;
}

void CDialogProt::GivePresets(CProtocolPresets &presets) const
{
    presets.m_strLastAddress = m_strAddress;
    presets.m_bLastAdd = m_bAdd;
    // A delay of zero or less is stored as the default delay.
    presets.m_nLastDelay = m_nDelay > 0 ? m_nDelay : CProtocolPresets::DefaultDelay;
    presets.m_nLastRepeats = m_nRepeats;
}

QString CDialogProt::Generate(bool &ok)
{
    ok = false;
    // Without a generator this returns the empty text with ok still false, so accept shows the
    // format message.
    return m_shape.generator ? m_shape.generator(m_strAddress, m_strCode, m_nRepeats, ok) : QString();
}

void CDialogProt::OnInitDialog()
{
    m_checkAdd->setChecked(m_bAdd != 0);
    m_cbRepeats->clear();
    for (int repeats = 0; repeats < kRepeatChoices; ++repeats)
        m_cbRepeats->addItem(QString::asprintf("%d", repeats));
    // An out-of-range repeat count leaves the list with nothing selected.
    m_cbRepeats->setCurrentIndex(m_nRepeats >= 0 && m_nRepeats < kRepeatChoices ? m_nRepeats : -1);
    WriteControls();
    // Typing starts in the address box, not on the OK button.
    m_editAddress->setFocus();
}

bool CDialogProt::ReadControls()
{
    m_strCode = m_editCode->text();
    m_strAddress = m_editAddress->text();
    return DataExchange::ReadInt(this, m_editDelay, m_nDelay);
}

void CDialogProt::WriteControls()
{
    m_editCode->setText(m_strCode);
    m_editAddress->setText(m_strAddress);
    DataExchange::WriteInt(m_editDelay, m_nDelay);
}

void CDialogProt::OnChangeCode()
{
    FilterHexBox(&CDialogProt::m_strCode, m_editCode, CodeDigits());
}

void CDialogProt::OnChangeAddress()
{
    FilterHexBox(&CDialogProt::m_strAddress, m_editAddress, AddressDigits());
}

void CDialogProt::FilterHexBox(QString CDialogProt::*field, QLineEdit *edit, int digits)
{
    // The field's text before the keystroke, kept so that a refused edit can be undone.
    const QString kept = this->*field;
    // ReadControls also reads the delay box, and its result is ignored here.
    ReadControls();
    const QString typed = this->*field;
    // Only the first `digits` characters are checked; the rest are cut off below.
    for (qsizetype i = 0; i < qMin<qsizetype>(digits, typed.size()); ++i) {
        if (!IsHexDigit(typed.mid(i, 1))) {
            RestoreField(field, kept, edit);
            return;
        }
    }
    if (typed.size() > digits) {
        // For example, with 2 digits an input of "A1F" becomes "A1", while "AG" is refused.
        this->*field = typed.left(digits);
        WriteControls();
    }
}

void CDialogProt::RestoreField(QString CDialogProt::*field, const QString &kept, QLineEdit *edit)
{
    // The caret moves back by the number of characters the keystroke added; for example, kept
    // "A1", typed "AG1" with the caret at 2 gives 2 - (3 - 2) = 1.
    const int cursor = edit->cursorPosition() - int(edit->text().size() - kept.size());
    this->*field = kept;
    WriteControls();
    edit->setCursorPosition(qBound(0, cursor, int(kept.size())));
}

void CDialogProt::OnAddDelay()
{
    m_bAdd = m_checkAdd->isChecked() ? 1 : 0;
}

void CDialogProt::OnSelRepeats(int index)
{
    // The boxes are read first so that writing the controls later does not lose what was typed.
    ReadControls();
    // A negative index means nothing is selected, and the repeat count stays as it was.
    if (index >= 0)
        m_nRepeats = index;
}

void CDialogProt::accept()
{
    // A delay that is no number keeps the dialog open with the prompt shown.
    if (!ReadControls())
        return;
    bool ok = false;
    // The fields read above are the generator's input.
    const QString burst = Generate(ok);
    if (!ok) {
        MessageBox::Show(this, QStringLiteral("Data has Wrong Format!"));
        return;
    }
    m_strResult = burst;
    QDialog::accept();
}
