#include "link/CTcpClient.h"
#include "link/CTcpEvent.h"

#include "tests/support/FakeController.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace
{

// The frame's part in these tests: counts the client's events and, when
// asked, drains the ring on each one.
class EventRecorder : public QObject
{
public:
    explicit EventRecorder(CTcpClient *drain = nullptr) : m_pDrain(drain) {}

    bool event(QEvent *event) override
    {
        if (event->type() == CTcpEvent::Received) {
            ++received;
            if (m_pDrain)
                bytes += m_pDrain->ReadAll();
            return true;
        }
        if (event->type() == CTcpEvent::NoData) {
            ++noData;
            return true;
        }
        return QObject::event(event);
    }

    int received = 0;
    int noData = 0;
    QByteArray bytes;

private:
    CTcpClient *m_pDrain;
};

class TcpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_client.SetNotifyTarget(&m_recorder);
        m_client.SetHost("0x7f.0x0.0x0.0x1");
        m_client.SetPort(QString::number(m_controller.Port()));
    }

    // The client's events go to the recorder: the link closes before it goes.
    void TearDown() override { m_client.Close(); }

    FakeController m_controller;
    CTcpClient m_client;
    EventRecorder m_recorder{&m_client};
};

int EntriesOf(const QString &folder)
{
    return static_cast<int>(
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

} // namespace

TEST(TcpClientSettingsTest, PortTakesTheLeadingNumberKeptTo16Bits)
{
    struct Case {
        const char *text;
        unsigned port;
    };
    const Case cases[] = {
        {"23", 23},
        {"", 0},
        {"70000", 4464},
        {"  42abc", 42},
        {"abc", 0},
        {"+7", 7},
        {"-1", 65535},
        {"65536", 0},
        {"99999999999999999999", 65535},
        {"-99999999999999999999", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        CTcpClient client;
        client.SetPort(QString::fromLatin1(c.text));
        EXPECT_EQ(client.Port(), c.port);
    }
}

TEST(TcpClientSettingsTest, HexHostTextAddressesItsParts)
{
    in_addr address{};
    ASSERT_NE(inet_aton("0xa.0x0.0x0.0x1", &address), 0);
    EXPECT_EQ(ntohl(address.s_addr), 0x0A000001u);
}

TEST(TcpClientSettingsTest, AnIdleClientClosesQuietly)
{
    CTcpClient client;
    EXPECT_TRUE(client.Close());
    EXPECT_EQ(client.CloseOnError(), -1);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.Send(QByteArray("x")));
    // Without a notify target nothing is tried and nothing is said.
    QString error = QStringLiteral("stale");
    EXPECT_FALSE(client.Connect(&error));
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(TcpClientTest, SendsExactlyTheGivenBytes)
{
    QString error;
    ASSERT_TRUE(m_client.Connect(&error)) << error.toStdString();
    EXPECT_TRUE(m_client.IsConnected());
    const QByteArray burst("[38000]9000-4500 560-65535 \0", 28);
    EXPECT_TRUE(m_client.Send(burst));
    EXPECT_TRUE(m_client.Send(QByteArray(200000, 'z'))); // more than one send takes
    ASSERT_TRUE(m_controller.WaitForReceived(0, 28 + 200000));
    EXPECT_EQ(m_controller.Received(0), burst + QByteArray(200000, 'z'));
    EXPECT_TRUE(m_client.Close());
    EXPECT_FALSE(m_client.IsConnected());
    EXPECT_EQ(m_client.CloseOnError(), -1);
    EXPECT_TRUE(m_controller.WaitForAllClosed());
}

TEST_F(TcpClientTest, ReceivedBytesReachTheRingAndTheTarget)
{
    ASSERT_TRUE(m_client.Connect());
    ASSERT_TRUE(m_controller.WaitForConnections(1));
    // The second piece goes out once the first has arrived, so the two
    // reach the target in two notifications however loaded the machine is.
    m_controller.Push("/#RD[38000]9000-");
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_recorder.bytes.size() == 16; }, 5000));
    m_controller.Push("4500 560-65535 ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_recorder.bytes.size() == 31; }, 5000));
    EXPECT_EQ(m_recorder.bytes, QByteArray("/#RD[38000]9000-4500 560-65535 "));
    EXPECT_GE(m_recorder.received, 2);
    EXPECT_EQ(m_recorder.noData, 0);
}

TEST_F(TcpClientTest, APeerCloseIsReportedOnceAndCloseStillWorks)
{
    ASSERT_TRUE(m_client.Connect());
    ASSERT_TRUE(m_controller.WaitForConnections(1));
    // The controller hangs up in the middle of a learned code.
    m_controller.Push("[38000]9000-4500 56");
    m_controller.HangUp();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_recorder.noData > 0; }, 5000));
    // The link stays the user-interface side's to close; a send may fail and close it.
    m_client.Send(QByteArray("x"));
    EXPECT_TRUE(m_client.Close());
    // The receiver has ended; whatever it posted is delivered now.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_recorder.noData, 1);
    EXPECT_EQ(m_recorder.bytes, QByteArray("[38000]9000-4500 56"));
    EXPECT_FALSE(m_client.IsConnected());
    // And the next operation works.
    ASSERT_TRUE(m_client.Connect());
    EXPECT_TRUE(m_client.Send(QByteArray("next")));
    EXPECT_TRUE(m_controller.WaitForReceived(1, 4));
}

