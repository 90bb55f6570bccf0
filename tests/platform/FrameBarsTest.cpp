#include "platform/CCaptionBar.h"
#include "platform/CFrameStatusBar.h"
#include "tests/support/QtPrinters.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace
{

int CountPixels(const QImage &image, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

TEST(CaptionBarTest, ShowsIconAndWhiteTextOnGrey)
{
    CCaptionBar bar;
    bar.resize(400, 50); // the bar keeps its own height
    EXPECT_EQ(bar.height(), CCaptionBar::DefaultHeight);

    const QImage empty = bar.grab().toImage();
    const QRgb grey = CCaptionBar::BackgroundColor().rgb();
    const QRgb white = CCaptionBar::TextColor().rgb();
    const QRect textArea(30, 0, 370, bar.height());
    EXPECT_EQ(CountPixels(empty, textArea, white), 0);
    EXPECT_EQ(empty.pixel(399, 0) & 0xFFFFFF, grey & 0xFFFFFF);
    // The application icon sits at the left.
    EXPECT_LT(CountPixels(empty, QRect(3, 3, 16, 16), grey), 16 * 16 / 2);

    bar.SetText("Acme / Television / TV-100");
    EXPECT_EQ(bar.Text(), "Acme / Television / TV-100");
    EXPECT_LE(bar.fontMetrics().height(), CCaptionBar::FontCellHeight);
    const QImage shown = bar.grab().toImage();
    EXPECT_GT(CountPixels(shown, textArea, white), 50);
    // Nothing is drawn over the right end for a short text.
    EXPECT_EQ(CountPixels(shown, QRect(300, 0, 100, bar.height()), white), 0);

    bar.SetBarHeight(30);
    EXPECT_EQ(bar.height(), 30);
}

// The pixel size a search from the largest down finds: the largest in 7..18
// whose line height fits the cell, or 7 when none does.
int LargestFittingSize(QFont font)
{
    int size = CCaptionBar::FontCellHeight;
    for (; size > 7; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= CCaptionBar::FontCellHeight)
            break;
    }
    return size;
}

TEST(CaptionBarTest, WritesInTheLargestSizeOfItsFontThatFitsTheCell)
{
    // Families of different proportions (whatever the machine resolves them
    // to), from small to large: the search starts from the widget font's own
    // proportion, which may land above or below the answer.
    for (const char *family : {"DejaVu Sans", "DejaVu Serif", "Nimbus Mono PS", "URW Bookman"}) {
        for (int points : {6, 9, 16, 30}) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(points) + " pt");
            CCaptionBar bar;
            bar.setFont(QFont(QString::fromLatin1(family), points));
            const QFont widgetFont = bar.font();
            bar.SetText("Acme / Television / TV-100");
            EXPECT_EQ(bar.font().pixelSize(), LargestFittingSize(widgetFont));
            EXPECT_EQ(bar.font().family(), widgetFont.family());
        }
    }
}

TEST(StatusBarTest, ShowsReadyAndTheThreeIndicators)
{
    CFrameStatusBar bar;
    bar.resize(600, 24);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(bar.MessageText(), "Ready");

    bar.showMessage("Saving...");
    EXPECT_EQ(bar.MessageText(), "Saving...");
    bar.clearMessage();
    EXPECT_EQ(bar.MessageText(), "Ready");

    const struct {
        CFrameStatusBar::Indicator indicator;
        const char *text;
    } indicators[] = {{CFrameStatusBar::CapsLock, "CAP"},
                      {CFrameStatusBar::NumLock, "NUM"},
                      {CFrameStatusBar::ScrollLock, "SCRL"}};
    int previousLeft = -1;
    for (const auto &i : indicators) {
        SCOPED_TRACE(i.text);
        QLabel *label = bar.IndicatorLabel(i.indicator);
        if (!label) {
            ADD_FAILURE() << "no label";
            continue;
        }
        EXPECT_TRUE(label->isVisible());
        EXPECT_GT(label->x(), previousLeft); // in pane order, left to right
        previousLeft = label->x();
        EXPECT_EQ(label->text(), "");
        const int width = label->width();
        bar.SetLockState(i.indicator, true);
        EXPECT_EQ(label->text(), i.text);
        EXPECT_TRUE(bar.LockState(i.indicator));
        EXPECT_GE(width, label->fontMetrics().horizontalAdvance(i.text)); // room kept while blank
        bar.SetLockState(i.indicator, false);
        EXPECT_EQ(label->text(), "");
    }
    EXPECT_GT(bar.IndicatorLabel(CFrameStatusBar::CapsLock)->x(), bar.width() / 2);
}

} // namespace
