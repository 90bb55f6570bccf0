/*
 * Tests the adjust step, which rebuilds a learned infrared burst from the filled learned slots or
 * the result wave, and also its voting, averaging, caption and slot-label helpers. Each case
 * builds an exact burst with a signal generator, distorts it with Jitter the way a receiver would,
 * and puts it into a Slots holder. The holder's View hands AdjustToProtocol plain pointers. The
 * outcome's burst, carrier, mask and caption are then compared with the generator's exact text.
 * RC-6 cases set g_nRc6Toggle before and after, because generator calls read and change it.
 */
#include "signal/AdjustProtocol.h"

#include "signal/BiphaseGenerators.h"
#include "signal/PulseDistanceGenerators.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Parses burst text into a wave. If SetBurst rejects the text, the test fails, but a wave is still
// returned. The carrier defaults to 38000.
CWaveFormData Wave(const QString &burst, int carrier = 38000)
{
    CWaveFormData wave;
    EXPECT_TRUE(wave.SetBurst(burst)) << burst.toStdString();
    wave.m_nFrequency = carrier;
    return wave;
}

// What a receiver measures: every duration of a bit or leader off by `factor`,
// the long gaps between frames kept as sent.
QString Jitter(const QString &burst, double factor)
{
    // Output keeps the generator's "mark-space " form with a trailing space, so an exact rebuild
    // can be compared as text.
    QString jittered;
    for (const QString &pair : burst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList halves = pair.split(QLatin1Char('-'));
        const auto scaled = [factor](const QString &number) {
            const int value = number.toInt();
            // Values of 10000 and up are frame gaps and end gaps, such as 20000, 50000 and 65535,
            // and stay unscaled. At 1.06, "560-1690" becomes 594-1791, and "560-65535" becomes
            // 594-65535.
            return value < 10000 ? qRound(value * factor) : value;
        };
        jittered += QString::asprintf("%d-%d ", scaled(halves[0]), scaled(halves[1]));
    }
    return jittered;
}

// The dialog's five learned, some filled.
struct Slots {
    // A filled slot owns its wave. An unfilled slot stays null, which the code under test treats
    // as a slot without data.
    std::array<std::unique_ptr<CWaveFormData>, LEARN_SLOT_COUNT> waves;

    void Fill(int slot, const QString &burst, int carrier = 38000)
    {
        waves[slot] = std::make_unique<CWaveFormData>(Wave(burst, carrier));
    }
    // The pointers live only as long as this Slots object. Slots().View() is usable within one
    // expression only because every pointer in it is null.
    LearnSlots View() const
    {
        LearnSlots view{};
        for (int s = 0; s < LEARN_SLOT_COUNT; ++s)
            view[s] = waves[s].get();
        return view;
    }
};

// Rewraps the outcome's burst and carrier as a wave, so ResultCaption decodes what was actually
// rebuilt under the outcome's mask.
QString Caption(const RebuildOutcome &outcome)
{
    return ResultCaption(outcome.resultMask, Wave(outcome.burst, outcome.carrier));
}

