#pragma once

#include "signal/ProtocolMask.h"
#include "signal/WaveFormData.h"

#include <QString>

#include <array>
#include <vector>

// Turning up to five learned bursts into one clean result: "Adjust to
// Protocol" snaps every duration to a protocol's nominal timing by a vote
// across the slots, "Average" takes the mean of the slots pair by pair. The
// learning dialogs hold the slots and the result and apply the outcome.

inline constexpr int LEARN_SLOT_COUNT = 5;

// The learned bursts, slot 0 first. A slot holds data when its burst text is
// not empty; a null entry is a slot without data.
using LearnSlots = std::array<const CWaveFormData *, LEARN_SLOT_COUNT>;

// The slots that take part in a rebuild and the pair count of the rebuilt
// burst. No listed slot means the result votes alone.
struct SlotSelection {
    std::vector<int> slotIndices; // increasing slot indices
    int pairCount = 0;
};

// The qualifying slots (with data, with pairs and, for a protocol bit, of that
// protocol) grouped by pair count; the biggest group wins, a tie goes to the
// group of the lower slot. With no slot holding data at all, the result's own
// pairs are used. False when slots hold data but none qualifies.
bool SelectAdjustSlots(const LearnSlots &learned, const CWaveFormData &result, ProtocolMask bit,
                       SlotSelection &selection);
// The same without a protocol condition; false also when no slot holds data.
bool SelectAverageSlots(const LearnSlots &learned, SlotSelection &selection);

// The bursts whose pair i votes on the rebuilt pair i.
using PairVoters = std::vector<const CWaveFormData *>;
PairVoters VotersOf(const LearnSlots &learned, const CWaveFormData &result, const SlotSelection &selection);

struct VotedPair {
    int mark = 0;
    int space = 0;
};

// Snaps pair `index` of the voters to nominal marks A, B and spaces C, D: the
// nominal value with the most voters within +-10 % wins, A (C) on a tie or
// without votes. A = B (C = D) not 0 is taken as it is; 0, 0 gives the
// truncated mean of the voters.
VotedPair VotePulsePair(const PairVoters &voters, int markA, int markB, int spaceA, int spaceB, int index);

// RC-6 data durations: the vote among 1333, 889 and 444 (+-10 % each, longest
// tried first; ties go to the longer one, no vote gives 1333).
VotedPair CountRc6HalfBits(const PairVoters &voters, int index);

// What a rebuild asks of the dialog. With `applies` false nothing changes.
// Otherwise the result mask becomes `resultMask`; when `rebuilt` is set the
// burst text and the carrier are replaced as well.
struct RebuildOutcome {
    bool applies = false;
    bool rebuilt = false;
    QString burst;
    int carrier = 0;
    ProtocolMask resultMask = 0;
};

// Rebuilds the result for one protocol bit. The eight protocols that have
// generators are rebuilt with their carrier; for the others only the mask
// changes.
RebuildOutcome AdjustToProtocol(const LearnSlots &learned, const CWaveFormData &result, ProtocolMask bit);

// The mean of the selected slots with their mean carrier, mask PROT_AVERAGE.
RebuildOutcome AverageSlots(const LearnSlots &learned);

// Caption of the result group for the result mask: the first set bit from the
// lowest up decides; decodable protocols show what the result decodes to, or
// "[Bad Code]".
QString ResultCaption(ProtocolMask resultMask, const CWaveFormData &result);

struct SlotLabels {
    std::array<QString, LEARN_SLOT_COUNT> labels;
    ProtocolMask learnedMask = 0; // OR of the slots' masks
    ProtocolMask buttonMask = 0;  // which "Adjust to Protocol" buttons are enabled
};

// Recognizes every slot again. Without any slot data the buttons follow what
// the result itself is recognized as.
SlotLabels LabelSlots(const LearnSlots &learned, const CWaveFormData &result);

// The "Adjust to Protocol" buttons of the learning dialogs and their bits.
struct AdjustButton {
    int id;
    ProtocolMask bit;
};
inline constexpr std::array<AdjustButton, 12> ADJUST_BUTTONS = {{
    {1027, PROT_SONY},
    {1028, PROT_JVC},
    {1029, PROT_ITT},
    {1030, PROT_XSAT},
    {1031, PROT_NEC},
    {1032, PROT_NOKIA},
    {1033, PROT_SHARP},
    {1034, PROT_RC5},
    {1035, PROT_RC6},
    {1036, PROT_RCMM},
    {1037, PROT_RECS},
    {1038, PROT_RCA},
}};
