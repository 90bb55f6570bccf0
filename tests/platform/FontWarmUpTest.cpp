#include "platform/CFontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

// The warm-up runs while this thread lays out text, as it may at the
// editor's start; the fonts afterwards are the ones found without it.
TEST(FontWarmUpTest, ReadsBesideTheUserInterfaceThreadAndChangesNoFont)
{
    CFontWarmUp fonts;
    QLabel label(QStringLiteral("Device Properties"));
    const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
    fonts.Wait();
    fonts.Wait(); // a second wait returns at once

    EXPECT_GT(width, 0);
    EXPECT_EQ(QFontMetrics(label.font()).horizontalAdvance(label.text()), width);
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}
