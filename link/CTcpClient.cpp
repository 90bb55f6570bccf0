#include "link/CTcpClient.h"

#include "link/CTcpEvent.h"

#include <QCoreApplication>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace
{

// How often a receiver that found the ring full looks again.
constexpr auto RingFullPause = std::chrono::milliseconds(2);

// atoi's reading (leading blanks, one sign, decimal digits), saturating
// instead of overflowing.
int LeadingInt(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), static_cast<long long>(INT_MAX) + 1);
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

bool SetBlocking(int socket, bool blocking)
{
    const int flags = fcntl(socket, F_GETFL);
    if (flags < 0)
        return false;
    return fcntl(socket, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

// Waits at most timeoutMs for a non-blocking connect to finish.
bool FinishConnect(int socket, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{socket, POLLOUT, 0};
        const int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        int error = 0;
        socklen_t length = sizeof error;
        return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
}

} // namespace

CTcpClient::CTcpClient() = default;

CTcpClient::~CTcpClient()
{
    Close();
}

void CTcpClient::SetPort(const QString &port)
{
    m_nPort = static_cast<std::uint16_t>(static_cast<unsigned>(LeadingInt(port)) & 0xFFFFu);
}

bool CTcpClient::Fail(QString *error, const char *text)
{
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (error)
        *error = QString::fromLatin1(text);
    return false;
}

bool CTcpClient::Connect(QString *error)
{
    if (error)
        error->clear();
    if (!m_pNotifyTarget)
        return false;
    Close();

    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_socket < 0)
        return Fail(error, "socket failed!");

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_nPort);
    if (inet_aton(m_strHost.c_str(), &address.sin_addr) == 0)
        return Fail(error, "connect failed!");

    // A silent host would hold a blocking connect for minutes; the wait is
    // bounded, and the socket is blocking again for the receiver afterwards.
    if (!SetBlocking(m_socket, false))
        return Fail(error, "Unable to set nonblocking mode");
    if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS || !FinishConnect(m_socket, ConnectTimeoutMs))
            return Fail(error, "connect failed!");
    }
    if (!SetBlocking(m_socket, true))
        return Fail(error, "Unable to set nonblocking mode");

    m_ring.Reset();
    StartReceiveThread();
    return true;
}

void CTcpClient::StartReceiveThread()
{
    m_bConnected.store(true, std::memory_order_release);
    try {
        m_thread = std::thread(&CTcpClient::ReceiveThreadProc, this);
    } catch (const std::system_error &) {
        // Connect still reports success; the next send or close finds the link closed.
        CloseOnError();
    }
}

void CTcpClient::Post(int type, int count) const
{
    if (m_pNotifyTarget)
        QCoreApplication::postEvent(m_pNotifyTarget, new CTcpEvent(static_cast<QEvent::Type>(type), count));
}

void CTcpClient::ReceiveThreadProc()
{
    char buffer[ReceiveChunk];
    while (m_bConnected.load(std::memory_order_acquire)) {
        // Unread bytes are never overwritten: a full ring waits for the reader.
        const int room = std::min(ReceiveChunk, m_ring.FreeSpace());
        if (room == 0) {
            std::this_thread::sleep_for(RingFullPause);
            continue;
        }
        const ssize_t received = ::recv(m_socket, buffer, static_cast<std::size_t>(room), 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0) {
            // The controller ended the connection, or it failed: one notice,
            // and the thread ends rather than spin on a dead socket. A close
            // of our own needs no notice.
            if (m_bConnected.load(std::memory_order_acquire))
                Post(CTcpEvent::NoData, 0);
            return;
        }
        m_ring.Write(buffer, static_cast<int>(received));
        Post(CTcpEvent::Received, static_cast<int>(received));
    }
}

bool CTcpClient::Close()
{
    m_bConnected.store(false, std::memory_order_release);
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    return true;
}

int CTcpClient::CloseOnError()
{
    if (m_socket < 0)
        return -1;
    Close();
    return 0;
}

bool CTcpClient::Send(const char *bytes, std::size_t count)
{
    if (!IsConnected())
        return false;
    while (count > 0) {
        const ssize_t sent = ::send(m_socket, bytes, count, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0) {
            CloseOnError();
            return false;
        }
        bytes += sent;
        count -= static_cast<std::size_t>(sent);
    }
    return true;
}
