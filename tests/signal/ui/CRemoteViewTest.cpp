/*
 * Tests CRemoteView, which reads a picture named by PictureFileName from the program folder when
 * constructed and paints it stretched over the whole widget, or fills every pixel with
 * MissingPictureColour when none was read. The fixture points ProgramFolder at a fresh temporary
 * directory for each test, so each test writes its file before constructing a view, and clears the
 * override afterwards. Views are grabbed at chosen sizes and sampled at Probe points; a file over
 * PictureFileLimit or a named pipe in the picture's place must give no picture without delay.
 */
#include "signal/ui/CRemoteView.h"
#include "platform/ProgramFolder.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/QtPrinters.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Defined at global scope beside QColor so GoogleTest uses it to print a failed colour comparison
// as an rgb triple.
inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

namespace
{

// Four clearly different colours, so a probe tells which quarter landed under it.
const QColor TOP_LEFT(10, 200, 30);
const QColor TOP_RIGHT(0, 0, 255);
const QColor BOTTOM_LEFT(250, 250, 0);
const QColor BOTTOM_RIGHT(120, 0, 140);

// A point in the grabbed image and the colour expected there.
struct Probe {
    QPoint at;
    QColor colour;
};

// A picture of four coloured quarters.
QImage Quarters(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // w and h round down, so the right or bottom quarters take an odd extra column or row, e.g.
    // width 5 gives 2 and 3.
    const int w = width / 2, h = height / 2;
    painter.fillRect(0, 0, w, h, TOP_LEFT);
    painter.fillRect(w, 0, width - w, h, TOP_RIGHT);
    painter.fillRect(0, h, w, height - h, BOTTOM_LEFT);
    painter.fillRect(w, h, width - w, height - h, BOTTOM_RIGHT);
    return image;
}

class RemoteViewTest : public ::testing::Test
{
protected:
    // m_folder is constructed before SetUp, so each test gets its own empty program folder;
    // TearDown restores the default with an empty string.
    void SetUp() override { ProgramFolder::SetOverride(m_folder.path()); }
    void TearDown() override { ProgramFolder::SetOverride(QString()); }

    void WritePicture(const QImage &image)
    {
        // An ASSERT here ends only this helper, not the calling test.
        ASSERT_TRUE(image.save(m_folder.filePath(CRemoteView::PictureFileName()), "PNG"));
    }

    static QImage Grab(CRemoteView &view, QSize size)
    {
        // Resizing first makes the image exactly the requested size, which the missing-picture
        // test checks.
        view.resize(size);
        return view.grab().toImage();
    }

