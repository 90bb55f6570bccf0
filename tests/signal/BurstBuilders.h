#pragma once

// Independent encoders for test bursts: pulse-distance frames pair by pair,
// bi-phase frames as a list of half-bits that are merged only at the end.

#include <QString>

#include <cstdint>
#include <vector>

namespace BurstBuilders
{

class DistanceBurst
{
public:
    DistanceBurst &Pair(int mark, int space)
    {
        m_text += QString::asprintf("%d-%d ", mark, space);
        return *this;
    }
    DistanceBurst &Bits(std::uint32_t value, int count, int mark, int oneSpace, int zeroSpace, bool msbFirst)
    {
        for (int i = 0; i < count; ++i) {
            const int bit = msbFirst ? count - 1 - i : i;
            Pair(mark, (value >> bit) & 1 ? oneSpace : zeroSpace);
        }
        return *this;
    }
    QString Text() const { return m_text; }

private:
    QString m_text;
};

class BiphaseBurst
{
public:
    BiphaseBurst &Mark(int duration) { return Half(true, duration); }
    BiphaseBurst &Space(int duration) { return Half(false, duration); }
    // A bit of two halves of length half; markFirstValue is the bit value sent
    // mark first.
    BiphaseBurst &Bit(int value, int half, int markFirstValue)
    {
        const bool markFirst = value == markFirstValue;
        Half(markFirst, half);
        return Half(!markFirst, half);
    }
    BiphaseBurst &Bits(std::uint32_t value, int count, int half, int markFirstValue, bool msbFirst)
    {
        for (int i = 0; i < count; ++i)
            Bit((value >> (msbFirst ? count - 1 - i : i)) & 1, half, markFirstValue);
        return *this;
    }
    // Ends the frame: the last space is replaced by gap.
    BiphaseBurst &EndFrame(int gap)
    {
        while (!m_halves.empty() && !m_halves.back().mark)
            m_halves.pop_back();
        Space(gap);
        m_bAfterGap = true;
        return *this;
    }
    QString Text() const
    {
        QString text;
        std::vector<HalfBit> merged;
        for (const HalfBit &h : m_halves) {
            if (!merged.empty() && merged.back().mark == h.mark)
                merged.back().duration += h.duration;
            else if (!merged.empty() || h.mark)
                merged.push_back(h);
        }
        for (std::size_t i = 0; i + 1 < merged.size(); i += 2)
            text += QString::asprintf("%d-%d ", merged[i].duration, merged[i + 1].duration);
        return text;
    }

private:
    struct HalfBit {
        bool mark;
        int duration;
    };
    BiphaseBurst &Half(bool mark, int duration)
    {
        // A frame that starts with a space half has it swallowed by the gap.
        if (m_bAfterGap && !mark)
            return *this;
        m_bAfterGap = false;
        m_halves.push_back({mark, duration});
        return *this;
    }
    std::vector<HalfBit> m_halves;
    bool m_bAfterGap = false;
};

inline QString NecFrames(std::uint16_t address, std::uint8_t code, int frames, int repeats,
                         std::uint8_t inverted, int endGap = 65535)
{
    DistanceBurst b;
    for (int f = 0; f < frames; ++f) {
        b.Pair(9000, 4500).Bits(address, 16, 560, 1690, 560, false).Bits(code, 8, 560, 1690, 560, false);
        b.Bits(inverted, 8, 560, 1690, 560, false);
        b.Pair(560, f + 1 < frames || repeats > 0 ? 40000 : endGap);
    }
    for (int r = 0; r < repeats; ++r)
        b.Pair(9000, 2250).Pair(560, r + 1 < repeats ? 50000 : endGap);
    return b.Text();
}

inline QString NecFrames(std::uint16_t address, std::uint8_t code, int frames = 1, int repeats = 0)
{
    return NecFrames(address, code, frames, repeats, std::uint8_t(~code));
}

inline QString JvcFrames(std::uint8_t address, std::uint8_t code, int frames)
{
    DistanceBurst b;
    b.Pair(8400, 4200);
    for (int f = 0; f < frames; ++f)
        b.Bits(address, 8, 526, 1574, 524, false)
            .Bits(code, 8, 526, 1574, 524, false)
            .Pair(526, f + 1 < frames ? 50000 : 65535);
    return b.Text();
}

inline QString RcaFrames(std::uint8_t address, std::uint8_t code, int frames)
{
    DistanceBurst b;
    const std::uint32_t word = (std::uint32_t(address & 0xF) << 8) | code;
    for (int f = 0; f < frames; ++f) {
        b.Pair(4000, 4000).Bits((word << 12) | (~word & 0xFFF), 24, 500, 2000, 1000, true);
        b.Pair(500, f + 1 < frames ? 10000 : 65535);
    }
    return b.Text();
}

inline QString SharpFramePair(std::uint8_t address, std::uint8_t code, std::uint8_t secondCode, int endGap)
{
    DistanceBurst b;
    b.Bits(address | (std::uint32_t(code) << 5) | (1u << 13), 15, 320, 1680, 680, false).Pair(320, 40000);
    b.Bits(address | (std::uint32_t(secondCode) << 5) | (2u << 13), 15, 320, 1680, 680, false)
        .Pair(320, endGap);
    return b.Text();
}

inline QString XSatFrames(std::uint8_t address, std::uint8_t code, int frames)
{
    DistanceBurst b;
    for (int f = 0; f < frames; ++f) {
        b.Pair(8000, 4000).Bits(address, 8, 526, 1474, 474, false).Pair(526, 4000);
        b.Bits(code, 8, 526, 1474, 474, false).Pair(526, f + 1 < frames ? 40000 : 65535);
    }
    return b.Text();
}

// RC-5: start bits 1, 1, toggle, 5 address bits, codeBits code bits; a 1 is
// sent space first.
inline void AddRc5Frame(BiphaseBurst &b, int address, int code, int codeBits, int toggle, int gap)
{
    b.Bit(1, 889, 0).Bit(1, 889, 0).Bit(toggle, 889, 0).Bits(address, 5, 889, 0, true);
    b.Bits(code, codeBits, 889, 0, true).EndFrame(gap);
}

// RC-6: leader, start bit 1, three mode bits, a double-length trailer and the
// data bits; a 1 is sent mark first.
inline void AddRc6Frame(BiphaseBurst &b, int mode, int trailer, std::uint32_t data, int dataBits, int gap)
{
    b.Mark(2666).Space(889).Bit(1, 444, 1).Bits(mode, 3, 444, 1, true).Bit(trailer, 889, 1);
    b.Bits(data, dataBits, 444, 1, true).EndFrame(gap);
}

// Nokia: leader, start bit 1, code then address, each first bit least
// significant; a 1 is sent mark first.
inline void AddNokiaFrame(BiphaseBurst &b, int address, int code, int gap)
{
    b.Mark(500).Space(2500).Bit(1, 500, 1).Bits(code, 8, 500, 1, false).Bits(address, 8, 500, 1, false);
    b.EndFrame(gap);
}

} // namespace BurstBuilders
