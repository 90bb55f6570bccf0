/*
 * Checks the functions behind function-list cell edits: cleaning of typed text, the carrier check,
 * splitting data into its bracketed carrier prefix and burst, and NEC text turned into a burst and
 * back. Each test walks a table under SCOPED_TRACE, so a failure names its input.
 */
#include "app/FunctionCellEdits.h"
#include "NecBursts.h"
#include "app/FunctionListRows.h"

#include <gtest/gtest.h>

namespace
{

TEST(FunctionCellEdits, TheTypedTextLosesWhatDataCannotHoldAndItsLeadingBlanks)
{
    // Leading blanks and tabs go, quotes, backslashes, CR and LF go anywhere, trailing and inner
    // blanks stay: "\t  kept  " becomes "kept  ".
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"  TV Power\t", "TV Power"},   {"a\"b\\c\r\nd", "abcd"}, {"\t  kept  ", "kept  "}, {" \t ", ""},
        {"in  between", "in  between"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(CleanCellText(c.typed), c.stored);
    }
}

TEST(FunctionCellEdits, ACarrierBeginsWithAWholeNumberAboveZero)
{
    // A suffix such as "k" may follow the number, but "38000]9000-4500" is refused though it
    // begins with 38000.
    const struct {
        QString text;
        bool accepted;
    } cases[] = {
        {"38000", true}, {"36k", true}, {"1", true}, {"0", false},
        {"k36", false},  {"-5", false}, {"", false}, {"38000]9000-4500", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(IsCarrierText(c.text), c.accepted);
    }
}

TEST(FunctionCellEdits, TheCarrierPrefixIsKeptWhateverItsLength)
{
    // Prefix plus burst gives back the data; data without a leading bracket has an empty prefix.
    const struct {
        QString data;
        QString prefix;
        QString burst;
    } cases[] = {
        {"[38000]9000-4500 ", "[38000]", "9000-4500 "},
        {"[36k]9000-4500 ", "[36k]", "9000-4500 "},
        {"[3800]", "[3800]", ""},
        {"", "", ""},
        {"9000-4500 ", "", "9000-4500 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        EXPECT_EQ(CarrierPrefixOf(c.data), c.prefix);
        EXPECT_EQ(BurstOf(c.data), c.burst);
    }
}

TEST(FunctionCellEdits, NecTextsBuildTheirFramesAndOneRepeatCode)
{
    const QString frame = NecFrame("560-65535 ");
    const QString joined = NecFrame("560-38504 ");
    // Per these cases, a frame with more after it ends in "560-38504 ", the last frame in
    // "560-65535 "; "FB04-08" gives the same frame as "FB04-F708".
    const struct {
        QString text;
        bool ok;
        QString burst;
    } cases[] = {
        {"NEC: FB04-F708", true, frame},
        {"NEC: FB04-F708; FB04-F708, R", true, joined + joined + "9000-2250 560-65535 "},
        // One repeat code however many are written.
        {"NEC: FB04-F708, R, R, R", true, joined + "9000-2250 560-65535 "},
        {"NEC: FB04-08", true, frame},
        {"JVC: 12-34", false, ""},
        {"FB04-F708", false, ""},
        {"NEC: ", false, ""},
        {"NEC: FB-F708", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString burst;
        EXPECT_EQ(NecTextToBurst(c.text, burst), c.ok);
        // What a failed call leaves in burst is not checked.
        if (c.ok) {
            EXPECT_EQ(burst, c.burst);
        }
    }
}

TEST(FunctionCellEdits, TheListsNecTextsReadBackToTheSameBurst)
{
    const QString bursts[] = {
        NecFrame("560-65535 "),
        NecFrame("560-38504 ") + NecFrame("560-65535 "),
        NecFrame("560-38504 ") + "9000-2250 560-65535 ",
    };
    // RecodeNec's text must parse back to exactly the burst it came from.
    for (const QString &burst : bursts) {
        SCOPED_TRACE(burst.toStdString());
        QString text, back;
        EXPECT_TRUE(RecodeNec(burst, text));
        EXPECT_TRUE(NecTextToBurst(text, back)) << text.toStdString();
        EXPECT_EQ(back, burst);
    }
}

} // namespace
