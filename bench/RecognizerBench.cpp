// Recognizer throughput: each burst text is read back as the dialogs do
// (ParseBurstText), parsed into pairs and run through every protocol test.

#include "signal/BiphaseGenerators.h"
#include "signal/BurstText.h"
#include "signal/ProtocolRecognizer.h"
#include "signal/PulseDistanceGenerators.h"
#include "signal/WaveFormData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace
{

// Each pair's two durations are drawn separately from 100 to 3000, so the burst follows no fixed
// timing.
QString NoiseBurst(std::mt19937 &random, int pairs)
{
    std::uniform_int_distribution<int> duration(100, 3000);
    QString burst;
    for (int i = 0; i < pairs; ++i)
        AppendPulsePair(burst, duration(random), duration(random));
    return burst;
}

// Nine generated protocol bursts plus four noise bursts of 60, 110, 150 and 200 pairs, thirteen
// texts in all.
std::vector<QString> BurstMix()
{
    bool ok = false;
    std::vector<QString> mix = {
        BuildNecBurst(QStringLiteral("FB04"), QStringLiteral("08"), ok, 3),
        BuildNecBurst(QStringLiteral("00FF"), QStringLiteral("12"), ok, 0),
        BuildRc5Burst(QStringLiteral("5"), QStringLiteral("12"), 1, 6, ok),
        BuildRc6Burst(QStringLiteral("04"), QStringLiteral("0C"), 1, RC6_MODE_0, 8, 8, ok),
        BuildRc6Burst(QStringLiteral("8012"), QStringLiteral("3456"), 0, RC6_MODE_6B, 16, 16, ok),
        BuildJvcBurst(QStringLiteral("12"), QStringLiteral("34"), 2, ok),
        BuildSharpBurst(QStringLiteral("01"), QStringLiteral("02"), 1, ok),
        BuildRcaBurst(QStringLiteral("5"), QStringLiteral("A3"), 1, ok),
        BuildNokiaBurst(QStringLiteral("01"), QStringLiteral("02"), 1, ok),
    };
    // A fixed seed gives the same noise bursts on every run, so figures compare across runs.
    std::mt19937 random(4711);
    for (int pairs : {60, 110, 150, 200})
        mix.push_back(NoiseBurst(random, pairs) + QStringLiteral("500-65535 "));
    return mix;
}

void BM_RecognizeBurstMix(benchmark::State &state)
{
    const std::vector<QString> mix = BurstMix();
    const QString notation = QStringLiteral("DEC");
    // One waveform object serves every burst; its frequency is set once.
    auto data = std::make_unique<CWaveFormData>();
    data->m_nFrequency = 38000;
    QString text;
    std::int64_t bursts = 0;
    for (auto _ : state) {
        for (const QString &burst : mix) {
            bool ok = false;
            // Each text is parsed in DEC notation on every pass, so the parse is part of the
            // timing.
            data->SetBurst(ParseBurstText(burst, notation, ok));
            // DoNotOptimize keeps the recognizer's result alive so the call cannot be dropped.
            benchmark::DoNotOptimize(RecognizeProtocol(data.get(), &text));
        }
        // Each pass adds the mix's thirteen bursts.
        bursts += std::int64_t(mix.size());
    }
    // kIsRate divides the count by the elapsed time, giving bursts per second.
    state.counters["bursts_per_second"] = benchmark::Counter(double(bursts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecognizeBurstMix);

} // namespace

BENCHMARK_MAIN();
