/*
 * Checks that DialogUnits converts dialog units to pixels against a given base size. Four
 * horizontal units make one base width and eight vertical units make one base height. It also
 * checks that base units are measured per font. The last test checks that nested CWaitCursor
 * objects keep the wait cursor until the outermost one is destroyed.
 */
#include "platform/DialogUnits.h"
#include "platform/CWaitCursor.h"

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

TEST(DialogUnitsTest, ConvertsLikeTheClassicDialogManager)
{
    // With a base of 6 by 13, one horizontal unit is 6/4 = 1.5 pixels and one vertical unit is
    // 13/8 = 1.625 pixels.
    const QSize base(6, 13); // a common dialog font
    const struct {
        QRect units;
        QRect pixels;
    } cases[] = {
        {QRect(0, 0, 4, 8), QRect(0, 0, 6, 13)},
        // Edges 10.5 -> 11 and 85.5 -> 86 across, 11.375 -> 11 and 34.125 -> 34 down.
        {QRect(7, 7, 50, 14), QRect(11, 11, 75, 23)},
        // Edges 1.5 -> 2 and 3, 1.625 -> 2 and 3.25 -> 3.
        {QRect(1, 1, 1, 1), QRect(2, 2, 1, 1)},
        // Halves round away from zero: -4.5 -> -5.
        {QRect(-3, -3, 3, 3), QRect(-5, -5, 5, 5)},
    };
    // The pixel width and height are the differences of the rounded edges, not the rounded unit
    // sizes: 86 - 11 gives 75 and 34 - 11 gives 23.
    for (const auto &c : cases)
        EXPECT_EQ(DialogUnits::ToPixels(c.units, base), c.pixels)
            << c.units.x() << "," << c.units.y() << " " << c.units.width() << "x" << c.units.height();
    // 100 × 1.5 = 150 across; down the page, 100 × 1.625 gives a half, which rounds up.
    EXPECT_EQ(DialogUnits::ToPixelsX(100, base), 150);
    EXPECT_EQ(DialogUnits::ToPixelsY(100, base), 163); // 162.5
}

TEST(DialogUnitsTest, BaseUnitsFollowTheDialogFont)
{
    QFont small;
    small.setPixelSize(10);
    QFont large;
    large.setPixelSize(20);
    const QSize smallBase = DialogUnits::BaseUnits(small);
    const QSize largeBase = DialogUnits::BaseUnits(large);
    EXPECT_GT(smallBase.width(), 0);
    EXPECT_GT(largeBase.width(), smallBase.width());
    EXPECT_GT(largeBase.height(), smallBase.height());
    // Each font keeps its own units, whichever was measured last.
    EXPECT_EQ(DialogUnits::BaseUnits(small), smallBase);
    EXPECT_EQ(DialogUnits::BaseUnits(large), largeBase);

    QWidget dialog;
    dialog.setFont(large);
    // Four by eight units is one base unit each way, so the widget's font alone decides the
    // result.
    EXPECT_EQ(DialogUnits::ToPixels(QSize(4, 8), &dialog), largeBase);
}

TEST(WaitCursorTest, ShowsTheWaitCursorWhileAlive)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        CWaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // Destroying an inner cursor must not lift the outer one's override.
            CWaitCursor inner;
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
