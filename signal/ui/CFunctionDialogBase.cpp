/*
 * Runs the "Function Properties" dialog for one library key. SetFunction copies the key's counts,
 * name, delay, carrier and burst into fields; OnInitDialog fills the controls from them on the
 * first show; and OnOK validates the boxes and writes back only what changed. The burst is kept as
 * display text in hex or decimal notation, which ReadBurst parses whenever the waveform view
 * redraws. BurstInUse reads m_strSavedData while the debug check is on and m_strData otherwise,
 * because in debug mode the data box holds the learning log.
 */
#include "signal/ui/CFunctionDialogBase.h"

#include "model/CLibraryKeyData.h"
#include "model/StorableText.h"
#include "platform/CReturnPressesDefault.h"
#include "platform/DataExchange.h"
#include "platform/DialogControls.h"
#include "platform/DisplayText.h"
#include "platform/ModalUi.h"
#include "signal/BurstText.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/FunctionDialogIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>

using namespace FunctionDialogIds;

namespace
{

// Example: once the log passes 8192 characters only its last 1024 remain, so adding 10 characters
// to an 8190-character log leaves 1024.
constexpr int DEBUG_LOG_LIMIT = 8192; // a longer log keeps only its tail
constexpr int DEBUG_LOG_TAIL = 1024;

const QString HEX_NOTATION = QStringLiteral("HEX");
const QString DEC_NOTATION = QStringLiteral("DEC");
const QString WRONG_FORMAT = QStringLiteral("Function Data has Wrong Format!");

// Every id looked up this way must exist in the dialog template; a missing control fails the
// assertion in debug builds.
template <typename Control> Control *Find(const QWidget *dialog, int id)
{
    auto *control = FindControl<Control>(dialog, id);
    Q_ASSERT(control);
    return control;
}

// Ids with no radio in the template are skipped, so a group can have gaps, as the compact dialog's
// time window does at index 1. Each radio's group id is its control id.
QButtonGroup *MakeRadioGroup(QWidget *dialog, int firstId, int lastId)
{
    auto *group = new QButtonGroup(dialog);
    for (int id = firstId; id <= lastId; ++id) {
        if (auto *radio = FindControl<QRadioButton>(dialog, id))
            group->addButton(radio, id);
    }
    return group;
}

} // namespace

// The controls come from the template and are then looked up by id; ConnectControls needs all of
// them, so it runs last.
CFunctionDialogBase::CFunctionDialogBase(const DialogTemplate &dialogTemplate, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Function Properties"));
    BuildDialogTemplate(this, dialogTemplate);

    m_wndResult = Find<CWaveFormView>(this, IDC_RESULT);
    m_btnLearn = Find<QPushButton>(this, IDC_START_LEARNING);
    m_editData = Find<QPlainTextEdit>(this, IDC_DATA);
    m_editName = Find<QLineEdit>(this, IDC_NAME);
    m_editDelay = Find<QLineEdit>(this, IDC_DELAY);
    m_editRepeat = Find<QLineEdit>(this, IDC_REPEAT);
    m_editAlwaysRepeat = Find<QLineEdit>(this, IDC_ALWAYS_REPEAT);
    m_editFrequency = Find<QLineEdit>(this, IDC_FREQUENCY);
    m_checkHex = Find<QCheckBox>(this, IDC_HEX);
    m_checkDec = Find<QCheckBox>(this, IDC_DEC);
    m_checkSingleBurst = Find<QCheckBox>(this, IDC_SINGLE_BURST);
    m_checkDebug = Find<QCheckBox>(this, IDC_DEBUG);
    m_groupRepeatMode = MakeRadioGroup(this, IDC_REPEAT_DEFAULT, IDC_REPEAT_COUNT_MODE);
    m_groupTimeWindow = MakeRadioGroup(this, IDC_WINDOW_FIRST, IDC_WINDOW_LAST);
    ConnectControls();
}

