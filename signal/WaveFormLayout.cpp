/*
 * Turns a parsed burst into drawing geometry: one mark rectangle and one baseline space per pair,
 * laid out from x = 50 at the chosen time window's microseconds per pixel. The position is
 * accumulated in double precision and each edge is truncated to a pixel, so rounding does not add
 * up across pairs. When a selection band is shown, the same pass records the first and last pair
 * the band covers. A burst with no text, no pairs or no frequency gives a layout with no train.
 */
#include "signal/WaveFormLayout.h"

#include <algorithm>
#include <array>

namespace
{

struct TimeWindow {
    int microsecondsPerPixel;
    const char *label;
};

// The widest window is index 0; each later window halves the microseconds per pixel.
constexpr std::array<TimeWindow, 5> TIME_WINDOWS = {{
    {1600, "80 ms"},
    {800, "40 ms"},
    {400, "20 ms"},
    {200, "10 ms"},
    {100, "5 ms"},
}};
constexpr int DEFAULT_SCALE = 2;

// Any scale outside 0 to 4 falls back to index 2, which is 400 microseconds per pixel.
const TimeWindow &WindowOf(int scale)
{
    const bool known = scale >= 0 && scale < int(TIME_WINDOWS.size());
    return TIME_WINDOWS[known ? scale : DEFAULT_SCALE];
}

} // namespace

int WaveFormMicrosecondsPerPixel(int scale)
{
    return WindowOf(scale).microsecondsPerPixel;
}

QString WaveFormWindowLabel(int scale)
{
    return QString::fromLatin1(WindowOf(scale).label);
}

WaveFormLayout LayOutWaveForm(const CWaveFormData &data, int scale, int width, bool bandShown, int selStart,
                              int selEnd)
{
    WaveFormLayout layout;
    if (data.m_strBurst.isEmpty() || data.m_nPairs == 0 || data.m_nFrequency == 0)
        return layout;
    layout.hasTrain = true;

    // The band's ends may come in either order.
    const int a = std::min(selStart, selEnd);
    const int b = std::max(selStart, selEnd);
    // A band that starts in the left margin selects from the first pair.
    if (bandShown && a < WAVEFORM_LEFT_MARGIN)
        layout.selFirst = 0;

    const double scaleUs = WaveFormMicrosecondsPerPixel(scale);
    double position = WAVEFORM_LEFT_MARGIN;
    int x = WAVEFORM_LEFT_MARGIN;
    for (int i = 0; i < data.m_nPairs && x < width; ++i) {
        const PulsePair &pair = data.m_Pairs[i];
        // For example, at 400 microseconds per pixel a 9000 mark starting at x = 50 ends at
        // int(72.5) = 72, so it is 22 pixels wide.
        const int markEnd = int(position + pair.mark / scaleUs);
        // Every mark is at least one pixel wide, even if it is very short.
        int markWidth = std::max(markEnd - x, 1);
        if (x + markWidth >= width) {
            markWidth = width - x;
            layout.cutOff = true;
        }
        position = position + pair.mark / scaleUs + pair.space / scaleUs;
        const int spaceEnd = int(position);

        if (bandShown) {
            // This holds for the pair whose span contains the band's start; if that point lies in
            // the space after the mark, the next pair is the first one selected.
            if (spaceEnd > a && x <= a)
                layout.selFirst =
                    x + markWidth <= a ? i + 1 : i; // a band starting in the space skips the pair
            if (spaceEnd > b && x <= b)
                layout.selLast = i;
        }

        WaveFormPulse pulse{x, markWidth, spaceEnd};
        x = spaceEnd;
        const bool lastPair = i == data.m_nPairs - 1;
        // The train stops at the right edge, and the last drawn space is clipped to it.
        if (x >= width) {
            x = width;
            pulse.spaceEnd = width;
            if (!lastPair)
                layout.cutOff = true;
            layout.pulses.push_back(pulse);
            break;
        }
        layout.pulses.push_back(pulse);
    }
    layout.endX = x;

    // A band whose end lies past the drawn train selects up to the last pair.
    if (x < width && bandShown && b >= x)
        layout.selLast = data.m_nPairs - 1;
    if (bandShown && b == width)
        layout.selLast = data.m_nPairs - 1;
    return layout;
}
