/*
 * Builds the device-properties form from its control template, wires the edits, buttons and lists
 * to their handlers, filters keys so the pane acts as part of the frame, and moves the library
 * defaults between fields and edits. Create must run first: it sets the font and size, makes every
 * control and fills m_controls, which Control, Edit and Button look up by template id, then
 * connects handlers and fills the form. UpdateControls loads the current library into the fields
 * and ShowFields puts them into the edits; TakeControls reads edits back into fields. Button
 * clicks go through ConnectButton, so a frame edit that refuses to end cancels the click.
 */
#include "link/ui/CLibraryDialog.h"

#include "link/ui/CDialogLibrary.h"
#include "link/ui/CMACAddrEdit.h"
#include "link/ui/FormNumbers.h"
#include "link/ui/IDeviceFormHost.h"
#include "link/ui/LibraryDialogIds.h"
#include "link/ui/LibraryDialogTemplate.h"
#include "model/CSLibrary.h"
#include "model/CUndoHistory.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/DialogCaptions.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <utility>

namespace
{

using LibraryDialogTemplate::Kind;

// Controls with an id take it as their object name; statics without one keep
// none.
QWidget *PlaceNamed(QWidget *widget, const LibraryDialogTemplate::Control &control, QWidget *form)
{
    // The template rectangle is in dialog units, which scale with the form's font, so the font
    // must be set before any control is placed.
    widget->setGeometry(DialogUnits::ToPixels(control.dlu, form));
    // The object name is the id as decimal text, the same name push buttons get through
    // AddPushButton.
    if (control.id != IDC_STATIC)
        widget->setObjectName(QString::number(control.id));
    return widget;
}

QWidget *MakeControl(const LibraryDialogTemplate::Control &control, QWidget *form, QValidator *digits)
{
    // Template captions are Latin-1 bytes.
    const QString caption = QString::fromLatin1(control.caption);
    const QRect &dlu = control.dlu;
    QWidget *widget = nullptr;
    switch (control.kind) {
    case Kind::GroupBox:
        widget = AddGroupBox(form, caption, dlu);
        break;
    case Kind::Static:
        widget = PlaceNamed(new QLabel(caption, form), control, form);
        break;
    case Kind::Edit:
        widget = AddLineEdit(form, control.id, dlu);
        break;
    case Kind::DigitsEdit: {
        QLineEdit *edit = AddLineEdit(form, control.id, dlu);
        edit->setValidator(digits);
        widget = edit;
        break;
    }
    case Kind::CheckBox:
        widget = AddCheckBox(form, control.id, caption, dlu);
        break;
    case Kind::RadioButton:
        widget = AddRadioButton(form, control.id, caption, dlu);
        break;
    case Kind::PushButton:
        widget = AddPushButton(form, caption, QString::number(control.id), dlu);
        break;
    case Kind::DropDown:
    case Kind::DropDownList:
        // The model list takes no typing either: choices come from the list.
        widget = AddComboBox(form, control.id, ComboStyle::DropDownList, dlu);
        break;
    case Kind::IPAddress:
        widget = PlaceNamed(new CIPAddressCtrl(form), control, form);
        break;
    case Kind::MacAddress:
        widget = PlaceNamed(new CMACAddrEdit(form), control, form);
        break;
    }
    // Every control is made, hidden ones too, so Control finds each id; the template alone decides
    // which start visible.
    widget->setVisible(control.visibility == LibraryDialogTemplate::Visibility::Shown);
    return widget;
}

bool IsKey(const QKeyEvent *event, Qt::Key key)
{
    return event->key() == key;
}

} // namespace

CLibraryDialog::CLibraryDialog(CDialogLibrary *host) : m_pHost(host) {}

CLibraryDialog::~CLibraryDialog() = default;

