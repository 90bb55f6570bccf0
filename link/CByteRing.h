#pragma once

#include <QByteArray>

#include <atomic>

// The receive ring between the receiver thread (the only writer) and the
// user-interface thread (the only reader). No lock: the writer publishes the
// write index only after the bytes are in place, the reader takes the write
// index once per drain and frees the room only after copying, both with
// release and acquire ordering. Equal indices mean empty, so at most
// Size - 1 bytes wait unread; the writer never overwrites them.
class CByteRing
{
public:
    static constexpr int Size = 4096;

    CByteRing();
    CByteRing(const CByteRing &) = delete;
    CByteRing &operator=(const CByteRing &) = delete;

    // Both indices to index (0 on every connection). Only while no writer runs.
    void Reset(int index = 0);

    // Writer side: the room left, and count bytes (at most the room) put in
    // at the write index, wrapping at the end of the ring.
    int FreeSpace() const;
    void Write(const char *bytes, int count);

    // Reader side: how many bytes wait, and all of them taken out.
    int Unread() const;
    QByteArray ReadAll();

    int WriteIndex() const { return m_nWriteIndex.load(std::memory_order_acquire); }
    int ReadIndex() const { return m_nReadIndex.load(std::memory_order_acquire); }

private:
    static int Waiting(int writeIndex, int readIndex);

    char m_ring[Size];
    std::atomic<int> m_nWriteIndex{0};
    std::atomic<int> m_nReadIndex{0};
};
