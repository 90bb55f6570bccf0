/*
 * Rebuilds a learned burst with a chosen protocol's nominal timings, and turns recognizer results
 * into captions and masks. Slot selection keeps the biggest group of data-holding learn slots that
 * share a pair count; those slots vote, or the result alone votes when no slot holds data. A
 * Rebuilder walks the pair indices in order, and each protocol routine asks it, pair by pair, for
 * the nominal whose ±10 % window most durations fall in, or for their mean, appending each voted
 * pair to the burst text. AverageSlots writes the mean of every pair instead.
 */
#include "signal/AdjustProtocol.h"

#include "signal/BurstText.h"
#include "signal/ProtocolRecognizer.h"

#include <climits>
#include <functional>

namespace
{

// The vote window of a nominal duration: +-10 %, bounds included.
bool InVoteWindow(std::uint32_t duration, int nominal)
{
    // Nominal 560 accepts 504 to 616; a nominal of 0 accepts only 0.
    return 0.9 * nominal <= double(duration) && double(duration) <= 1.1 * nominal;
}

int MeanOf(const std::vector<std::uint32_t> &durations)
{
    if (durations.empty())
        return 0;
    // Summing in 64 bits keeps many long durations from overflowing; the division truncates, so
    // {500, 600, 601} gives 567.
    std::uint64_t sum = 0;
    for (std::uint32_t duration : durations)
        sum += duration;
    const std::uint64_t mean = sum / durations.size();
    // A pair written negative would no longer parse as a burst.
    return mean > std::uint64_t(INT_MAX) ? INT_MAX : int(mean);
}

int VoteDuration(const std::vector<std::uint32_t> &durations, int nominalA, int nominalB)
{
    // Both nominals 0 asks for the mean of the durations instead of a vote.
    if (nominalA == 0 && nominalB == 0)
        return MeanOf(durations);
    // Equal nominals need no vote: that value is written whatever was measured.
    if (nominalA == nominalB)
        return nominalA;
    int votesA = 0;
    int votesB = 0;
    for (std::uint32_t duration : durations) {
        // A duration inside both windows counts only for A.
        if (InVoteWindow(duration, nominalA))
            ++votesA;
        else if (InVoteWindow(duration, nominalB))
            ++votesB;
    }
    // Ties and durations in neither window favour A. For NEC bit spaces 1690 and 560, {1700, 540,
    // 1650} gives 2 votes to 1 and returns 1690, and {900, 1000} gets no votes and also returns
    // 1690.
    return votesB > votesA ? nominalB : nominalA;
}

// RC-6 durations last one, two or three half-bits around the trailer.
int VoteRc6Duration(const std::vector<std::uint32_t> &durations)
{
    // The windows are 1199.7 to 1466.3 for 1333, 800.1 to 977.9 for 889, and 399.6 to 488.4 for
    // 444; none overlap.
    constexpr int kCandidates[] = {1333, 889, 444}; // longest first
    int votes[3] = {0, 0, 0};
    for (std::uint32_t duration : durations) {
        for (int c = 0; c < 3; ++c) {
            if (InVoteWindow(duration, kCandidates[c])) {
                ++votes[c];
                break;
            }
        }
    }
    // Only a strictly bigger count moves the choice, so ties go to the longer candidate and an
    // index where nothing matched returns 1333.
    int best = 0;
    if (votes[1] > votes[best])
        best = 1;
    if (votes[2] > votes[best])
        best = 2;
    return kCandidates[best];
}

// Collects the mark at one pair index from every voter; the index must be valid in each voter's
// m_Pairs.
std::vector<std::uint32_t> MarksAt(const PairVoters &voters, int index)
{
    std::vector<std::uint32_t> marks;
    for (const CWaveFormData *voter : voters)
        marks.push_back(voter->m_Pairs[index].mark);
    return marks;
}

std::vector<std::uint32_t> SpacesAt(const PairVoters &voters, int index)
{
    std::vector<std::uint32_t> spaces;
    for (const CWaveFormData *voter : voters)
        spaces.push_back(voter->m_Pairs[index].space);
    return spaces;
}

// A slot counts as learned only when it exists and its burst text is non-empty.
bool HoldsData(const CWaveFormData *slot)
{
    return slot && !slot->m_strBurst.isEmpty();
}

bool AnySlotHoldsData(const LearnSlots &learned)
{
    for (const CWaveFormData *slot : learned) {
        if (HoldsData(slot))
            return true;
    }
    return false;
}

// Groups the qualifying slots by pair count and keeps the biggest group; a
// tie goes to the group whose first slot comes first.
bool SelectBiggestGroup(const LearnSlots &learned,
                        const std::function<bool(const CWaveFormData &)> &qualifies, SlotSelection &selection)
{
    std::vector<int> qualifying;
    for (int s = 0; s < LEARN_SLOT_COUNT; ++s) {
        // Slots with zero pairs are left out even when they hold burst text.
        if (HoldsData(learned[s]) && learned[s]->m_nPairs != 0 && qualifies(*learned[s]))
            qualifying.push_back(s);
    }
    int bestPairs = 0;
    int bestSize = 0;
    // Each qualifying slot counts how many slots share its pair count, and only a strictly larger
    // group replaces the best. With pair counts 34, 68, 34, 68 the answer is 34 with slots 0 and
    // 2.
    for (int s : qualifying) {
        const int pairs = learned[s]->m_nPairs;
        int size = 0;
        for (int other : qualifying)
            size += learned[other]->m_nPairs == pairs ? 1 : 0;
        if (size > bestSize) {
            bestSize = size;
            bestPairs = pairs;
        }
    }
    // When nothing qualifies, selection is left untouched and false is returned.
    if (bestSize == 0)
        return false;

    selection = SlotSelection();
    for (int s : qualifying) {
        if (learned[s]->m_nPairs == bestPairs)
            selection.slotIndices.push_back(s);
    }
    selection.pairCount = bestPairs;
    return true;
}

// The space written at a bi-phase frame end that is not the burst end, in place of the measured
// mean.
constexpr int kFrameGap = 50000;

// Results of one bi-phase step: a data pair was written; a frame ended, or the whole burst ended,
// after its end pair was written; or no pair was left to write.
enum class DataPair { Written, FrameEnd, BurstEnd, OutOfPairs };

// Writes the rebuilt burst pair by pair; every write votes at the current
// index, and nothing is written once the index reaches the pair count.
class Rebuilder
{
public:
    // m_voters is kept by reference, so the voters must outlive the Rebuilder.
    Rebuilder(const PairVoters &voters, int pairCount) : m_voters(voters), m_pairCount(pairCount) {}

