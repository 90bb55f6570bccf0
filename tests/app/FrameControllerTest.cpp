/*
 * Tests the main frame's link to a controller against a fake controller listening on a local port.
 * Each test connects the frame, sends or pushes bytes, and then checks three things: what the fake
 * controller received, what reached the frame's learned-data sink, and which message boxes
 * appeared. RecordingSink collects the learned texts. EventLoopBoxes replaces the modal UI so that
 * an open box keeps the event loop running. NoticeCounter counts the link's Received events that
 * reach the frame. SetUp points the frame at the fake controller's port and the sink before any
 * test connects.
 */
#include "FrameFixture.h"

#include "link/CTcpEvent.h"
#include "link/ControllerProtocol.h"
#include "link/ILearnedDataSink.h"
#include "platform/ModalUi.h"
#include "tests/support/FakeController.h"
#include "tests/support/QtPrinters.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace
{

// Stands in for the frame's learned-data sink and keeps every text in arrival order, so a test can
// compare the whole sequence at once.
class RecordingSink : public ILearnedDataSink
{
public:
    void OnLearnedData(const QString &text) override { texts.append(text); }
    QStringList texts;
};

// A message box as the real one behaves: while it is open the event loop
// runs; here until the condition holds.
class EventLoopBoxes : public IModalUi
{
public:
    // Installed for the object's lifetime and restores the previous modal UI when destroyed, so
    // two of these must be created and destroyed in nested order.
    EventLoopBoxes() { m_previous = ModalUi::Install(this); }
    ~EventLoopBoxes() override { ModalUi::Install(m_previous); }

    // Counts open boxes, so maxOpen shows whether one box opened inside another. Runs whileOpen,
    // then spins the event loop until closeWhen holds or 5000 ms pass. Once any wait times out,
    // closedByCondition stays false. The answer is always Ok.
    MessageAnswer ShowMessage(QWidget *, const MessageRequest &request) override
    {
        texts.append(request.text);
        ++open;
        maxOpen = std::max(maxOpen, open);
        if (whileOpen)
            whileOpen();
        closedByCondition = QTest::qWaitFor(closeWhen, 5000) && closedByCondition;
        if (onClose)
            onClose();
        --open;
        return MessageAnswer::Ok;
    }
    FileDialogResult ChooseFile(QWidget *, const FileDialogRequest &) override { return {}; }
    int RunDialog(QDialog &) override { return 0; }

    QStringList texts;
    int open = 0;
    int maxOpen = 0;
    bool closedByCondition = true;
    std::function<void()> whileOpen;
    // The default condition holds at once, so a box closes without waiting unless a test sets
    // another one.
    std::function<bool()> closeWhen = [] { return true; };
    std::function<void()> onClose;

private:
    IModalUi *m_previous;
};

// Counts the link's notices that reach an object.
class NoticeCounter : public QObject
{
public:
    // Only counts; returning false lets every event still reach the frame.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == CTcpEvent::Received)
            ++received;
        return false;
    }
    int received = 0;
};

class FrameControllerTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_frame = Start();
        m_frame->SetControllerHost(QStringLiteral("0x7f.0x0.0x0.0x1"));
        m_frame->SetControllerPort(QString::number(m_controller.Port()));
        // Parsed learned text goes to m_sink, where the tests read it.
        m_frame->SetLearnedDataSink(&m_sink);
    }

    void TearDown() override
    {
        // The frame is destroyed before the base teardown runs.
        m_frame.reset();
        FrameFixture::TearDown();
    }

    static QByteArray Bytes(const QString &command) { return ControllerProtocol::ToCommandBytes(command); }

    FakeController m_controller;
    RecordingSink m_sink;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

