#pragma once

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int BURST_MAX_PAIRS = 1024;

struct PulsePair {
    std::uint32_t mark = 0;  // microseconds
    std::uint32_t space = 0; // microseconds
};

// A burst in parsed form: what the waveform view draws and what the
// recognizer and the adjust commands read. Kept free of widgets so that the
// logic can work on plain records.
class CWaveFormData
{
public:
    // Parses the pairs of text up to and including the first end gap. A text
    // that is malformed, holds a zero duration or 1024 pairs or more leaves the
    // record empty (no text, no pairs); returns whether it was taken.
    bool SetBurst(const QString &text);

    QString m_strBurst;
    int m_nFrequency = 0; // hertz; set by the owner, never read from the text
    int m_nPairs = 0;
    // Entries at m_nPairs and beyond are always zero, so a reader that looks one
    // pair too far sees no stale or random durations.
    std::array<PulsePair, BURST_MAX_PAIRS> m_Pairs{};
};