    bool AtEnd() const { return m_index >= m_pairCount; }
    const QString &Burst() const { return m_burst; }

    // Votes at the current index without writing or advancing. Call it only while AtEnd() is
    // false, since it reads pair m_index of every voter.
    VotedPair Peek(int markA, int markB, int spaceA, int spaceB) const
    {
        return VotePulsePair(m_voters, markA, markB, spaceA, spaceB, m_index);
    }

    bool Put(int markA, int markB, int spaceA, int spaceB)
    {
        if (AtEnd())
            return false;
        Write(Peek(markA, markB, spaceA, spaceB));
        return true;
    }

    // Each bit keeps the mark fixed and votes its space between spaceOne and spaceZero. Running
    // out midway returns false, and the bits written so far stay in the burst.
    bool PutBits(int count, int mark, int spaceOne, int spaceZero)
    {
        for (int bit = 0; bit < count; ++bit) {
            if (!Put(mark, mark, spaceOne, spaceZero))
                return false;
        }
        return true;
    }

    // A bi-phase data pair, or the frame's end pair when the mean space is
    // longer than any data space can be.
    DataPair PutBiphaseData(int threshold, int markLong, int markShort, int spaceLong, int spaceShort,
                            bool rc6)
    {
        if (AtEnd())
            return DataPair::OutOfPairs;
        // The probe fixes no space nominal, so probe.space is the voters' mean space at this
        // index.
        const VotedPair probe = Peek(markLong, markShort, 0, 0);
        if (probe.space > threshold) {
            // Only a mean of exactly BURST_END_GAP ends the burst and is kept; any other long mean
            // becomes kFrameGap. The probe's voted mark is reused for the end pair.
            const bool burstEnd = probe.space == BURST_END_GAP;
            Write({probe.mark, burstEnd ? BURST_END_GAP : kFrameGap});
            return burstEnd ? DataPair::BurstEnd : DataPair::FrameEnd;
        }
        // RC-6 data votes both durations among one, two and three half-bits; the other bi-phase
        // codes vote each between the long and short nominal.
        Write(rc6 ? CountRc6HalfBits(m_voters, m_index) : Peek(markLong, markShort, spaceLong, spaceShort));
        return DataPair::Written;
    }

