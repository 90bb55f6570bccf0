#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A controller for tests: listens on 127.0.0.1 on a port of the system's
// choosing, records every byte of every connection and answers "/#AC" after
// each new "SEQFFFFFFFFFFFFF\r" (the end of the learn stop and the close
// command). The script calls send text to the newest open connection (or to
// the next one, when none is open), in order. One thread serves everything.
class FakeController
{
public:
    using Clock = std::chrono::steady_clock;

    FakeController();
    ~FakeController();
    FakeController(const FakeController &) = delete;
    FakeController &operator=(const FakeController &) = delete;

    std::uint16_t Port() const { return m_port; }
    // The form's address for it, and the host text of the link.
    static const char *Address() { return "127.0.0.1"; }

    // Off: the controller never acknowledges.
    void SetAcknowledge(bool on);

    void Push(const QByteArray &bytes);
    // Each piece in a write of its own, pauseMs apart, so they arrive apart.
    void PushPieces(const QList<QByteArray> &pieces, int pauseMs = 30);
    // count bytes of a fixed pseudo-random sequence.
    void Flood(int count, std::uint32_t seed = 1);
    static QByteArray FloodBytes(int count, std::uint32_t seed);
    // Closes the connection once what was pushed before is out.
    void HangUp();

    // Per connection, in the order they were accepted.
    int Connections() const;
    int OpenConnections() const;
    QByteArray Received(int connection) const;
    // The bytes of the newest connection.
    QByteArray LastReceived() const;
    int Acknowledgements(int connection) const;

    // Bounded waits; true when the condition came.
    bool WaitForConnections(int count, int timeoutMs = 5000) const;
    bool WaitForReceived(int connection, int byteCount, int timeoutMs = 5000) const;
    // Every connection closed by the client and every push written.
    bool WaitForAllClosed(int timeoutMs = 5000) const;

private:
    struct Item {
        QByteArray bytes;
        bool hangUp = false;
        Clock::time_point notBefore;
    };
    struct Connection {
        int socket = -1;
        QByteArray received;
        int acknowledged = 0;
        std::deque<Item> outgoing;
        qsizetype sentOfFront = 0;
    };

    void Enqueue(std::vector<Item> items);
    void Run();
    void Accept();
    void ReadFrom(Connection &connection);
    void WriteTo(Connection &connection);
    void CloseConnection(Connection &connection);
    void Wake();
    bool WaitFor(int timeoutMs, const std::function<bool()> &condition) const;

    int m_listen = -1;
    int m_wake = -1; // eventfd that interrupts the poll
    std::uint16_t m_port = 0;
    bool m_bStop = false;
    bool m_bAcknowledge = true;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Connection> m_connections;
    std::deque<Item> m_forNext; // pushed while no connection was open
    std::thread m_thread;
};
