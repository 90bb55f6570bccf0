// What the controller sends: its reply text and the learned codes cut out of it.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "link/CByteRing.h"
#include "link/ControllerProtocol.h"
#include "link/LearnedCode.h"
#include "signal/BurstText.h"
#include "signal/ProtocolRecognizer.h"
#include "signal/WaveFormData.h"

#include <QByteArray>
#include <QList>

#include <algorithm>

using FuzzSupport::Check;

namespace
{

// Splits the controller's stream into the batches one receive each gives.
constexpr char kBatchSeparator = '\0';
// The first byte's bits choose how the form cuts: a single burst, a dialog open.
constexpr std::uint8_t kSingleBurstFlag = 0x01;
constexpr std::uint8_t kDialogOpenFlag = 0x02;

// The bytes through the receive ring as the receiver thread and the frame
// pass them, in pieces as large as the room allows.
QByteArray ThroughRing(CByteRing &ring, const QByteArray &bytes)
{
    QByteArray drained;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int count = std::min<qsizetype>(ring.FreeSpace(), bytes.size() - at);
        ring.Write(bytes.constData() + at, count);
        at += count;
        drained += ring.ReadAll();
    }
    drained += ring.ReadAll();
    return drained;
}

// A learned code as the learning dialog takes it: function data it parses,
// draws and recognizes.
void ShowLearnedCode(const QString &code)
{
    Check(code.startsWith(u'[') && code.endsWith(QStringLiteral("-65535 ")),
          "a learned code is a carrier and pairs up to the end gap");
    int carrier = 0;
    CWaveFormData view;
    if (view.SetBurst(SplitFunctionData(code, carrier)))
        RecognizeProtocol(&view);
}

} // namespace

int FuzzControllerReply(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    CByteRing ring;
    Check(ThroughRing(ring, bytes) == bytes, "the receive ring passes every byte in order");
    const QString text = ControllerProtocol::FromReplyBytes(bytes);
    Check(ControllerProtocol::ToCommandBytes(text) == bytes, "reply text is one character per byte");
    const ControllerProtocol::Reply reply = ControllerProtocol::ParseReply(text);
    Check(reply.text.size() <= text.size(), "taking markers out never adds text");
    return 0;
}

int FuzzLearnedCode(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const LearnedCode::Burst burst =
        data[0] & kSingleBurstFlag ? LearnedCode::Burst::Single : LearnedCode::Burst::Whole;
    const bool dialogOpen = data[0] & kDialogOpenFlag;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // The form's receive handling: each batch's markers out, its text added
    // to what waits, codes cut, the waiting text kept within its cap.
    QString buffer;
    for (const QByteArray &batch : stream.split(kBatchSeparator)) {
        buffer += ControllerProtocol::ParseReply(ControllerProtocol::FromReplyBytes(batch)).text;
        const LearnedCode::Batch cut = LearnedCode::CutBatch(buffer, burst, dialogOpen);
        Check((cut.outcome == LearnedCode::Outcome::Code) == !cut.code.isEmpty(),
              "a batch gives a code exactly when it says so");
        if (cut.outcome == LearnedCode::Outcome::Code)
            ShowLearnedCode(cut.code);
        LearnedCode::CapBuffer(buffer, !dialogOpen);
        Check(buffer.size() <= LearnedCode::BufferCap, "the waiting text stays within its cap");
    }
    return 0;
}
