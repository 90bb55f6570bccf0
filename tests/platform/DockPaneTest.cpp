/*
 * Checks CDockPaneManager on a real main window holding the editor's three panes. It covers each
 * pane's options, where it first docks and at what size, closing and showing, and saving and
 * loading the layout through CPaneLayoutFile. Each Frame builds the window and panes in the same
 * order, so a layout saved from one Frame loads into another. The file tests also cover named
 * layouts sharing one XML file and damaged contents. They also cover a size bound above which the
 * file is neither read nor overwritten, and a write that fails partway.
 */
#include "model/CRegularFile.h"
#include "platform/CDockPaneManager.h"
#include "platform/CPaneLayoutFile.h"
#include "platform/CPaneTitleBar.h"
#include "platform/ResourceImages.h"
#include "tests/support/FileSizeLimit.h"

#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

using Edge = CDockPaneManager::Edge;

// A frame with the editor's three panes: one across the top, two stacked at
// the left, the last of them closed.
class DockPaneTest : public ::testing::Test
{
protected:
    struct Frame {
        QMainWindow window;
        CDockPaneManager panes{&window};

        Frame()
        {
            window.setCentralWidget(new QLabel("list"));
            window.resize(1280, 800);
            // The rectangle gives the size a pane first opens at. NoClose removes the closable
            // feature and hides the title bar's close button, and NoFloat removes floating, as the
            // feature checks below expect.
            panes.CreatePane(4000, "Device Properties", QRect(0, 0, 1000, 160), Edge::Top,
                             CDockPaneManager::NoClose | CDockPaneManager::NoHide |
                                 CDockPaneManager::NoFloat);
            panes.CreatePane(4001, "Library Explorer", QRect(0, 0, 217, 300), Edge::Left,
                             CDockPaneManager::NoClose | CDockPaneManager::NoHide |
                                 CDockPaneManager::NoFloat);
            panes.CreatePane(4002, "Import Explorer", QRect(0, 0, 217, 300), Edge::Left,
                             CDockPaneManager::NoHide | CDockPaneManager::NoFloat);
            // The import pane is closed before any window is shown, and a later test relies on
            // this to check that it opens at its initial size.
            panes.ClosePane(4002);
            // The icons are handed over in the same order as the ids they belong to.
            panes.SetPaneIcons(ResourceImages::PaneIconList(), {4000, 4001, 4002});
        }

        void Show()
        {
            window.show();
            // Waits until the window is exposed so the dock geometry is laid out before anything
            // is measured.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
    };

    // The path sits in the fixture's temporary directory, so each test starts without a layout
    // file.
    QString LayoutPath() const { return m_dir.filePath("SolvaneLayout.xml"); }

    QTemporaryDir m_dir;
};

QRect PlaceOf(QWidget *widget, QWidget *frame)
{
    // Returns the widget's rectangle in the frame's coordinates, for comparing where the panes
    // sit.
    return QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size());
}