TEST(AdjustToProtocol, SnapsJitteredSlotsBackToTheGeneratedBurst)
{
    // The RC-6 entry calls the generator twice in mode 6B. Starting from 0, that mode leaves the
    // toggle at 0, so `sent` and `rebuilt` carry the same trailer.
    g_nRc6Toggle = 0;
    bool ok = false;
    const struct {
        const char *name;
        ProtocolMask bit;
        QString sent;
        int carrier;
        // Empty means the rebuild must equal `sent` exactly.
        QString rebuilt; // when the rebuild writes nominal values the generator does not
        const char *caption;
    } cases[] = {
        {"JVC",
         PROT_JVC,
         BuildJvcBurst("12", "34", 1, ok),
         38000,
         {},
         "Result Function ( Protocol: JVC [ Addr=12, Code=34; Addr=12, Code=34 ] )"},
        {"X-Sat",
         PROT_XSAT,
         BuildXSatBurst("12", "34", 1, ok),
         38000,
         {},
         "Result Function ( Protocol: X-Sat [ Addr=12, Code=34; Addr=12, Code=34 ] )"},
        {"NEC",
         PROT_NEC,
         BuildNecBurst("00FF", "12", ok, 2),
         38000,
         {},
         "Result Function ( Protocol: NEC [ Addr=00FF, Code=12, R, R ] )"},
        {"Sharp",
         PROT_SHARP,
         BuildSharpBurst("11", "9C", 1, ok),
         38000,
         {},
         "Result Function ( Protocol: Sharp [ Addr=11, Code=9C; Addr=11, Code=9C ] )"},
        {"RCA",
         PROT_RCA,
         BuildRcaBurst("A", "5C", 1, ok),
         56000,
         {},
         "Result Function ( Protocol: RCA [ Addr=A, Code=5C; Addr=A, Code=5C ] )"},
        {"RC-5",
         PROT_RC5,
         BuildRc5Burst("5", "12", 1, 6, ok),
         36000,
         {},
         "Result Function ( Protocol: RC-5 [ 5-12; 5-12 ] )"},
        // The start message's 20000 gap becomes an ordinary frame gap.
        {"Nokia", PROT_NOKIA, BuildNokiaBurst("34", "12", 0, ok), 38000,
         BuildNokiaBurst("34", "12", 0, ok).replace("-20000 ", "-50000 "),
         "Result Function ( Protocol: Nokia [ S; 34-12 ] )"},
        // Two half-bits vote as 889; 1333 (a trailer half beside a data half) stays.
        {"RC-6", PROT_RC6, BuildRc6Burst("8012", "3456", 0, RC6_MODE_6B, 16, 16, ok), 36000,
         BuildRc6Burst("8012", "3456", 0, RC6_MODE_6B, 16, 16, ok).replace("888", "889"),
         "Result Function ( Protocol: RC-6 [ Mode=6b, Addr=8012h, Code=3456h ] )"},
    };
    // Slots 0, 1 and 3 hold the burst 6% long, 6% short and exact, with carriers 37000, 39000 and
    // 38000. Slots 2 and 4 stay empty. The expected carrier is the protocol's own value, for
    // example 36000 for RC-5 and 56000 for RCA, not any slot's value.
    for (const auto &c : cases) {
        Slots learned;
        learned.Fill(0, Jitter(c.sent, 1.06), 37000);
        learned.Fill(1, Jitter(c.sent, 0.94), 39000);
        learned.Fill(3, Jitter(c.sent, 1.0), 38000);
        // The result is off by 15%, further than any slot, while slots hold data.
        const CWaveFormData result = Wave(Jitter(c.sent, 1.15));

        const RebuildOutcome outcome = AdjustToProtocol(learned.View(), result, c.bit);
        EXPECT_TRUE(outcome.applies) << c.name;
        EXPECT_TRUE(outcome.rebuilt) << c.name;
        // An exact match shows that every jittered duration was snapped back to its nominal value.
        EXPECT_EQ(outcome.burst, c.rebuilt.isEmpty() ? c.sent : c.rebuilt) << c.name;
        EXPECT_EQ(outcome.carrier, c.carrier) << c.name;
        EXPECT_EQ(outcome.resultMask, c.bit) << c.name;
        EXPECT_EQ(Caption(outcome), QString::fromLatin1(c.caption)) << c.name;
    }
    // Leaves the toggle at 0 for whatever test runs next.
    g_nRc6Toggle = 0;
}

TEST(AdjustToProtocol, RebuildsTheToggledRc6TrailerThatDecodes)
{
    // Mode 0 with the toggle set merges a trailer half into 1333-1333; a
    // longest candidate of 1778 would turn it into a bad code.
    g_nRc6Toggle = 1;
    bool ok = false;
    // With the toggle at 1, the mode-0 trailer merges into a 1333-1333 pair. The assertion proves
    // the case being tested is actually present.
    const QString sent = BuildRc6Burst("04", "0C", 0, RC6_MODE_0, 8, 8, ok);
    ASSERT_TRUE(sent.contains("1333-1333 "));
    Slots learned;
    // One slot, 8% long, with an empty result wave, so only this slot votes.
    learned.Fill(2, Jitter(sent, 1.08), 36000);
    const RebuildOutcome outcome = AdjustToProtocol(learned.View(), CWaveFormData(), PROT_RC6);
    EXPECT_EQ(outcome.burst, QString(sent).replace("888", "889"));
    EXPECT_EQ(Caption(outcome), "Result Function ( Protocol: RC-6 [ Mode=0b, Addr=04h, Code=0Ch ] )");
    g_nRc6Toggle = 0;
}