CFunctionDialogBase::~CFunctionDialogBase() = default;

void CFunctionDialogBase::ConnectControls()
{
    auto onClick = [this](int id, void (CFunctionDialogBase::*handler)()) {
        connect(Find<QPushButton>(this, id), &QPushButton::clicked, this, handler);
    };
    connect(OkButton(), &QPushButton::clicked, this, &CFunctionDialogBase::OnOK);
    // Cancel is found by object name and only rejects; no field reaches the key.
    connect(findChild<QPushButton *>(QStringLiteral("IDCANCEL")), &QPushButton::clicked, this,
            &QDialog::reject);
    onClick(IDC_CUT, &CFunctionDialogBase::OnCutSelected);
    onClick(IDC_TEST, &CFunctionDialogBase::OnTestFunction);
    onClick(IDC_START_LEARNING, &CFunctionDialogBase::OnStartLearning);
    onClick(IDC_STOP_LEARNING, &CFunctionDialogBase::OnStopLearning);
    onClick(IDC_CLEAR_DEBUG, &CFunctionDialogBase::OnClear);
    connect(m_checkHex, &QCheckBox::clicked, this, &CFunctionDialogBase::OnHex);
    connect(m_checkDec, &QCheckBox::clicked, this, &CFunctionDialogBase::OnDec);
    connect(m_checkSingleBurst, &QCheckBox::clicked, this, &CFunctionDialogBase::OnSingleBurst);
    connect(m_checkDebug, &QCheckBox::clicked, this, &CFunctionDialogBase::OnDebug);
    connect(m_groupRepeatMode, &QButtonGroup::idClicked, this, &CFunctionDialogBase::OnRepeatMode);
    connect(m_groupTimeWindow, &QButtonGroup::idClicked, this, &CFunctionDialogBase::OnTimeWindow);
    connect(m_editData, &QPlainTextEdit::textChanged, this, &CFunctionDialogBase::OnChangeData);
    connect(m_editFrequency, &QLineEdit::textEdited, this, &CFunctionDialogBase::OnChangeFrequency);
    // Enter in the burst edit presses the default button, as in the other boxes.
    new CReturnPressesDefault(m_editData, this);
    onClick(IDC_PRONTO_HEX, &CFunctionDialogBase::OnProntoHex);
}

QPushButton *CFunctionDialogBase::OkButton() const
{
    return findChild<QPushButton *>(QStringLiteral("IDOK"));
}

int CFunctionDialogBase::DoModal()
{
    return ModalDialog::Run(*this);
}

// OnInitDialog sets m_bInitialized, so it runs only on the first show, and later shows keep the
// control state as the user left it.
void CFunctionDialogBase::showEvent(QShowEvent *event)
{
    if (!m_bInitialized)
        OnInitDialog();
    QDialog::showEvent(event);
}

// Call this before the dialog is shown; key must not be null. SplitFunctionData writes the carrier
// into m_nCarrier and returns the burst. m_loadedSignal keeps both so OnOK can tell whether either
// was edited, and m_bModified starts false for this key.
void CFunctionDialogBase::SetFunction(CLibraryKeyData *key)
{
    m_bModified = false;
    m_pKeyData = key;
    m_nRepeat = key->repeat;
    m_nAlwaysRepeat = key->min;
    m_strName = key->name;
    m_dDelay = key->delay;
    const QString burst = SplitFunctionData(key->data, m_nCarrier);
    m_strData = FormatBurstText(burst, m_strNotation);
    m_loadedSignal = {m_nCarrier, burst};
}

