/*
 * Checks IsRestorableDockState, which judges a saved dock state before the toolkit gets it,
 * together with CDockPaneManager's SaveState and RestoreState. States saved from real arrangements
 * of a shown frame must be accepted and restored into a fresh frame. States damaged at chosen
 * bytes must be refused by both the check and RestoreState. RestoreState must still take a good
 * state afterwards.
 */
#include "platform/DockStateCheck.h"
#include "platform/CDockPaneManager.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>

namespace
{

using Edge = CDockPaneManager::Edge;

// The editor's three panes on a shown frame.
struct Frame {
    QMainWindow window;
    CDockPaneManager panes{&window};

    // The frame is shown from the constructor, so each arrangement is saved from docks that have
    // been laid out.
    Frame()
    {
        window.setCentralWidget(new QLabel("list"));
        window.resize(1280, 800);
        panes.CreatePane(4000, "Device Properties", QRect(0, 0, 1000, 160), Edge::Top,
                         CDockPaneManager::NoFloat);
        panes.CreatePane(4001, "Library Explorer", QRect(0, 0, 217, 300), Edge::Left,
                         CDockPaneManager::NoFloat);
        panes.CreatePane(4002, "Import Explorer", QRect(0, 0, 217, 300), Edge::Left,
                         CDockPaneManager::NoFloat);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QDockWidget *Pane(int id) const { return panes.FindPane(id); }
};

// Every arrangement the frame can be given saves a state that is taken back.
TEST(DockStateCheckTest, TheFramesOwnStatesAreRestorable)
{
    const struct {
        const char *name;
        // Each arrangement changes a fresh frame before its state is saved.
        std::function<void(Frame &)> arrange;
    } arrangements[] = {
        {"as built", [](Frame &) {}},
        {"one pane closed", [](Frame &f) { f.panes.ClosePane(4002); }},
        {"tabbed", [](Frame &f) { f.window.tabifyDockWidget(f.Pane(4001), f.Pane(4002)); }},
        {"split side by side",
         [](Frame &f) { f.window.splitDockWidget(f.Pane(4001), f.Pane(4002), Qt::Horizontal); }},
        {"every edge",
         [](Frame &f) {
             f.window.addDockWidget(Qt::RightDockWidgetArea, f.Pane(4001));
             f.window.addDockWidget(Qt::BottomDockWidgetArea, f.Pane(4002));
         }},
        {"with a tool bar", [](Frame &f) { f.window.addToolBar("Tools")->setObjectName("tools"); }},
    };
    for (const auto &arrangement : arrangements) {
        SCOPED_TRACE(arrangement.name);
        QByteArray state;
        {
            Frame frame;
            arrangement.arrange(frame);
            // Lets the window apply the rearranged docks before the state is saved.
            QApplication::processEvents();
            // The state is saved inside the block, so the frame is gone before the state is
            // checked and restored into a new one.
            state = frame.panes.SaveState();
        }
        EXPECT_TRUE(IsRestorableDockState(state));
        Frame again;
        EXPECT_TRUE(again.panes.RestoreState(state));
    }
}

// States as a damaged layout file may hold them: the toolkit would index its
// dock areas with a number out of range, or read past the structure.
TEST(DockStateCheckTest, DamagedStatesAreRefusedWithoutHarm)
{
    QByteArray saved;
    {
        Frame frame;
        saved = frame.panes.SaveState();
    }
    // The first area's number stands after the version marker and version,
    // the areas' marker and their count.
    constexpr int kFirstAreaAt = 4 + 4 + 1 + 4;
    const auto withFirstArea = [&](const QByteArray &area) {
        // Replaces four bytes at that offset in a copy, leaving the saved state intact for the
        // last check.
        return QByteArray(saved).replace(kFirstAreaAt, 4, area);
    };
    // Area numbers -1 and 4 fall outside the toolkit's four dock areas. The other rows cut the
    // state in half, change the last byte of the version marker, put a floating-tab-group section
    // right after the first eight bytes, or give nothing at all.
    const struct {
        const char *name;
        QByteArray state;
    } damaged[] = {
        {"area -1", withFirstArea(QByteArray("\xff\xff\xff\xff", 4))},
        {"area 4", withFirstArea(QByteArray("\x00\x00\x00\x04", 4))},
        {"cut short", saved.left(saved.size() / 2)},
        {"no version marker", QByteArray(saved).replace(3, 1, "\x01")},
        {"floating tab groups", saved.left(8) + QByteArray("\xf9\x00\x00\x00\x00", 5)},
        {"empty", QByteArray()},
    };
    // One frame takes every damaged state in turn, so each refusal must leave it able to restore.
    Frame frame;
    for (const auto &state : damaged) {
        SCOPED_TRACE(state.name);
        EXPECT_FALSE(IsRestorableDockState(state.state));
        EXPECT_FALSE(frame.panes.RestoreState(state.state));
    }
    EXPECT_TRUE(frame.panes.RestoreState(saved)) << "a good state is still taken afterwards";
}

} // namespace