TEST(AdjustToProtocol, Rc5FrameGapsBecomeTheStandardGapAndTheEndGapStays)
{
    bool ok = false;
    // Two repeats give three frames. They are joined by two 50000 gaps and end in 65535.
    const QString sent = BuildRc5Burst("5", "12", 2, 6, ok);
    Slots learned;
    // Only the gaps between frames become 40000; the final 65535 is untouched.
    learned.Fill(0, QString(sent).replace("-50000 ", "-40000 "), 36000);
    const RebuildOutcome outcome = AdjustToProtocol(learned.View(), CWaveFormData(), PROT_RC5);
    EXPECT_EQ(outcome.burst, sent);
    // The two restored gaps each follow a closing 889 mark.
    EXPECT_EQ(outcome.burst.count("889-50000 "), 2);
    EXPECT_TRUE(outcome.burst.endsWith("889-65535 "));
}

TEST(AdjustToProtocol, UsesTheResultItselfWhenNoSlotHoldsData)
{
    bool ok = false;
    const QString sent = BuildNecBurst("00FF", "12", ok);
    // No slot holds data, so the result wave, 10% short and at 40000, is the only source. The
    // rebuild still yields NEC's nominal burst and a 38000 carrier.
    const CWaveFormData result = Wave(Jitter(sent, 0.9), 40000);
    const RebuildOutcome outcome = AdjustToProtocol(Slots().View(), result, PROT_NEC);
    EXPECT_TRUE(outcome.applies);
    EXPECT_EQ(outcome.burst, sent);
    EXPECT_EQ(outcome.carrier, 38000);
    EXPECT_EQ(Caption(outcome), "Result Function ( Protocol: NEC [ Addr=00FF, Code=12 ] )");
}

TEST(AdjustToProtocol, NecRepeatAtTheLastPairWritesNothingPastTheBurst)
{
    bool ok = false;
    QString sent = BuildNecBurst("00FF", "12", ok, 1);
    // A burst with one repeat has 36 pairs. Chopping the last pair leaves 35, ending on the repeat
    // leader. The rebuild must not add pairs beyond that count.
    sent.chop(QStringLiteral("560-65535 ").size()); // the burst ends on a repeat leader
    const CWaveFormData result = Wave(sent);
    ASSERT_EQ(result.m_nPairs, 35);
    const RebuildOutcome outcome = AdjustToProtocol(Slots().View(), result, PROT_NEC);
    EXPECT_EQ(outcome.burst, sent);
}

TEST(AdjustToProtocol, VotesOnlyWithTheBiggestGroupOfSlotsOfTheProtocol)
{
    bool ok = false;
    const QString single = BuildNecBurst("00FF", "12", ok);      // 34 pairs
    const QString repeated = BuildNecBurst("00FF", "34", ok, 1); // 36 pairs
    const QString other = BuildNecBurst("00FF", "56", ok, 1);    // 36 pairs
    const QString rc5 = BuildRc5Burst("5", "12", 0, 6, ok);

    // Slots are grouped by pair count: the plain NEC burst has 34 pairs and one repeat gives 36.
    // Only the largest group votes. A tie between groups goes to the group holding the lower slot.
    // In the last case, slots 0, 1 and 3 form the 36-pair group, and `repeated` outvotes `other`
    // two to one on each differing pair.
    const struct {
        const char *name;
        QString bursts[LEARN_SLOT_COUNT];
        QString expected;
    } cases[] = {
        {"the bigger group wins over the earlier slot", {single, repeated, repeated}, repeated},
        {"a tie goes to the group of the lower slot", {repeated, single}, repeated},
        {"a tie goes to the group of the lower slot", {{}, single, {}, repeated}, single},
        {"learned of another protocol do not count", {rc5, rc5, single}, single},
        {"the majority of the group decides every pair", {other, repeated, single, repeated}, repeated},
    };
    for (const auto &c : cases) {
        Slots learned;
        for (int s = 0; s < LEARN_SLOT_COUNT; ++s) {
            if (!c.bursts[s].isEmpty())
                learned.Fill(s, c.bursts[s]);
        }
        // An empty result wave, so only the slots decide.
        EXPECT_EQ(AdjustToProtocol(learned.View(), CWaveFormData(), PROT_NEC).burst, c.expected) << c.name;
    }
}