bool CLibraryDialog::Create(QWidget *parent)
{
    // Font first, then size: dialog units follow the font, so the form's size and every control's
    // geometry come out at the template's point size.
    setParent(parent);
    QFont font = this->font();
    font.setPointSize(LibraryDialogTemplate::FontPointSize);
    setFont(font);
    resize(DialogUnits::ToPixels(QSize(LibraryDialogTemplate::WidthDlu, LibraryDialogTemplate::HeightDlu),
                                 this));
    CreateControls();
    // Our font is wider than the template's for some captions.
    DialogCaptions::Fit(this);
    ConnectHandlers();
    ConnectFunctionCommands();
    // Runs after CreateControls and DialogCaptions::Fit, since it installs the filter only on the
    // children that exist at the call.
    WatchKeys(this);
    // Filling comes last, once every control, handler and filter is in place.
    OnInitDialog();
    return true;
}

void CLibraryDialog::CreateControls()
{
    // One validator, owned by the form, serves every digits edit; "[0-9]*" also accepts the empty
    // text, so such an edit can be cleared but takes no sign or decimal point.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (const LibraryDialogTemplate::Control &control : LibraryDialogTemplate::Controls()) {
        // Statics without an id are made and parented to the form but stay out of m_controls, so
        // Control gives null for them.
        QWidget *widget = MakeControl(control, this, digits);
        if (control.id != IDC_STATIC)
            m_controls.insert(control.id, widget);
    }
    // qobject_cast gives null for a control of another kind, so these lookups rely on the
    // template's kinds; the learn button is used at once below.
    m_cbLearnPort = qobject_cast<QComboBox *>(Control(IDC_LEARNING_PORT));
    m_ipAddress = qobject_cast<CIPAddressCtrl *>(Control(IDC_IP_ADDRESS));
    m_editMac = qobject_cast<CMACAddrEdit *>(Control(IDC_MAC_ADDRESS));
    m_cbModel = qobject_cast<QComboBox *>(Control(IDC_MODEL));
    m_cbTestPort = qobject_cast<QComboBox *>(Control(IDC_TESTING_PORT));
    m_btnLearnFunction = qobject_cast<QPushButton *>(Control(IDC_LEARN_FUNCTION));
    // Checkable so its checked state can mirror m_bLearning, which OnInitDialog sets.
    m_btnLearnFunction->setCheckable(true);
    SetUpPortBox();

    // Each pair of radio buttons is a group of its own; they share one parent.
    m_notationGroup = new QButtonGroup(this);
    // Button groups are exclusive by default: checking HEX unchecks DEC, and the id each button
    // carries is its template id.
    m_notationGroup->addButton(Button(IDC_HEX), IDC_HEX);
    m_notationGroup->addButton(Button(IDC_DEC), IDC_DEC);
    m_connectionGroup = new QButtonGroup(this);
    m_connectionGroup->addButton(Button(IDC_TCP_IP), IDC_TCP_IP);
    m_connectionGroup->addButton(Button(IDC_RS232), IDC_RS232);
}