TEST_F(DockPaneTest, PanesStartAtTheirEdgesWithTheirOptions)
{
    Frame frame;
    frame.Show();
    QDockWidget *device = frame.panes.FindPane(4000);
    QDockWidget *library = frame.panes.FindPane(4001);
    QDockWidget *import = frame.panes.FindPane(4002);
    ASSERT_TRUE(device && library && import);
    // Each pane's object name is "pane" followed by its id, and PaneId reads the id back from the
    // widget.
    EXPECT_EQ(device->objectName(), "pane4000");
    EXPECT_EQ(CDockPaneManager::PaneId(library), 4001);
    EXPECT_EQ(frame.window.dockWidgetArea(device), Qt::TopDockWidgetArea);
    EXPECT_EQ(frame.window.dockWidgetArea(library), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame.window.dockWidgetArea(import), Qt::LeftDockWidgetArea);

    EXPECT_FALSE(frame.panes.IsClosed(4000));
    EXPECT_FALSE(frame.panes.IsClosed(4001));
    EXPECT_TRUE(frame.panes.IsClosed(4002));

    // Only the import pane may be closed; none floats; all move.
    EXPECT_EQ(device->features(), QDockWidget::DockWidgetMovable);
    EXPECT_EQ(library->features(), QDockWidget::DockWidgetMovable);
    EXPECT_EQ(import->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    auto *deviceTitle = qobject_cast<CPaneTitleBar *>(device->titleBarWidget());
    auto *importTitle = qobject_cast<CPaneTitleBar *>(import->titleBarWidget());
    ASSERT_TRUE(deviceTitle && importTitle);
    EXPECT_EQ(deviceTitle->Caption(), "Device Properties");
    EXPECT_TRUE(deviceTitle->CloseButton()->isHidden());
    EXPECT_FALSE(importTitle->CloseButton()->isHidden());
    EXPECT_FALSE(device->windowIcon().isNull());

    // The top pane spans the frame above the left pane, at its initial size.
    const QRect top = PlaceOf(device, &frame.window);
    const QRect left = PlaceOf(library, &frame.window);
    EXPECT_LE(top.left(), 2);
    EXPECT_GE(top.right(), frame.window.width() - 3);
    EXPECT_LE(top.bottom(), left.top());
    EXPECT_NEAR(device->height(), 160, 2); // title row included
    EXPECT_NEAR(library->width(), 217, 2);
}

TEST_F(DockPaneTest, ClosingAndShowingAPaneTellsItsOwner)
{
    Frame frame;
    frame.Show();
    // The spy is attached before the pane is shown, so it records the emission that names pane
    // 4002.
    QSignalSpy showing(&frame.panes, &CDockPaneManager::paneShowing);
    frame.panes.ShowPane(4002);
    EXPECT_FALSE(frame.panes.IsClosed(4002));
    ASSERT_GE(showing.count(), 1);
    EXPECT_EQ(showing.last()[0].toInt(), 4002);

    auto *view = new QLabel("tree");
    // AttachView makes the given widget the pane's contents.
    frame.panes.AttachView(4002, view);
    EXPECT_EQ(frame.panes.FindPane(4002)->widget(), view);

    // Clicking the title bar's own close button is enough to mark the pane closed.
    qobject_cast<CPaneTitleBar *>(frame.panes.FindPane(4002)->titleBarWidget())->CloseButton()->click();
    EXPECT_TRUE(frame.panes.IsClosed(4002));
}

TEST_F(DockPaneTest, PaneClosedFromTheStartOpensAtItsInitialSize)
{
    Frame frame;
    frame.Show();
    frame.panes.ShowPane(4002);
    // Lets the dock layout settle after showing, before any sizes are read.
    QApplication::processEvents();
    QDockWidget *library = frame.panes.FindPane(4001);
    QDockWidget *import = frame.panes.FindPane(4002);
    // Stacked under the library pane, both with room for their trees.
    EXPECT_GT(PlaceOf(import, &frame.window).top(), PlaceOf(library, &frame.window).bottom());
    EXPECT_NEAR(import->height(), 300, 2);
    EXPECT_GT(library->height(), 100);
    EXPECT_NEAR(import->width(), 217, 2);
}

TEST_F(DockPaneTest, LayoutRoundTripsThroughTheFile)
{
    {
        Frame frame;
        frame.Show();
        frame.panes.ShowPane(4002);
        // Widens the library pane to 300 pixels so the load can be seen to restore a size, not
        // just which panes are open.
        frame.window.resizeDocks({frame.panes.FindPane(4001)}, {300}, Qt::Horizontal);
        QApplication::processEvents();
        ASSERT_TRUE(frame.panes.SaveLayout(LayoutPath(), "EditorLayout"));
    }
    QFile file(LayoutPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    // The layout is stored under a Layout element carrying the name passed to SaveLayout.
    EXPECT_TRUE(xml.contains("<Layout Name=\"EditorLayout\">")) << xml.constData();

    Frame again;
    EXPECT_TRUE(again.panes.IsClosed(4002));
    // Loaded before the window is shown: the closed import pane comes back open and the library
    // pane returns at its saved width.
    ASSERT_TRUE(again.panes.LoadLayout(LayoutPath(), "EditorLayout"));
    again.Show();
    EXPECT_FALSE(again.panes.IsClosed(4002));
    EXPECT_NEAR(again.panes.FindPane(4001)->width(), 300, 2);
}

TEST_F(DockPaneTest, BadOrMissingLayoutKeepsTheBuiltOne)
{
    Frame frame;
    EXPECT_FALSE(frame.panes.LoadLayout(LayoutPath(), "EditorLayout")); // no file yet
    // The layout file itself is valid, but its payload is not a dock state, so loading still
    // fails. A name that is not in the file fails too, and the frame keeps its built panes.
    ASSERT_TRUE(CPaneLayoutFile(LayoutPath()).Save("EditorLayout", "not a dock state"));
    EXPECT_FALSE(frame.panes.LoadLayout(LayoutPath(), "EditorLayout"));
    EXPECT_FALSE(frame.panes.LoadLayout(LayoutPath(), "OtherLayout"));
    frame.Show();
    EXPECT_TRUE(frame.panes.IsClosed(4002));
    EXPECT_FALSE(frame.panes.IsClosed(4001));
}

TEST_F(DockPaneTest, LayoutFileKeepsOtherLayoutsAndRefusesDamage)
{
    CPaneLayoutFile file(LayoutPath());
    // The first payload is not text. Saving the same name again replaces that entry, while the
    // other layout stays.
    ASSERT_TRUE(file.Save("EditorLayout", QByteArray("\x00\x01\xff", 3)));
    ASSERT_TRUE(file.Save("Other", "two"));
    ASSERT_TRUE(file.Save("EditorLayout", "three"));
    EXPECT_EQ(file.Load("EditorLayout"), QByteArray("three"));
    EXPECT_EQ(file.Load("Other"), QByteArray("two"));
    EXPECT_FALSE(file.Load("Missing").has_value());

    // An empty file, a payload that cannot be decoded, a root element of another name and a
    // document cut off before its closing tags each read as no layout.
    const char *damaged[] = {"", "<PaneLayouts><Layout Name=\"EditorLayout\">@@@</Layout></PaneLayouts>",
                             "<Other/>", "<PaneLayouts><Layout Name=\"EditorLayout\">dGhyZWU="};
    for (const char *text : damaged) {
        SCOPED_TRACE(text);
        QFile raw(LayoutPath());
        // A failed open is recorded as a failure and the row is skipped, so stale contents are
        // never loaded in its place.
        if (!raw.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ADD_FAILURE() << "not opened";
            continue;
        }
        raw.write(text);
        raw.close();
        EXPECT_FALSE(file.Load("EditorLayout").has_value()) << text;
    }
    // Saving over a damaged file starts it afresh.
    ASSERT_TRUE(file.Save("EditorLayout", "four"));
    EXPECT_EQ(file.Load("EditorLayout"), QByteArray("four"));
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(CPaneLayoutFile(m_dir.filePath("no/such/folder.xml")).Save("EditorLayout", "x"));
}

// The file is written a few KB long. One larger than the bound is not read,
// and the save keeps it, saying why.
TEST_F(DockPaneTest, ALayoutFileLargerThanTheBoundIsNeitherReadNorReplaced)
{
    CPaneLayoutFile file(LayoutPath());
    ASSERT_TRUE(file.Save("EditorLayout", "three"));
    QFile raw(LayoutPath());
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    QByteArray text = raw.readAll();
    // Pads the file in place with newlines to exactly KeptFileLimit bytes. Writing from offset 0
    // over the same bytes only extends the file.
    text += QByteArray(CRegularFile::KeptFileLimit - text.size(), '\n');
    ASSERT_TRUE(raw.seek(0));
    raw.write(text);
    raw.close();
    EXPECT_EQ(file.Load("EditorLayout"), QByteArray("three")) << "a file of the bound is read";

    ASSERT_TRUE(raw.open(QIODevice::Append));
    raw.write("\n");
    raw.close();
    // The expected copy follows the file, which is now one byte over the bound.
    text += '\n';
    EXPECT_FALSE(file.Load("EditorLayout").has_value());
    QString reason;
    // Save refuses to replace the oversized file and reports its length.
    EXPECT_FALSE(file.Save("EditorLayout", "four", &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("It is %1 bytes long").arg(text.size())))
        << reason.toStdString();
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll() == text) << "the file is kept byte for byte";
}

// A disk that fills up while the layout file is rewritten: the save says it
// failed, and the old file stays byte for byte.
TEST_F(DockPaneTest, FailedLayoutSaveKeepsTheOldFile)
{
    CPaneLayoutFile file(LayoutPath());
    // The old file is saved before the cap is set, so there is content to keep.
    ASSERT_TRUE(file.Save("EditorLayout", QByteArray(600, 'x')));
    QFile raw(LayoutPath());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray before = raw.readAll();
    raw.close();

    // This starts true so the check below fails if the cap cannot be set.
    bool saved = true;
    QString reason;
    {
        const FileSizeLimit full(64);
        if (full.IsSet())
            saved = file.Save("EditorLayout", QByteArray(700, 'y'), &reason);
    }
    EXPECT_FALSE(saved);
    // The reason must be the one that FileSizeLimit reports for a write stopped by the cap.
    EXPECT_EQ(reason, FileSizeLimit::Reason());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), before);
}

} // namespace
