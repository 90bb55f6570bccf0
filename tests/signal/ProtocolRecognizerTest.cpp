/*
 * Tests the protocol recognizer by building bursts with the BurstBuilders helpers, parsing them
 * into a CWaveFormData with Parsed, and checking the protocol bit mask and summary text
 * RecognizeProtocol returns and the text each Decode function writes. The local Rc5, Rc6 and
 * NokiaFrames helpers chain frames into one BiphaseBurst, ending every frame but the last with a
 * gap and the last with the 65535 end space. One test pins the pair counts of fixtures whose text
 * is checked elsewhere. Failing decoders, and bursts shorter than eight pairs, must leave the
 * caller's text unchanged.
 */
#include "signal/ProtocolRecognizer.h"

#include "tests/signal/BurstBuilders.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace BurstBuilders;

namespace
{

// Records a non-fatal failure naming the burst when SetBurst refuses it, yet still returns the
// object; the carrier defaults to 38000 and is echoed after "Freq:" in the summaries.
std::unique_ptr<CWaveFormData> Parsed(const QString &burst, int frequency = 38000)
{
    auto data = std::make_unique<CWaveFormData>();
    EXPECT_TRUE(data->SetBurst(burst)) << burst.toStdString();
    data->m_nFrequency = frequency;
    return data;
}

// f + 1 < frames holds for all frames but the last, so with frames = 2 the first frame ends in a
// 40000 space and the second in 65535; codeBits and toggle pass straight to AddRc5Frame.
QString Rc5(int address, int code, int codeBits = 6, int toggle = 0, int frames = 1)
{
    BiphaseBurst b;
    for (int f = 0; f < frames; ++f)
        AddRc5Frame(b, address, code, codeBits, toggle, f + 1 < frames ? 40000 : 65535);
    return b.Text();
}

// Adds one RC-6 frame per (mode, trailer) entry, all with the same data. left is decremented
// before the test, so only the last frame gets 65535: with two entries the first sees 1 and ends
// in 40000, the second sees 0.
QString Rc6(std::initializer_list<std::pair<int, int>> modeAndTrailer, std::uint32_t data, int dataBits)
{
    BiphaseBurst b;
    int left = int(modeAndTrailer.size());
    for (const auto &[mode, trailer] : modeAndTrailer)
        AddRc6Frame(b, mode, trailer, data, dataBits, --left > 0 ? 40000 : 65535);
    return b.Text();
}

// Same countdown as Rc6, with the caller's gap between frames; with a single frame the gap is
// never used.
QString NokiaFrames(std::initializer_list<std::pair<int, int>> addressAndCode, int gap)
{
    BiphaseBurst b;
    int left = int(addressAndCode.size());
    for (const auto &[address, code] : addressAndCode)
        AddNokiaFrame(b, address, code, --left > 0 ? gap : 65535);
    return b.Text();
}

int PairCount(const QString &burst)
{
    return Parsed(burst)->m_nPairs;
}

// Per the cases, a and b are two mark targets tried in that order, and c and d two space targets.
// A time within 20% of a target, edges included, comes back as the target: 448 = 560 × 0.8 and 672
// = 560 × 1.2 snap to 560, while 447 and 673 miss and give 1. Targets of zero keep the measured
// time, and an index outside the four pairs, 4 or -1, gives 1 for both.
TEST(ProtocolRecognizer, ClassifyPulsePairSnapsWithinTwentyPercent)
{
    const auto data = Parsed(QStringLiteral("448-672 447-673 1000-1000 500-2500 "));
    const struct {
        int index, a, b, c, d;
        int mark, space;
    } cases[] = {
        {0, 560, 560, 560, 560, 560, 560},     // both window edges are inclusive
        {1, 560, 560, 560, 560, 1, 1},         // just outside
        {2, 1000, 500, 1000, 500, 1000, 1000}, // A tried first
        {2, 900, 1100, 0, 0, 900, 1000},       // overlap of both windows: A wins; 0/0 = measured
        {3, 1000, 500, 2500, 1000, 500, 2500}, // B when A misses
        {3, 0, 0, 0, 0, 500, 2500},
        {4, 0, 0, 0, 0, 1, 1}, // no such pair
        {-1, 0, 0, 0, 0, 1, 1},
    };
    for (const auto &c : cases) {
        const ClassifiedPair r = ClassifyPulsePair(*data, c.index, c.a, c.b, c.c, c.d);
        EXPECT_EQ(r.mark, c.mark) << "pair " << c.index << " against " << c.a;
        EXPECT_EQ(r.space, c.space) << "pair " << c.index << " against " << c.c;
    }
}

// Only the low eight bits are printed, so 0x1FF gives "FF".
TEST(ProtocolRecognizer, ByteToHexUsesLowByte)
{
    EXPECT_EQ(ByteToHex(0x0C), QStringLiteral("0C"));
    EXPECT_EQ(ByteToHex(0xAB), QStringLiteral("AB"));
    EXPECT_EQ(ByteToHex(0x1FF), QStringLiteral("FF"));
}

// mask is the expected return, 0 meaning not recognized; text is the whole expected summary
// including the carrier.
struct RecognizeCase {
    const char *name;
    QString burst;
    int frequency;
    ProtocolMask mask;
    const char *text;
};

// A single frame reads "Addr=..., Code=..."; repeated frames are listed as address-code entries
// split by semicolons, except X-Sat, which repeats the full form, and NEC repeat codes appear as
// ", R". RC-6 prints the mode with a for trailer 0 and b for trailer 1, and RC-5 codes needing
// seven bits get "exp". A wrong NEC complement, a Sharp code that is not inverted or an RC-5
// toggle of 1 gives mask 0 and "Not Recognized".
TEST(ProtocolRecognizer, RecognizesEveryDecodedForm)
{
    const RecognizeCase cases[] = {
        {"JVC", JvcFrames(0x12, 0x34, 1), 38000, PROT_JVC,
         "Protocol: JVC [ Addr=12, Code=34 ];      Freq: 38000"},
        {"JVC x5", JvcFrames(0x12, 0x34, 5), 38000, PROT_JVC,
         "Protocol: JVC [ 12-34; 12-34; 12-34; 12-34; 12-34 ];      Freq: 38000"},
        {"NEC", NecFrames(0x00FF, 0x12), 38000, PROT_NEC,
         "Protocol: NEC [ Addr=00FF, Code=12 ];      Freq: 38000"},
        {"NEC repeats", NecFrames(0xFF00, 0x12, 1, 2), 38000, PROT_NEC,
         "Protocol: NEC [ Addr=FF00, Code=12, R, R ];      Freq: 38000"},
        {"NEC x3", NecFrames(0x00FF, 0x12, 3), 38000, PROT_NEC,
         "Protocol: NEC [ 00FF-12; 00FF-12; 00FF-12 ];      Freq: 38000"},
        {"NEC bad complement", NecFrames(0x00FF, 0x12, 1, 0, 0xEE), 38000, 0,
         "Protocol: Not Recognized     Freq: 38000"},
        {"X-Sat", XSatFrames(0x12, 0x34, 1), 38000, PROT_XSAT,
         "Protocol: X-Sat [ Addr=12, Code=34 ];      Freq: 38000"},
        {"X-Sat x2", XSatFrames(0x12, 0x34, 2), 38000, PROT_XSAT,
         "Protocol: X-Sat [ Addr=12, Code=34; Addr=12, Code=34 ];      Freq: 38000"},
        {"RCA", RcaFrames(0xA, 0x5C, 1), 56000, PROT_RCA,
         "Protocol: RCA [ Addr=A, Code=5C ];      Freq: 56000"},
        {"RCA x4", RcaFrames(0xA, 0x5C, 4), 56000, PROT_RCA,
         "Protocol: RCA [ A-5C; A-5C; A-5C; A-5C ];      Freq: 56000"},
        {"Sharp", SharpFramePair(0x11, 0x9C, 0x63, 65535), 38000, PROT_SHARP,
         "Protocol: Sharp [ Addr=11, Code=9C ];      Freq: 38000"},
        {"Sharp not inverted", SharpFramePair(0x11, 0x9C, 0x9C, 65535), 38000, 0,
         "Protocol: Not Recognized     Freq: 38000"},
        {"RC-5", Rc5(5, 12), 36000, PROT_RC5, "Protocol: RC-5 [ Addr=5, Code=12 ];      Freq: 36000"},
        {"RC-5 7-bit", Rc5(5, 76, 7), 36000, PROT_RC5,
         "Protocol: RC-5 [ Addr=5, Code=76exp ];      Freq: 36000"},
        {"RC-5 x2", Rc5(5, 12, 6, 0, 2), 36000, PROT_RC5, "Protocol: RC-5 [ 5-12; 5-12 ];      Freq: 36000"},
        {"RC-5 toggle 1", Rc5(5, 12, 6, 1), 36000, 0, "Protocol: Not Recognized     Freq: 36000"},
        {"RC-6 mode 0", Rc6({{0, 0}}, 0x1234, 16), 36000, PROT_RC6,
         "Protocol: RC-6 [ Mode=0a, Addr=12h, Code=34h ];      Freq: 36000"},
        {"RC-6 mode 6", Rc6({{6, 1}}, 0x80123456, 32), 36000, PROT_RC6,
         "Protocol: RC-6 [ Mode=6b, Addr=8012h, Code=3456h ];      Freq: 36000"},
        {"RC-6 mode 2", Rc6({{2, 1}}, 0x8001, 16), 36000, PROT_RC6,
         "Protocol: RC-6 [ Mode=2b, Addr=80h, Code=01h ];      Freq: 36000"},
        {"RC-6 mode 1 trailer 0", Rc6({{1, 0}}, 0x8001, 16), 36000, PROT_RC6,
         "Protocol: RC-6 [ Mode=1a, Addr=80h, Code=01h ];      Freq: 36000"},
        {"RC-6 x2", Rc6({{6, 1}, {6, 0}}, 0x12343456, 32), 36000, PROT_RC6,
         "Protocol: RC-6 [ M=6b, 1234h-3456h; M=6a, 1234h-3456h ];      Freq: 36000"},
        {"noise", QStringLiteral("100-100 ").repeated(8), 38000, 0,
         "Protocol: Not Recognized     Freq: 38000"},
    };
    for (const RecognizeCase &c : cases) {
        const auto data = Parsed(c.burst, c.frequency);
        QString text;
        EXPECT_EQ(RecognizeProtocol(data.get(), &text), c.mask) << c.name;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.name;
    }
}

// These counts tie the fixtures to the text forms asserted above; one RC-6 mode-6 frame is 30
// pairs and two frames are 57.
TEST(ProtocolRecognizer, FixturesHaveThePairCountsThatPickTheTextForm)
{
    EXPECT_EQ(PairCount(JvcFrames(0x12, 0x34, 5)), 86);
    EXPECT_EQ(PairCount(NecFrames(0xFF00, 0x12, 1, 2)), 38);
    EXPECT_EQ(PairCount(NecFrames(0x00FF, 0x12, 3)), 102);
    EXPECT_EQ(PairCount(Rc6({{6, 1}}, 0x80123456, 32)), 30);
    EXPECT_EQ(PairCount(Rc6({{6, 1}, {6, 0}}, 0x12343456, 32)), 57);
    EXPECT_EQ(PairCount(Rc5(5, 12)), 10);
}

// The burst is 14 pairs: the leader, eleven marks alternating 600 and 1200, the twelfth bit's 1200
// mark ending in a 45000 space, then one more pair. Nothing stands between "Protocol:" and
// "Freq:", so the Sony bit is set without a name.
TEST(ProtocolRecognizer, SonyTimingSetsItsBitWithoutText)
{
    // 12-bit frame: leader 2400/600, then 1200 or 600 marks with 600 spaces.
    QString burst = QStringLiteral("2400-600 ");
    for (int bit = 0; bit < 11; ++bit)
        burst += bit % 2 ? QStringLiteral("1200-600 ") : QStringLiteral("600-600 ");
    const auto data = Parsed(burst + QStringLiteral("1200-45000 600-600 "), 40000);
    QString text;
    EXPECT_EQ(RecognizeProtocol(data.get(), &text), PROT_SONY);
    EXPECT_EQ(text, QStringLiteral("Protocol:      Freq: 40000"));
}

// The two frames make 31 pairs, of which the data frame alone is 14 (next test); DecodeNokia
// writes S for the FF-FE start frame.
TEST(ProtocolRecognizer, NokiaTimingAcceptsOurOwnStartGap)
{
    // Start message, a gap of exactly 20000 as our generator writes it, data.
    const QString burst = NokiaFrames({{0xFF, 0xFE}, {0x34, 0x12}}, 20000);
    EXPECT_EQ(PairCount(burst), 31);
    const auto data = Parsed(burst);
    EXPECT_EQ(RecognizeProtocol(data.get()), PROT_NOKIA);

    QString text;
    EXPECT_TRUE(DecodeNokia(text, *data));
    EXPECT_EQ(text, QStringLiteral("Nokia [ S; 34-12 ]"));

    // One microsecond less between the frames and nothing is recognized, so for this burst the
    // bound sits exactly at 20000.
    const auto belowBound = Parsed(NokiaFrames({{0xFF, 0xFE}, {0x34, 0x12}}, 19999));
    EXPECT_EQ(RecognizeProtocol(belowBound.get()), 0);
}

TEST(ProtocolRecognizer, NokiaDataFrameAlone)
{
    // The gap argument is unused with one frame. RecognizeProtocol writes the summary with no
    // protocol name, and without a start frame DecodeNokia gives the Addr/Code form.
    const auto data = Parsed(NokiaFrames({{0x34, 0x12}}, 0));
    EXPECT_EQ(data->m_nPairs, 14);
    QString text;
    EXPECT_EQ(RecognizeProtocol(data.get(), &text), PROT_NOKIA);
    EXPECT_EQ(text, QStringLiteral("Protocol:      Freq: 38000"));
    EXPECT_TRUE(DecodeNokia(text, *data));
    EXPECT_EQ(text, QStringLiteral("Nokia [ Addr=34, Code=12 ]"));
}

// Bursts as our generators write them, decoded back.
TEST(ProtocolRecognizer, GeneratedBurstsDecodeBack)
{
    // The JVC and X-Sat bursts are the generator output checked in PulseDistanceGeneratorsTest.
    // The two RC-6 bursts differ only where the first has 444-889 889-444 and the second one
    // 1333-1333 pair, and they decode to trailers a and b.
    const struct {
        const char *burst;
        bool (*decode)(QString &, const CWaveFormData &);
        const char *text;
    } cases[] = {
        {"8400-4200 526-524 526-1574 526-524 526-524 526-1574 526-524 526-524 526-524 526-524 526-524 "
         "526-1574 "
         "526-524 526-1574 526-1574 526-524 526-524 526-65535 ",
         DecodeJVC, "JVC [ Addr=12, Code=34 ]"},
        {"8000-4000 526-474 526-1474 526-474 526-474 526-1474 526-474 526-474 526-474 526-4000 526-474 "
         "526-474 "
         "526-1474 526-474 526-1474 526-1474 526-474 526-474 526-65535 ",
         DecodeXSat, "X-Sat [ Addr=12, Code=34 ]"},
        {"889-889 1778-889 889-889 889-1778 1778-1778 1778-889 889-1778 889-889 1778-889 889-65535 ",
         DecodeRC5, "RC-5 [ Addr=5, Code=12 ]"},
        {"889-889 1778-889 889-889 889-1778 1778-1778 889-889 1778-889 889-1778 889-889 1778-889 889-65535 ",
         DecodeRC5, "RC-5 [ Addr=5, Code=76exp ]"},
        {"2666-889 444-888 444-444 444-444 444-889 889-444 444-444 444-444 444-444 444-444 888-888 444-444 "
         "444-444 444-444 444-444 444-444 888-444 444-888 444-444 444-65535 ",
         DecodeRC6, "RC-6 [ Mode=0a, Addr=04h, Code=0Ch ]"},
        {"2666-889 444-888 444-444 444-444 1333-1333 444-444 444-444 444-444 444-444 888-888 444-444 "
         "444-444 444-444 444-444 444-444 888-444 444-888 444-444 444-65535 ",
         DecodeRC6, "RC-6 [ Mode=0b, Addr=04h, Code=0Ch ]"},
        {"500-2500 500-1000 1000-500 500-500 500-500 500-500 500-500 500-500 500-500 500-500 500-500 500-500 "
         "500-500 500-500 500-500 500-500 500-20000 500-2500 500-1000 1000-1000 500-500 500-500 500-500 "
         "500-500 "
         "500-500 1000-1000 500-500 500-500 500-500 500-500 500-500 500-500 500-65535 ",
         DecodeNokia, "Nokia [ S; 01-02 ]"},
    };
    for (const auto &c : cases) {
        const auto data = Parsed(QString::fromLatin1(c.burst));
        QString text;
        EXPECT_TRUE(c.decode(text, *data)) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
}

TEST(ProtocolRecognizer, ShortBurstLeavesTextAlone)
{
    // Sixty characters of the NEC burst hold fewer than eight pairs, which the ASSERT confirms
    // before the rest relies on it; a null data pointer gets the same answer.
    const auto data = Parsed(NecFrames(0x00FF, 0x12).left(60));
    ASSERT_LT(data->m_nPairs, 8);
    QString text = QStringLiteral("keep");
    EXPECT_EQ(RecognizeProtocol(data.get(), &text), 0);
    EXPECT_EQ(text, QStringLiteral("keep"));
    EXPECT_EQ(RecognizeProtocol(nullptr, &text), 0);
    EXPECT_EQ(text, QStringLiteral("keep"));
}

// A decoder that gets part of the way must not leave half a text behind, and
// a burst cut short must fail instead of reading pairs that are not there.
TEST(ProtocolRecognizer, FailingDecodersLeaveTextUntouched)
{
    // The first frame's 65535 space becomes 40000 so a second frame follows, built with 0x00 in
    // the argument the bad-complement case above sets to 0xEE; DecodeNEC must fail after reading
    // the first frame.
    const QString necWithBadSecondFrame =
        NecFrames(0x00FF, 0x12).replace(QStringLiteral("560-65535 "), QStringLiteral("560-40000 ")) +
        NecFrames(0x00FF, 0x12, 1, 0, 0x00);
    // section(u' ', 0, 20) keeps 21 of the frame's 30 pairs, and the appended blank restores the
    // separator SetBurst needs after the last pair.
    const QString truncatedRc6 = Rc6({{6, 1}}, 0x80123456, 32).section(u' ', 0, 20) + u' ';
    // Each burst is cut short with section, except Sharp, whose first frame pair is valid and
    // whose second carries a code that is not inverted.
    const struct {
        QString burst;
        bool (*decode)(QString &, const CWaveFormData &);
    } cases[] = {
        {necWithBadSecondFrame, DecodeNEC},
        {JvcFrames(0x12, 0x34, 2).section(u' ', 0, 25) + u' ', DecodeJVC},
        {truncatedRc6, DecodeRC6},
        {Rc5(5, 12, 6, 0, 2).section(u' ', 0, 14) + u' ', DecodeRC5},
        {NokiaFrames({{0xFF, 0xFE}, {0x34, 0x12}}, 20000).section(u' ', 0, 20) + u' ', DecodeNokia},
        {SharpFramePair(0x11, 0x9C, 0x63, 40000) + SharpFramePair(0x11, 0x9C, 0x9C, 65535), DecodeSharp},
        {RcaFrames(0xA, 0x5C, 2).section(u' ', 0, 30) + u' ', DecodeRCA},
    };
    for (const auto &c : cases) {
        const auto data = Parsed(c.burst);
        QString text = QStringLiteral("keep");
        EXPECT_FALSE(c.decode(text, *data)) << c.burst.toStdString();
        EXPECT_EQ(text, QStringLiteral("keep"));
    }
}

// Eight full frames decode and nine are refused, while eight followed by three repeat codes still
// decode with the repeats appended as R.
TEST(ProtocolRecognizer, NecStopsAfterEightFullFrames)
{
    QString text;
    EXPECT_TRUE(DecodeNEC(text, *Parsed(NecFrames(0x00FF, 0x12, 8))));
    EXPECT_EQ(text.count(QStringLiteral("00FF-12")), 8);
    EXPECT_FALSE(DecodeNEC(text, *Parsed(NecFrames(0x00FF, 0x12, 9))));
    EXPECT_TRUE(DecodeNEC(text, *Parsed(NecFrames(0x00FF, 0x12, 8, 3))));
    EXPECT_TRUE(text.endsWith(QStringLiteral("00FF-12, R, R, R ]")));

    // The pair after a frame is checked for a space of at least 2000 however
    // many full frames came before; 1900 would still pass as a repeat leader.
    for (int frames : {1, 8}) {
        // Only repeat codes carry "9000-2250 ", full frames opening with 9000-4500, so just the
        // repeat leader's space drops to 1900, after one frame and at the eight-frame limit.
        const QString shortGap = NecFrames(0x00FF, 0x12, frames, 1)
                                     .replace(QStringLiteral("9000-2250 "), QStringLiteral("9000-1900 "));
        EXPECT_FALSE(DecodeNEC(text, *Parsed(shortGap))) << frames << " full frames";
    }
}

TEST(ProtocolRecognizer, FrameLimitEndsWithSuccess)
{
    // Seventeen JVC frames: the first sixteen are decoded, the rest ignored.
    QString text;
    // Unlike NEC, which refuses a ninth frame, JVC stops at sixteen and returns true.
    EXPECT_TRUE(DecodeJVC(text, *Parsed(JvcFrames(0x12, 0x34, 17))));
    EXPECT_EQ(text.count(QStringLiteral("12-34")), 16);
}

} // namespace
