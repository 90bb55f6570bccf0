#include "platform/CDockPaneManager.h"
#include "platform/CPaneLayoutFile.h"
#include "tests/app/FrameFixture.h"
#include "tests/support/DockStateLengths.h"

#include <QTest>

// The test's screens: a laptop's 1366 x 768 at (0, 0) and, to its right,
// 1024 x 600 at (1366, 0). Together they span 2390 x 768: no window on them,
// so no dock inside one, is wider or taller.

namespace
{

using DockStateLengths::Length;

constexpr int DesktopWidth = 1366 + 1024;
constexpr int DesktopHeight = 768;

} // namespace

// The layout saved at the last close, with the Import Explorer open, comes
// back at the start while its sizes are ones the frame could have written on
// these screens; with any size past them, or negative, the start shows the
// built layout, where the Import Explorer is closed.
TEST_F(FrameFixture, LayoutIsTakenWhileItsSizesFitTheScreensTogether)
{
    {
        auto frame = Start();
        frame->PaneManager()->ShowPane(CMainFrame::ImportPaneId);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        ASSERT_TRUE(frame->close());
    }
    const std::optional<QByteArray> saved = CPaneLayoutFile(LayoutPath()).Load("EditorLayout");
    ASSERT_TRUE(saved.has_value());

    // Each case sets one kind of length throughout the state.
    const struct {
        const char *name;
        Length length;
        qint32 value;
        bool taken;
    } cases[] = {
        {"areas as wide as both screens", Length::AreaWidth, DesktopWidth, true},
        {"areas a pixel wider", Length::AreaWidth, DesktopWidth + 1, false},
        {"areas as tall as the screens", Length::AreaHeight, DesktopHeight, true},
        {"areas a pixel taller", Length::AreaHeight, DesktopHeight + 1, false},
        {"areas of no height", Length::AreaHeight, 0, true},
        {"areas of a negative width", Length::AreaWidth, -500, false},
        {"panes at a negative place", Length::PanePlace, -1, false},
        // The left panes start below the top one, so they then reach past the screens.
        {"panes as tall as the screens", Length::PaneSize, DesktopHeight, false},
        {"panes not laid out yet", Length::PaneSize, -1, true},
        {"panes of a negative size", Length::PaneSize, -2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray state = DockStateLengths::Rewritten(
            *saved, [&c](Length length, qint32 value) { return length == c.length ? c.value : value; });
        EXPECT_NE(state, *saved);
        EXPECT_TRUE(CPaneLayoutFile(LayoutPath()).Save("EditorLayout", state));
        auto frame = Start();
        EXPECT_EQ(frame->PaneManager()->IsClosed(CMainFrame::ImportPaneId), !c.taken);
    }
    EXPECT_TRUE(m_ui.Messages().isEmpty());
}