TEST(AdjustToProtocol, ChangesNothingWithoutSlotsOfTheProtocol)
{
    bool ok = false;
    Slots learned;
    learned.Fill(0, BuildRc5Burst("5", "12", 0, 6, ok), 36000);
    const RebuildOutcome outcome = AdjustToProtocol(learned.View(), CWaveFormData(), PROT_NEC);
    EXPECT_FALSE(outcome.applies);
    // An RC-5 slot alone leaves both NEC and ITT without applying.
    EXPECT_FALSE(AdjustToProtocol(learned.View(), CWaveFormData(), PROT_ITT).applies);
}

TEST(AdjustToProtocol, ProtocolsWithoutRebuildOnlySetTheMask)
{
    const QString sony =
        QStringLiteral("2400-600 ") + QStringLiteral("600-600 ").repeated(11) + "1200-45000 ";
    Slots learned;
    learned.Fill(1, sony, 40000);
    const CWaveFormData result = Wave(sony, 40000);
    // This runs once with a Sony slot and once with no slots. Both times the mask is set and
    // applies is true, but nothing is rebuilt.
    for (const LearnSlots &view : {learned.View(), Slots().View()}) {
        const RebuildOutcome outcome = AdjustToProtocol(view, result, PROT_SONY);
        EXPECT_TRUE(outcome.applies);
        EXPECT_FALSE(outcome.rebuilt);
        EXPECT_EQ(outcome.resultMask, PROT_SONY);
        EXPECT_EQ(ResultCaption(outcome.resultMask, result), "Result Function ( Protocol: Sony SIRC )");
    }
}

// Appends pairs directly, bypassing SetBurst parsing, so a test can place any value at any pair
// index.
CWaveFormData Voters(std::initializer_list<PulsePair> pairs)
{
    CWaveFormData wave;
    for (const PulsePair &pair : pairs)
        wave.m_Pairs[wave.m_nPairs++] = pair;
    return wave;
}

// Arguments are the voters, mark candidates A and B, space candidates A and B, and pair index 5.
// Each voter's pair 5 votes for whichever candidate its duration falls near. A tie follows the
// first voter's choice. With no votes, candidate A is taken. With all candidates 0, the truncated
// mean is taken: marks 530, 520 and 526 give 525, and spaces 1560, 1600 and 520 give 1226.
TEST(VotePulsePair, TakesTheNominalValueWithMostVotes)
{
    // Pair 5 of three JVC learned: spaces 1560, 1600, 520.
    const CWaveFormData a = Voters({{526, 524}, {526, 524}, {526, 524}, {526, 524}, {526, 524}, {530, 1560}});
    const CWaveFormData b = Voters({{526, 524}, {526, 524}, {526, 524}, {526, 524}, {526, 524}, {520, 1600}});
    const CWaveFormData c = Voters({{526, 524}, {526, 524}, {526, 524}, {526, 524}, {526, 524}, {526, 520}});
    // Mark 900 and space 1100 both count toward candidate A of 1000, even though 900 equals B's
    // mark and 1100 equals B's space.
    const CWaveFormData edge = Voters({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {900, 1100}});

    const struct {
        const char *name;
        PairVoters voters;
        int markA, markB, spaceA, spaceB;
        int mark, space;
    } cases[] = {
        {"two against one", {&a, &b, &c}, 526, 526, 1574, 524, 526, 1574},
        {"one against two", {&a, &c, &c}, 526, 526, 1574, 524, 526, 524},
        {"a tie gives the first", {&a, &c}, 526, 526, 1574, 524, 526, 1574},
        {"a tie gives the first, either order", {&c, &a}, 526, 526, 524, 1574, 526, 524},
        {"no vote gives the first", {&a, &b}, 9000, 4500, 2250, 300, 9000, 2250},
        {"0, 0 gives the truncated mean", {&a, &b, &c}, 0, 0, 0, 0, 525, 1226},
        {"bounds are inclusive and A is tried first", {&edge}, 1000, 900, 1000, 1100, 1000, 1000},
    };
    for (const auto &t : cases) {
        const VotedPair voted = VotePulsePair(t.voters, t.markA, t.markB, t.spaceA, t.spaceB, 5);
        EXPECT_EQ(voted.mark, t.mark) << t.name;
        EXPECT_EQ(voted.space, t.space) << t.name;
    }
}

