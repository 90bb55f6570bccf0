#include "link/LearnedCode.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace LearnedCode;

namespace
{

const QString Code = QStringLiteral("[38000]9000-4500 560-65535 ");

} // namespace

TEST(LearnedCodeTest, ParseFindsTheFirstValidCode)
{
    struct Case {
        const char *text;
        Burst burst;
        const char *code; // empty: rejected
        int end;
    };
    const Case cases[] = {
        {"[38000]9000-4500 560-65535 ", Burst::Whole, "[38000]9000-4500 560-65535 ", 26},
        {"xx[38000]9000-4500 560-65535 ", Burst::Whole, "[38000]9000-4500 560-65535 ", 28},
        {"[38000]9000-4500 560-65535", Burst::Whole, "[38000]9000-4500 560-65535 ", 26},
        // Single Burst cuts at the first space above 18000.
        {"[38000]9000-4500 560-20000 560-65535 ", Burst::Single, "[38000]9000-4500 560-65535 ", 36},
        {"[38000]9000-4500 560-20000 560-65535 ", Burst::Whole, "[38000]9000-4500 560-20000 560-65535 ", 36},
        {"[38000]9000-4500 560-18000 560-65535 ", Burst::Single, "[38000]9000-4500 560-18000 560-65535 ", 36},
        // The last "[" before the end gap starts the code.
        {"[38[38000]9000-4500 560-65535 ", Burst::Whole, "[38000]9000-4500 560-65535 ", 29},
        // A first end gap before any "[" belongs to a broken code.
        {"9000-65535 [38000]560-65535 ", Burst::Whole, "[38000]560-65535 ", 27},
        // A carrier of 4 and of 7 characters reads; 3 and 8 do not.
        {"[3800]1-1 2-65535 ", Burst::Whole, "[3800]1-1 2-65535 ", 17},
        {"[3800000]1-65535 ", Burst::Whole, "[3800000]1-65535 ", 16},
        {"[380]1-65535 ", Burst::Whole, "", 0},
        {"[38000000]1-65535 ", Burst::Whole, "", 0},
        {"[380000000]9000-4500 560-65535 ", Burst::Whole, "", 0},
        // Pairs that do not read.
        {"[38000]9000-0 -65535 ", Burst::Whole, "", 0},
        {"[38000]0-4500 560-65535 ", Burst::Whole, "", 0},
        {"[38000]-4500 560-65535 ", Burst::Whole, "", 0},
        {"[38000]x9000-4500 560-65535 ", Burst::Whole, "", 0},
        {"[38000]9000- 4500 560-65535 ", Burst::Whole, "", 0},
        // No end gap, or nothing before it, or no "[".
        {"[38000]9000-4500 ", Burst::Whole, "", 0},
        {"-65535 [38000]", Burst::Whole, "", 0},
        {"9000-4500 560-65535 ", Burst::Whole, "", 0},
        // Numbers far beyond 32 bits saturate instead of overflowing.
        {"[38000]99999999999999999999999999-4500 560-65535 ", Burst::Whole,
         "[38000]99999999999999999999999999-4500 560-65535 ", 48},
        {"[38000]9000-99999999999999999999999999 560-65535 ", Burst::Single, "[38000]9000-65535 ", 48},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QString code = QStringLiteral("stale");
        EXPECT_EQ(ParseLearnedSegment(QString::fromLatin1(c.text), code, c.burst), c.end);
        EXPECT_EQ(code, QString::fromLatin1(c.code));
    }
}

TEST(LearnedCodeTest, ABatchHandsOnlyItsLastCodeToAnOpenDialog)
{
    struct Case {
        const char *buffer;
        bool dialogOpen;
        Outcome outcome;
        const char *code;
        const char *left;
    };
    const Case cases[] = {
        {"[38000]9000-4500 560-65535 [38000]9000-4500 560-65535 ", true, Outcome::Code,
         "[38000]9000-4500 560-65535 ", " "},
        {"[38000]1000-500 560-65535 [38000]9000-4500 560-65535 ", true, Outcome::Code,
         "[38000]9000-4500 560-65535 ", " "},
        // A broken code between two good ones is skipped.
        {"[38000]1-1 2-65535 [38000]9000-0 -65535 [38000]3-3 4-65535 ", true, Outcome::Code,
         "[38000]3-3 4-65535 ", " "},
        {"[38000]1-1 2-65535 [380000000]9-65535 xx", true, Outcome::Code, "[38000]1-1 2-65535 ", " xx"},
        // With no dialog open the first code waits and the buffer keeps it.
        {"zz[38000]1-1 2-65535 [38000]3-3 4-65535 ", false, Outcome::Code, "[38000]1-1 2-65535 ",
         "z[38000]1-1 2-65535 [38000]3-3 4-65535 "},
        {"[38000]9000-0 -65535 [38000]12", true, Outcome::WrongData, "", " [38000]12"},
        {"[38000]9000-45", true, Outcome::NoCode, "", "[38000]9000-45"},
        {"garbage[38", false, Outcome::NoCode, "", "e[38"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.buffer);
        QString buffer = QString::fromLatin1(c.buffer);
        const Batch batch = CutBatch(buffer, Burst::Whole, c.dialogOpen);
        EXPECT_EQ(batch.outcome, c.outcome);
        EXPECT_EQ(batch.code, QString::fromLatin1(c.code));
        EXPECT_EQ(buffer, QString::fromLatin1(c.left));
    }
}

TEST(LearnedCodeTest, TheBufferStaysWithinItsCap)
{
    const QString noise(BufferCap, QLatin1Char('x'));

    // Below the cap nothing changes.
    QString small = Code + QStringLiteral("abc");
    CapBuffer(small, true);
    EXPECT_EQ(small, Code + QStringLiteral("abc"));

    // Past it the waiting first code stays at the front with the newest text.
    QString waiting = Code + noise + QStringLiteral("newest");
    CapBuffer(waiting, true);
    EXPECT_EQ(waiting.size(), BufferCap);
    EXPECT_TRUE(waiting.startsWith(Code.chopped(1)));
    EXPECT_TRUE(waiting.endsWith(QStringLiteral("xnewest")));
    QString code;
    EXPECT_EQ(ParseLearnedSegment(waiting, code, Burst::Whole), Code.size() - 1);
    EXPECT_EQ(code, Code);

    // Debug text keeps only the newest.
    QString debug = Code + noise + QStringLiteral("newest");
    CapBuffer(debug, false);
    EXPECT_EQ(debug.size(), BufferCap);
    EXPECT_TRUE(debug.endsWith(QStringLiteral("newest")));
    EXPECT_FALSE(debug.startsWith(Code));
}
