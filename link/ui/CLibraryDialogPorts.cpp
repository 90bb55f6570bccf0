// The "Device Properties" form's controller settings: model and port lists,
// connection type, the address and the [Debug] mirror.
#include "link/ui/CLibraryDialog.h"

#include "link/ui/CMACAddrEdit.h"
#include "link/ui/ControllerModels.h"
#include "link/ui/FormNumbers.h"
#include "link/ui/IDeviceFormHost.h"
#include "link/ui/LibraryDialogIds.h"
#include "model/StorableText.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/CProfileFile.h"
#include "platform/ModalUi.h"
#include "signal/ui/ILearningDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace
{

// The port box takes the numbers 1 to 65535 written without a leading zero:
// a keystroke that would make anything else is refused, so the box always
// shows the port the link uses. An empty box is the user starting anew.
class CPortValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        if (input.isEmpty())
            return Acceptable;
        if (input.front() == u'0')
            return Invalid;
        for (const QChar c : input) {
            if (c < u'0' || c > u'9')
                return Invalid;
        }
        bool ok = false;
        const int port = input.toInt(&ok);
        return ok && port <= CControllerSettings::LastPort ? Acceptable : Invalid;
    }
};

} // namespace

void CLibraryDialog::SetUpPortBox()
{
    QLineEdit *port = Edit(IDC_TCP_PORT);
    port->setValidator(new CPortValidator(port));
    // Left empty, the box shows the port in use again.
    connect(port, &QLineEdit::editingFinished, this, [this, port] {
        if (port->text().isEmpty())
            port->setText(QString::number(m_nTcpPort));
    });
}

void CLibraryDialog::SetControllerSettings(const CControllerSettings &settings)
{
    m_nTcpPort = CControllerSettings::CheckPort(settings.port);
    m_nSendsPerTest = CControllerSettings::ClampSendsPerTest(settings.nrepeat);
    m_nTestPort = settings.ndevice;
    m_nLearnPort = settings.nlearn;
    m_strMaster = settings.master;
    m_strMac = settings.mac;
    m_strAddress = CControllerSettings::ParseAddress(settings.address)
                       ? settings.address
                       : CControllerSettings::DefaultAddress();
    m_strDhcpName = settings.dhcp_name;
    m_bDhcp = settings.is_dhcp;
}

CControllerSettings CLibraryDialog::ControllerSettings() const
{
    CControllerSettings settings;
    settings.port = m_nTcpPort;
    settings.nrepeat = CControllerSettings::ClampSendsPerTest(m_nSendsPerTest);
    settings.ndevice = m_nTestPort;
    settings.nlearn = m_nLearnPort;
    settings.master = m_strMaster;
    settings.mac = m_strMac;
    settings.address = m_strAddress;
    settings.dhcp_name = m_strDhcpName;
    settings.is_dhcp = m_bDhcp;
    return settings;
}

void CLibraryDialog::RefreshPortLists()
{
    ShowFields();
    m_editMac->SetMacText(QStringLiteral("000000000000"));
    ShowAddress();
    ValidatePorts();
    FillPortLists();
    SwitchDhcpOff();
    Button(IDC_PROTOCOL)->setEnabled(false);
    Button(IDC_SINGLE_BURST)->setChecked(m_nSingleBurst != 0);
    m_btnLearnFunction->setChecked(m_bLearning);
    m_btnLearnFunction->setEnabled(ControllerModels::Learns(m_nModel));
    for (ILearningDialog *dialog : {m_pRepeatDlg, m_pLearnDlg})
        if (dialog)
            dialog->SetLearnEnabled(ControllerModels::Learns(m_nModel));
    // An open link is closed and the address and the port are taken over.
    PrepareConnection();
    UpdateControls();
}

void CLibraryDialog::ShowAddress()
{
    const auto numbers = CControllerSettings::ParseAddress(m_strAddress);
    if (!numbers)
        m_strAddress = CControllerSettings::DefaultAddress();
    m_ipAddress->SetAddress(numbers ? *numbers : *CControllerSettings::ParseAddress(m_strAddress));
}

void CLibraryDialog::SwitchDhcpOff()
{
    m_bDhcp = 0;
    Button(IDC_DHCP)->setChecked(false);
    Button(IDC_DHCP)->setEnabled(false);
}

// Every number outside the model's valid set becomes 1, so a row is always
// selected and a test never reaches a port the controller does not have.
void CLibraryDialog::ValidatePorts()
{
    m_nModel = std::clamp(m_nModel, 0, ControllerModels::ModelCount - 1);
    m_nTestPort = ControllerModels::ValidTestingPort(m_nModel, m_nTestPort);
    m_nLearnPort = ControllerModels::ValidLearningPort(m_nModel, m_nLearnPort);
}

