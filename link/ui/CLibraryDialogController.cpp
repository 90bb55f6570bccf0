// The "Device Properties" form's controller operations: learning, the test
// send and the closing command, and the cutting of learned codes for the open
// function dialog.
#include "link/ui/CLibraryDialog.h"

#include "link/ControllerProtocol.h"
#include "link/LearnedCode.h"
#include "link/ui/ControllerModels.h"
#include "link/ui/IDeviceFormHost.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/CWaitCursor.h"
#include "platform/ModalUi.h"
#include "signal/ui/ILearningDialog.h"

#include <QComboBox>
#include <QPushButton>

namespace
{

// Pauses of the conversation: after a connect before the first command,
// after a forced close before the next connect, after the test set-up
// before the burst.
constexpr int AfterConnectMs = 10;
constexpr int AfterForcedCloseMs = 20;
constexpr int AfterSetupMs = 50;
// Shorter function data holds no signal worth sending.
constexpr int MinTestDataLength = 7;

// Every command string goes through the protocol's byte conversion before it is sent. The learned
// burst in OnTestFunction goes through CStringToMultiByte instead.
QByteArray Bytes(const QString &command)
{
    return ControllerProtocol::ToCommandBytes(command);
}

// An empty text shows no message, so callers can pass QString() for a close whose failure should
// stay silent, as PrepareConnection and SendIRSetup do.
void ShowFailure(QWidget *parent, const QString &text)
{
    if (!text.isEmpty())
        MessageBox::Show(parent, text);
}

} // namespace

// Every controller operation needs the frame. Without it they return false or do nothing.
bool CLibraryDialog::ReachesController() const
{
    return MainFrame() != nullptr;
}

// The learn dialog is chosen over the remote dialog when both are recorded. The repeat dialog is
// not chosen here, so it is reached only by the learn-check reset in StopIRLearn.
ILearningDialog *CLibraryDialog::LearningDialog() const
{
    return m_pLearnDlg ? m_pLearnDlg : m_pRemoteDlg;
}

// OnControllerData is called and the ack flag cleared before sending, so the wait that follows is
// for this command's acknowledgement. The wait runs even after a failed send, whose failure is
// shown first.
void CLibraryDialog::SendAcknowledged(IDeviceFormHost &frame, const QString &command, const QString &failure)
{
    frame.OnControllerData();
    frame.ClearAckReceived();
    if (!frame.SendToController(Bytes(command)))
        ShowFailure(this, failure);
    frame.WaitControllerAck();
}

// Applies the form's address and port to the frame, mutes replies and connects, then pauses
// AfterConnectMs before the caller's first command. The result of PrepareConnection is not checked
// here, because every caller has already found a frame.
bool CLibraryDialog::OpenLink(IDeviceFormHost &frame)
{
    PrepareConnection();
    frame.SetQuiet(true);
    if (!frame.ConnectController())
        return false;
    frame.PauseForController(AfterConnectMs);
    return true;
}

bool CLibraryDialog::PrepareConnection()
{
    IDeviceFormHost *frame = MainFrame();
    if (!frame)
        return false;
    if (frame->IsControllerConnected()) {
        SendAcknowledged(*frame, ControllerProtocol::CloseCommand(), QString());
        frame->DisconnectController();
    }
    m_bSettingsChanged = false;
    const CIPAddressCtrl::Address address = m_ipAddress->GetAddress();
    m_strAddress = m_ipAddress->AddressText();
    frame->SetControllerHost(
        QString::asprintf("0x%x.0x%x.0x%x.0x%x", address[0], address[1], address[2], address[3]));
    frame->SetControllerPort(QString::asprintf("%d", m_nTcpPort));
    return true;
}

// Learning state is reset before the model check, so even a model that cannot learn leaves with no
// stale code or buffer. On any later failure the new link is closed again and m_bLearning stays
// false.
bool CLibraryDialog::StartIRLearn()
{
    IDeviceFormHost *frame = MainFrame();
    if (!frame)
        return false;
    m_bLearning = false;
    m_strLearnedCode.clear();
    m_strLearnBuffer.clear();
    if (!ControllerModels::Learns(m_nModel))
        return false;

    // An already open link is dropped without a close command, and the pause gives the controller
    // time before the reconnect.
    frame->SetQuiet(true);
    if (frame->IsControllerConnected()) {
        frame->DisconnectController();
        m_bSettingsChanged = false;
        frame->PauseForController(AfterForcedCloseMs);
    }
    if (!OpenLink(*frame))
        return false;

    // With no learn port selected there is nothing to learn from, so the link just opened is
    // closed again.
    const int row = m_cbLearnPort->currentIndex();
    if (row < 0) {
        frame->DisconnectController();
        return false;
    }
    m_nLearnPort = row;
    if (!frame->SendToController(Bytes(ControllerProtocol::LearnStartCommand(row)))) {
        ShowFailure(this, QStringLiteral("IR Learn Setup Command Send failed"));
        frame->DisconnectController();
        return false;
    }
    // Replies are learned data from now on; the connection stays open.
    frame->SetQuiet(false);
    m_bLearning = true;
    m_btnLearnFunction->setChecked(true);
    return true;
}

