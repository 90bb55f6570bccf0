#include "FunctionDialogFixture.h"
#include "platform/DialogUnits.h"
#include "signal/WaveFormLayout.h"
#include "signal/ui/CDialogLearn.h"

#include <QImage>

namespace
{

const QColor BLACK(0, 0, 0);
const QColor PULSE(255, 0, 0);

} // namespace

using LearnDialogGrabTest = FunctionDialogFixture<CDialogLearn>;

// The whole dialog grabbed with a burst in the result and one learned slot:
// the marks stand where the layout puts them, in the pulse colour, on black.
TEST_F(LearnDialogGrabTest, GrabShowsTheResultAndTheLearnedSlotAtTheirPlaces)
{
    key.data = "[38000]9000-4500 560-560 560-1690 560-65535 ";
    Open("DEC");
    dialog->OnBurstLearned("[38000]4000-2000 1000-1000 1000-65535 ");

    const QImage image = dialog->grab().toImage();
    ASSERT_EQ(image.size(), DialogUnits::ToPixels(QSize(560, 459), dialog.get()));

    struct Probe {
        const char *what;
        CWaveFormView *view;
        int scale;
    };
    const Probe probes[] = {{"result", dialog->m_wndResult, 2}, {"slot 1", dialog->m_wndSlots[0], 2}};
    for (const Probe &probe : probes) {
        SCOPED_TRACE(probe.what);
        const QPoint origin = probe.view->geometry().topLeft();
        const int h = probe.view->height();
        const WaveFormLayout layout =
            LayOutWaveForm(*probe.view, probe.scale, probe.view->width(), false, 0, 0);
        EXPECT_GE(layout.pulses.size(), 2u);
        if (layout.pulses.size() < 2)
            continue;
        const WaveFormPulse &first = layout.pulses[0];
        // Inside the first mark, halfway up.
        EXPECT_EQ(image.pixelColor(origin + QPoint(first.x, h / 2)), PULSE);
        // Above the mark, below the ticks: background.
        EXPECT_EQ(image.pixelColor(origin + QPoint(first.x, h / 4 - 2)), BLACK);
        // In the first space, just above the baseline, and on the baseline.
        EXPECT_EQ(image.pixelColor(origin + QPoint(first.x + first.width + 1, h / 2)), BLACK);
        EXPECT_EQ(image.pixelColor(origin + QPoint(first.x + first.width + 1, 3 * h / 4)), PULSE);
        // The baseline runs on after the train.
        EXPECT_EQ(image.pixelColor(origin + QPoint(probe.view->width() - 3, 3 * h / 4)), PULSE);
    }
    // An empty slot is black, without a train.
    const CWaveFormView *empty = dialog->m_wndSlots[1];
    EXPECT_EQ(
        image.pixelColor(empty->geometry().topLeft() + QPoint(empty->width() / 2, 3 * empty->height() / 4)),
        BLACK);
}