void CFunctionDialogBase::OnInitDialog()
{
    // Example: a count of 0 checks "Use Default Settings", -1 checks "No Repeat", and 3 checks the
    // count mode.
    m_groupRepeatMode
        ->button(m_nRepeat == 0  ? IDC_REPEAT_DEFAULT
                 : m_nRepeat < 0 ? IDC_REPEAT_NONE
                                 : IDC_REPEAT_COUNT_MODE)
        ->setChecked(true);
    // In the two modes other than count mode, this sets m_nRepeat to 1 before UpdateData writes
    // it. OnOK rebuilds the stored 0 or negative count from the radio.
    ShowRepeatMode(m_groupRepeatMode->checkedId());

    const bool hex = m_strNotation == HEX_NOTATION;
    m_checkHex->setChecked(hex);
    m_checkDec->setChecked(!hex);

    // A time-window index with no radio checks nothing.
    if (QAbstractButton *radio = m_groupTimeWindow->button(IDC_WINDOW_FIRST + m_nTimeWindow))
        radio->setChecked(true);

    m_checkSingleBurst->setChecked(m_bSingleBurst);
    m_btnLearn->setChecked(m_bLearning);
    // The debug view always starts off, so BurstInUse starts on m_strData.
    m_checkDebug->setChecked(false);
    UpdateData(false);

    m_wndResult->m_nScale = m_nTimeWindow;
    ShowResult();
    m_bInitialized = true;
}

// Repeat radios: "Use Default Settings" and "No Repeat" put a count of 1
// into the hidden count box; "No Repeat" leaves the always-repeat count shown.
void CFunctionDialogBase::ShowRepeatMode(int id)
{
    if (id != IDC_REPEAT_COUNT_MODE) {
        m_nRepeat = 1;
        DataExchange::WriteInt(m_editRepeat, m_nRepeat);
    }
    // The count box shows only in count mode; the always-repeat box is hidden only under the
    // default settings.
    m_editRepeat->setVisible(id == IDC_REPEAT_COUNT_MODE);
    m_editAlwaysRepeat->setVisible(id != IDC_REPEAT_DEFAULT);
}

void CFunctionDialogBase::OnRepeatMode(int id)
{
    // Only the count box is written, so nothing typed elsewhere is undone.
    ShowRepeatMode(id);
}

// With false, the fields are written into the boxes. With true, the boxes are read back in order,
// and the first number that fails to read returns false, leaving the fields after it as they were.
// The name and data text are taken as they stand, and the delay is read last.
bool CFunctionDialogBase::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        DataExchange::WriteInt(m_editRepeat, m_nRepeat);
        DataExchange::WriteInt(m_editAlwaysRepeat, m_nAlwaysRepeat);
        DataExchange::WriteInt(m_editFrequency, m_nCarrier);
        DisplayText::SetEditText(m_editName, m_strName);
        SetDataText(m_strData);
        DataExchange::WriteReal(m_editDelay, m_dDelay);
        return true;
    }
    if (!DataExchange::ReadInt(this, m_editRepeat, m_nRepeat) ||
        !DataExchange::ReadInt(this, m_editAlwaysRepeat, m_nAlwaysRepeat) ||
        !DataExchange::ReadInt(this, m_editFrequency, m_nCarrier))
        return false;
    m_strName = m_editName->text();
    m_strData = m_editData->toPlainText();
    return DataExchange::ReadReal(this, m_editDelay, m_dDelay);
}

// Setting m_bFillingData makes OnChangeData ignore the textChanged signal from this fill. Equal
// text is skipped, so the box and its cursor stay untouched.
void CFunctionDialogBase::SetDataText(const QString &text)
{
    if (m_editData->toPlainText() == text)
        return;
    m_bFillingData = true;
    m_editData->setPlainText(text);
    m_bFillingData = false;
}

void CFunctionDialogBase::ShowBurst()
{
    SetDataText(m_strData);
    DataExchange::WriteInt(m_editFrequency, m_nCarrier);
}

bool CFunctionDialogBase::DebugShown() const
{
    return m_checkDebug->isChecked();
}

const QString &CFunctionDialogBase::BurstInUse() const
{
    return DebugShown() ? m_strSavedData : m_strData;
}