// The state is cleared before the model check, so learning ends even for models that cannot learn.
// For the others, every recorded dialog's learn button is unchecked and the learn or remote dialog
// gets an empty code. The controller receives an acknowledged stop only while connected, but the
// disconnect runs either way.
bool CLibraryDialog::StopIRLearn()
{
    IDeviceFormHost *frame = MainFrame();
    if (!frame)
        return false;
    frame->SetQuiet(true);
    m_strLearnedCode.clear();
    m_strLearnBuffer.clear();
    m_bLearning = false;
    if (!ControllerModels::Learns(m_nModel))
        return false;

    m_btnLearnFunction->setChecked(false);
    for (ILearningDialog *dialog : {m_pLearnDlg, m_pRemoteDlg, m_pRepeatDlg})
        if (dialog)
            dialog->SetLearnChecked(false);
    if (ILearningDialog *dialog = LearningDialog())
        dialog->OnBurstLearned(QString());

    if (frame->IsControllerConnected())
        SendAcknowledged(*frame, ControllerProtocol::LearnStopCommand(),
                         QStringLiteral("IR Learn Close Command Send failed"));
    frame->DisconnectController();
    m_bSettingsChanged = false;
    return true;
}

// Learning is stopped first because it holds the link open. After a settings change any link is
// closed with an acknowledged close and a pause, so the reconnect uses the new address.
bool CLibraryDialog::SendIRSetup(const CLibraryKeyData *key, const CSLibrary *library, int testPort)
{
    IDeviceFormHost *frame = MainFrame();
    if (!frame)
        return false;
    if (m_bLearning)
        StopIRLearn();
    if (m_bSettingsChanged) {
        frame->SetQuiet(true);
        if (frame->IsControllerConnected()) {
            SendAcknowledged(*frame, ControllerProtocol::CloseCommand(), QString());
            frame->DisconnectController();
            frame->PauseForController(AfterForcedCloseMs);
        }
        m_bSettingsChanged = false;
    }
    // A link still open belongs to an operation that has not ended: the
    // user repeats the test.
    if (frame->IsControllerConnected()) {
        frame->DisconnectController();
        return false;
    }

    frame->SetQuiet(true);
    if (!OpenLink(*frame))
        return false;

    // A testPort outside the combo's range, such as the -1 from the one-argument overload, falls
    // back to the selected row, which TestingPortNumber maps for the model. An in-range value is
    // used as the port itself.
    int port = testPort;
    if (testPort < 0 || testPort >= m_cbTestPort->count()) {
        const int row = m_cbTestPort->currentIndex();
        if (row < 0) {
            frame->DisconnectController();
            return false;
        }
        port = ControllerProtocol::TestingPortNumber(m_nModel, row);
    }
    // OnTestFunction passes this stored port on its next test, so the port used is kept between
    // tests.
    m_nTestPort = port;

    // The library's always-repeat minimum, or the form's own field when no library is given, is
    // combined with the key's repeat count, which is 0 without a key.
    const int repeat =
        ControllerProtocol::TestRepeatCount(library ? library->min : m_nAlwaysRepeat, key ? key->repeat : 0);
    const QString setup = ControllerProtocol::TestSetupCommand(ControllerProtocol::PortCode(m_nModel, port),
                                                               ControllerProtocol::RepeatCode(repeat));
    if (!frame->SendToController(Bytes(setup))) {
        ShowFailure(this, QStringLiteral("IR Setup Command Send failed"));
        frame->DisconnectController();
        return false;
    }
    // The burst follows only after this pause, which gives the controller time to take in the
    // set-up.
    frame->PauseForController(AfterSetupMs);
    return true;
}

bool CLibraryDialog::SendIRSetup(const CLibraryKeyData &key)
{
    return SendIRSetup(&key, nullptr, -1);
}

