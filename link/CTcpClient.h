#pragma once

#include "link/CByteRing.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class QObject;

// The one TCP connection to a controller. Connect opens a blocking IPv4
// socket and starts one receiver thread, which copies what arrives into the
// ring and posts a CTcpEvent to the notify target; the user-interface thread
// drains the ring with ReadAll. Connect, Send and Close run on the
// user-interface thread only.
//
// Closing clears the connected flag, shuts the socket down (which wakes a
// receiver blocked in recv), waits for the thread and only then closes the
// socket, so a later connection can never share a thread or a socket number
// with an earlier one.
class CTcpClient
{
public:
    // How long Connect waits for the controller to accept.
    static constexpr int ConnectTimeoutMs = 3000;
    // The most one receive asks for.
    static constexpr int ReceiveChunk = 1024;

    CTcpClient();
    ~CTcpClient();
    CTcpClient(const CTcpClient &) = delete;
    CTcpClient &operator=(const CTcpClient &) = delete;

    // Any text inet_aton accepts, e.g. "0xa.0x0.0x0.0x1".
    void SetHost(const std::string &host) { m_strHost = host; }
    const std::string &Host() const { return m_strHost; }
    // The leading decimal number of the text as atoi reads it (blanks and a
    // sign first; 0 when there is none; out-of-range values saturate), kept
    // to its low 16 bits: "70000" gives 4464.
    void SetPort(const QString &port);
    std::uint16_t Port() const { return m_nPort; }

    // Where the receiver thread posts; it must outlive every connection.
    void SetNotifyTarget(QObject *target) { m_pNotifyTarget = target; }
    QObject *NotifyTarget() const { return m_pNotifyTarget; }

    // Closes an open connection first. False without a notify target (error
    // left empty), or when the socket cannot be made or the controller does
    // not accept within ConnectTimeoutMs; error then receives the text to show.
    bool Connect(QString *error = nullptr);
    // Always true; nothing happens when no connection is open.
    bool Close();
    // -1 when no connection was open, else 0 after closing it.
    int CloseOnError();
    bool IsConnected() const { return m_bConnected.load(std::memory_order_acquire); }

    // Every byte, however many calls that takes. False when no connection is
    // open; a failed send closes the connection and returns false.
    bool Send(const char *bytes, std::size_t count);
    bool Send(const QByteArray &bytes)
    {
        return Send(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    // The user-interface thread's side of the ring.
    int Unread() const { return m_ring.Unread(); }
    QByteArray ReadAll() { return m_ring.ReadAll(); }

private:
    void StartReceiveThread();
    void ReceiveThreadProc();
    void Post(int type, int count) const;
    bool Fail(QString *error, const char *text);

    std::string m_strHost;
    std::uint16_t m_nPort = 0;
    int m_socket = -1;
    CByteRing m_ring;
    std::atomic<bool> m_bConnected{false};
    QObject *m_pNotifyTarget = nullptr;
    std::thread m_thread;
};
