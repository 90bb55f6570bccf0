/*
 * Builds one burst with each protocol generator, loads it into a CWaveFormData, sets the carrier
 * and checks that RecognizeProtocol returns the protocol's mask and the text naming the decoded
 * fields and frequency. Nokia is checked on its own, first by recognition alone and then through
 * DecodeNokia.
 */
#include "signal/BiphaseGenerators.h"
#include "signal/ProtocolRecognizer.h"
#include "signal/PulseDistanceGenerators.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// What our own generators write must be recognized as what was asked for.
TEST(GeneratorRoundTrip, RecognizerReadsBackEveryGenerator)
{
    // The RC-6 mode 0 rows expect trailer a on the first build and b on the next, so the shared
    // toggle must start at 0 and those rows must keep their order.
    g_nRc6Toggle = 0;
    const struct {
        const char *name;
        std::function<QString(bool &)> build;
        int frequency;
        ProtocolMask mask;
        const char *text;
    } cases[] = {
        {"NEC", [](bool &ok) { return BuildNecBurst("FB04", "08", ok); }, 38000, PROT_NEC,
         "NEC [ Addr=FB04, Code=08 ]"},
        {"NEC repeats", [](bool &ok) { return BuildNecBurst("FB04", "08", ok, 2); }, 38000, PROT_NEC,
         "NEC [ Addr=FB04, Code=08, R, R ]"},
        {"JVC", [](bool &ok) { return BuildJvcBurst("12", "34", 1, ok); }, 38000, PROT_JVC,
         "JVC [ Addr=12, Code=34; Addr=12, Code=34 ]"},
        {"X-Sat", [](bool &ok) { return BuildXSatBurst("12", "34", 1, ok); }, 38000, PROT_XSAT,
         "X-Sat [ Addr=12, Code=34; Addr=12, Code=34 ]"},
        {"Sharp", [](bool &ok) { return BuildSharpBurst("01", "02", 0, ok); }, 38000, PROT_SHARP,
         "Sharp [ Addr=01, Code=02 ]"},
        {"RCA", [](bool &ok) { return BuildRcaBurst("5", "A3", 1, ok); }, 56000, PROT_RCA,
         "RCA [ Addr=5, Code=A3; Addr=5, Code=A3 ]"},
        {"RC-5", [](bool &ok) { return BuildRc5Burst("5", "12", 0, 6, ok); }, 36000, PROT_RC5,
         "RC-5 [ Addr=5, Code=12 ]"},
        {"RC-5 7-bit", [](bool &ok) { return BuildRc5Burst("5", "76", 1, 7, ok); }, 36000, PROT_RC5,
         "RC-5 [ 5-76exp; 5-76exp ]"},
        {"RC-6 mode 0", [](bool &ok) { return BuildRc6Burst("04", "0C", 0, RC6_MODE_0, 8, 8, ok); }, 36000,
         PROT_RC6, "RC-6 [ Mode=0a, Addr=04h, Code=0Ch ]"},
        {"RC-6 mode 0 again", [](bool &ok) { return BuildRc6Burst("04", "0C", 0, RC6_MODE_0, 8, 8, ok); },
         36000, PROT_RC6, "RC-6 [ Mode=0b, Addr=04h, Code=0Ch ]"},
        {"RC-6 6B", [](bool &ok) { return BuildRc6Burst("8012", "3456", 0, RC6_MODE_6B, 16, 16, ok); }, 36000,
         PROT_RC6, "RC-6 [ Mode=6b, Addr=8012h, Code=3456h ]"},
        {"RC-6 6A", [](bool &ok) { return BuildRc6Burst("12", "34", 0, RC6_MODE_6A, 8, 8, ok); }, 36000,
         PROT_RC6, "RC-6 [ Mode=6a, Addr=12h, Code=34h ]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool ok = false;
        auto data = std::make_unique<CWaveFormData>();
        // SetBurst must accept the generated text before recognition means anything; a refused
        // burst or a false ok skips the row once the failure is recorded.
        const bool set = data->SetBurst(c.build(ok));
        EXPECT_TRUE(set);
        EXPECT_TRUE(ok);
        if (!set || !ok)
            continue;
        // The carrier is set after SetBurst and is echoed in the recognizer's text after Freq.
        data->m_nFrequency = c.frequency;
        QString text;
        EXPECT_EQ(RecognizeProtocol(data.get(), &text), c.mask);
        EXPECT_EQ(
            text,
            QStringLiteral("Protocol: %1;      Freq: %2").arg(QLatin1StringView(c.text)).arg(c.frequency));
    }
}

// With a frame argument of 1, the decoder shows the start message S and then the address-code pair
// twice.
TEST(GeneratorRoundTrip, NokiaIsFoundByTimingAndDecoded)
{
    bool ok = false;
    auto data = std::make_unique<CWaveFormData>();
    ASSERT_TRUE(data->SetBurst(BuildNokiaBurst("01", "02", 1, ok)));
    ASSERT_TRUE(ok);
    EXPECT_EQ(RecognizeProtocol(data.get()), PROT_NOKIA);
    QString text;
    EXPECT_TRUE(DecodeNokia(text, *data));
    EXPECT_EQ(text, QStringLiteral("Nokia [ S; 01-02; 01-02 ]"));
}

} // namespace