// With debug on, the box holds the log, so only the parked copy changes; otherwise both the shown
// text and the parked copy take the new burst.
void CFunctionDialogBase::SetBurstInUse(const QString &shownText)
{
    if (DebugShown()) {
        m_strSavedData = shownText;
    } else {
        m_strData = shownText;
        m_strSavedData = shownText;
    }
}

// So a blank or whitespace-only box is a valid empty burst, while text that is not blank but reads
// to nothing is refused.
bool CFunctionDialogBase::ReadBurst(const QString &shownText, QString &burst) const
{
    bool ok = false;
    burst = ParseBurstText(shownText, m_strNotation, ok);
    // A decimal text is read leniently and may give nothing at all; that is
    // no burst unless the box was blank.
    return ok && !(burst.isEmpty() && !shownText.trimmed().isEmpty());
}

// A burst that does not read is drawn as an empty waveform at the current carrier.
void CFunctionDialogBase::ShowResult()
{
    QString burst;
    if (!ReadBurst(BurstInUse(), burst))
        burst.clear();
    m_wndResult->m_nFrequency = m_nCarrier;
    m_wndResult->SetBurst(burst);
}

// Before the first show, only the text is set, and OnInitDialog draws it later.
void CFunctionDialogBase::SetFunctionData(const QString &burst)
{
    SetBurstInUse(FormatBurstText(burst, m_strNotation));
    if (m_bInitialized)
        ShowResult();
}

// The carrier carried in the function data replaces m_nCarrier. Once the dialog is up, the
// waveform, the data box and the frequency box all refresh; before that, OnInitDialog shows them.
void CFunctionDialogBase::ApplyFunctionData(const QString &functionData)
{
    const QString burst = SplitFunctionData(functionData, m_nCarrier);
    SetBurstInUse(FormatBurstText(burst, m_strNotation));
    if (!m_bInitialized)
        return;
    ShowResult();
    ShowBurst();
}

void CFunctionDialogBase::AppendDebugText(const QString &text)
{
    m_strData += text;
    if (m_strData.size() > DEBUG_LOG_LIMIT)
        m_strData = m_strData.right(DEBUG_LOG_TAIL);
}

// Shows the text, then puts the cursor at its end so the latest log lines are in view.
void CFunctionDialogBase::OnShowDataEnd()
{
    ShowBurst();
    m_editData->setFocus();
    m_editData->moveCursor(QTextCursor::End);
    m_editData->ensureCursorVisible();
}

void CFunctionDialogBase::SetLearnChecked(bool on)
{
    m_btnLearn->setChecked(on);
}

// Steps run in order: read the boxes, rebuild the repeat count from the radio, check the name,
// check the burst, then store. Any refusal returns with the dialog still open and the key
// untouched. With no key set, the dialog closes without reading anything.
void CFunctionDialogBase::OnOK()
{
    if (!m_pKeyData) {
        QDialog::accept();
        return;
    }
    // A box that holds no number keeps the dialog open with its prompt.
    if (!UpdateData(true))
        return;
    CLibraryKeyData &key = *m_pKeyData;
    switch (m_groupRepeatMode->checkedId()) {
    case IDC_REPEAT_NONE:
        // Any count below 0 is "No Repeat": the stored one stays.
        m_nRepeat = key.repeat < 0 ? key.repeat : -1;
        break;
    case IDC_REPEAT_DEFAULT:
        m_nRepeat = 0;
        break;
    // In count mode the count read from the box is kept.
    default:
        break;
    }

    // A text the library file cannot hold, or a burst that does not read,
    // stays in its box as typed, to be mended; nothing is stored meanwhile.
    QString refusal;
    if (!StorableText::Check(m_strName, &refusal)) {
        RefuseText(m_editName, refusal);
        return;
    }
    const QString &shown = BurstInUse();
    // An unchanged burst skips both checks, so one that was stored before but would now be refused
    // still passes.
    const bool burstAsLoaded = IsBurstAsLoaded(shown);
    QString burst;
    if (!burstAsLoaded) {
        // A decimal burst is read by its shape only and may hold any character.
        if (!StorableText::Check(shown, &refusal)) {
            RefuseText(m_editData, refusal);
            return;
        }
        if (!ReadBurst(shown, burst)) {
            RefuseText(m_editData, WRONG_FORMAT, MessageIcon::None);
            return;
        }
    }

    // m_bModified is set only by a real change, so an OK that changes nothing leaves it false.
    auto store = [this](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            m_bModified = true;
        }
    };
    store(key.repeat, m_nRepeat);
    store(key.min, m_nAlwaysRepeat);
    store(key.delay, m_dDelay);
    store(key.name, m_strName);
    // Only what was changed here is written anew: a carrier or burst left as
    // it was stays as stored, even where the dialog could not show it.
    const bool carrierAsLoaded = m_nCarrier == m_loadedSignal.carrier;
    // An empty optional tells EditedFunctionData to keep that part of the stored data.
    store(key.data, EditedFunctionData(key.data, carrierAsLoaded ? std::nullopt : std::optional(m_nCarrier),
                                       burstAsLoaded ? std::nullopt : std::optional(burst)));
    QDialog::accept();
}