    // Up to `maxData` data pairs; false when the rebuild is over.
    bool PutBiphaseFrameData(int maxData, int threshold, int markLong, int markShort, int spaceLong,
                             int spaceShort, bool rc6)
    {
        // A frame end returns true while pairs remain, so the caller starts the next frame.
        // Reaching maxData without an end pair also continues if pairs remain.
        for (int d = 0; d < maxData; ++d) {
            switch (PutBiphaseData(threshold, markLong, markShort, spaceLong, spaceShort, rc6)) {
            case DataPair::Written:
                break;
            case DataPair::FrameEnd:
                return !AtEnd();
            case DataPair::BurstEnd:
            case DataPair::OutOfPairs:
                return false;
            }
        }
        return !AtEnd();
    }

private:
    void Write(const VotedPair &pair)
    {
        AppendPulsePair(m_burst, pair.mark, pair.space);
        ++m_index;
    }

    const PairVoters &m_voters;
    int m_pairCount;
    int m_index = 0;
    QString m_burst;
};

// One leader for the whole burst, then up to 16 frames of 16 bits, each closed by a stop pair
// whose space is the measured mean.
void RebuildJvc(Rebuilder &r)
{
    if (!r.Put(8400, 8400, 4200, 4200))
        return;
    for (int frame = 0; frame < 16; ++frame) {
        if (!r.PutBits(16, 526, 1574, 524) || !r.Put(526, 526, 0, 0))
            return;
    }
}

// Each frame repeats its leader and splits its 16 bits into two groups of 8, joined by a pair with
// a 4000 space.
void RebuildXSat(Rebuilder &r)
{
    for (int frame = 0; frame < 16; ++frame) {
        if (!r.Put(8000, 8000, 4000, 4000) || !r.PutBits(8, 526, 1474, 474) || !r.Put(526, 526, 4000, 4000) ||
            !r.PutBits(8, 526, 1474, 474) || !r.Put(526, 526, 0, 0))
            return;
    }
}

// Writes the leader, 32 bits and a stop mark whose space is the mean of the measured spaces;
// returns false as soon as the pairs run out.
bool PutNecFrame(Rebuilder &r)
{
    return r.Put(9000, 9000, 4500, 4500) && r.PutBits(32, 560, 1690, 560) && r.Put(560, 560, 0, 0);
}

void RebuildNec(Rebuilder &r)
{
    constexpr int kMaxFullFrames = 8;
    for (int fullFrames = 1;; ++fullFrames) {
        if (!PutNecFrame(r) || r.AtEnd())
            return;
        // The next leader's mean space decides the frame kind: 3000 or more is taken as a full
        // frame's 4500, less as a repeat code's 2250.
        const bool nextIsFullFrame = r.Peek(9000, 9000, 0, 0).space >= 3000;
        // At most kMaxFullFrames full frames are written; anything after the eighth is written as
        // repeat codes even when it was measured as full frames.
        if (!nextIsFullFrame || fullFrames == kMaxFullFrames)
            break;
    }
    // Repeat codes: leader with a half space, then the stop mark. A last lone
    // pair gets only its leader; nothing is read or written past the burst.
    while (r.Put(9000, 9000, 2250, 2250) && r.Put(560, 560, 0, 0)) {
    }
}

void RebuildNokia(Rebuilder &r)
{
    for (int frame = 0; frame < 16; ++frame) {
        // Nokia frames open with two fixed pairs, the second voting its space between 1000 and
        // 500. Up to 16 bi-phase pairs follow, and a mean space above 4000 ends the frame.
        if (!r.Put(500, 500, 2500, 2500) || !r.Put(500, 500, 1000, 500) ||
            !r.PutBiphaseFrameData(16, 4000, 1000, 500, 1000, 500, false))
            return;
    }
}

void RebuildSharp(Rebuilder &r)
{
    for (int frame = 0; frame < 16; ++frame) {
        // AtEnd() is checked after the 15 bits so that Peek never reads past the last pair.
        if (!r.PutBits(15, 320, 1680, 680) || r.AtEnd())
            return;
        const VotedPair end = r.Peek(320, 320, 0, 0);
        // The stop pair is written with the mean space. The burst ends when that mean is exactly
        // BURST_END_GAP; otherwise the next frame follows.
        r.Put(320, 320, 0, 0);
        if (end.space == BURST_END_GAP)
            return;
    }
}

void RebuildRc5(Rebuilder &r)
{
    for (int frame = 0; frame < 16; ++frame) {
        // The second pair's mark is 1778 and its space votes between 1778 and 889; a mean space
        // above 3000 ends the frame's data.
        if (!r.Put(889, 889, 889, 889) || !r.Put(1778, 1778, 1778, 889) ||
            !r.PutBiphaseFrameData(16, 3000, 1778, 889, 1778, 889, false))
            return;
    }
}

void RebuildRc6(Rebuilder &r)
{
    for (int frame = 0; frame < 16; ++frame) {
        // RC-6 allows up to 256 data pairs per frame. The marks 888 and 444 are used only by the
        // end-of-frame probe, since data pairs are counted in half-bits.
        if (!r.Put(2666, 2666, 889, 889) || !r.Put(444, 444, 889, 444) ||
            !r.PutBiphaseFrameData(256, 3000, 888, 444, 0, 0, true))
            return;
    }
}

void RebuildRca(Rebuilder &r)
{
    // RCA is capped at 8 frames, each a leader, 24 bits and a stop pair.
    for (int frame = 0; frame < 8; ++frame) {
        if (!r.Put(4000, 4000, 4000, 4000) || !r.PutBits(24, 500, 2000, 1000) || !r.Put(500, 500, 0, 0))
            return;
    }
}

struct ProtocolRebuild {
    ProtocolMask bit;
    int carrier;
    void (*rebuild)(Rebuilder &);
};

// One row per protocol that can be rebuilt, with the carrier reported for its rebuilt burst. A
// protocol absent from this table still applies, but nothing is rebuilt for it.
constexpr ProtocolRebuild kRebuilds[] = {
    {PROT_JVC, 38000, RebuildJvc},     {PROT_XSAT, 38000, RebuildXSat},   {PROT_NEC, 38000, RebuildNec},
    {PROT_NOKIA, 38000, RebuildNokia}, {PROT_SHARP, 38000, RebuildSharp}, {PROT_RC5, 36000, RebuildRc5},
    {PROT_RC6, 36000, RebuildRc6},     {PROT_RCA, 56000, RebuildRca},
};

using Decoder = bool (*)(QString &, const CWaveFormData &);

struct CaptionRow {
    ProtocolMask bit;
    Decoder decode; // null: the caption is fixed
    const char *name;
};

// In the order the bits are tested, lowest first.
constexpr CaptionRow kCaptionRows[] = {
    {PROT_ITT, nullptr, "ITT"},
    {PROT_JVC, DecodeJVC, "JVC"},
    {PROT_XSAT, DecodeXSat, "X-Sat"},
    {PROT_NEC, DecodeNEC, "NEC"},
    {PROT_NOKIA, DecodeNokia, "Nokia"},
    {PROT_SHARP, DecodeSharp, "Sharp"},
    {PROT_SONY, nullptr, "Sony SIRC"},
    {PROT_RC5, DecodeRC5, "Philips RC-5"},
    {PROT_RC6, DecodeRC6, "Philips RC-6"},
    {PROT_RCMM, nullptr, "Philips RC-MM"},
    {PROT_RECS, nullptr, "Philips RECS"},
    {PROT_RCA, DecodeRCA, "RCA"},
    {PROT_AVERAGE, nullptr, "Average"},
};

} // namespace

