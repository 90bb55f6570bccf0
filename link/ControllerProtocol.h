#pragma once

#include <QByteArray>
#include <QString>

// The commands the editor sends to a controller and the replies it
// recognises. Commands are composed as text and go out one byte per
// character; only a burst carries a terminating NUL.
namespace ControllerProtocol
{

// Controller models (rows of the form's model list) 4 to 6 are matrix
// switches, which neither learn nor have an "All IR" row.
constexpr int ModelCount = 7;
bool IsMatrixSwitch(int model);
// Rows of the testing port list of a model (0 for an unknown model).
int TestingRowCount(int model);
// The testing port number of row index of a model's testing list.
int TestingPortNumber(int model, int index);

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
