/*
 * Pure helpers for the controller link. Commands are built by joining fixed sequences with port,
 * repeat and learn numbers, and text becomes bytes one per character. Each received batch has its
 * reply markers stripped and turned into flags.
 */
#include "link/ControllerProtocol.h"

namespace ControllerProtocol
{

namespace
{

const QString LearnSequence = QStringLiteral("SEQNFFFFFFFFFFFF\r");
const QString EndSequence = QStringLiteral("SEQFFFFFFFFFFFFF\r");

// Takes every occurrence of marker out of text, again and again until none
// is left; true when there was one.
bool RemoveMarker(QString &text, const QString &marker)
{
    bool found = false;
    for (qsizetype at = text.indexOf(marker); at >= 0;
         at = text.indexOf(marker, qMax<qsizetype>(0, at - 3))) {
        text.remove(at, marker.size());
        found = true;
    }
    return found;
}

} // namespace

int TestingPortNumber(int model, int index)
{
    if (model == 0)
        return index;
    int port = index + 1;
    if (model == 4) {
        // Each gap passed shifts the port by 4: on model 4, row 4 gives port 5, then 9; a result
        // past 28 wraps to 1.
        for (const int gapAfter : {4, 12, 20})
            if (port > gapAfter)
                port += 4;
        if (port > 28)
            port = 1;
    } else if (model == 5) {
        // Here each gap passed shifts by 2: row 14 gives 15, then 17.
        for (const int gapAfter : {14, 22})
            if (port > gapAfter)
                port += 2;
        if (port > 30)
            port = 1;
    }
    return port;
}

QString PortCode(int model, int portNumber)
{
    if (portNumber <= 0)
        return QStringLiteral("N00");
    if (model == 0 && portNumber == AllIrPort)
        return QStringLiteral("MFFFF");
    // Only the tens and units digits are used: port 5 gives "N05", and port 123 gives "N23".
    return QString::asprintf("N%d%d", portNumber / 10 % 10, portNumber % 10);
}

QString RepeatCode(int repeatCount)
{
    if (repeatCount < 2)
        return QString();
    // Pads to two digits: 5 gives "R05" and 12 gives "R12".
    if (repeatCount < 10)
        return QString::asprintf("R0%d", repeatCount);
    return QString::asprintf("R%d", repeatCount);
}

int TestRepeatCount(int libraryMin, int functionRepeat)
{
    // A function repeat of 0 means the function asks for nothing of its own.
    return functionRepeat != 0 ? functionRepeat : libraryMin;
}

QString LearnStartCommand(int learnIndex)
{
    return LearnSequence + QString::asprintf("SPC IRL 0%d\r", learnIndex);
}

QString LearnStopCommand()
{
    return QStringLiteral("SPC IRL OFF\r\n") + EndSequence;
}

QString TestSetupCommand(const QString &portCode, const QString &repeatCode)
{
    return LearnSequence + QStringLiteral("/#IR") + portCode + repeatCode + QLatin1Char('*');
}

QString CloseCommand()
{
    return QStringLiteral("#/") + EndSequence;
}

QString ProbeAnswer()
{
    return QStringLiteral("/!\r");
}

QString AcknowledgedSequence()
{
    return EndSequence;
}

QByteArray ToCommandBytes(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A character is replaced rather than dropped, so the byte count always equals the
        // character count.
        bytes[i] = c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return bytes;
}

QByteArray CStringToMultiByte(const QString &text)
{
    QByteArray bytes = ToCommandBytes(text);
    bytes.append('\0');
    return bytes;
}

QString FromReplyBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

Reply ParseReply(const QString &batch)
{
    Reply reply;
    reply.text = batch;
    // "/#RD" is removed before the others are looked for, so a marker it splits, as in "/#A/#RDC",
    // becomes "/#AC" and counts.
    RemoveMarker(reply.text, QStringLiteral("/#RD"));
    reply.acknowledged = RemoveMarker(reply.text, QStringLiteral("/#AC"));
    reply.notAuthorized = RemoveMarker(reply.text, QStringLiteral("/#NR"));
    reply.probed = RemoveMarker(reply.text, QStringLiteral("/#TO"));
    return reply;
}

} // namespace ControllerProtocol