void CLibraryDialog::FillPortLists()
{
    m_cbModel->clear();
    m_cbModel->addItems(ControllerModels::ModelNames());
    m_cbModel->setCurrentIndex(m_nModel);
    m_cbTestPort->clear();
    m_cbLearnPort->clear();
    for (const ControllerModels::TestingRow &row : ControllerModels::TestingRows(m_nModel))
        m_cbTestPort->addItem(row.text);
    m_cbLearnPort->addItems(ControllerModels::LearningRows(m_nModel));
    m_cbTestPort->setCurrentIndex(ControllerModels::RowOfTestingPort(m_nModel, m_nTestPort));
    m_cbLearnPort->setCurrentIndex(m_nLearnPort < m_cbLearnPort->count() ? m_nLearnPort : -1);
}

void CLibraryDialog::OnConnectionType()
{
    const IDeviceFormHost *frame = MainFrame();
    const bool remoteProject = frame && frame->RemoteProject();
    m_nConnectionType = Button(IDC_RS232)->isChecked() ? 1 : 0;
    if (remoteProject && m_nConnectionType != 1) {
        Button(IDC_RS232)->setChecked(true);
        m_nConnectionType = 1;
    }
    const bool tcp = m_nConnectionType == 0;
    Control(IDC_SEARCH)->setVisible(!tcp);
    for (int id : {IDC_MODEL, IDC_IP_ADDRESS, IDC_MODEL_LABEL, IDC_IP_LABEL, IDC_TCP_PORT})
        Control(id)->setVisible(tcp);
    Control(IDC_PORT_LABEL)->setVisible(!tcp);
    m_cbTestPort->setEnabled(tcp);
    m_cbLearnPort->setEnabled(tcp);
    Control(IDC_PROG_REMOTE)->setEnabled(!tcp);
    Control(IDC_TCP_IP)->setEnabled(!remoteProject);
}

void CLibraryDialog::OnModelChanged()
{
    TakeControls();
    const int selection = m_cbModel->currentIndex();
    if (selection < 0)
        return;
    m_nModel = selection;
    ValidatePorts();
    m_bSettingsChanged = true;
    RefreshPortLists();
}

void CLibraryDialog::OnTestingPortChanged()
{
    TakeControls();
    const int row = m_cbTestPort->currentIndex();
    if (row >= 0)
        m_nTestPort = ControllerModels::TestingPortOfRow(m_nModel, row);
    m_bSettingsChanged = true;
}

void CLibraryDialog::OnLearningPortChanged()
{
    TakeControls();
    m_bSettingsChanged = true;
    const int row = m_cbLearnPort->currentIndex();
    if (row >= 0)
        m_nLearnPort = row;
}

void CLibraryDialog::OnConnectionSettingChanged()
{
    TakeControls();
    m_bSettingsChanged = true;
    PrepareConnection();
}

void CLibraryDialog::OnSendsPerTestChanged()
{
    QLineEdit *edit = Edit(IDC_SENDS_PER_TEST);
    if (!FormNumbers::ReadInt(edit->text()))
        return;
    TakeControls();
    const int sends = CControllerSettings::ClampSendsPerTest(m_nSendsPerTest);
    if (sends != m_nSendsPerTest) {
        m_nSendsPerTest = sends;
        edit->setText(QString::number(sends));
    }
}

void CLibraryDialog::OnDhcp()
{
    SwitchDhcpOff();
}

void CLibraryDialog::OnSearch()
{
    TakeControls();
    m_bSettingsChanged = true;
}

void CLibraryDialog::OnSingleBurst()
{
    m_nSingleBurst = Button(IDC_SINGLE_BURST)->isChecked() ? 1 : 0;
}

void CLibraryDialog::OnDhcpNameChanged()
{
    QLineEdit *edit = Edit(IDC_DHCP_NAME);
    const QString typed = edit->text();
    QString refusal;
    // The settings file takes the characters 0 to 255, as every 8-bit text
    // does, each value on a line of its own: the close would otherwise drop
    // the name the box shows.
    if (StorableText::Check(typed, &refusal, StorableText::File::Settings) &&
        CProfileFile::CheckValue(typed, &refusal)) {
        m_strDhcpName = typed;
        return;
    }
    // The change that brought the character is refused, as a keystroke a
    // number box cannot take is: the box shows the name kept, its caret
    // where the change left it less what the change brought.
    const int caret = edit->cursorPosition() - int(typed.size() - m_strDhcpName.size());
    MessageBox::Show(this, refusal, QString(), MessageButtons::Ok, MessageIcon::Warning);
    edit->setText(m_strDhcpName);
    edit->setCursorPosition(std::clamp(caret, 0, int(m_strDhcpName.size())));
}