void CLibraryDialog::ConnectHandlers()
{
    // Each row pairs a template id with the member to run, so one loop wires a whole table; the
    // same row type serves edits and buttons.
    struct Handler {
        int id;
        void (CLibraryDialog::*handler)();
    };
    const Handler edits[] = {
        {IDC_REPEAT, &CLibraryDialog::OnRepeatChanged},
        {IDC_ALWAYS_REPEAT, &CLibraryDialog::OnAlwaysRepeatChanged},
        {IDC_FIRST, &CLibraryDialog::OnFirstChanged},
        {IDC_NEXT, &CLibraryDialog::OnNextChanged},
        {IDC_DELAY, &CLibraryDialog::OnDelayChanged},
        {IDC_OUTPUTS, &CLibraryDialog::OnOutputsChanged},
        {IDC_INPUTS, &CLibraryDialog::OnInputsChanged},
        {IDC_LEVEL, &CLibraryDialog::OnLevelChanged},
        {IDC_TCP_PORT, &CLibraryDialog::OnConnectionSettingChanged},
        {IDC_SENDS_PER_TEST, &CLibraryDialog::OnSendsPerTestChanged},
    };
    for (const Handler &edit : edits)
        connect(Edit(edit.id), &QLineEdit::textEdited, this, edit.handler);

    // Both notation buttons share OnNotation and both connection buttons share OnConnectionType.
    const Handler buttons[] = {
        {IDC_USE_DEFAULT_LEVEL, &CLibraryDialog::OnUseDefaultLevel},
        {IDC_REPEAT_WHILE_HOLDING, &CLibraryDialog::OnRepeatWhileHolding},
        {IDC_HEX, &CLibraryDialog::OnNotation},
        {IDC_DEC, &CLibraryDialog::OnNotation},
        {IDC_SWITCHER, &CLibraryDialog::OnSwitcher},
        {IDC_SHOW_STANDARD, &CLibraryDialog::OnShowStandard},
        {IDC_PROTOCOL, &CLibraryDialog::OnProtocol},
        {IDC_TCP_IP, &CLibraryDialog::OnConnectionType},
        {IDC_RS232, &CLibraryDialog::OnConnectionType},
        {IDC_DHCP, &CLibraryDialog::OnDhcp},
        {IDC_SEARCH, &CLibraryDialog::OnSearch},
        {IDC_SINGLE_BURST, &CLibraryDialog::OnSingleBurst},
        {IDC_TEST_FUNCTION, &CLibraryDialog::OnTestFunction},
    };
    for (const Handler &button : buttons)
        ConnectButton(button.id, button.handler);

    connect(m_cbModel, &QComboBox::activated, this, &CLibraryDialog::OnModelChanged);
    connect(m_cbTestPort, &QComboBox::activated, this, &CLibraryDialog::OnTestingPortChanged);
    connect(m_cbLearnPort, &QComboBox::activated, this, &CLibraryDialog::OnLearningPortChanged);
    // The TCP port edit and the IP address control both lead to OnConnectionSettingChanged.
    connect(m_ipAddress, &CIPAddressCtrl::addressEdited, this, &CLibraryDialog::OnConnectionSettingChanged);
    connect(Edit(IDC_DHCP_NAME), &QLineEdit::textEdited, this, &CLibraryDialog::OnDhcpNameChanged);
}

void CLibraryDialog::ConnectButton(int id, void (CLibraryDialog::*handler)())
{
    QAbstractButton *button = Button(id);
    connect(button, &QAbstractButton::pressed, this, [this] {
        // A state left from an earlier press is cleared first, so a press with no frame, or with
        // the frame's edit ended, leaves nothing saved and the click that follows runs its
        // handler.
        m_checksOfRefusedPress.reset();
        IDeviceFormHost *frame = MainFrame();
        // True from EndInPlaceEditing lets the click go ahead; false means the edit stays open and
        // the check marks are saved below.
        if (!frame || frame->EndInPlaceEditing())
            return;
        QHash<int, bool> checks;
        // Every checkable button is saved, not only the pressed one: a radio click also unchecks
        // its partner, and both must be put back.
        for (auto control = m_controls.cbegin(); control != m_controls.cend(); ++control) {
            const auto *check = qobject_cast<QAbstractButton *>(control.value());
            if (check && check->isCheckable())
                checks.insert(control.key(), check->isChecked());
        }
        m_checksOfRefusedPress = checks;
    });
    connect(button, &QAbstractButton::clicked, this, [this, handler] {
        // std::exchange reads and clears the saved marks in one step, so only the click right
        // after the refused press is undone. E.g. DEC clicked while HEX is checked: the press
        // saves HEX true and DEC false, the click checks DEC, and the restore checks HEX and
        // unchecks DEC; setChecked emits no clicked, so no handler runs.
        if (const std::optional<QHash<int, bool>> checks =
                std::exchange(m_checksOfRefusedPress, std::nullopt)) {
            for (auto check = checks->cbegin(); check != checks->cend(); ++check)
                Button(check.key())->setChecked(check.value());
            return;
        }
        (this->*handler)();
    });
}