// Learning is stopped first. The close command, with its acknowledgement, goes out only while a
// link is open, but the disconnect always runs. The result is true whenever a frame exists.
bool CLibraryDialog::SendIRClose()
{
    IDeviceFormHost *frame = MainFrame();
    if (!frame)
        return false;
    if (m_bLearning)
        StopIRLearn();
    frame->SetQuiet(true);
    if (frame->IsControllerConnected())
        SendAcknowledged(*frame, ControllerProtocol::CloseCommand(),
                         QStringLiteral("IR Close Command Send failed"));
    frame->DisconnectController();
    return true;
}

// A key can only be found through the frame, so frame is non-null below the early return. If
// set-up fails, nothing is sent and SendIRClose is not called.
void CLibraryDialog::OnTestFunction()
{
    IDeviceFormHost *frame = MainFrame();
    const CSLibrary *library = frame ? frame->CurrentLibrary() : nullptr;
    const CLibraryKeyData *key = library ? library->FindKeyByName(library->selectedName) : nullptr;
    if (!key || key->data.size() < MinTestDataLength)
        return;
    TakeControls();
    const CWaitCursor wait;
    if (!SendIRSetup(key, library, m_nTestPort))
        return;
    frame->SetQuiet(true);
    const QByteArray burst = CStringToMultiByte(key->data);
    // However the field was set, a test never sends more than the most.
    const int sends = CControllerSettings::ClampSendsPerTest(m_nSendsPerTest);
    // A failed send is reported, but the loop goes on, so one test can show the failure message
    // once for each send.
    for (int i = 0; i < sends; ++i)
        if (!frame->SendToController(burst))
            ShowFailure(this, QStringLiteral("IR Command Send failed"));
    SendIRClose();
}

// Returns false when there is no frame, without sending anything.
bool CLibraryDialog::SendToController(const QByteArray &bytes)
{
    IDeviceFormHost *frame = MainFrame();
    return frame && frame->SendToController(bytes);
}

void CLibraryDialog::SetQuiet(bool quiet)
{
    if (IDeviceFormHost *frame = MainFrame())
        frame->SetQuiet(quiet);
}

// Stored as 0 or 1. Parsing and cutting of learned data choose single-burst mode from this value.
void CLibraryDialog::SetSingleBurst(bool on)
{
    m_nSingleBurst = on ? 1 : 0;
}

void CLibraryDialog::SetEditorDebug(bool on)
{
    m_bEditorDebug = on;
}

// Uses the burst mode from m_nSingleBurst, so the result follows the latest SetSingleBurst call.
int CLibraryDialog::ParseLearnedSegment(const QString &text, QString &code) const
{
    return LearnedCode::ParseLearnedSegment(
        text, code, m_nSingleBurst ? LearnedCode::Burst::Single : LearnedCode::Burst::Whole);
}

QByteArray CLibraryDialog::CStringToMultiByte(const QString &text)
{
    return ControllerProtocol::CStringToMultiByte(text);
}

// Each chunk from the controller is appended to the buffer. In editor debug mode with a dialog,
// the raw text is shown and nothing is cut. Otherwise one batch is cut from the buffer. A complete
// code goes to the learn or remote dialog, or is kept in m_strLearnedCode for RunFunctionDialog
// when neither is open.
void CLibraryDialog::OnLearnedData(const QString &text)
{
    ILearningDialog *dialog = LearningDialog();
    m_strLearnBuffer += text;
    // A controller that never stops talking cannot fill the memory. Debug
    // text is never consumed, so only its newest part is kept.
    LearnedCode::CapBuffer(m_strLearnBuffer, !(m_bEditorDebug && dialog));

    if (m_bEditorDebug && dialog) {
        dialog->AppendDebugText(text);
        dialog->OnShowDataEnd();
        return;
    }
    if (dialog)
        dialog->ShowGettingData();

    const LearnedCode::Batch batch = LearnedCode::CutBatch(
        m_strLearnBuffer, m_nSingleBurst ? LearnedCode::Burst::Single : LearnedCode::Burst::Whole,
        dialog != nullptr);
    // Wrong data is reported and no code is kept. Any outcome other than Code waits for more data.
    if (batch.outcome == LearnedCode::Outcome::WrongData) {
        if (dialog)
            dialog->ShowWrongData();
        return;
    }
    if (batch.outcome != LearnedCode::Outcome::Code)
        return;
    m_strLearnedCode = batch.code;
    if (!dialog) {
        // The code waits for the next dialog the form opens.
        m_bFunctionSaved = false;
        return;
    }
    dialog->OnBurstLearned(batch.code);
    dialog->OnShowDataEnd();
    // Cleared once delivered, so RunFunctionDialog does not offer the same code to the next
    // dialog.
    m_strLearnedCode.clear();
}
