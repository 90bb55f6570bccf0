#include "app/CMainFrame.h"

#include "link/CTcpEvent.h"
#include "link/ControllerProtocol.h"
#include "link/ILearnedDataSink.h"
#include "platform/ModalUi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

namespace
{

// The acknowledgement wait: passes of a pause, the parse and a second pause.
constexpr int AckPasses = 100;
constexpr int AckPauseBeforeMs = 30;
constexpr int AckPauseAfterMs = 20;

} // namespace

void CMainFrame::SetControllerHost(const QString &host)
{
    m_tcpClient.SetHost(ControllerProtocol::ToCommandBytes(host).toStdString());
}

void CMainFrame::SetControllerPort(const QString &port)
{
    m_tcpClient.SetPort(port);
}

bool CMainFrame::ConnectController()
{
    QString error;
    if (m_tcpClient.Connect(&error))
        return true;
    if (!error.isEmpty())
        MessageBox::Show(this, error);
    return false;
}

bool CMainFrame::SendToController(const QByteArray &bytes)
{
    return m_tcpClient.Send(bytes);
}

bool CMainFrame::DisconnectController()
{
    return m_tcpClient.Close();
}

void CMainFrame::customEvent(QEvent *event)
{
    if (event->type() == CTcpEvent::Received)
        OnControllerData();
    // CTcpEvent::NoData needs nothing: the operation under way closes the link.
}

int CMainFrame::OnControllerData()
{
    // A box below runs an event loop that delivers further notices; they
    // leave their bytes in the ring, so the batches are handled in order.
    if (m_bParsingReplies) {
        m_bRepliesDeferred = true;
        return 1;
    }
    const QByteArray bytes = m_tcpClient.ReadAll();
    if (bytes.isEmpty())
        return 1;
    {
        QScopedValueRollback parsing(m_bParsingReplies, true);
        const ControllerProtocol::Reply reply =
            ControllerProtocol::ParseReply(ControllerProtocol::FromReplyBytes(bytes));
        if (reply.acknowledged)
            m_bAckReceived = true;
        if (reply.probed && m_tcpClient.IsConnected())
            m_tcpClient.Send(ControllerProtocol::ToCommandBytes(ControllerProtocol::ProbeAnswer()));
        if (!m_bQuiet && m_pLearnedDataSink)
            m_pLearnedDataSink->OnLearnedData(reply.text);
        if (reply.notAuthorized)
            MessageBox::Show(this, QStringLiteral("Not Authorized Connection."));
    }
    if (m_bRepliesDeferred) {
        m_bRepliesDeferred = false;
        QCoreApplication::postEvent(this, new CTcpEvent(CTcpEvent::Received, m_tcpClient.Unread()));
    }
    return 1;
}

void CMainFrame::PauseForController(int ms)
{
    QEventLoop pause;
    QTimer::singleShot(ms, &pause, &QEventLoop::quit);
    // No clicks or keys meanwhile: they could start another controller
    // operation inside this one.
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

bool CMainFrame::WaitControllerAck()
{
    for (int pass = 0; pass < AckPasses; ++pass) {
        PauseForController(AckPauseBeforeMs);
        OnControllerData();
        const bool acknowledged = m_bAckReceived;
        m_bAckReceived = false;
        if (acknowledged)
            return true;
        PauseForController(AckPauseAfterMs);
    }
    return false;
}