bool SelectAdjustSlots(const LearnSlots &learned, const CWaveFormData &result, ProtocolMask bit,
                       SlotSelection &selection)
{
    // With no learned slot, the protocol test is skipped, and the result burst alone votes over
    // its own pair count.
    if (!AnySlotHoldsData(learned)) {
        selection = SlotSelection();
        selection.pairCount = result.m_nPairs;
        return true;
    }
    // Otherwise only slots the recognizer reports as the chosen protocol may vote.
    return SelectBiggestGroup(
        learned, [bit](const CWaveFormData &slot) { return (RecognizeProtocol(&slot) & bit) != 0; },
        selection);
}

bool SelectAverageSlots(const LearnSlots &learned, SlotSelection &selection)
{
    return SelectBiggestGroup(
        learned, [](const CWaveFormData &) { return true; }, selection);
}

PairVoters VotersOf(const LearnSlots &learned, const CWaveFormData &result, const SlotSelection &selection)
{
    // An empty selection means the result burst votes alone.
    if (selection.slotIndices.empty())
        return {&result};
    PairVoters voters;
    for (int s : selection.slotIndices)
        voters.push_back(learned[s]);
    return voters;
}

VotedPair VotePulsePair(const PairVoters &voters, int markA, int markB, int spaceA, int spaceB, int index)
{
    return {VoteDuration(MarksAt(voters, index), markA, markB),
            VoteDuration(SpacesAt(voters, index), spaceA, spaceB)};
}

