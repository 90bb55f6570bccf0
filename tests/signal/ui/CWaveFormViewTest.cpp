/*
 * Renders a CWaveFormView with grab() and checks pixel colours at chosen points to test the pulse
 * train, grid ticks, labels, pair-count colours, warning brackets, the burst length limit, drawing
 * without a carrier, and the selection band. Each test first gets the fixture's 575x100 view at
 * scale 2 and a 38000 carrier. It then feeds mark-space text through SetBurst and reads the
 * picture or the view's members. The selection tests show the view on screen and drive
 * BeginSelection, TrackSelection and EndSelection with global points. They read m_nSelFirst and
 * m_nSelLast only after a Render, because the selected pairs are computed while painting.
 */
#include "signal/ui/CWaveFormView.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace
{

// Exact colours the view paints: background, selection band, grid ticks and window label, pulses
// and baseline, and the warning for 256 or more pairs.
const QColor BLACK(0, 0, 0);
const QColor BAND(0, 64, 128);
const QColor GRID(39, 190, 244);
const QColor PULSE(255, 0, 0);
const QColor WARNING(255, 63, 63);

// 575 pixels wide: the grid spans 500 pixels from x = 50, so each division is
// 50 pixels, as the window labels assume. Height 100: marks from y = 25 to 74,
// baseline at y = 75.
class WaveFormViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = std::make_unique<CWaveFormView>();
        view->resize(575, 100);
        // The tests' numbers fit 1600 / 2^scale microseconds per pixel: scale 0 gives 1600, scale
        // 2 gives 400 and scale 4 gives 100.
        view->m_nScale = 2;
        // A non-zero carrier is needed for pulses, ticks and labels to be drawn; with 0 only the
        // background and band appear.
        view->m_nFrequency = 38000;
    }

    // Painting the widget into a pixmap and converting it gives a QImage whose pixelColor can be
    // compared exactly.
    QImage Render() { return view->grab().toImage(); }

    // Counts exact matches over the inclusive rectangle. The label tests use it with a loose
    // threshold, so they check that text of a colour is there without depending on glyph shapes or
    // fonts.
    static int CountPixels(const QImage &image, const QRect &area, const QColor &colour)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }

    std::unique_ptr<CWaveFormView> view;
};

TEST_F(WaveFormViewTest, DrawsTrainGridAndLabels)
{
    // Three pairs, so the view reports 3; the closing 65535 space ends the train.
    view->SetBurst(QStringLiteral("9000-4500 560-560 560-65535 "));
    const QImage image = Render();
    ASSERT_EQ(image.size(), QSize(575, 100));

    // First mark: 9000 us at 400 us/px is 22.5 px, from x = 50 to 71.
    EXPECT_EQ(image.pixelColor(60, 50), PULSE);
    // (71, 25) is the top-right pixel of the 22.5 px mark, and y = 24 lies just above the marks.
    EXPECT_EQ(image.pixelColor(71, 25), PULSE);
    EXPECT_EQ(image.pixelColor(60, 24), BLACK);
    EXPECT_EQ(image.pixelColor(72, 50), BLACK);
    // Its space on the baseline up to x = 83, then the next mark.
    EXPECT_EQ(image.pixelColor(78, 75), PULSE);
    // A space is drawn only on the baseline, one pixel below the marks.
    EXPECT_EQ(image.pixelColor(78, 74), BLACK);
    // The next mark starts at 50 + (9000 + 4500) / 400 = 83.75, so pixel 83.
    EXPECT_EQ(image.pixelColor(83, 50), PULSE);
    EXPECT_EQ(image.pixelColor(85, 50), BLACK); // 83.75 + 1.4 ends the mark at 85
    // Baseline in the left margin and after the train.
    EXPECT_EQ(image.pixelColor(20, 75), PULSE);
    EXPECT_EQ(image.pixelColor(570, 75), PULSE);

    // Ticks: 7 px at the ends, 5 in the middle, 3 elsewhere; every 50 px.
    EXPECT_EQ(image.pixelColor(50, 6), GRID);
    // Ordinary ticks are 3 px long, y = 0..2 at the top.
    EXPECT_EQ(image.pixelColor(100, 2), GRID);
    EXPECT_EQ(image.pixelColor(100, 3), BLACK);
    // x = 300 is the middle of the grid (50 + 250), so its tick is 5 px long.
    EXPECT_EQ(image.pixelColor(300, 4), GRID);
    EXPECT_EQ(image.pixelColor(550, 6), GRID);
    EXPECT_EQ(image.pixelColor(100, 98), GRID);
    EXPECT_EQ(image.pixelColor(100, 97), BLACK);
    // x = 125 is 75 px from the grid start, which is not a multiple of 50, so no tick is drawn
    // there.
    EXPECT_EQ(image.pixelColor(125, 1), BLACK);

    // "20 ms" in the grid colour top left, "3 p." in green bottom left.
    EXPECT_GT(CountPixels(image, QRect(1, 1, 48, 12), GRID), 10);
    // Green is the pair-count colour below 128 pairs, as PairCountColours shows.
    EXPECT_GT(CountPixels(image, QRect(1, 88, 48, 12), QColor(32, 255, 32)), 10);
    EXPECT_EQ(view->m_nPairs, 3);
}

