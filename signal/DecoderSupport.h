#pragma once

// Building blocks shared by the protocol decoders; not meant for other code.

#include "signal/ProtocolRecognizer.h"

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstdint>

namespace DecoderSupport
{

inline bool HasPair(const CWaveFormData &view, int index)
{
    return index >= 0 && index < view.m_nPairs;
}

// Pair index must match the nominal mark and space exactly.
inline bool ReadLeader(const CWaveFormData &view, int &index, int mark, int space)
{
    if (!HasPair(view, index))
        return false;
    const ClassifiedPair c = ClassifyPulsePair(view, index, mark, mark, space, space);
    if (c.mark != mark || c.space != space)
        return false;
    ++index;
    return true;
}

// A frame's closing pair: the nominal mark and a space of at least minSpace,
// which is handed back as measured.
inline bool ReadEndPair(const CWaveFormData &view, int &index, int mark, int minSpace, int &space)
{
    if (!HasPair(view, index))
        return false;
    const ClassifiedPair c = ClassifyPulsePair(view, index, mark, mark, 0, 0);
    if (c.mark != mark || c.space < minSpace)
        return false;
    space = c.space;
    ++index;
    return true;
}

enum class BitOrder { LeastSignificantFirst, MostSignificantFirst };

// Pulse-distance bits: a fixed mark, then a long space for 1 or a short one
// for 0.
inline bool ReadDistanceBits(const CWaveFormData &view, int &index, int count, int mark, int oneSpace,
                             int zeroSpace, BitOrder order, std::uint32_t &value)
{
    value = 0;
    for (int bit = 0; bit < count; ++bit, ++index) {
        if (!HasPair(view, index))
            return false;
        const ClassifiedPair c = ClassifyPulsePair(view, index, mark, mark, oneSpace, zeroSpace);
        if (c.mark != mark || (c.space != oneSpace && c.space != zeroSpace))
            return false;
        const std::uint32_t one = c.space == oneSpace ? 1u : 0u;
        if (order == BitOrder::LeastSignificantFirst)
            value |= one << bit;
        else
            value = (value << 1) | one;
    }
    return true;
}

// Bits in the order received. Every decoder bounds its count long before the
// capacity; the guard only keeps a malformed burst from writing past it.
class BitList
{
public:
    void Append(int bit)
    {
        if (m_count < int(m_bits.size()))
            m_bits[m_count++] = std::uint8_t(bit);
    }
    int Count() const { return m_count; }
    int At(int position) const { return m_bits[position]; }

    // Bits first to last, the first one most significant; bits beyond the
    // last 32 fall off the top.
    std::uint32_t MostSignificantFirst() const
    {
        std::uint32_t value = 0;
        for (int i = 0; i < m_count; ++i)
            value = (value << 1) | m_bits[i];
        return value;
    }

    // count bits from position, the first one least significant.
    std::uint32_t LeastSignificantFirst(int position, int count) const
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= std::uint32_t(m_bits[position + i]) << i;
        return value;
    }

private:
    std::array<std::uint8_t, 64> m_bits{};
    int m_count = 0;
};

// Bi-phase step for a pair that starts inside a bit or at a bit boundary.
// firstHalfBit is the value of a bit whose first half is a mark.
// atBoundary clear and a single mark: the mark only finishes the bit begun by
// the previous space, and the pair's space begins a bit of the other value.
// Otherwise the mark starts a bit of firstHalfBit; a double space then also
// begins the next bit.
inline void ApplyBiphasePair(BitList &bits, bool &atBoundary, bool singleMark, bool doubleSpace,
                             int firstHalfBit)
{
    const int spaceFirstBit = 1 - firstHalfBit;
    if (!atBoundary && singleMark) {
        bits.Append(spaceFirstBit);
        return;
    }
    bits.Append(firstHalfBit);
    if (doubleSpace) {
        bits.Append(spaceFirstBit);
        atBoundary = false;
    } else {
        atBoundary = true;
    }
}

// "OPENING frame; frame ]" with the short or the long frame form.
class DecodedText
{
public:
    DecodedText(QLatin1StringView opening, bool shortForm) : m_text(opening), m_bShortForm(shortForm) {}

    void AddFrame(const QString &frame)
    {
        if (m_nFrames++ > 0)
            m_text += QLatin1StringView("; ");
        m_text += frame;
    }
    void AddAddressAndCode(const QString &address, const QString &code)
    {
        AddFrame(m_bShortForm ? QLatin1StringView("Addr=") + address + QLatin1StringView(", Code=") + code
                              : address + u'-' + code);
    }
    void Append(QLatin1StringView fragment) { m_text += fragment; }
    QString Close() const { return m_text + QLatin1StringView(" ]"); }

private:
    QString m_text;
    bool m_bShortForm;
    int m_nFrames = 0;
};

} // namespace DecoderSupport
