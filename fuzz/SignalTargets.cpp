// Burst texts, function data and Pronto HEX codes.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "signal/AdjustProtocol.h"
#include "signal/BurstText.h"
#include "signal/ProntoHex.h"
#include "signal/ProtocolRecognizer.h"
#include "signal/WaveFormData.h"
#include "signal/WaveFormLayout.h"

#include <memory>

using FuzzSupport::Check;

namespace
{

const QString kHex = QStringLiteral("HEX");
const QString kDec = QStringLiteral("DEC");
// The view's widths: its size in the function dialogs, and a narrow one
// that cuts most trains off.
constexpr int kViewWidths[] = {640, 80};
// Time-window scales the view offers, and one it does not.
constexpr int kScales[] = {0, 1, 2, 3, 4, 99};

// The parsed record keeps the promises its readers rely on.
void CheckRecord(const CWaveFormData &view, bool taken)
{
    Check(view.m_nPairs >= 0 && view.m_nPairs < BURST_MAX_PAIRS, "the pair count stays in the record");
    Check(taken || (view.m_nPairs == 0 && view.m_strBurst.isEmpty()),
          "a refused burst leaves the record empty");
    for (int i = 0; i < view.m_nPairs; ++i)
        Check(view.m_Pairs[i].mark > 0 && view.m_Pairs[i].space > 0, "a taken pair has no zero duration");
    for (int i = view.m_nPairs; i < BURST_MAX_PAIRS; ++i)
        Check(view.m_Pairs[i].mark == 0 && view.m_Pairs[i].space == 0, "pairs beyond the count are zero");
}

// Function data as a dialog opens it: the carrier split off, the burst
// parsed into the record the view draws.
std::unique_ptr<CWaveFormData> OpenFunctionData(const QString &functionData)
{
    int carrier = 0;
    const QString burst = SplitFunctionData(functionData, carrier);
    Check(carrier >= 0, "the carrier is never negative");
    auto view = std::make_unique<CWaveFormData>();
    view->m_nFrequency = carrier;
    CheckRecord(*view, view->SetBurst(burst));
    return view;
}

void DrawRecord(const CWaveFormData &view)
{
    for (const int width : kViewWidths) {
        for (const int scale : kScales) {
            const WaveFormLayout layout = LayOutWaveForm(view, scale, width, true, width, 0);
            Check(layout.pulses.size() <= std::size_t(view.m_nPairs), "at most one pulse per pair is drawn");
            for (const WaveFormPulse &pulse : layout.pulses)
                Check(pulse.width >= 1 && pulse.spaceEnd >= pulse.x, "a drawn pulse has its extent");
        }
    }
}

// Typed burst text in the notation, as the function list's cell and the
// dialogs take it, then shown in both notations.
void TypeBurst(const QString &text, const QString &notation)
{
    bool ok = false;
    const QString burst = ParseBurstText(text, notation, ok);
    CWaveFormData view;
    CheckRecord(view, view.SetBurst(burst));
    const QString hex = FormatBurstText(burst, kHex);
    Check(FormatBurstText(burst, kDec) == burst, "the decimal notation shows the burst as it is");
    // Decimal text is taken for its structure alone and kept as typed; a HEX
    // text is read into numbers, so its burst has a HEX form that reads back.
    if (notation == kHex && ok && !burst.isEmpty()) {
        bool again = false;
        Check(ParseBurstText(hex, kHex, again) == burst && again,
              "a HEX burst shown in HEX reads back alike");
    }
}

} // namespace

int FuzzBurstHex(const std::uint8_t *data, std::size_t size)
{
    TypeBurst(FuzzSupport::TypedText(data, size), kHex);
    return 0;
}

int FuzzBurstDec(const std::uint8_t *data, std::size_t size)
{
    TypeBurst(FuzzSupport::TypedText(data, size), kDec);
    return 0;
}

int FuzzWaveForm(const std::uint8_t *data, std::size_t size)
{
    const std::unique_ptr<CWaveFormData> view = OpenFunctionData(FuzzSupport::Latin1Text(data, size));
    DrawRecord(*view);
    return 0;
}

int FuzzRecognizer(const std::uint8_t *data, std::size_t size)
{
    const std::unique_ptr<CWaveFormData> view = OpenFunctionData(FuzzSupport::Latin1Text(data, size));
    QString text;
    const ProtocolMask mask = RecognizeProtocol(view.get(), &text);
    using Decoder = bool (*)(QString &, const CWaveFormData &);
    for (const Decoder decode :
         {DecodeJVC, DecodeXSat, DecodeNEC, DecodeSharp, DecodeRCA, DecodeRC5, DecodeRC6, DecodeNokia}) {
        QString decoded;
        decode(decoded, *view);
    }

    // The same burst as a learned code: every slot and the result hold it.
    LearnSlots learned{};
    learned.fill(view.get());
    const SlotLabels labels = LabelSlots(learned, *view);
    for (const AdjustButton &button : ADJUST_BUTTONS) {
        if (!(labels.buttonMask & button.bit))
            continue;
        const RebuildOutcome outcome = AdjustToProtocol(learned, *view, button.bit);
        CWaveFormData rebuilt;
        CheckRecord(rebuilt, rebuilt.SetBurst(outcome.burst));
        ResultCaption(outcome.resultMask, rebuilt);
    }
    const RebuildOutcome average = AverageSlots(learned);
    CWaveFormData averaged;
    CheckRecord(averaged, averaged.SetBurst(average.burst));
    ResultCaption(mask, *view);
    return 0;
}

int FuzzProntoHex(const std::uint8_t *data, std::size_t size)
{
    bool ok = false;
    const QString functionData = ParseProntoHex(FuzzSupport::TypedText(data, size), ok);
    if (!ok)
        return 0;
    const std::unique_ptr<CWaveFormData> view = OpenFunctionData(functionData);
    DrawRecord(*view);
    RecognizeProtocol(view.get());
    return 0;
}