TEST_F(WaveFormViewTest, WindowLabelFollowsScale)
{
    view->SetBurst(QStringLiteral("9000-4500 560-65535 "));
    view->m_nScale = 4;
    const QImage fine = Render();
    view->m_nScale = 0;
    const QImage coarse = Render();
    // The window label must change with the scale, so the label areas of the two renders must
    // differ.
    EXPECT_NE(fine.copy(1, 1, 48, 12), coarse.copy(1, 1, 48, 12));
    // 9000 us is 90 px at 100 us/px and 5 px at 1600 us/px.
    EXPECT_EQ(fine.pixelColor(139, 50), PULSE);
    // At scale 0 the mark covers only x = 50..54.
    EXPECT_EQ(coarse.pixelColor(55, 50), BLACK);
}

TEST_F(WaveFormViewTest, PairCountColours)
{
    const struct {
        int pairs;
        QColor colour;
    } cases[] = {{127, QColor(32, 255, 32)},   {128, QColor(217, 217, 0)},   {207, QColor(217, 217, 0)},
                 {208, QColor(215, 125, 168)}, {255, QColor(215, 125, 168)}, {256, WARNING}};
    for (const auto &c : cases)
        EXPECT_EQ(CWaveFormView::PairCountColour(c.pairs), c.colour) << c.pairs;

    view->SetBurst(QStringLiteral("560-560 ").repeated(128));
    EXPECT_GT(CountPixels(Render(), QRect(1, 88, 48, 12), QColor(217, 217, 0)), 10);
}

TEST_F(WaveFormViewTest, BracketsOnlyAbove256Pairs)
{
    // Brackets run from y = 3h/4 + 2 = 77 to h - 2 = 98, bars at x = 4 and 42.
    view->SetBurst(QStringLiteral("560-560 ").repeated(256));
    QImage image = Render();
    EXPECT_EQ(image.pixelColor(5, 80), BLACK);
    EXPECT_GT(CountPixels(image, QRect(1, 88, 48, 12), WARNING), 10);

    view->SetBurst(QStringLiteral("560-560 ").repeated(257));
    image = Render();
    EXPECT_EQ(image.pixelColor(5, 80), WARNING);
    EXPECT_EQ(image.pixelColor(43, 80), WARNING);
    EXPECT_EQ(image.pixelColor(8, 77), WARNING);
}

TEST_F(WaveFormViewTest, LongestBurstIsShownAndLongerOneCleared)
{
    // 1023 pairs is the most the view accepts; 1024 clears the text, the count and the picture.
    view->SetBurst(QStringLiteral("560-560 ").repeated(1023));
    EXPECT_EQ(view->m_nPairs, 1023);
    EXPECT_EQ(Render().pixelColor(50, 50), PULSE);
    view->SetBurst(QStringLiteral("560-560 ").repeated(1024));
    EXPECT_EQ(view->m_nPairs, 0);
    EXPECT_TRUE(view->m_strBurst.isEmpty());
    EXPECT_EQ(Render().pixelColor(50, 50), BLACK);
}

TEST_F(WaveFormViewTest, WithoutCarrierOnlyBackgroundAndBand)
{
    view->SetBurst(QStringLiteral("9000-4500 560-65535 "));
    view->m_nFrequency = 0;
    // The band is still drawn from the selection range without a carrier, but no pairs are picked,
    // so m_nSelFirst stays -1.
    view->m_bHasSelection = true;
    view->m_nSelStart = 100;
    view->m_nSelEnd = 200;
    const QImage image = Render();
    EXPECT_EQ(image.pixelColor(60, 50), BLACK);
    EXPECT_EQ(image.pixelColor(50, 3), BLACK);
    EXPECT_EQ(image.pixelColor(150, 50), BAND);
    EXPECT_EQ(view->m_nSelFirst, -1);
}

