/*
 * Checks the screen-fitting helpers: KeepInside on fixed rectangles, the fallback to the primary
 * screen for a rectangle that lies off every screen, and a dialog larger than its screen. Run
 * through ModalDialog::Run under a scripted UI, that dialog must be shown inside the available
 * area, with its layout and controls moved onto a scrolled widget.
 */
#include "platform/CScriptedModalUi.h"
#include "platform/ModalUi.h"
#include "platform/ScreenFit.h"
#include "tests/support/QtPrinters.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(ScreenFitTest, KeepInsideMovesAndShrinksOnlyWhatLiesOutside)
{
    // The cases use a 1366 x 768 area. A rectangle that sticks out moves back by its overhang: 700
    // + 800 = 1500 is 134 past 1366, so x becomes 566, and 300 + 600 = 900 is 132 past 768, so y
    // becomes 168. A side longer than the area is cut to the area's length and starts at its edge.
    const QRect area(0, 0, 1366, 768);
    const struct {
        const char *what;
        QRect rect;
        QRect kept;
    } cases[] = {
        {"inside", QRect(10, 20, 800, 600), QRect(10, 20, 800, 600)},
        {"past the right and bottom", QRect(700, 300, 800, 600), QRect(566, 168, 800, 600)},
        {"above and left", QRect(-50, -10, 300, 200), QRect(0, 0, 300, 200)},
        {"taller", QRect(40, 30, 1280, 800), QRect(40, 0, 1280, 768)},
        {"larger both ways", QRect(-5, 100, 2000, 1000), area},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScreenFit::KeepInside(c.rect, area), c.kept);
    }
}

TEST(ScreenFitTest, ARectangleOffEveryScreenLandsOnThePrimaryOne)
{
    EXPECT_EQ(ScreenFit::ScreenOf(QRect(-5000, -5000, 100, 100)), QGuiApplication::primaryScreen());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A rectangle off every screen keeps its size and moves to the top-left corner of the primary
    // screen's available area.
    EXPECT_EQ(ScreenFit::KeepOnScreen(QRect(-5000, -5000, 100, 100)), QRect(area.topLeft(), QSize(100, 100)));
}

// A dialog laid out by a layout keeps it: the layout moves onto the scrolled
// widget with every control it arranges.
TEST(ScreenFitTest, ALaidOutDialogLargerThanItsScreenScrollsWithItsLayout)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.setGeometry(area.adjusted(50, 50, -50, -50));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QDialog dialog(&parent);
    auto *layout = new QVBoxLayout(&dialog);
    auto *large = new QWidget;
    // A minimum size 300 x 200 pixels beyond the available area forces the dialog to scroll both
    // ways.
    large->setMinimumSize(area.width() + 300, area.height() + 200);
    layout->addWidget(large);
    auto *ok = new QPushButton("OK");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);

    CScriptedModalUi ui;
    // The handler shows the running dialog itself and checks its placement and controls. It then
    // scrolls OK into view and clicks it; returning result() passes the accept from the click on
    // to Run.
    ui.HandleNextDialog([&](QDialog &running) {
        running.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&running));
        EXPECT_TRUE(area.contains(running.frameGeometry())) << ::testing::PrintToString(running.frameGeometry());
        QWidget *controls = ScreenFit::DialogControls(running);
        // For a dialog this large, DialogControls gives the scrolled widget rather than the dialog
        // itself.
        EXPECT_NE(controls, &running);
        EXPECT_EQ(controls->layout(), layout);
        EXPECT_EQ(ok->parentWidget(), controls);
        running.findChild<QScrollArea *>()->ensureWidgetVisible(ok);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        return running.result();
    });
    EXPECT_EQ(ModalDialog::Run(dialog), QDialog::Accepted);
}
