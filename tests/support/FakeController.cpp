/*
 * A loopback TCP server that runs on one thread of its own, records each connection's bytes and
 * answers each completed acknowledged sequence with an acknowledgement. Test-side calls take
 * m_mutex, queue items for the newest open connection (or hold them for the next one accepted) and
 * write to an eventfd to break the thread's poll. Run holds the same mutex except while it polls.
 * After each pass it accepts, reads, writes due items, and then notifies m_changed so the bounded
 * waits can check their condition again.
 */
#include "FakeController.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// Counted in the whole received buffer, so a sequence split across two reads is still found once
// it is complete.
const QByteArray AcknowledgedSequence("SEQFFFFFFFFFFFFF\r");
const QByteArray Acknowledgement("/#AC");

} // namespace

FakeController::FakeController()
{
    // Both descriptors are non-blocking, so Accept, ReadFrom and the drain in Run return at once
    // when there is nothing to do.
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The zeroed sin_port asks the system for a free port, which getsockname then reads back; if
    // any step fails, m_port stays 0.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listen >= 0 && ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        ::listen(m_listen, 256) == 0 &&
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
    // The thread starts even when the socket failed; polling a negative descriptor just yields no
    // events.
    m_thread = std::thread(&FakeController::Run, this);
}

FakeController::~FakeController()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock that Run checks, and followed by Wake, so a poll with no timeout
        // still ends.
        m_bStop = true;
    }
    Wake();
    // Joined before the sockets are closed, since the thread uses them until it stops.
    m_thread.join();
    for (Connection &connection : m_connections)
        CloseConnection(connection);
    ::close(m_listen);
    ::close(m_wake);
}

void FakeController::Wake()
{
    const std::uint64_t one = 1;
    // Adds 1 to the eventfd counter; Run drains it after each poll, so wakes never pile up across
    // passes.
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
}

void FakeController::SetAcknowledge(bool on)
{
    std::lock_guard lock(m_mutex);
    m_bAcknowledge = on;
}

void FakeController::Enqueue(std::vector<Item> items)
{
    {
        std::lock_guard lock(m_mutex);
        // Items go to the newest connection that is still open; with none open they wait in
        // m_forNext for the next accept.
        std::deque<Item> *queue = &m_forNext;
        for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it) {
            if (it->socket >= 0) {
                queue = &it->outgoing;
                break;
            }
        }
        for (Item &item : items)
            queue->push_back(std::move(item));
    }
    Wake();
}

void FakeController::Push(const QByteArray &bytes)
{
    Enqueue({Item{bytes, false, Clock::now()}});
}

void FakeController::PushPieces(const QList<QByteArray> &pieces, int pauseMs)
{
    std::vector<Item> items;
    // Each piece is due pauseMs after the one before it: with the default 30, three pieces are due
    // at 0, 30 and 60 ms.
    auto at = Clock::now();
    for (const QByteArray &piece : pieces) {
        items.push_back(Item{piece, false, at});
        at += std::chrono::milliseconds(pauseMs);
    }
    Enqueue(std::move(items));
}

