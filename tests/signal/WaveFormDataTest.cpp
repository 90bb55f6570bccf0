/*
 * Tests how CWaveFormData::SetBurst parses "mark-space " text into m_Pairs and m_nPairs. Counting
 * stops at the first pair whose space is 65535, and a zero duration, a pair without its trailing
 * blank or more than 1023 counted pairs makes it return false with the text and count cleared.
 * Pairs past the count read as zero, even after a longer earlier burst.
 */
#include "signal/WaveFormData.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(WaveFormData, SetBurstParsesUpToTheEndGap)
{
    const struct {
        const char *text;
        int pairs;
        bool kept; // the text stays in m_strBurst
    } cases[] = {
        {"9000-4500 560-65535 ", 2, true},
        {"9000-4500 560-50000 9000-4500 560-65535 ", 4, true},
        {"9000-4500 560-65535 9000-4500 ", 2, true},
        {"9000-4500 560-123456 ", 2, true}, // a space followed by a blank has no length limit
        {"9000-4500 560-0 ", 0, false},
        {"0-4500 ", 0, false},
        {"9000-4500 560-123456", 0, false},
        {"9000-4500 560", 0, false},
        {"-4500 ", 0, false},
        {"", 0, true},
    };
    // One object serves every case, so a refused text must also clear what the previous case
    // stored; an empty text is kept with zero pairs.
    auto data = std::make_unique<CWaveFormData>();
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(data->SetBurst(text), c.kept) << c.text;
        EXPECT_EQ(data->m_nPairs, c.pairs) << c.text;
        EXPECT_EQ(data->m_strBurst, c.kept ? text : QString()) << c.text;
    }
    data->SetBurst(QStringLiteral("9000-4500 560-123456 "));
    EXPECT_EQ(data->m_Pairs[0].mark, 9000u);
    EXPECT_EQ(data->m_Pairs[0].space, 4500u);
    EXPECT_EQ(data->m_Pairs[1].mark, 560u);
    EXPECT_EQ(data->m_Pairs[1].space, 123456u);
}

TEST(WaveFormData, HoldsAtMost1023Pairs)
{
    auto data = std::make_unique<CWaveFormData>();
    EXPECT_TRUE(data->SetBurst(QStringLiteral("560-560 ").repeated(1023)));
    EXPECT_EQ(data->m_nPairs, 1023);
    EXPECT_FALSE(data->SetBurst(QStringLiteral("560-560 ").repeated(1024)));
    EXPECT_EQ(data->m_nPairs, 0);
    EXPECT_TRUE(data->m_strBurst.isEmpty());
    // 1023 pairs plus the end pair make 1024 and are refused, while 1022 plus the end pair is 1023
    // and the 1-1 after the end gap is not counted.
    EXPECT_FALSE(data->SetBurst(QStringLiteral("560-560 ").repeated(1023) + QStringLiteral("560-65535 ")));
    EXPECT_TRUE(data->SetBurst(QStringLiteral("560-560 ").repeated(1022) + QStringLiteral("560-65535 1-1 ")));
    EXPECT_EQ(data->m_nPairs, 1023);
}

// Readers that look one pair past the end must see zeros, not an earlier
// burst or the pairs of a text that was refused half-way.
TEST(WaveFormData, PairsPastTheEndAreZero)
{
    auto data = std::make_unique<CWaveFormData>();
    data->SetBurst(QStringLiteral("9000-4500 560-560 560-65535 "));
    data->SetBurst(QStringLiteral("100-200 "));
    EXPECT_EQ(data->m_Pairs[1].mark, 0u);
    EXPECT_EQ(data->m_Pairs[2].space, 0u);

    // Refused at its fourth pair, the text must not leave its first three pairs behind.
    data->SetBurst(QStringLiteral("560-560 560-560 560-560 560-0 "));
    EXPECT_EQ(data->m_nPairs, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(data->m_Pairs[i].mark, 0u) << i;
}

} // namespace