void CLibraryDialog::OnInitDialog()
{
    // The MAC box starts at all zeros, as m_strMac does.
    m_editMac->SetMacText(QStringLiteral("000000000000"));
    ShowAddress();
    Button(IDC_LEARN_FUNCTION)->hide();
    Button(IDC_STOP_LEARN)->hide();
    // Checking a radio button from code emits no clicked, so OnConnectionType is called by hand to
    // apply the connection type.
    Button(m_nConnectionType == 1 ? IDC_RS232 : IDC_TCP_IP)->setChecked(true);
    OnConnectionType();
    SwitchDhcpOff();
    ValidatePorts();
    FillPortLists();
    Button(IDC_SINGLE_BURST)->setChecked(m_nSingleBurst != 0);
    m_btnLearnFunction->setChecked(m_bLearning);
    // Last, after the port lists exist: loads the library defaults and shows every field.
    UpdateControls();
}

QWidget *CLibraryDialog::Control(int id) const
{
    // QHash::value gives null for an id not in the map, such as IDC_STATIC.
    return m_controls.value(id);
}

QLineEdit *CLibraryDialog::Edit(int id) const
{
    // Null when the id is absent or its control is no QLineEdit, so each id passed here must name
    // an edit of the template.
    return qobject_cast<QLineEdit *>(Control(id));
}

QAbstractButton *CLibraryDialog::Button(int id) const
{
    return qobject_cast<QAbstractButton *>(Control(id));
}

IDeviceFormHost *CLibraryDialog::MainFrame() const
{
    // m_pHost is fixed at construction; the result stays null until the host has been given a
    // frame.
    return m_pHost ? m_pHost->MainFrame() : nullptr;
}

// --- Keys --------------------------------------------------------------------