QByteArray FakeController::FloodBytes(int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

void FakeController::Flood(int count, std::uint32_t seed)
{
    Push(FloodBytes(count, seed));
}

void FakeController::HangUp()
{
    // Queued behind earlier pushes, so the close comes only after they are sent.
    Enqueue({Item{QByteArray(), true, Clock::now()}});
}

int FakeController::Connections() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

int FakeController::OpenConnections() const
{
    std::lock_guard lock(m_mutex);
    int open = 0;
    for (const Connection &connection : m_connections)
        open += connection.socket >= 0 ? 1 : 0;
    return open;
}

QByteArray FakeController::Received(int connection) const
{
    std::lock_guard lock(m_mutex);
    // An index out of range gives empty bytes rather than failing.
    if (connection < 0 || connection >= static_cast<int>(m_connections.size()))
        return QByteArray();
    return m_connections[connection].received;
}

QByteArray FakeController::LastReceived() const
{
    std::lock_guard lock(m_mutex);
    return m_connections.empty() ? QByteArray() : m_connections.back().received;
}

int FakeController::Acknowledgements(int connection) const
{
    std::lock_guard lock(m_mutex);
    if (connection < 0 || connection >= static_cast<int>(m_connections.size()))
        return 0;
    return m_connections[connection].acknowledged;
}

bool FakeController::WaitFor(int timeoutMs, const std::function<bool()> &condition) const
{
    std::unique_lock lock(m_mutex);
    // The condition is checked under the lock and again after each notify from Run; on timeout the
    // result is the condition's value at that moment.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), condition);
}

bool FakeController::WaitForConnections(int count, int timeoutMs) const
{
    return WaitFor(timeoutMs, [&] { return static_cast<int>(m_connections.size()) >= count; });
}

bool FakeController::WaitForReceived(int connection, int byteCount, int timeoutMs) const
{
    return WaitFor(timeoutMs, [&] {
        // The index is checked first, so waiting on a connection not yet accepted just keeps
        // waiting.
        return connection < static_cast<int>(m_connections.size()) &&
               m_connections[connection].received.size() >= byteCount;
    });
}

bool FakeController::WaitForAllClosed(int timeoutMs) const
{
    return WaitFor(timeoutMs, [&] {
        for (const Connection &connection : m_connections)
            if (connection.socket >= 0)
                return false;
        // Also true when nothing ever connected.
        return true;
    });
}

void FakeController::CloseConnection(Connection &connection)
{
    if (connection.socket >= 0)
        ::close(connection.socket);
    connection.socket = -1;
    // Unsent items are dropped with the socket; a second call does nothing more.
    connection.outgoing.clear();
}

void FakeController::Accept()
{
    for (;;) {
        // Loops until accept4 fails, which on this non-blocking socket means the backlog is empty.
        const int socket = ::accept4(m_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        Connection connection;
        connection.socket = socket;
        // Only the first connection of a burst takes the held items; the swap leaves m_forNext
        // empty for any later ones.
        connection.outgoing.swap(m_forNext);
        m_connections.push_back(std::move(connection));
    }
}

void FakeController::ReadFrom(Connection &connection)
{
    char buffer[4096];
    for (;;) {
        const ssize_t received = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0)
            return; // nothing more for now
        // Zero bytes means the peer closed its end.
        if (received == 0) {
            CloseConnection(connection);
            return;
        }
        connection.received.append(buffer, received);
        const int sequences = static_cast<int>(connection.received.count(AcknowledgedSequence));
        // The counter advances even while acknowledgement is off, so turning it back on does not
        // answer sequences already seen.
        for (; connection.acknowledged < sequences; ++connection.acknowledged)
            if (m_bAcknowledge)
                connection.outgoing.push_back(Item{Acknowledgement, false, Clock::now()});
    }
}

void FakeController::WriteTo(Connection &connection)
{
    while (connection.socket >= 0 && !connection.outgoing.empty()) {
        Item &front = connection.outgoing.front();
        // An item not yet due blocks those behind it too, which keeps pieces in order.
        if (front.notBefore > Clock::now())
            return;
        if (front.hangUp) {
            CloseConnection(connection);
            return;
        }
        const qsizetype left = front.bytes.size() - connection.sentOfFront;
        // An empty item sends nothing and is popped at once.
        const ssize_t sent = left == 0
                                 ? 0
                                 : ::send(connection.socket, front.bytes.constData() + connection.sentOfFront,
                                          static_cast<std::size_t>(left), MSG_NOSIGNAL | MSG_DONTWAIT);
        // The socket is full or the call was interrupted: the rest goes out on a later POLLOUT.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (sent < 0) {
            CloseConnection(connection); // the client went away
            return;
        }
        connection.sentOfFront += sent;
        // A partial send keeps its place in sentOfFront, and the rest is sent on a later pass.
        if (connection.sentOfFront < front.bytes.size())
            return;
        connection.sentOfFront = 0;
        connection.outgoing.pop_front();
    }
}

void FakeController::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStop) {
        // Index 0 is the eventfd and 1 the listener; entry k + 2 belongs to connection owners[k].
        std::vector<pollfd> entries{{m_wake, POLLIN, 0}, {m_listen, POLLIN, 0}};
        std::vector<std::size_t> owners;
        int timeoutMs = -1;
        for (std::size_t i = 0; i < m_connections.size(); ++i) {
            const Connection &connection = m_connections[i];
            if (connection.socket < 0)
                continue;
            short events = POLLIN;
            if (!connection.outgoing.empty()) {
                if (connection.outgoing.front().notBefore <= Clock::now())
                    events |= POLLOUT;
                else
                    timeoutMs = 5; // a delayed piece is due soon
            }
            entries.push_back({connection.socket, events, 0});
            owners.push_back(i);
        }
        // Unlocked during the poll so test calls can queue items and read results meanwhile.
        lock.unlock();
        ::poll(entries.data(), entries.size(), timeoutMs);
        lock.lock();

        std::uint64_t wakes = 0;
        // Drains the wake counter; when nothing was written, the non-blocking read fails and that
        // is ignored.
        [[maybe_unused]] const ssize_t read = ::read(m_wake, &wakes, sizeof wakes);
        if (entries[1].revents & POLLIN)
            Accept();
        for (std::size_t k = 0; k < owners.size(); ++k) {
            Connection &connection = m_connections[owners[k]];
            if (entries[k + 2].revents & (POLLIN | POLLHUP | POLLERR))
                ReadFrom(connection);
            // Called after reads too, so acknowledgements queued by ReadFrom go out in the same
            // pass; WriteTo skips a connection that ReadFrom closed.
            WriteTo(connection);
        }
        m_changed.notify_all();
    }
}
