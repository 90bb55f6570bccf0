#pragma once

#include "signal/WaveFormData.h"

#include <QString>

#include <vector>

// Geometry of a drawn pulse train and the pairs a selection band covers,
// computed without a window so that the view paints it and tests check it.

inline constexpr int WAVEFORM_LEFT_MARGIN = 50;
inline constexpr int WAVEFORM_RIGHT_MARGIN = 25; // the grid spans width - 75 from x = 50

// Microseconds per pixel of time-window index scale (0 = widest); an unknown
// index is taken as 2.
int WaveFormMicrosecondsPerPixel(int scale);
// The duration of one of the ten grid divisions, "80 ms" to "5 ms".
QString WaveFormWindowLabel(int scale);

struct WaveFormPulse {
    int x = 0;        // left edge of the mark
    int width = 0;    // mark width, at least 1
    int spaceEnd = 0; // the space runs on the baseline from x + width up to here
};

struct WaveFormLayout {
    bool hasTrain = false; // false: only the background and the band are drawn
    std::vector<WaveFormPulse> pulses;
    int endX = WAVEFORM_LEFT_MARGIN; // where the train stopped
    bool cutOff = false;             // pairs or part of a mark lie beyond the right edge
    int selFirst = -1;               // first and last pair inside the band, -1 for none
    int selLast = -1;
};

// Lays the pairs of data out from x = 50 at the scale's microseconds per pixel
// over a client of the given width. With bandShown, selStart and selEnd are
// the band's ends in client x (either order).
WaveFormLayout LayOutWaveForm(const CWaveFormData &data, int scale, int width, bool bandShown, int selStart,
                              int selEnd);