TEST_F(TcpClientTest, ASlowReaderLosesNothingOfALongStream)
{
    EventRecorder quiet; // counts but leaves the ring to the test
    m_client.SetNotifyTarget(&quiet);
    ASSERT_TRUE(m_client.Connect());
    ASSERT_TRUE(m_controller.WaitForConnections(1));
    constexpr int Total = 100000;
    m_controller.Flood(Total, 7);
    QByteArray read;
    QElapsedTimer timer;
    timer.start();
    while (read.size() < Total && timer.elapsed() < 30000) {
        QTest::qWait(5); // slower than the stream: the ring fills up and waits
        read += m_client.ReadAll();
    }
    m_client.Close(); // before quiet goes
    EXPECT_EQ(read.size(), Total);
    EXPECT_TRUE(read == FakeController::FloodBytes(Total, 7));
}

TEST_F(TcpClientTest, NothingListeningFailsWithinTheBound)
{
    std::uint16_t port = 0;
    {
        FakeController gone;
        port = gone.Port();
    }
    m_client.SetPort(QString::number(port));
    QElapsedTimer timer;
    timer.start();
    QString error;
    EXPECT_FALSE(m_client.Connect(&error));
    EXPECT_LT(timer.elapsed(), CTcpClient::ConnectTimeoutMs + 1000);
    EXPECT_EQ(error, QStringLiteral("connect failed!"));
    EXPECT_FALSE(m_client.IsConnected());
    EXPECT_EQ(m_client.CloseOnError(), -1);
}

TEST_F(TcpClientTest, AHostThatDoesNotParseFailsToConnect)
{
    m_client.SetHost("not an address");
    QString error;
    EXPECT_FALSE(m_client.Connect(&error));
    EXPECT_EQ(error, QStringLiteral("connect failed!"));
}

TEST_F(TcpClientTest, ConnectAndCloseCyclesLeaveNoThreadOrDescriptor)
{
    // One cycle first, so whatever the first connection sets up once is there.
    ASSERT_TRUE(m_client.Connect());
    m_client.Close();
    ASSERT_TRUE(m_controller.WaitForAllClosed());
    const int descriptors = EntriesOf(QStringLiteral("/proc/self/fd"));
    const int threads = EntriesOf(QStringLiteral("/proc/self/task"));

    for (int cycle = 0; cycle < 200; ++cycle) {
        ASSERT_TRUE(m_client.Connect()) << "cycle " << cycle;
        if (cycle % 2 == 0)
            m_client.Send(QByteArray("#/SEQFFFFFFFFFFFFF\r")); // answered while closing
        // Connect closes the previous connection itself every other cycle.
        if (cycle % 4 != 1)
            m_client.Close();
    }
    m_client.Close();
    // A loaded machine may leave the controller's side far behind the client.
    EXPECT_TRUE(m_controller.WaitForConnections(201, 30000));
    EXPECT_TRUE(m_controller.WaitForAllClosed(30000));
    QCoreApplication::processEvents(); // the events posted by the ended threads
    // No more than before: a thread of the process's own (the sanitizer's,
    // the toolkit's) may end meanwhile, but none of ours may stay behind.
    EXPECT_LE(EntriesOf(QStringLiteral("/proc/self/fd")), descriptors);
    EXPECT_LE(EntriesOf(QStringLiteral("/proc/self/task")), threads);
}

TEST_F(TcpClientTest, AMegabyteOfNoiseIsTakenWholeAndTheLinkStillWorks)
{
    ASSERT_TRUE(m_client.Connect());
    ASSERT_TRUE(m_controller.WaitForConnections(1));
    constexpr int Total = 1 << 20;
    m_controller.Flood(Total, 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_recorder.bytes.size() >= Total; }, 60000));
    EXPECT_TRUE(m_recorder.bytes == FakeController::FloodBytes(Total, 3));
    EXPECT_TRUE(m_client.Send(QByteArray("#/SEQFFFFFFFFFFFFF\r")));
    EXPECT_TRUE(m_controller.WaitForReceived(0, 19));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_recorder.bytes.endsWith("/#AC"); }, 5000));
}

// A controller that never accepts: its queue of waiting connections is full,
// so the system drops the handshake and connect would wait for minutes.
TEST_F(TcpClientTest, AHostThatNeverAcceptsFailsAfterTheBound)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    // Fill the queue with connections nobody accepts.
    std::vector<int> waiting;
    for (int i = 0; i < 4; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
        ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address);
        waiting.push_back(socket);
    }
    m_client.SetPort(QString::number(ntohs(address.sin_port)));
    QElapsedTimer timer;
    timer.start();
    QString error;
    const bool connected = m_client.Connect(&error);
    const qint64 waited = timer.elapsed();
    for (int socket : waiting)
        ::close(socket);
    ::close(listener);
    EXPECT_FALSE(connected);
    EXPECT_EQ(error, QStringLiteral("connect failed!"));
    EXPECT_GE(waited, CTcpClient::ConnectTimeoutMs - 100);
    EXPECT_LT(waited, CTcpClient::ConnectTimeoutMs + 2000);
}