TEST(CountRc6HalfBits, VotesAmongOneTwoAndThreeHalfBits)
{
    // Candidates are one, two and three half-bits: 444, 889 and 1333. A pair of 1200-1466 still
    // counts as three. A tie goes to the longer value, and no vote at all gives 1333.
    const CWaveFormData trailer = Voters({{1333, 1333}});
    const CWaveFormData edgeOfTrailer = Voters({{1200, 1466}});
    const CWaveFormData one = Voters({{889, 888}});
    const CWaveFormData half = Voters({{444, 480}});
    const CWaveFormData stray = Voters({{1778, 100}});
    const struct {
        const char *name;
        PairVoters voters;
        int mark, space;
    } cases[] = {
        {"three half-bits", {&trailer}, 1333, 1333},
        {"window of three half-bits", {&edgeOfTrailer}, 1333, 1333},
        {"two half-bits", {&one, &one, &trailer}, 889, 889},
        {"a tie goes to the longer", {&one, &half}, 889, 889},
        {"a tie goes to the longer", {&half, &trailer}, 1333, 1333},
        {"one half-bit", {&half, &half, &one}, 444, 444},
        {"no vote gives the longest", {&stray}, 1333, 1333},
    };
    for (const auto &t : cases) {
        const VotedPair voted = CountRc6HalfBits(t.voters, 0);
        EXPECT_EQ(voted.mark, t.mark) << t.name;
        EXPECT_EQ(voted.space, t.space) << t.name;
    }
}

// Slots 0 and 4 have two pairs and form the bigger group. Their means are truncated: (4490+4503)/2
// = 4496 and (560+561)/2 = 560, while the end gap 65535 is kept. The carrier is (38000+37999)/2 =
// 37999.
TEST(AverageSlots, TakesTheMeanPairsAndCarrierOfTheBiggestGroup)
{
    Slots learned;
    learned.Fill(0, "9010-4490 560-65535 ", 38000);
    learned.Fill(2, "9000-4500 560-560 600-65535 ", 36000); // another pair count: not averaged
    learned.Fill(4, "8990-4503 561-65535 ", 37999);
    const RebuildOutcome outcome = AverageSlots(learned.View());
    EXPECT_TRUE(outcome.applies);
    EXPECT_TRUE(outcome.rebuilt);
    EXPECT_EQ(outcome.burst, "9000-4496 560-65535 ");
    EXPECT_EQ(outcome.carrier, 37999);
    EXPECT_EQ(outcome.resultMask, PROT_AVERAGE);
    EXPECT_EQ(ResultCaption(outcome.resultMask, CWaveFormData()), "Result Function ( Protocol: Average )");

    // With no slot data there is nothing to average, so applies is false.
    EXPECT_FALSE(AverageSlots(Slots().View()).applies);
}