    static void ExpectProbes(const QImage &image, std::initializer_list<Probe> probes)
    {
        for (const Probe &probe : probes) {
            SCOPED_TRACE(testing::Message() << "at " << probe.at.x() << ", " << probe.at.y());
            EXPECT_EQ(image.pixelColor(probe.at), probe.colour);
        }
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(RemoteViewTest, WithoutThePictureTheWholeViewIsLightRed)
{
    CRemoteView view;
    EXPECT_FALSE(view.HasPicture());
    // Every pixel of each size, down to 7 x 3, must be MissingPictureColour.
    for (const QSize size : {QSize(120, 300), QSize(312, 1163), QSize(7, 3)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const QImage image = Grab(view, size);
        ASSERT_EQ(image.size(), size);
        int others = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                others += image.pixelColor(x, y) != CRemoteView::MissingPictureColour;
        }
        EXPECT_EQ(others, 0) << "pixels of another colour";
    }
}

// A named pipe in the picture's place shows no picture, without waiting for
// anyone to write to it.
TEST_F(RemoteViewTest, ANamedPipeForThePictureShowsNoneAtOnce)
{
    NamedPipe pipe(m_folder.filePath(CRemoteView::PictureFileName()));
    ASSERT_TRUE(pipe.Made());
    std::unique_ptr<CRemoteView> view;
    EXPECT_TRUE(pipe.ReturnsUnaided([&] { view = std::make_unique<CRemoteView>(); }));
    EXPECT_FALSE(view->HasPicture());
}

TEST_F(RemoteViewTest, ThePictureFillsTheViewAtEverySize)
{
    WritePicture(Quarters(CRemoteView::SurfaceWidth, CRemoteView::SurfaceHeight));
    CRemoteView view;
    EXPECT_TRUE(view.HasPicture());
    // Full size, then half size: each quarter stays a quarter of the view.
    ExpectProbes(Grab(view, QSize(312, 1163)), {{{0, 0}, TOP_LEFT},
                                                {{155, 580}, TOP_LEFT},
                                                {{156, 0}, TOP_RIGHT},
                                                {{311, 580}, TOP_RIGHT},
                                                {{0, 581}, BOTTOM_LEFT},
                                                {{311, 1162}, BOTTOM_RIGHT}});
    ExpectProbes(Grab(view, QSize(156, 581)), {{{0, 0}, TOP_LEFT},
                                               {{76, 288}, TOP_LEFT},
                                               {{80, 0}, TOP_RIGHT},
                                               {{155, 288}, TOP_RIGHT},
                                               {{0, 293}, BOTTOM_LEFT},
                                               {{155, 580}, BOTTOM_RIGHT}});
    // Proportions follow the view's.
    ExpectProbes(
        Grab(view, QSize(400, 100)),
        {{{10, 10}, TOP_LEFT}, {{390, 10}, TOP_RIGHT}, {{10, 90}, BOTTOM_LEFT}, {{390, 90}, BOTTOM_RIGHT}});
}

TEST_F(RemoteViewTest, APictureOfAnotherSizeIsStretchedToTheView)
{
    WritePicture(Quarters(4, 2));
    CRemoteView view;
    // The 4 x 2 picture stretches to 156 x 581, each source pixel covering 39 x 290.5 view pixels;
    // probes stay clear of the middle lines.
    ExpectProbes(Grab(view, QSize(156, 581)), {{{0, 0}, TOP_LEFT},
                                               {{70, 280}, TOP_LEFT},
                                               {{85, 0}, TOP_RIGHT},
                                               {{0, 300}, BOTTOM_LEFT},
                                               {{155, 580}, BOTTOM_RIGHT}});
}

TEST_F(RemoteViewTest, TheShippedPictureShowsItsKeys)
{
    // The picture comes from the res folder beside the test data instead of the temporary one;
    // TearDown clears this override too.
    ProgramFolder::SetOverride(QStringLiteral(SOLVANE_TEST_DATA "/../res"));
    CRemoteView view;
    ASSERT_TRUE(view.HasPicture());
    // Flat areas of the drawing (scripts/PaintRemotePicture.cpp).
    ExpectProbes(Grab(view, QSize(312, 1163)), {{{5, 5}, QColor(236, 236, 236)},
                                                {{30, 600}, QColor(40, 44, 52)},
                                                {{220, 110}, QColor(200, 40, 40)},
                                                {{156, 560}, QColor(38, 110, 200)},
                                                {{125, 903}, QColor(40, 160, 70)}});
}

// The picture is a few hundred KB. A file larger than the bound is not
// read: a picture padded past it shows none, one padded to it is shown, and
// a huge file leaves the view made at once.
TEST_F(RemoteViewTest, AFileLargerThanTheBoundShowsNoPicture)
{
    WritePicture(Quarters(CRemoteView::SurfaceWidth, CRemoteView::SurfaceHeight));
    QFile file(m_folder.filePath(CRemoteView::PictureFileName()));
    // Zeros after the picture's end, which the file system need not store.
    ASSERT_TRUE(file.resize(CRemoteView::PictureFileLimit));
    EXPECT_TRUE(CRemoteView().HasPicture()) << "a file of the bound is read";
    ASSERT_TRUE(file.resize(CRemoteView::PictureFileLimit + 1));
    EXPECT_FALSE(CRemoteView().HasPicture());

    // 1 << 30 bytes is one GiB; the timer covers only constructing the view and asking HasPicture.
    ASSERT_TRUE(file.resize(qint64(1) << 30));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(CRemoteView().HasPicture());
    // A bound for a loaded machine: nothing of the file is read.
    EXPECT_LT(timer.elapsed(), 2000);
}
