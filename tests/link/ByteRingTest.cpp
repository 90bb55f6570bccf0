/*
 * Checks the byte ring that passes data between threads: where writes wrap past the end, that it
 * holds at most one byte less than its size and refuses the rest, and that a writer thread and a
 * slow reader move every byte in order. The cases assume a ring of 4096 bytes.
 */
#include "link/CByteRing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

// Each byte is (start + i) * 7 + 3 cut to a char, so a byte in the wrong slot or out of order
// shows as a mismatch; index 1 gives 10.
QByteArray Counting(int count, int start = 0)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((start + i) * 7 + 3);
    return bytes;
}

} // namespace

TEST(ByteRingTest, WritesWrapAtTheEndOfTheRing)
{
    struct Case {
        int start;
        int count;
        int writeIndexAfter;
    };
    const Case cases[] = {
        {0, 1024, 1024},   // in one piece
        {4000, 1024, 928}, // 96 bytes at the end, 928 at the start
        {3072, 1024, 0},   // ends exactly at the end
        {4095, 1, 0},      {4095, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << ", " << c.count << " bytes");
        CByteRing ring;
        // Reset puts both indexes at start, which is why the read index is expected to equal the
        // write index once all is read.
        ring.Reset(c.start);
        const QByteArray bytes = Counting(c.count);
        ring.Write(bytes.constData(), c.count);
        EXPECT_EQ(ring.WriteIndex(), c.writeIndexAfter);
        EXPECT_EQ(ring.Unread(), c.count);
        EXPECT_EQ(ring.ReadAll(), bytes);
        EXPECT_EQ(ring.ReadIndex(), c.writeIndexAfter);
        EXPECT_EQ(ring.Unread(), 0);
    }
}

TEST(ByteRingTest, NeverHoldsMoreThanItsSizeLessOne)
{
    CByteRing ring;
    // Starting at 100 rather than 0 makes the full-size write cross the end of the ring.
    ring.Reset(100);
    const QByteArray bytes = Counting(CByteRing::Size);
    EXPECT_EQ(ring.FreeSpace(), CByteRing::Size - 1);
    ring.Write(bytes.constData(), bytes.size());
    // The surplus is refused rather than written over the unread start.
    EXPECT_EQ(ring.Unread(), CByteRing::Size - 1);
    EXPECT_EQ(ring.FreeSpace(), 0);
    EXPECT_EQ(ring.ReadAll(), bytes.left(CByteRing::Size - 1));
    EXPECT_EQ(ring.FreeSpace(), CByteRing::Size - 1);
}

TEST(ByteRingTest, ASlowReaderGetsEveryByteInOrder)
{
    CByteRing ring;
    constexpr int Total = 300000;
    const QByteArray bytes = Counting(Total);
    std::atomic<bool> readerGone{false};
    std::thread writer([&] {
        int written = 0;
        // readerGone stops the writer once the reader gives up at the deadline, so join cannot
        // wait forever on a full ring.
        while (written < Total && !readerGone) {
            // Writing no more than FreeSpace reports keeps every byte, since a longer write has
            // its surplus refused.
            const int room = std::min({ring.FreeSpace(), 1000, Total - written});
            if (room == 0) {
                std::this_thread::yield();
                continue;
            }
            ring.Write(bytes.constData() + written, room);
            written += room;
        }
    });
    QByteArray read;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (read.size() < Total && std::chrono::steady_clock::now() < deadline) {
        read += ring.ReadAll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    readerGone = true;
    writer.join();
    EXPECT_EQ(read.size(), Total);
    EXPECT_TRUE(read == bytes);
}
