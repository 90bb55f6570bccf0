#include "signal/WaveFormData.h"

#include "signal/BurstText.h"
#include "signal/NumberText.h"

#include <algorithm>

namespace
{

constexpr qsizetype MAX_FINAL_SPACE_DIGITS = 5;

// Reads pairs into pairs[] and returns their count, or -1 for a text that
// cannot be shown; written receives how many entries were overwritten.
int ParsePairs(QStringView work, std::array<PulsePair, BURST_MAX_PAIRS> &pairs, int &written)
{
    int count = 0;
    written = 0;
    while (!work.isEmpty()) {
        const qsizetype dash = FindCharacter(work, u'-');
        if (dash <= 0)
            return -1;
        const std::uint32_t mark = ReadUnsignedDecimal(work.left(dash));
        if (mark == 0)
            return -1;
        work = work.mid(dash + 1);

        qsizetype length = FindCharacter(work, u' ');
        if (length < 1) {
            length = work.size();
            if (length < 1 || length > MAX_FINAL_SPACE_DIGITS)
                return -1;
        }
        const std::uint32_t space = ReadUnsignedDecimal(work.left(length));
        if (space == 0)
            return -1;
        work = work.mid(std::min(length + 1, work.size()));

        // Both checks come after storing in the original layout; checking the
        // count first keeps every write inside the array.
        if (count + 1 >= BURST_MAX_PAIRS)
            return -1;
        pairs[count++] = {mark, space};
        written = count;
        if (space == std::uint32_t(BURST_END_GAP))
            break;
    }
    return count;
}

} // namespace

bool CWaveFormData::SetBurst(const QString &text)
{
    const int previousPairs = m_nPairs;
    m_strBurst = text;
    int written = 0;
    const int parsed = ParsePairs(m_strBurst, m_Pairs, written);
    if (parsed < 0)
        m_strBurst.clear();
    m_nPairs = std::max(parsed, 0);
    const int dirtyEnd = std::max({m_nPairs, previousPairs, written});
    std::fill(m_Pairs.begin() + m_nPairs, m_Pairs.begin() + dirtyEnd, PulsePair{});
    return parsed >= 0;
}
