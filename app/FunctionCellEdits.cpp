/*
 * Turns text typed into function-list cells into stored data. It splits a "[carrier]" prefix from
 * the burst and checks typed carrier text. It also builds a burst from NEC text, joining the
 * frames the generator produces, with the gaps between them and an optional repeat code.
 */
#include "app/FunctionCellEdits.h"

#include "signal/NumberText.h"
#include "signal/PulseDistanceGenerators.h"

#include <QStringList>

namespace
{

// The end gap every generated burst closes with, and the gap that takes its
// place when another frame or the repeat code follows.
const QString kEndGap = QStringLiteral("65535 ");
const QString kFrameGap = QStringLiteral("38504 ");
const QString kNecRepeatCode = QStringLiteral("9000-2250 560-65535 ");

// Lets the burst go on after its last pair.
void OpenEndGap(QString &burst)
{
    // The burst's last kEndGap.size() characters, its closing end gap, are replaced with the frame
    // gap, so the next frame or the repeat code follows on. An empty burst is left as it is.
    if (!burst.isEmpty())
        burst = burst.left(burst.size() - kEndGap.size()) + kFrameGap;
}

} // namespace

QString CarrierPrefixOf(const QString &data)
{
    const qsizetype close = data.indexOf(u']');
    return data.startsWith(u'[') && close > 0 ? data.left(close + 1) : QString();
}

QString BurstOf(const QString &data)
{
    return data.mid(CarrierPrefixOf(data).size());
}

bool IsCarrierText(const QString &text)
{
    return ReadSignedDecimal(text) > 0 && !text.contains(u']');
}

bool NecTextToBurst(const QString &text, QString &burst)
{
    burst.clear();
    const qsizetype colon = text.indexOf(u':');
    // "NEC" must appear before the first colon. Text without a colon, or with NEC only after it,
    // gives false and an empty burst.
    const qsizetype nec = colon >= 0 ? text.left(colon).indexOf(QLatin1StringView("NEC")) : -1;
    if (nec < 0)
        return false;

    QStringList frames = text.mid(colon + 1).split(u';');
    QString repeats;
    // The repeat marker is taken from the last frame only. For "NEC: FB04-F708; FB04-F708, R" the
    // frames become " FB04-F708" twice and repeats becomes " R".
    const qsizetype comma = frames.last().indexOf(u',');
    if (comma >= 0) {
        repeats = frames.last().mid(comma + 1);
        frames.last().truncate(comma);
    }

    bool built = false;
    for (const QString &frame : frames) {
        const qsizetype dash = frame.indexOf(u'-');
        if (dash < 1)
            continue;
        OpenEndGap(burst);
        // A frame needs at least one character before its dash, so " FB04-F708" splits at index 5.
        // The flag passed in by reference is left as the generator last set it, so the result
        // reflects the last frame that reached the generator.
        burst += BuildNecBurst(frame.left(dash), frame.mid(dash + 1), built, 0);
    }
    // The "R" must come after at least one character, so ", R" adds the repeat code while ",R"
    // does not.
    if (repeats.indexOf(u'R') >= 1) {
        OpenEndGap(burst);
        burst += kNecRepeatCode;
    }
    return built;
}
