#include "FrameFixture.h"

#include "app/CPaneView.h"
#include "platform/CCaptionBar.h"
#include "platform/CDockPaneManager.h"
#include "platform/CFrameStatusBar.h"
#include "platform/CRibbonBar.h"
#include "platform/CRibbonGroup.h"
#include "platform/CRibbonTab.h"

#include <QDockWidget>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace
{

QRect InFrame(const QWidget *widget, const QWidget *frame)
{
    return QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size());
}

// Pixels of the area that differ from its top-left pixel: an icon drawn
// there shows up as many.
int PixelsUnlikeBackground(const QImage &image, const QRect &area)
{
    const QRgb background = image.pixel(area.topLeft());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != background;
    return count;
}

// Pixels of the area dark enough to be text on the light ribbon.
int DarkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).lightness() < 160;
    return count;
}

} // namespace

TEST_F(FrameFixture, WholeWindowGrabShowsRibbonPanesCaptionAndStatusBar)
{
    auto frame = Start();
    frame->resize(1280, 800);
    QTest::qWait(20);
    const QImage grab = frame->grab().toImage();
    ASSERT_EQ(grab.size(), QSize(1280, 800));

    // The ribbon: one tab, five groups with their captions, thirteen buttons with icons.
    const CRibbonBar *ribbon = frame->RibbonBar();
    ASSERT_EQ(ribbon->Tabs().size(), 1);
    QStringList captions;
    int buttons = 0;
    for (const CRibbonGroup *group : ribbon->Tabs()[0]->Groups()) {
        SCOPED_TRACE(group->Caption().toStdString());
        captions << group->Caption();
        // The caption is drawn along the group's bottom, under its buttons.
        const QLabel *captionLabel = group->findChild<QLabel *>("RibbonGroupCaption");
        EXPECT_NE(captionLabel, nullptr);
        if (captionLabel) {
            const QRect captionArea = InFrame(captionLabel, frame.get());
            EXPECT_TRUE(grab.rect().contains(captionArea));
            if (!group->Buttons().isEmpty()) {
                EXPECT_GT(captionArea.top(),
                          InFrame(group->Buttons().constFirst(), frame.get()).bottom() - 2);
            }
            EXPECT_GT(DarkPixels(grab, captionArea), 15);
        }
        for (const QToolButton *button : group->Buttons()) {
            ++buttons;
            const QRect area = InFrame(button, frame.get());
            EXPECT_TRUE(grab.rect().contains(area)) << button->text().toStdString();
            EXPECT_GT(PixelsUnlikeBackground(grab, area), 100) << button->text().toStdString();
        }
    }
    EXPECT_EQ(captions, (QStringList{"File", "Item", "Undo & Redo", "Clipboard", "About"}));
    EXPECT_EQ(buttons, 13);
    const QRect ribbonArea = InFrame(ribbon, frame.get());
    EXPECT_EQ(ribbonArea.top(), 0);

    // "Device Properties" across the top under the ribbon, "Library Explorer" at the left below it.
    const QRect device = InFrame(frame->Pane(CMainFrame::DevicePaneId), frame.get());
    const QRect library = InFrame(frame->Pane(CMainFrame::LibraryPaneId), frame.get());
    EXPECT_GE(device.top(), ribbonArea.bottom());
    EXPECT_LT(device.top(), ribbonArea.bottom() + 10);
    EXPECT_EQ(device.left(), 0);
    EXPECT_EQ(device.width(), 1280);
    EXPECT_NEAR(device.height(), 160, 30);
    EXPECT_EQ(library.left(), 0);
    EXPECT_GT(library.top(), device.bottom());
    EXPECT_NEAR(library.width(), 217, 10);
    EXPECT_FALSE(frame->Pane(CMainFrame::ImportPaneId)->isVisible());
    // Both panes show their (still empty) content window in the base colour.
    for (int id : {CMainFrame::DevicePaneId, CMainFrame::LibraryPaneId}) {
        const QWidget *content = frame->PaneHost(id)->Content();
        ASSERT_TRUE(content->isVisible());
        const QPoint centre = InFrame(content, frame.get()).center();
        EXPECT_EQ(grab.pixelColor(centre), content->palette().color(QPalette::Base)) << id;
    }

    // The caption bar: 22 pixels of grey right of the library pane, under the device pane.
    const QRect caption = InFrame(frame->CaptionBar(), frame.get());
    EXPECT_EQ(caption.height(), 22);
    EXPECT_GT(caption.left(), library.right());
    EXPECT_GT(caption.top(), device.bottom());
    EXPECT_EQ(caption.right(), 1279);
    EXPECT_EQ(grab.pixelColor(caption.right() - 4, caption.center().y()), QColor(160, 160, 160));
    EXPECT_GT(PixelsUnlikeBackground(grab, QRect(caption.left(), caption.top(), 22, 22)), 20); // icon 128

    // The status bar along the bottom, saying "Ready".
    const QRect status = InFrame(frame->FrameStatusBar(), frame.get());
    EXPECT_EQ(status.bottom(), 799);
    EXPECT_EQ(status.width(), 1280);
    EXPECT_EQ(frame->FrameStatusBar()->MessageText(), "Ready");
    EXPECT_GT(
        PixelsUnlikeBackground(grab, QRect(status.left() + 1, status.top() + 2, 60, status.height() - 4)),
        10);
}
