/*
 * Drives every entry of kProtocols with each of the 64 address and code combinations from kValues.
 * Each burst is loaded into a CWaveFormData with the entry's carrier, and the recognizer's mask
 * and text are compared with what the entry predicted. Nokia is looped separately because it is
 * checked by mask and by DecodeNokia. A third test builds multi-frame bursts and compares only the
 * recognizer's text.
 */
#include "signal/BiphaseGenerators.h"
#include "signal/ProtocolRecognizer.h"
#include "signal/PulseDistanceGenerators.h"
#include "signal/WaveFormData.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

// Every generated burst has to read back, through the pair parser and the
// recognizer, as its own protocol with the address and code it was made from,
// over a spread of values and with repeat frames.

namespace
{

// Pairs a generated burst with the decoded text expected between "Protocol: " and the frequency.
struct Sent {
    QString burst;
    QString decoded; // what the protocol's decoder should say
};

// One protocol row: the mask RecognizeProtocol must return, the carrier put on the wave, and the
// lambda that builds the burst and its expected text.
struct Protocol {
    const char *name;
    ProtocolMask bit;
    int carrier;
    std::function<Sent(unsigned address, unsigned code)> send;
};

// Masks to the low byte first, so complemented values still give two digits: ~0x12 becomes ED.
QString Hex2(unsigned value)
{
    return QString::asprintf("%02X", value & 0xFF);
}

// Records a false ok with the expected text but still returns the pair, so recognition is tried
// even on a failed build.
Sent Generated(QString burst, bool ok, QString decoded)
{
    EXPECT_TRUE(ok) << decoded.toStdString();
    return {burst, decoded};
}

// Modes 6A and 6B differ only in the trailer bit the decoder shows.
std::function<Sent(unsigned, unsigned)> SendRc6Mode6(int mode, const char *shown)
{
    // Builds 16-bit fields from one byte each: the address is a^0x80 then a, and the code is c
    // then ~c. For example, a=0x12 and c=0x34 give address 9212 and code 34CB.
    return [mode, shown](unsigned a, unsigned c) {
        bool ok = false;
        const QString address = Hex2(a ^ 0x80) + Hex2(a);
        const QString code = Hex2(c) + Hex2(~c);
        const QString burst = BuildRc6Burst(address, code, 0, mode, 16, 16, ok);
        return Generated(burst, ok,
                         QStringLiteral("RC-6 [ Mode=") + shown + ", Addr=" + address + "h, Code=" + code +
                             "h ]");
    };
}

const Protocol kProtocols[] = {
    {"JVC", PROT_JVC, 38000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         const QString burst = BuildJvcBurst(Hex2(a), Hex2(c), 0, ok);
         return Generated(burst, ok, "JVC [ Addr=" + Hex2(a) + ", Code=" + Hex2(c) + " ]");
     }},
    {"X-Sat", PROT_XSAT, 38000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         const QString burst = BuildXSatBurst(Hex2(a), Hex2(c), 0, ok);
         return Generated(burst, ok, "X-Sat [ Addr=" + Hex2(a) + ", Code=" + Hex2(c) + " ]");
     }},
    {"NEC", PROT_NEC, 38000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         // NEC gets a 16-bit address whose high byte is the complement of the low one, so a=0x12
         // gives ED12; the two repeats appear as R, R.
         const QString address = Hex2(~a) + Hex2(a);
         const QString burst = BuildNecBurst(address, Hex2(c), ok, 2);
         return Generated(burst, ok, "NEC [ Addr=" + address + ", Code=" + Hex2(c) + ", R, R ]");
     }},
    {"Sharp", PROT_SHARP, 38000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         // Sharp and RCA take fewer address bits, so the address is masked to five bits here and
         // to one hex digit for RCA, before both the build and the expected text.
         const QString burst = BuildSharpBurst(Hex2(a & 0x1F), Hex2(c), 0, ok);
         return Generated(burst, ok, "Sharp [ Addr=" + Hex2(a & 0x1F) + ", Code=" + Hex2(c) + " ]");
     }},
    {"RCA", PROT_RCA, 56000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         const QString digit = QString::asprintf("%X", a & 0xF);
         const QString burst = BuildRcaBurst(digit, Hex2(c), 0, ok);
         return Generated(burst, ok, "RCA [ Addr=" + digit + ", Code=" + Hex2(c) + " ]");
     }},
    {"RC-5 6-bit", PROT_RC5, 36000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         // RC-5 takes decimal strings. The address is cut to five bits and the code to the code
         // width: six bits here and seven in the next row, whose text adds exp.
         const QString burst = BuildRc5Burst(QString::number(a & 31), QString::number(c & 63), 0, 6, ok);
         return Generated(burst, ok, QString::asprintf("RC-5 [ Addr=%u, Code=%u ]", a & 31, c & 63));
     }},
    {"RC-5 7-bit", PROT_RC5, 36000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         const QString burst = BuildRc5Burst(QString::number(a & 31), QString::number(c & 127), 0, 7, ok);
         return Generated(burst, ok, QString::asprintf("RC-5 [ Addr=%u, Code=%uexp ]", a & 31, c & 127));
     }},
    {"RC-6 mode 0", PROT_RC6, 36000,
     [](unsigned a, unsigned c) {
         bool ok = false;
         // The trailer letter is read from g_nRc6Toggle before BuildRc6Burst runs, so the
         // expectation follows the toggle state the build starts from.
         const char *trailer = g_nRc6Toggle ? "b" : "a";
         const QString burst = BuildRc6Burst(Hex2(a), Hex2(c), 0, RC6_MODE_0, 8, 8, ok);
         return Generated(burst, ok,
                          QString::asprintf("RC-6 [ Mode=0%s, Addr=", trailer) + Hex2(a) +
                              "h, Code=" + Hex2(c) + "h ]");
     }},
    {"RC-6 mode 6A", PROT_RC6, 36000, SendRc6Mode6(RC6_MODE_6A, "6a")},
    {"RC-6 mode 6B", PROT_RC6, 36000, SendRc6Mode6(RC6_MODE_6B, "6b")},
};