TEST_F(FrameControllerTest, AnIdleLinkSendsNothingAndClosesQuietly)
{
    EXPECT_FALSE(m_frame->IsControllerConnected());
    EXPECT_FALSE(m_frame->SendToController("x"));
    EXPECT_TRUE(m_frame->DisconnectController());
    EXPECT_EQ(m_controller.Connections(), 0);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

TEST_F(FrameControllerTest, AControllerNobodyRunsIsReportedInABox)
{
    // The port of a fake controller that has just been destroyed, so nothing listens there when
    // the frame connects.
    std::uint16_t port = 0;
    {
        FakeController gone;
        port = gone.Port();
    }
    m_frame->SetControllerPort(QString::number(port));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(m_frame->ConnectController());
    // The failed attempt must end within the client's connect timeout plus one second of slack.
    EXPECT_LT(timer.elapsed(), CTcpClient::ConnectTimeoutMs + 1000);
    EXPECT_EQ(m_ui.MessageTexts(), QStringList{QStringLiteral("connect failed!")});
    EXPECT_FALSE(m_frame->IsControllerConnected());
}

TEST_F(FrameControllerTest, TheAcknowledgementWaitEndsOnTheAcknowledgement)
{
    ASSERT_TRUE(m_frame->ConnectController());
    m_frame->m_bAckReceived = true; // a stale one is cleared before the command
    m_frame->OnControllerData();
    m_frame->m_bAckReceived = false;
    ASSERT_TRUE(m_frame->SendToController(Bytes(ControllerProtocol::CloseCommand())));
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(m_frame->WaitControllerAck());
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_FALSE(m_frame->m_bAckReceived);
    m_frame->DisconnectController();
    EXPECT_TRUE(m_controller.WaitForAllClosed());
    // Received(0) holds everything the first connection carried, so only the close command went
    // out.
    EXPECT_EQ(m_controller.Received(0), QByteArray("#/SEQFFFFFFFFFFFFF\r"));
}

TEST_F(FrameControllerTest, AControllerThatNeverAnswersHoldsTheWaitForAboutFiveSeconds)
{
    // The fake controller never acknowledges, so the wait can end only by its timeout.
    m_controller.SetAcknowledge(false);
    ASSERT_TRUE(m_frame->ConnectController());
    ASSERT_TRUE(m_frame->SendToController(Bytes(ControllerProtocol::CloseCommand())));
    bool timerFired = false;
    QTimer::singleShot(100, m_frame.get(), [&] { timerFired = true; });
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(m_frame->WaitControllerAck());
    const qint64 waited = timer.elapsed();
    // At least 4900 ms shows the wait ran about five seconds; 15000 ms is the upper slack.
    EXPECT_GE(waited, 4900);
    EXPECT_LT(waited, 15000);
    EXPECT_TRUE(timerFired);                    // the event loop ran during the wait
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty()); // a missing acknowledgement is not reported
    m_frame->DisconnectController();
    // And it runs afterwards.
    bool later = false;
    QTimer::singleShot(0, m_frame.get(), [&] { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 1000));
}

TEST_F(FrameControllerTest, RepliesAreTakenApartOnEveryBatch)
{
    ASSERT_TRUE(m_frame->ConnectController());
    ASSERT_TRUE(m_controller.WaitForConnections(1));
    m_frame->m_bQuiet = false;
    // The two /#TO markers split the learned text; the parser joins the pieces and drops the /#RD
    // marker before passing one text to the sink.
    m_controller.Push("/#RD[38000]9000-4500 /#TO560-65535 /#TO");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_sink.texts.isEmpty(); }, 5000));
    EXPECT_EQ(m_sink.texts, QStringList{QStringLiteral("[38000]9000-4500 560-65535 ")});
    // One probe answer per batch, however many probes it held.
    ASSERT_TRUE(m_frame->SendToController("end"));
    // Six bytes are the three of the probe reply plus the three of "end".
    ASSERT_TRUE(m_controller.WaitForReceived(0, 6));
    EXPECT_EQ(m_controller.Received(0), QByteArray("/!\rend"));

    // While quiet, the text goes nowhere; the markers still act.
    m_frame->m_bQuiet = true;
    // /#AC sets the acknowledgement flag, while the quiet frame drops the text "noise".
    m_controller.Push("/#ACnoise");
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->m_bAckReceived; }, 5000));
    EXPECT_EQ(m_sink.texts.size(), 1);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

TEST_F(FrameControllerTest, ARefusalBoxDoesNotLetTheNextBatchOvertake)
{
    ASSERT_TRUE(m_frame->ConnectController());
    ASSERT_TRUE(m_controller.WaitForConnections(1));
    m_frame->m_bQuiet = false;
    NoticeCounter notices;
    m_frame->installEventFilter(&notices);
    EventLoopBoxes boxes;
    int noticesAtOpen = 0;
    // Pushes the second batch from inside the open box, before the box may close.
    boxes.whileOpen = [&] {
        noticesAtOpen = notices.received;
        m_controller.Push("second");
    };
    // The next batch's notice is delivered while the box is open.
    boxes.closeWhen = [&] { return notices.received > noticesAtOpen; };
    QStringList seenWhileOpen;
    // Snapshot taken as the box closes; it must still hold only "first", which proves the second
    // batch waited for the box.
    boxes.onClose = [&] { seenWhileOpen = m_sink.texts; };
    m_controller.Push("first/#NR");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_sink.texts.size() == 2; }, 5000));
    EXPECT_TRUE(boxes.closedByCondition); // the second batch came while the box was open
    EXPECT_EQ(seenWhileOpen, QStringList{QStringLiteral("first")});
    EXPECT_EQ(m_sink.texts, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Not Authorized Connection.")});
    // The second batch opened no box of its own inside the first.
    EXPECT_EQ(boxes.maxOpen, 1);
}

TEST_F(FrameControllerTest, AFailedSendClosesTheLink)
{
    ASSERT_TRUE(m_frame->ConnectController());
    ASSERT_TRUE(m_controller.WaitForConnections(1));
    // The fake controller drops the connection from its side.
    m_controller.HangUp();
    // The first send after the hang-up may still be taken by the system.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_frame->SendToController(QByteArray(1000, 'x')); }, 5000));
    // The failed send has already closed the link, and closing it again still succeeds.
    EXPECT_FALSE(m_frame->IsControllerConnected());
    EXPECT_TRUE(m_frame->DisconnectController());
}