// Pairs of "4000-4000 " are 20 px: pair i covers x = 50 + 20i to 70 + 20i.
class WaveFormSelectionTest : public WaveFormViewTest
{
protected:
    void SetUp() override
    {
        WaveFormViewTest::SetUp();
        // The view is placed and shown so mapToGlobal gives real screen points for the selection
        // calls.
        view->move(100, 100);
        view->show();
        // Six pairs, indices 0 to 5, each 8000 us = 20 px at 400 us/px; the last pair ends the
        // train with 65535.
        view->SetBurst(QStringLiteral("4000-4000 ").repeated(5) + QStringLiteral("4000-65535 "));
    }
    QPoint At(int x, int y = 50) const { return view->mapToGlobal(QPoint(x, y)); }
};

TEST_F(WaveFormSelectionTest, DragPastRightEdgeSelectsThroughLastPair)
{
    view->BeginSelection(At(75));
    EXPECT_TRUE(view->m_bTracking);
    // A drag far past the view clamps the end to the width, 575.
    view->TrackSelection(At(700, 300));
    EXPECT_EQ(view->m_nSelEnd, 575);
    view->EndSelection(At(700));
    EXPECT_FALSE(view->m_bTracking);
    EXPECT_TRUE(view->m_bHasSelection);

    const QImage image = Render();
    // y = 15 lies above the marks, so only the band colour shows; the band starts at x = 75.
    EXPECT_EQ(image.pixelColor(80, 15), BAND);
    EXPECT_EQ(image.pixelColor(70, 15), BLACK);
    EXPECT_EQ(image.pixelColor(75, 50), PULSE); // pulses are drawn over the band
    // x = 75 falls in pair 1 (70..90), and the clamped end reaches pair 5.
    EXPECT_EQ(view->m_nSelFirst, 1);
    EXPECT_EQ(view->m_nSelLast, 5);
}

TEST_F(WaveFormSelectionTest, SelectionEndsPickPairs)
{
    const struct {
        const char *what;
        int start, end;
        int first, last;
    } cases[] = {
        {"left margin", 10, 95, 0, 2},
        {"space of pair 0", 65, 115, 1, 3},
        {"dragged leftwards", 115, 75, 1, 3},
        {"above the view keeps x", 95, 95 + 20, 2, 3},
    };
    for (const auto &c : cases) {
        view->BeginSelection(At(c.start));
        view->TrackSelection(At(c.end, -40));
        view->EndSelection(At(c.end, -40));
        Render();
        EXPECT_EQ(view->m_nSelFirst, c.first) << c.what;
        EXPECT_EQ(view->m_nSelLast, c.last) << c.what;
    }
}

TEST_F(WaveFormSelectionTest, ClickKeepsBandToRightEdge)
{
    // A click without a drag still makes a selection, and its end runs to the right edge.
    view->BeginSelection(At(100));
    view->EndSelection(At(100));
    EXPECT_FALSE(view->m_bTracking);
    EXPECT_TRUE(view->m_bHasSelection);
    EXPECT_EQ(view->m_nSelStart, 100);
    EXPECT_EQ(view->m_nSelEnd, 575);
    Render();
    // x = 100 is the start of pair 2's space, so selection begins at pair 3.
    EXPECT_EQ(view->m_nSelFirst, 3);
    EXPECT_EQ(view->m_nSelLast, 5);
}

TEST_F(WaveFormSelectionTest, OutsideStartsAndResetsClearTheBand)
{
    // A press below the 100-pixel height does not start tracking, so the later calls make no
    // selection.
    view->BeginSelection(At(100, 150));
    EXPECT_FALSE(view->m_bTracking);
    view->TrackSelection(At(200));
    view->EndSelection(At(200));
    EXPECT_FALSE(view->m_bHasSelection);

    view->BeginSelection(At(100));
    view->EndSelection(At(200));
    Render();
    EXPECT_NE(view->m_nSelFirst, -1);
    // SetBurst clears the selection even when given the same text.
    view->SetBurst(view->m_strBurst);
    EXPECT_FALSE(view->m_bHasSelection);
    EXPECT_EQ(view->m_nSelFirst, -1);
    EXPECT_EQ(view->m_nSelLast, -1);
    EXPECT_EQ(Render().pixelColor(150, 15), BLACK);
}

} // namespace
