/*
 * A lock-free ring for one writer and one reader. Write copies bytes in at the write index,
 * wrapping to the start, and only then publishes the new index. ReadAll copies out everything up
 * to a snapshot of the write index and then moves the read index there, so bytes written meanwhile
 * stay unread.
 */
#include "link/CByteRing.h"

#include <algorithm>
#include <cstring>

CByteRing::CByteRing()
{
    std::memset(m_ring, 0, sizeof m_ring);
}

void CByteRing::Reset(int index)
{
    m_nWriteIndex.store(index, std::memory_order_release);
    m_nReadIndex.store(index, std::memory_order_release);
}

int CByteRing::Waiting(int writeIndex, int readIndex)
{
    // Counts the bytes from read forward to write: write 10 and read 4090 give 10 + 4096 - 4090 =
    // 16.
    return writeIndex >= readIndex ? writeIndex - readIndex : writeIndex + Size - readIndex;
}

int CByteRing::FreeSpace() const
{
    const int writeIndex = m_nWriteIndex.load(std::memory_order_relaxed);
    const int readIndex = m_nReadIndex.load(std::memory_order_acquire);
    return Size - 1 - Waiting(writeIndex, readIndex);
}

void CByteRing::Write(const char *bytes, int count)
{
    // A negative count writes nothing, and bytes beyond the room are not written.
    count = std::clamp(count, 0, FreeSpace());
    const int writeIndex = m_nWriteIndex.load(std::memory_order_relaxed);
    // Splits the copy at the end of the ring: at index 4090, a count of 10 puts 6 bytes there and
    // 4 at the start, and the new index is 4.
    const int first = std::min(count, Size - writeIndex);
    std::memcpy(m_ring + writeIndex, bytes, first);
    std::memcpy(m_ring, bytes + first, count - first);
    m_nWriteIndex.store((writeIndex + count) % Size, std::memory_order_release);
}

int CByteRing::Unread() const
{
    return Waiting(m_nWriteIndex.load(std::memory_order_acquire),
                   m_nReadIndex.load(std::memory_order_relaxed));
}

QByteArray CByteRing::ReadAll()
{
    const int writeIndex = m_nWriteIndex.load(std::memory_order_acquire);
    const int readIndex = m_nReadIndex.load(std::memory_order_relaxed);
    const int count = Waiting(writeIndex, readIndex);
    QByteArray bytes(count, Qt::Uninitialized);
    const int first = std::min(count, Size - readIndex);
    std::memcpy(bytes.data(), m_ring + readIndex, first);
    std::memcpy(bytes.data() + first, m_ring, count - first);
    m_nReadIndex.store(writeIndex, std::memory_order_release);
    return bytes;
}