// The form is a pane of the frame, not a dialog: Esc and Enter never close
// it, and the frame's undo keys work in it, also inside an edit, which
// would otherwise take Ctrl+Z for its own typing history.
void CLibraryDialog::WatchKeys(QWidget *widget)
{
    // Key events go to the focused control, not to the form, so each child needs the filter as
    // well.
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool CLibraryDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Left for another control of the window: a box's own context menu, or
    // another window taking the focus for a while, leaves it in the box.
    if (event->type() == QEvent::FocusOut && IsLibraryNumberBox(watched)) {
        // PopupFocusReason covers the box's own context menu, ActiveWindowFocusReason another
        // window; any other reason, such as Tab or a click on another control, refreshes the
        // boxes.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            OnLibraryNumberBoxLeft();
    }
    // A combo box's open list is a window of its own and keeps its keys.
    const bool inForm = watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window();
    if (inForm && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Esc, Return and Enter are taken with any modifiers; Z and Y only with Ctrl.
        const bool control = key->modifiers().testFlag(Qt::ControlModifier);
        const bool ours = IsKey(key, Qt::Key_Escape) || IsKey(key, Qt::Key_Return) ||
                          IsKey(key, Qt::Key_Enter) ||
                          (control && (IsKey(key, Qt::Key_Z) || IsKey(key, Qt::Key_Y)));
        if (ours) {
            // The override asks for the key press itself, which comes next.
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            else
                HandleKey(key);
            // Both event types are stopped here, so the watched control never sees these keys: an
            // edit keeps no Ctrl+Z of its own.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CLibraryDialog::HandleKey(QKeyEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        return true; // Esc and Enter: swallowed
    IDeviceFormHost *frame = MainFrame();
    if (!frame)
        return true;
    // Ctrl+Y redoes, Ctrl+Z undoes, both on the frame's history.
    if (IsKey(event, Qt::Key_Y))
        frame->UndoHistory().Redo();
    else
        frame->UndoHistory().Undo();
    return true;
}

// --- Filling -----------------------------------------------------------------

void CLibraryDialog::UpdateControls()
{
    // Skipped while m_bPushingUndo is set, so a refresh that arrives during a library step leaves
    // the controls and fields as they are.
    if (m_bPushingUndo)
        return;
    // Without a current library the form shows the built-in values of ResetDefaults.
    if (!LoadLibraryDefaults())
        ResetDefaults();
    Button(m_strNotation == QLatin1String("DEC") ? IDC_DEC : IDC_HEX)->setChecked(true);
    // A level of 0 or below checks "Use Default Level" and shows the word default: the -5.0 of
    // ResetDefaults shows default, 2.5 shows LevelText(2.5).
    Button(IDC_USE_DEFAULT_LEVEL)->setChecked(m_dLevel <= 0);
    m_strLevel = m_dLevel <= 0 ? QStringLiteral("default") : FormNumbers::LevelText(m_dLevel);
    Button(IDC_REPEAT_WHILE_HOLDING)->setChecked(m_bRepeatWhileHolding);
    // Switcher is checked for two or more outputs; 0 or 1 leaves it unchecked.
    Button(IDC_SWITCHER)->setChecked(m_nOutputs > 1);
    ShowFields();
}

bool CLibraryDialog::LoadLibraryDefaults()
{
    const CSLibrary *library = CurrentLibrary();
    if (!library)
        return false;
    // Compared before TakeLibraryDefaults overwrites m_dLevel, so a library whose level differs
    // from the one shown marks the settings changed.
    if (library->level != m_dLevel)
        m_bSettingsChanged = true;
    TakeLibraryDefaults(*library);
    // A changed level, or a controller setting no connection has taken over
    // yet, ends an open controller connection, learning included.
    if (m_bSettingsChanged)
        SendIRClose();
    return true;
}

void CLibraryDialog::TakeLibraryDefaults(const CSLibrary &library)
{
    m_dLevel = library.level;
    m_strNotation = library.encrypt;
    m_nRepeat = library.repeat;
    m_bRepeatWhileHolding = true;
    // A repeat below 1 means no repeat while holding, and the count shown is then 1: repeat 0
    // gives the box unchecked and 1, repeat 3 gives it checked and 3.
    if (library.repeat < 1) {
        m_bRepeatWhileHolding = false;
        m_nRepeat = 1;
    }
    m_nAlwaysRepeat = library.min;
    m_dFirst = library.first;
    m_dNext = library.next;
    m_dDelay = library.delay;
    m_nOutputs = library.swout;
    m_nInputs = library.swin;
}

// The same values as the field initializers, used whenever no library is current.
void CLibraryDialog::ResetDefaults()
{
    m_strNotation = QStringLiteral("DEC");
    m_dFirst = 0.1;
    m_dNext = 0.1;
    m_bRepeatWhileHolding = false;
    m_nRepeat = 1;
    m_nAlwaysRepeat = 1;
    m_dLevel = -5.0;
    m_nOutputs = 0;
    m_nInputs = 16;
    m_dDelay = 0.0;
}

void CLibraryDialog::SelectRemoteLink()
{
    // Checked from code, which emits no clicked, so the connection type is applied here directly.
    Button(IDC_RS232)->setChecked(true);
    OnConnectionType();
}

// --- Exchange between controls and fields ------------------------------------

namespace
{

void TakeInt(const QLineEdit *edit, int &field)
{
    if (const std::optional<int> value = FormNumbers::ReadInt(edit->text()))
        field = *value;
}

void TakeDouble(const QLineEdit *edit, double &field)
{
    if (const std::optional<double> value = FormNumbers::ReadDouble(edit->text()))
        field = *value;
}

// An edit the user is typing in keeps its text while it still says the
// field's value ("0.10" for 0.1), so the caret does not jump.
void ShowInt(QLineEdit *edit, int value)
{
    if (FormNumbers::ReadInt(edit->text()) != value)
        edit->setText(QString::number(value));
}

void ShowDouble(QLineEdit *edit, double value)
{
    // Compared by value: "0.10" for 0.1 stays; a text ReadDouble cannot read compares unequal and
    // is replaced.
    if (FormNumbers::ReadDouble(edit->text()) != value)
        edit->setText(FormNumbers::DoubleText(value));
}

void ShowText(QLineEdit *edit, const QString &text)
{
    // setText only when the text differs, so the caret in a box being typed in stays put.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

void CLibraryDialog::TakeControls()
{
    TakeInt(Edit(IDC_REPEAT), m_nRepeat);
    TakeInt(Edit(IDC_ALWAYS_REPEAT), m_nAlwaysRepeat);
    TakeDouble(Edit(IDC_FIRST), m_dFirst);
    TakeDouble(Edit(IDC_NEXT), m_dNext);
    TakeDouble(Edit(IDC_DELAY), m_dDelay);
    // Taken as raw text, since the box may say default rather than a number.
    m_strLevel = Edit(IDC_LEVEL)->text();
    TakeInt(Edit(IDC_OUTPUTS), m_nOutputs);
    TakeInt(Edit(IDC_INPUTS), m_nInputs);
    // Port and sends per test are taken as typed; this method applies no range check.
    TakeInt(Edit(IDC_TCP_PORT), m_nTcpPort);
    TakeInt(Edit(IDC_SENDS_PER_TEST), m_nSendsPerTest);
    m_strAddress = m_ipAddress->AddressText();
}

void CLibraryDialog::ShowFields()
{
    ShowLibraryFields();
    ShowInt(Edit(IDC_TCP_PORT), m_nTcpPort);
    static_cast<QLabel *>(Control(IDC_PORT_LABEL))->setText(m_strPortLabel);
    ShowInt(Edit(IDC_SENDS_PER_TEST), m_nSendsPerTest);
    ShowText(Edit(IDC_DHCP_NAME), m_strDhcpName);
}

void CLibraryDialog::ShowLevel()
{
    ShowText(Edit(IDC_LEVEL), m_strLevel);
}

// Boxes that already say their field's value keep their text, so only the
// box left changes.
void CLibraryDialog::ShowLibraryFields()
{
    ShowInt(Edit(IDC_REPEAT), m_nRepeat);
    ShowInt(Edit(IDC_ALWAYS_REPEAT), m_nAlwaysRepeat);
    ShowDouble(Edit(IDC_FIRST), m_dFirst);
    ShowDouble(Edit(IDC_NEXT), m_dNext);
    ShowDouble(Edit(IDC_DELAY), m_dDelay);
    ShowLevel();
    ShowInt(Edit(IDC_OUTPUTS), m_nOutputs);
    ShowInt(Edit(IDC_INPUTS), m_nInputs);
}

bool CLibraryDialog::IsLibraryNumberBox(const QObject *widget) const
{
    // Only the eight library-default boxes are listed; the port, sends and DHCP name edits are not
    // refreshed when left.
    static constexpr int Boxes[] = {IDC_REPEAT, IDC_ALWAYS_REPEAT, IDC_FIRST,   IDC_NEXT,
                                    IDC_DELAY,  IDC_LEVEL,         IDC_OUTPUTS, IDC_INPUTS};
    // Matched by pointer against each box's control.
    return std::any_of(std::begin(Boxes), std::end(Boxes), [&](int id) { return Edit(id) == widget; });
}

void CLibraryDialog::OnLibraryNumberBoxLeft()
{
    if (m_bPushingUndo)
        return;
    // The fields are reloaded from the library, dropping whatever a box held that was never taken,
    // then shown back.
    if (const CSLibrary *library = CurrentLibrary())
        TakeLibraryDefaults(*library);
    else
        ResetDefaults();
    // A level typed in another spelling of the value held ("5.5") stays.
    const std::optional<double> shownLevel = FormNumbers::ReadLeadingNumber(Edit(IDC_LEVEL)->text());
    // E.g. a library level of 2 with the box reading "2.0": ReadLeadingNumber gives 2, equal, so
    // "2.0" stays; a box reading "7" gives 7, unequal, so LevelText(2) replaces it.
    if (m_dLevel <= 0)
        m_strLevel = QStringLiteral("default");
    else if (shownLevel != m_dLevel)
        m_strLevel = FormNumbers::LevelText(m_dLevel);
    // Boxes already saying their field's value keep their text, so only stale ones change.
    ShowLibraryFields();
}
