#pragma once

#include <QEvent>

// What the receiver thread posts to the client's notify target. The type
// numbers are the link's fixed message numbers, both inside Qt's user range.
class CTcpEvent : public QEvent
{
public:
    // Bytes are waiting in the ring; Count() is how many this receive added.
    static constexpr QEvent::Type Received = static_cast<QEvent::Type>(0xFA5);
    // The connection ended (the peer closed it, or a receive failed); posted once.
    static constexpr QEvent::Type NoData = static_cast<QEvent::Type>(0xFA6);

    CTcpEvent(QEvent::Type type, int count) : QEvent(type), m_nCount(count) {}
    int Count() const { return m_nCount; }

private:
    int m_nCount;
};
