/*
 * Tests LayOutWaveForm, which places each pair of a parsed burst as a mark followed by its space
 * from x = 50 for a scale, a right edge and an optional drag selection, and the helpers giving a
 * scale's microseconds per pixel and window label. Positions accumulate as fractions and are
 * truncated to pixels. A train running past the edge is cut off there, and a selection comes back
 * as first and last pair index, or -1 when there is none.
 */
#include "signal/WaveFormLayout.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// SetBurst's result is not checked, so an empty text is laid out too.
std::unique_ptr<CWaveFormData> Burst(const QString &text, int frequency = 38000)
{
    auto data = std::make_unique<CWaveFormData>();
    data->SetBurst(text);
    data->m_nFrequency = frequency;
    return data;
}

// Scales 0 to 4 halve the microseconds per pixel from 1600 to 100, anything else falls back to
// 400; each label is fifty pixels' worth, e.g. 1600 × 50 = 80000 us, "80 ms".
TEST(WaveFormLayout, TimeWindows)
{
    const struct {
        int scale;
        int microsecondsPerPixel;
        const char *label;
    } cases[] = {{0, 1600, "80 ms"}, {1, 800, "40 ms"}, {2, 400, "20 ms"}, {3, 200, "10 ms"},
                 {4, 100, "5 ms"},   {5, 400, "20 ms"}, {-1, 400, "20 ms"}};
    for (const auto &c : cases) {
        EXPECT_EQ(WaveFormMicrosecondsPerPixel(c.scale), c.microsecondsPerPixel) << c.scale;
        EXPECT_EQ(WaveFormWindowLabel(c.scale), QString::fromLatin1(c.label)) << c.scale;
    }
}

TEST(WaveFormLayout, ShortPairIsOnePixelMarkAndOnePixelSpace)
{
    const auto data = Burst(QStringLiteral("560-560 560-560 560-65535 "));
    // At scale 2, 560 us is 1.4 px: the mark truncates to width 1, and the second pair starts at
    // the unrounded 52.8 and ends at 55.6, drawn from 52 to 55.
    const WaveFormLayout layout = LayOutWaveForm(*data, 2, 575, false, 0, 0);
    ASSERT_TRUE(layout.hasTrain);
    ASSERT_EQ(layout.pulses.size(), 3u);
    EXPECT_EQ(layout.pulses[0].x, 50);
    EXPECT_EQ(layout.pulses[0].width, 1);
    EXPECT_EQ(layout.pulses[0].spaceEnd, 52); // 50 + 2.8
    EXPECT_EQ(layout.pulses[1].x, 52);
    EXPECT_EQ(layout.pulses[1].spaceEnd, 55); // positions accumulate as fractions
    EXPECT_FALSE(layout.cutOff);
}

TEST(WaveFormLayout, NothingWithoutCarrierOrPairs)
{
    EXPECT_FALSE(LayOutWaveForm(*Burst(QStringLiteral("9000-4500 "), 0), 2, 575, true, 0, 575).hasTrain);
    const WaveFormLayout empty = LayOutWaveForm(*Burst(QString()), 2, 575, true, 0, 575);
    EXPECT_FALSE(empty.hasTrain);
    EXPECT_EQ(empty.selFirst, -1);
    EXPECT_EQ(empty.selLast, -1);
}

TEST(WaveFormLayout, TrainPastTheRightEdgeIsCutOff)
{
    // A 50000 us mark is 125 px at 400 us/px: the second mark is cut at 400.
    const auto data = Burst(QStringLiteral("50000-50000 50000-50000 560-65535 "));
    // Pair 0 spans 50 to 300; pair 1's mark would end at 425 and is clipped at 400, and the end
    // pair is not laid out.
    const WaveFormLayout layout = LayOutWaveForm(*data, 2, 400, false, 0, 0);
    EXPECT_TRUE(layout.cutOff);
    EXPECT_EQ(layout.endX, 400);
    ASSERT_EQ(layout.pulses.size(), 2u);
    EXPECT_EQ(layout.pulses[1].x, 300);
    EXPECT_EQ(layout.pulses[1].width, 100);
    EXPECT_EQ(layout.pulses[1].spaceEnd, 400);

    // The last pair ending beyond the edge is not a cut-off train.
    const WaveFormLayout fits = LayOutWaveForm(*Burst(QStringLiteral("560-65535 ")), 2, 200, false, 0, 0);
    EXPECT_FALSE(fits.cutOff);
    EXPECT_EQ(fits.endX, 200);
}

// Pairs of "4000-4000 " are 20 px: pair i covers x = 50 + 20i to 70 + 20i,
// its mark the first 10 px.
TEST(WaveFormLayout, SelectionCoversPairs)
{
    // The 4000-65535 end pair makes six pairs. Starting in pair 0's space at 65 selects from pair
    // 1, the left margin from pair 0, and an end at or after the train's end selects through pair
    // 5.
    const auto data = Burst(QStringLiteral("4000-4000 ").repeated(5) + QStringLiteral("4000-65535 "));
    const struct {
        const char *what;
        int start, end;
        int first, last;
    } cases[] = {
        {"inside marks", 75, 115, 1, 3},
        {"either direction", 115, 75, 1, 3},
        {"starts in a space", 65, 115, 1, 3},
        {"starts in the left margin", 10, 95, 0, 2},
        {"dragged to the right edge", 95, 575, 2, 5},
        {"ends after the train", 95, 400, 2, 5},
    };
    for (const auto &c : cases) {
        const WaveFormLayout layout = LayOutWaveForm(*data, 2, 575, true, c.start, c.end);
        EXPECT_EQ(layout.selFirst, c.first) << c.what;
        EXPECT_EQ(layout.selLast, c.last) << c.what;
    }
    const WaveFormLayout none = LayOutWaveForm(*data, 2, 575, false, 75, 115);
    EXPECT_EQ(none.selFirst, -1);
    EXPECT_EQ(none.selLast, -1);
}

} // namespace