// Eight byte values, including 00, FF, single high and low bits and mixed patterns; each protocol
// row is tried with all 64 address and code pairs.
const unsigned kValues[] = {0x00, 0x01, 0x12, 0x5A, 0x80, 0xA5, 0xFE, 0xFF};

TEST(GeneratorValueRoundTrip, EveryProtocolReadsBackWithItsAddressAndCode)
{
    // Reset before and after the loop because the RC-6 mode 0 row's expected trailer depends on
    // the shared toggle.
    g_nRc6Toggle = 0;
    for (const Protocol &protocol : kProtocols) {
        for (unsigned address : kValues) {
            for (unsigned code : kValues) {
                SCOPED_TRACE(QString::asprintf("%s address %02X code %02X", protocol.name, address, code)
                                 .toStdString());
                const Sent sent = protocol.send(address, code);
                CWaveFormData wave;
                // A burst that SetBurst refuses is reported, and that address and code pair is
                // skipped.
                if (!wave.SetBurst(sent.burst)) {
                    ADD_FAILURE() << "burst not taken: " << sent.burst.toStdString();
                    continue;
                }
                wave.m_nFrequency = protocol.carrier;

                QString text;
                const ProtocolMask mask = RecognizeProtocol(&wave, &text);
                EXPECT_EQ(mask, protocol.bit) << protocol.name << " " << sent.burst.toStdString();
                EXPECT_EQ(text, "Protocol: " + sent.decoded +
                                    QString::asprintf(";      Freq: %d", protocol.carrier))
                    << protocol.name;
            }
        }
    }
    g_nRc6Toggle = 0;
}

TEST(GeneratorValueRoundTrip, NokiaReadsBackAsStartAndDataMessage)
{
    for (unsigned address : kValues) {
        for (unsigned code : kValues) {
            SCOPED_TRACE(QString::asprintf("address %02X code %02X", address, code).toStdString());
            bool ok = false;
            CWaveFormData wave;
            if (!wave.SetBurst(BuildNokiaBurst(Hex2(address), Hex2(code), 1, ok))) {
                ADD_FAILURE() << "burst not taken";
                continue;
            }
            wave.m_nFrequency = 38000;
            EXPECT_EQ(RecognizeProtocol(&wave), PROT_NOKIA);
            QString text;
            if (!DecodeNokia(text, wave)) {
                ADD_FAILURE() << "not decoded";
                continue;
            }
            const QString data = Hex2(address) + "-" + Hex2(code);
            // 0xFF/0xFE is the start message itself.
            EXPECT_EQ(text, "Nokia [ S; " + (address == 0xFF && code == 0xFE ? QStringLiteral("S") : data) +
                                "; " + (address == 0xFF && code == 0xFE ? QStringLiteral("S") : data) + " ]");
        }
    }
}

// The frame argument adds frames after the first for most rows, so JVC with 4 shows five entries
// and RCA with 3 shows four, while Sharp with 8 shows eight. Every row uses a 38000 carrier, and
// only the text is compared.
TEST(GeneratorValueRoundTrip, RepeatFramesReadBackFrameByFrame)
{
    g_nRc6Toggle = 0;
    bool ok = false;
    const struct {
        const char *name;
        QString burst;
        const char *decoded;
    } cases[] = {
        {"JVC", BuildJvcBurst("12", "34", 4, ok), "JVC [ 12-34; 12-34; 12-34; 12-34; 12-34 ]"},
        {"X-Sat", BuildXSatBurst("12", "34", 1, ok), "X-Sat [ Addr=12, Code=34; Addr=12, Code=34 ]"},
        {"Sharp", BuildSharpBurst("11", "9C", 8, ok),
         "Sharp [ 11-9C; 11-9C; 11-9C; 11-9C; 11-9C; 11-9C; 11-9C; 11-9C ]"},
        {"RCA", BuildRcaBurst("A", "5C", 3, ok), "RCA [ A-5C; A-5C; A-5C; A-5C ]"},
        {"RC-5", BuildRc5Burst("5", "12", 1, 6, ok), "RC-5 [ 5-12; 5-12 ]"},
        {"RC-6", BuildRc6Burst("1234", "3456", 1, RC6_MODE_6B, 16, 16, ok),
         "RC-6 [ M=6b, 1234h-3456h; M=6b, 1234h-3456h ]"},
        {"RC-6 mode 0", BuildRc6Burst("12", "34", 1, RC6_MODE_0, 8, 8, ok),
         "RC-6 [ Mode=0a, Addr=12h, Code=34h; Mode=0b, Addr=12h, Code=34h ]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CWaveFormData wave;
        if (!wave.SetBurst(c.burst)) {
            ADD_FAILURE() << "burst not taken";
            continue;
        }
        wave.m_nFrequency = 38000;
        QString text;
        RecognizeProtocol(&wave, &text);
        EXPECT_EQ(text, QStringLiteral("Protocol: ") + c.decoded + ";      Freq: 38000");
    }
    g_nRc6Toggle = 0;
}

} // namespace
