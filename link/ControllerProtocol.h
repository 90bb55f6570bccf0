#pragma once

#include <QByteArray>
#include <QString>

// The commands the editor sends to a controller and the replies it
// recognises. Commands are composed as text and go out one byte per
// character; only a burst carries a terminating NUL.
namespace ControllerProtocol
{

// The testing port number of row index of a model's testing list (models
// are the rows of the form's model list): row i is port i on model 0, port
// i + 1 elsewhere, skipping the numbers models 4 and 5 do not have.
int TestingPortNumber(int model, int index);
// The port number of model 0's last testing row, "All IR".
constexpr int AllIrPort = 9;

// "N00" for port 0, "MFFFF" for the "All IR" row of model 0, else "N" and
// two digits.
QString PortCode(int model, int portNumber);
// "R02".."R09", "R10", ...; nothing for a count of 1 or less.
QString RepeatCode(int repeatCount);
// The repeat count of a test send: the library's always-repeat count, unless
// the function asks for its own (a repeat other than 0).
int TestRepeatCount(int libraryMin, int functionRepeat);

QString LearnStartCommand(int learnIndex); // "SEQNFFFFFFFFFFFF\rSPC IRL 0<i>\r"
QString LearnStopCommand();                // "SPC IRL OFF\r\nSEQFFFFFFFFFFFFF\r"
QString TestSetupCommand(const QString &portCode, const QString &repeatCode);
QString CloseCommand(); // "#/SEQFFFFFFFFFFFFF\r"
QString ProbeAnswer();  // "/!\r"
// The tail of the learn stop and the close command, which the controller
// acknowledges with "/#AC".
QString AcknowledgedSequence();

// One byte per character: characters up to 255 become that byte, any other
// becomes '?'; the text is never cut short. No NUL is added.
QByteArray ToCommandBytes(const QString &text);
// The same followed by one NUL byte, as a burst goes out.
QByteArray CStringToMultiByte(const QString &text);
// Received bytes as text, one character per byte.
QString FromReplyBytes(const QByteArray &bytes);

// One received batch with its markers taken out, looked for in this order:
// "/#RD" dropped, "/#AC" acknowledges, "/#NR" refuses, "/#TO" probes. Each is
// removed until none is left (so "/#/#ACAC" holds two); a marker split across
// two batches is not recognised.
struct Reply {
    QString text; // what is left: learned data
    bool acknowledged = false;
    bool notAuthorized = false;
    bool probed = false;
};
Reply ParseReply(const QString &batch);

} // namespace ControllerProtocol