VotedPair CountRc6HalfBits(const PairVoters &voters, int index)
{
    return {VoteRc6Duration(MarksAt(voters, index)), VoteRc6Duration(SpacesAt(voters, index))};
}

RebuildOutcome AdjustToProtocol(const LearnSlots &learned, const CWaveFormData &result, ProtocolMask bit)
{
    RebuildOutcome outcome;
    SlotSelection selection;
    // With no qualifying slot, the outcome is returned as default-constructed.
    if (!SelectAdjustSlots(learned, result, bit, selection))
        return outcome;
    outcome.applies = true;
    outcome.resultMask = bit;

    // A bit with no row in kRebuilds still applies with its mask, but nothing is rebuilt and no
    // burst or carrier is set.
    for (const ProtocolRebuild &row : kRebuilds) {
        if (row.bit != bit)
            continue;
        // voters is declared before rebuilder in the same scope, so it outlives the reference the
        // Rebuilder keeps.
        const PairVoters voters = VotersOf(learned, result, selection);
        Rebuilder rebuilder(voters, selection.pairCount);
        row.rebuild(rebuilder);
        outcome.rebuilt = true;
        outcome.burst = rebuilder.Burst();
        outcome.carrier = row.carrier;
    }
    return outcome;
}

RebuildOutcome AverageSlots(const LearnSlots &learned)
{
    RebuildOutcome outcome;
    SlotSelection selection;
    if (!SelectAverageSlots(learned, selection))
        return outcome;

    // Selection succeeded, so voters holds at least one slot and the carrier division below never
    // divides by zero.
    PairVoters voters;
    for (int s : selection.slotIndices)
        voters.push_back(learned[s]);
    for (int index = 0; index < selection.pairCount; ++index) {
        // All-zero nominals make every mark and space the integer mean at that index across the
        // voters.
        const VotedPair mean = VotePulsePair(voters, 0, 0, 0, 0, index);
        AppendPulsePair(outcome.burst, mean.mark, mean.space);
    }
    // Carriers are summed in 64 bits and averaged with truncation: 38000 and 38401 give 38200.
    long long carrierSum = 0;
    for (const CWaveFormData *voter : voters)
        carrierSum += voter->m_nFrequency;

    outcome.applies = true;
    outcome.rebuilt = true;
    outcome.carrier = int(carrierSum / qsizetype(voters.size()));
    outcome.resultMask = PROT_AVERAGE;
    return outcome;
}

QString ResultCaption(ProtocolMask resultMask, const CWaveFormData &result)
{
    // Rows are tried in table order and the first bit present in the mask wins, so a mask with
    // several bits gets the caption of the earliest matching row.
    for (const CaptionRow &row : kCaptionRows) {
        if (!(resultMask & row.bit))
            continue;
        const QString name = QLatin1StringView(row.name);
        // A protocol without a decoder shows only its name; a decoder that fails shows the name
        // marked [Bad Code].
        if (!row.decode)
            return QStringLiteral("Result Function ( Protocol: ") + name + QStringLiteral(" )");
        QString decoded;
        if (row.decode(decoded, result))
            return QStringLiteral("Result Function ( Protocol: ") + decoded + QStringLiteral(" )");
        return QStringLiteral("Result Function ( Protocol: ") + name + QStringLiteral(" [Bad Code])");
    }
    // A mask holding none of the table's bits gets the bare caption.
    return QStringLiteral("Result Function");
}

SlotLabels LabelSlots(const LearnSlots &learned, const CWaveFormData &result)
{
    SlotLabels labels;
    for (int s = 0; s < LEARN_SLOT_COUNT; ++s) {
        if (HoldsData(learned[s])) {
            // A slot too short to recognize keeps an empty label.
            QString text;
            // Each recognized slot adds its protocol bits to learnedMask.
            labels.learnedMask |= RecognizeProtocol(learned[s], &text);
            labels.labels[s] = text;
        } else {
            labels.labels[s] = QStringLiteral("Protocol: No data");
        }
    }
    // The button mask follows the learned slots when any of them holds data; otherwise it is the
    // recognizer's result for the result burst.
    labels.buttonMask = AnySlotHoldsData(learned) ? labels.learnedMask : RecognizeProtocol(&result);
    return labels;
}
