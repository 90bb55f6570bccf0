#include "tests/app/FrameFixture.h"
#include "tests/support/QtPrinters.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// The test's screens: a laptop's 1366 x 768 at (0, 0) and, to its right,
// 1024 x 600 at (1366, 0).

namespace
{

struct RectCase {
    const char *name;
    QByteArray saved; // the [Window] keys
    QRect expected;   // the window's frame rectangle after the start
};

void PrintTo(const RectCase &rectCase, std::ostream *out)
{
    *out << rectCase.name;
}

class MainWindowOnSmallScreensTest : public FrameFixture, public ::testing::WithParamInterface<RectCase>
{
};

} // namespace

// The window rectangle saved at the last close comes back kept whole on the
// available area of the screen it lands on; one that fits comes back as saved.
TEST_P(MainWindowOnSmallScreensTest, RestoredRectangleStaysWholeOnItsScreen)
{
    WriteSettings("[Window]\n" + GetParam().saved);
    auto frame = Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_EQ(frame->frameGeometry(), GetParam().expected);
    const QScreen *screen = QGuiApplication::screenAt(GetParam().expected.center());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->availableGeometry().contains(frame->frameGeometry()));
    frame->close();
}

INSTANTIATE_TEST_SUITE_P(
    SavedRectangles, MainWindowOnSmallScreensTest,
    ::testing::Values(
        // Saved on a 1280 x 800 window, started on the 768-pixel screen.
        RectCase{"TallerThanTheLaptop", "left=40\nright=1320\ntop=30\nbottom=830\n", QRect(40, 0, 1280, 768)},
        // Running off the laptop's right edge, most of it still on the laptop.
        RectCase{"PastTheRightEdge", "left=600\nright=1400\ntop=100\nbottom=700\n", QRect(566, 100, 800, 600)},
        // Mostly on the small screen: shrunk and moved onto it.
        RectCase{"OnTheSideScreen", "left=1300\nright=2580\ntop=50\nbottom=850\n", QRect(1366, 0, 1024, 600)},
        RectCase{"FitsAsSaved", "left=10\nright=810\ntop=20\nbottom=620\n", QRect(10, 20, 800, 600)}),
    [](const ::testing::TestParamInfo<RectCase> &info) { return std::string(info.param.name); });