// The texts are compared first; failing that, both are parsed, so text that differs but reads to
// the same burst still counts as unchanged.
bool CFunctionDialogBase::IsBurstAsLoaded(const QString &shown) const
{
    const QString loadedText = FormatBurstText(m_loadedSignal.burst, m_strNotation);
    if (shown == loadedText)
        return true;
    QString burst;
    QString loaded;
    return ReadBurst(shown, burst) && ReadBurst(loadedText, loaded) && burst == loaded;
}

// After the message, focus returns to the box so the text can be mended there.
void CFunctionDialogBase::RefuseText(QWidget *box, const QString &refusal, MessageIcon icon)
{
    MessageBox::Show(this, refusal, QString(), MessageButtons::Ok, icon);
    box->setFocus(Qt::OtherFocusReason);
}

void CFunctionDialogBase::OnHex()
{
    OnNotation(HEX_NOTATION);
}

void CFunctionDialogBase::OnDec()
{
    OnNotation(DEC_NOTATION);
}

// The click has already toggled a check box, so on refusal both boxes are set back to the current
// notation. On success the burst is reformatted in the new notation and redrawn.
void CFunctionDialogBase::OnNotation(const QString &notation)
{
    // A burst that does not read stays as typed, in the notation it was
    // typed in.
    QString burst;
    if (!ReadBurst(BurstInUse(), burst)) {
        m_checkHex->setChecked(m_strNotation == HEX_NOTATION);
        m_checkDec->setChecked(m_strNotation != HEX_NOTATION);
        RefuseText(m_editData, WRONG_FORMAT, MessageIcon::None);
        return;
    }
    m_strNotation = notation;
    SetBurstInUse(FormatBurstText(burst, notation));
    m_checkHex->setChecked(notation == HEX_NOTATION);
    m_checkDec->setChecked(notation != HEX_NOTATION);
    ShowBurst();
    ShowResult();
}

void CFunctionDialogBase::OnChangeData()
{
    // A fill from SetDataText is not a user edit.
    if (m_bFillingData)
        return;
    m_strData = m_editData->toPlainText();
    // While the debug view is on the box holds the log, not a burst.
    if (!DebugShown())
        ShowResult();
}

// A box that is not a number leaves the previous carrier. A negative value becomes 1 and is
// written back (for example -5 shows as 1), while 0 passes through; the waveform then redraws with
// the new carrier.
void CFunctionDialogBase::OnChangeFrequency()
{
    if (!DataExchange::ReadInt(this, m_editFrequency, m_nCarrier))
        return;
    if (m_nCarrier < 0) {
        m_nCarrier = 1;
        DataExchange::WriteInt(m_editFrequency, m_nCarrier);
    }
    m_wndResult->m_nFrequency = m_nCarrier;
    m_wndResult->update();
}