TEST(ResultCaption, NamesTheFirstProtocolBitAndFlagsBadCodes)
{
    // No protocol decodes this wave, so every decoding protocol shows [Bad Code].
    const CWaveFormData unrecognized = Wave(QStringLiteral("100-100 ").repeated(7) + "100-65535 ");
    const struct {
        ProtocolMask mask;
        const char *caption;
    } cases[] = {
        {0, "Result Function"},
        {PROT_ITT | PROT_NEC, "Result Function ( Protocol: ITT )"},
        {PROT_JVC, "Result Function ( Protocol: JVC [Bad Code])"},
        {PROT_XSAT, "Result Function ( Protocol: X-Sat [Bad Code])"},
        {PROT_NEC, "Result Function ( Protocol: NEC [Bad Code])"},
        {PROT_NOKIA, "Result Function ( Protocol: Nokia [Bad Code])"},
        {PROT_SHARP, "Result Function ( Protocol: Sharp [Bad Code])"},
        {PROT_SONY, "Result Function ( Protocol: Sony SIRC )"},
        {PROT_RC5, "Result Function ( Protocol: Philips RC-5 [Bad Code])"},
        {PROT_RC6, "Result Function ( Protocol: Philips RC-6 [Bad Code])"},
        {PROT_RCMM, "Result Function ( Protocol: Philips RC-MM )"},
        {PROT_RECS, "Result Function ( Protocol: Philips RECS )"},
        {PROT_RCA, "Result Function ( Protocol: RCA [Bad Code])"},
        {PROT_RCA | PROT_AVERAGE, "Result Function ( Protocol: RCA [Bad Code])"},
        {PROT_AVERAGE, "Result Function ( Protocol: Average )"},
    };
    // When several bits are set, one name wins: ITT over NEC, and RCA over Average. Sony, RC-MM,
    // RECS and Average show no decode bracket.
    for (const auto &c : cases)
        EXPECT_EQ(ResultCaption(c.mask, unrecognized), QString::fromLatin1(c.caption)) << c.caption;
}

TEST(LabelSlots, RecognizesEverySlotAndEnablesTheButtonsOfTheirProtocols)
{
    bool ok = false;
    Slots learned;
    learned.Fill(1, BuildNecBurst("00FF", "12", ok));
    learned.Fill(3, BuildRc5Burst("5", "12", 0, 6, ok), 36000);
    // This slot holds data but too few pairs to recognize, so it gets an empty label instead of
    // "No data".
    learned.Fill(4, "9000-4500 560-65535 "); // too short to recognize
    const CWaveFormData result = Wave(BuildJvcBurst("12", "34", 0, ok));

    const SlotLabels labels = LabelSlots(learned.View(), result);
    EXPECT_EQ(labels.labels[0], "Protocol: No data");
    EXPECT_EQ(labels.labels[1], "Protocol: NEC [ Addr=00FF, Code=12 ];      Freq: 38000");
    EXPECT_EQ(labels.labels[2], "Protocol: No data");
    EXPECT_EQ(labels.labels[3], "Protocol: RC-5 [ Addr=5, Code=12 ];      Freq: 36000");
    EXPECT_EQ(labels.labels[4], QString());
    EXPECT_EQ(labels.learnedMask, PROT_NEC | PROT_RC5);
    // The result decodes as JVC, but while any slot holds data only the slots' protocols enable
    // buttons.
    EXPECT_EQ(labels.buttonMask, PROT_NEC | PROT_RC5) << "the result does not count while learned hold data";
}

TEST(LabelSlots, WithoutSlotDataTheButtonsFollowTheResult)
{
    bool ok = false;
    const SlotLabels jvc = LabelSlots(Slots().View(), Wave(BuildJvcBurst("12", "34", 0, ok)));
    EXPECT_EQ(jvc.learnedMask, 0);
    EXPECT_EQ(jvc.buttonMask, PROT_JVC);

    const SlotLabels none = LabelSlots(Slots().View(), Wave(QStringLiteral("100-100 ").repeated(8)));
    for (const QString &label : none.labels)
        EXPECT_EQ(label, "Protocol: No data");
    EXPECT_EQ(none.buttonMask, 0);
    // An unrecognized result enables no button in ADJUST_BUTTONS.
    for (const AdjustButton &button : ADJUST_BUTTONS)
        EXPECT_FALSE(none.buttonMask & button.bit) << button.id;
}

} // namespace
