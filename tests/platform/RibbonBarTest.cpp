/*
 * Builds a one-tab ribbon from a table of groups and buttons, then checks its layout, painting,
 * command signals, context menu, saved state and caption text. The fixture adds each group to the
 * tab with its buttons in table order, gives the group the icon strip looked up by the group's id,
 * then sizes the ribbon to its hint's height and shows it. The tests find groups and buttons by
 * command id and compare them with the same table, or grab the ribbon as an image and inspect its
 * pixels.
 */
#include "platform/CImageList.h"
#include "platform/CRibbonBar.h"
#include "platform/CRibbonGroup.h"
#include "platform/CRibbonTab.h"
#include "platform/ResourceImages.h"
#include "tests/support/QtPrinters.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

struct ButtonSpec {
    int id;
    const char *caption;
};

struct GroupSpec {
    int id;
    const char *caption;
    QList<ButtonSpec> buttons;
};

// Five groups holding 4, 1, 2, 5 and 1 buttons, thirteen in all. The ids are the command ids the
// buttons report, and a group's id also selects its icon strip. The doubled ampersand in "Undo &&
// Redo" is turned into one by DisplayText.
const QList<GroupSpec> FrameGroups = {
    {201, "File", {{202, "New"}, {203, "Open"}, {204, "Save"}, {205, "Save As"}}},
    {206, "Item", {{207, "Import"}}},
    {221, "Undo && Redo", {{222, "Undo"}, {223, "Redo"}}},
    {215, "Clipboard", {{216, "Paste"}, {217, "Cut"}, {218, "Copy"}, {219, "Double"}, {220, "Delete"}}},
    {358, "About", {{359, "About"}}},
};

class RibbonBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CRibbonTab *tab = m_ribbon.AddTab(201, "File");
        for (const GroupSpec &spec : FrameGroups) {
            CRibbonGroup *group = tab->AddGroup(spec.id, spec.caption);
            for (const ButtonSpec &button : spec.buttons)
                group->AddButton(button.id, button.caption);
            // The group's icons are set after all its buttons have been added, from the strip
            // keyed by the group id.
            group->SetIcons(ResourceImages::RibbonIcons(spec.id));
        }
        // Only the height comes from the size hint; at 700 pixels wide, the first test requires
        // all five groups to lie fully inside the ribbon.
        m_ribbon.resize(700, m_ribbon.sizeHint().height());
        m_ribbon.show();
    }

    CRibbonBar m_ribbon;
};

TEST_F(RibbonBarTest, GroupsShowTheirCaptionsAndButtons)
{
    ASSERT_EQ(m_ribbon.Tabs().size(), 1);
    EXPECT_EQ(m_ribbon.CurrentTab()->Caption(), "File");
    const QImage grab = m_ribbon.grab().toImage();
    EXPECT_EQ(grab.size(), m_ribbon.size());

    int buttons = 0;
    // The value starts at -1 so that the first group's left edge, at 0 or more, passes the
    // left-to-right check.
    int previousRight = -1;
    for (const GroupSpec &spec : FrameGroups) {
        SCOPED_TRACE(spec.caption);
        CRibbonGroup *group = m_ribbon.FindGroup(spec.id);
        if (!group) {
            ADD_FAILURE() << "no group";
            continue;
        }
        EXPECT_TRUE(group->isVisible());
        EXPECT_EQ(group->Caption(), CRibbonBar::DisplayText(spec.caption));
        // Groups run left to right, fully inside the ribbon.
        const QRect place(group->mapTo(&m_ribbon, QPoint(0, 0)), group->size());
        EXPECT_GT(place.left(), previousRight);
        EXPECT_TRUE(m_ribbon.rect().contains(place)) << spec.caption;
        previousRight = place.right();

        EXPECT_EQ(group->Buttons().size(), spec.buttons.size());
        // The min keeps the index in range when the counts differ, a mismatch the line above
        // already reports.
        for (int i = 0; i < std::min(spec.buttons.size(), group->Buttons().size()); ++i) {
            QToolButton *button = group->Buttons()[i];
            EXPECT_EQ(button, m_ribbon.FindButton(spec.buttons[i].id));
            EXPECT_EQ(button->text(), spec.buttons[i].caption);
            EXPECT_EQ(button->iconSize(), QSize(32, 32));
            EXPECT_FALSE(button->icon().isNull());
            // Each button must be tall enough for its 32-pixel icon plus one line of caption text.
            EXPECT_GE(button->height(), 32 + button->fontMetrics().height());
            ++buttons;
        }
    }
    // 4 + 1 + 2 + 5 + 1 = 13 buttons checked across the five groups.
    EXPECT_EQ(buttons, 13);
    // The group caption is shown with a single ampersand after DisplayText.
    EXPECT_EQ(m_ribbon.FindGroup(221)->Caption(), "Undo & Redo");
    EXPECT_EQ(m_ribbon.FindButton(999), nullptr);
}

