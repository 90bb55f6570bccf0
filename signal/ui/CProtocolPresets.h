#pragma once

#include <QString>

// What the "Create According Protocol" dialogs offer when they open: the
// values last confirmed in any of them. A learning dialog lends its presets
// to each generator dialog it runs and takes back what the user confirmed;
// the form keeps them from one learning dialog to the next.
struct CProtocolPresets {
    static constexpr int DefaultDelay = 40000; // microseconds between two added bursts

    // One address for every protocol; offered only when not empty. The code
    // is never kept.
    QString m_strLastAddress;
    int m_bLastAdd = 0;
    int m_nLastDelay = DefaultDelay;
    int m_nLastRepeats = 0;
    // Shared by RC-5 (6 or 7) and RC-6 (8 or 16).
    int m_nLastCodeBits = 6;
    int m_nLastAddressBits = 8; // RC-6
    int m_nLastMode = 0;        // RC-6: 0 "0", 1 "6A", 2 "6B"
};
