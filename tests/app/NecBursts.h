#pragma once

#include <QString>

// The NEC frame of address FB04 (0x04 and its complement) and code F708
// (0x08 and its complement), bits least significant first, closed by stop.
inline QString NecFrame(const char *stop)
{
    QString frame = QStringLiteral("9000-4500 ");
    for (unsigned word : {0xFB04u, 0xF708u})
        for (int bit = 0; bit < 16; ++bit)
            frame += (word >> bit) & 1u ? QStringLiteral("560-1690 ") : QStringLiteral("560-560 ");
    return frame + QString::fromLatin1(stop);
}