TEST_F(RibbonBarTest, IconsArePaintedOnTheButtons)
{
    const QImage grab = m_ribbon.grab().toImage();
    // The About icon is a blue ball: its middle is blue on screen.
    QToolButton *about = m_ribbon.FindButton(359);
    const QRect buttonRect(about->mapTo(&m_ribbon, QPoint(0, 0)), about->size());
    int blue = 0;
    // Blue pixels are counted over the button's top 40 rows, across its full width.
    for (int y = buttonRect.top(); y < buttonRect.top() + 40; ++y)
        for (int x = buttonRect.left(); x <= buttonRect.right(); ++x) {
            const QRgb px = grab.pixel(x, y);
            // A pixel counts as blue when its blue is above 150 and its red below 120; more than
            // 100 such pixels are required.
            blue += qBlue(px) > 150 && qRed(px) < 120;
        }
    EXPECT_GT(blue, 100);
}

TEST_F(RibbonBarTest, PagesLieOnALightBandBetweenTwoLines)
{
    // At 1000 pixels wide the band reaches well past the last group, so the column two pixels in
    // from its right edge shows only the band.
    m_ribbon.resize(1000, m_ribbon.height());
    const QImage grab = m_ribbon.grab().toImage();
    const QWidget *pages = m_ribbon.findChild<QWidget *>("RibbonPages");
    ASSERT_NE(pages, nullptr);
    const QRect band = pages->geometry();
    // Right of the last group nothing covers the band.
    const int x = band.right() - 2;
    // The band's top and bottom rows are the two lines, and both are expected in the same colour.
    EXPECT_EQ(grab.pixel(x, band.top()) & 0xFFFFFF, 0xb9c3d0u);
    EXPECT_EQ(grab.pixel(x, band.bottom()) & 0xFFFFFF, 0xb9c3d0u);
    // Light at the top, darker towards the bottom.
    const QColor high = grab.pixelColor(x, band.top() + 1);
    const QColor low = grab.pixelColor(x, band.bottom() - 1);
    // The row just inside the top is near full blue, and the row just above the bottom has less
    // red, so it is darker.
    EXPECT_GE(high.blue(), 0xf8);
    EXPECT_LT(low.red(), high.red());
    // Group captions are in the ribbon's slate grey.
    const QLabel *caption = m_ribbon.FindGroup(201)->findChild<QLabel *>("RibbonGroupCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0x4a, 0x56, 0x68));
}

TEST_F(RibbonBarTest, ButtonsReportTheirCommandIds)
{
    QSignalSpy spy(&m_ribbon, &CRibbonBar::commandTriggered);
    // Clicks one button from each of five groups. The spy stores the id as argument 0 of each
    // entry, in click order, so entry 2 is 223 and entry 4 is 359.
    for (int id : {202, 207, 223, 220, 359})
        m_ribbon.FindButton(id)->click();
    ASSERT_EQ(spy.count(), 5);
    EXPECT_EQ(spy[2][0].toInt(), 223);
    EXPECT_EQ(spy[4][0].toInt(), 359);

    // The caller owns the returned menu, and the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(m_ribbon.CreateContextMenu(nullptr));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "&Customize...");
    // Triggering Customize emits commandTriggered with CustomizeCommand as its id.
    menu->actions()[0]->trigger();
    EXPECT_EQ(spy.last()[0].toInt(), CRibbonBar::CustomizeCommand);
}

TEST_F(RibbonBarTest, StateRoundTripsAndBadStateIsRefused)
{
    CRibbonBar other;
    other.AddTab(201, "File");
    other.AddTab(300, "View");
    other.SetCurrentTab(300);
    other.SetMinimized(true);
    const QByteArray state = other.SaveState();

    CRibbonBar restored;
    // The restoring ribbon is given the same tab ids first, so the saved current tab, 300, exists
    // in it.
    restored.AddTab(201, "File");
    restored.AddTab(300, "View");
    ASSERT_TRUE(restored.RestoreState(state));
    EXPECT_EQ(restored.CurrentTab()->Id(), 300);
    EXPECT_TRUE(restored.IsMinimized());
    // Garbage and empty bytes both make RestoreState return false, and the minimized flag from the
    // good restore stays set.
    EXPECT_FALSE(restored.RestoreState(QByteArray("garbage")));
    EXPECT_FALSE(restored.RestoreState(QByteArray()));
    EXPECT_TRUE(restored.IsMinimized());
}

TEST(RibbonTextTest, ClassicCaptionsBecomePlainText)
{
    const struct {
        const char *classic;
        const char *shown;
    } cases[] = {{"Undo && Redo", "Undo & Redo"},
                 {"&Customize...", "Customize..."},
                 {"Save As", "Save As"},
                 {"A&&&B", "A&B"},
                 {"end&", "end"}};
    for (const auto &c : cases)
        EXPECT_EQ(CRibbonBar::DisplayText(c.classic), c.shown) << c.classic;
}

} // namespace
