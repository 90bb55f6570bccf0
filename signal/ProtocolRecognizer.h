#pragma once

#include "signal/ProtocolMask.h"
#include "signal/WaveFormData.h"

#include <QString>

// A pair snapped to nominal durations; 1 in either field means "no match"
// (no nominal duration is 1).
struct ClassifiedPair {
    int mark = 1;
    int space = 1;
};

// Snaps pair index of view to the nominal marks A, B and spaces C, D within
// +-20 %, A before B and C before D. Nominal values 0, 0 give the measured
// duration itself.
ClassifiedPair ClassifyPulsePair(const CWaveFormData &view, int index, int markA, int markB, int spaceA,
                                 int spaceB);

// Two upper-case hexadecimal digits of the low byte.
QString ByteToHex(unsigned value);

// Runs every protocol test over the whole burst and returns the bits that
// matched. When text is given it receives "Protocol: ..." and the carrier;
// with no view or fewer than 8 pairs the result is 0 and text is untouched.
ProtocolMask RecognizeProtocol(const CWaveFormData *view, QString *text = nullptr);

// Each decoder reads the burst from pair 0. On success text is replaced by the
// decoded frames ("NEC [ Addr=00FF, Code=12 ]"); on failure it is left as it
// was.
bool DecodeJVC(QString &text, const CWaveFormData &view);
bool DecodeXSat(QString &text, const CWaveFormData &view);
bool DecodeNEC(QString &text, const CWaveFormData &view);
bool DecodeSharp(QString &text, const CWaveFormData &view);
bool DecodeRCA(QString &text, const CWaveFormData &view);
bool DecodeRC5(QString &text, const CWaveFormData &view);
bool DecodeRC6(QString &text, const CWaveFormData &view);
bool DecodeNokia(QString &text, const CWaveFormData &view);
