/*
 * Checks that CImageList cuts a strip picture into equal cells and makes only pixels of the mask
 * colour transparent, then checks the shipped image lists, cursors and application icon, and the
 * mapping between state image indices and state bits. Two helpers judge the mask's work: one tells
 * whether a picture has no visible pixel at all, the other counts fully opaque pixels. A cell
 * counted as wholly opaque means its mask colour was never cleared.
 */
#include "platform/CImageList.h"
#include "platform/ResourceImages.h"
#include "platform/StateImages.h"

#include <gtest/gtest.h>

namespace
{

// True only when every pixel has alpha 0; an empty picture also counts as transparent.
bool FullyTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Counts pixels of alpha exactly 255, so half-transparent edges are left out.
int OpaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

} // namespace

// A 12 by 4 strip in 4 by 4 cells gives three cells; strip pixel (6,2) lands in cell 1 at (2,2),
// and (11,3) in cell 2 at (3,3).
TEST(ImageListTest, CutsCellsAndClearsOnlyTheExactMaskColour)
{
    const QColor mask(255, 0, 255);
    QImage strip(12, 4, QImage::Format_RGB32);
    strip.fill(mask);
    strip.setPixel(1, 1, qRgb(10, 20, 30));  // cell 0
    strip.setPixel(6, 2, qRgb(254, 0, 255)); // cell 1: close to the mask, still drawn
    strip.setPixel(11, 3, qRgb(0, 0, 0));    // cell 2, last pixel

    const CImageList list(strip, QSize(4, 4), mask);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.CellSize(), QSize(4, 4));
    EXPECT_EQ(list.Image(0).pixel(1, 1), qRgba(10, 20, 30, 255));
    EXPECT_EQ(qAlpha(list.Image(0).pixel(0, 0)), 0);
    // A colour one step off the mask stays opaque, so the mask is matched exactly, not by
    // closeness.
    EXPECT_EQ(list.Image(1).pixel(2, 2), qRgba(254, 0, 255, 255));
    EXPECT_EQ(list.Image(2).pixel(3, 3), qRgba(0, 0, 0, 255));
    EXPECT_EQ(OpaquePixels(list.Image(2)), 1);

    // Indices before the first cell or past the last give a null image and a null icon rather than
    // failing.
    EXPECT_TRUE(list.Image(3).isNull());
    EXPECT_TRUE(list.Image(-1).isNull());
    EXPECT_TRUE(list.Icon(3).isNull());
    EXPECT_FALSE(list.Icon(0).isNull());
}

TEST(ImageListTest, TopLeftPixelGivesTheMaskAndPartCellsAreDropped)
{
    // Ten columns hold two 4-pixel cells; the two columns left over form no cell.
    QImage strip(10, 4, QImage::Format_RGB32); // two whole cells and a part
    strip.fill(qRgb(0, 128, 128));
    strip.setPixel(5, 0, qRgb(255, 255, 255));
    // The teal top-left pixel becomes the mask, so all of cell 0 clears; the white pixel at (5,0)
    // is cell 1's pixel (1,0), its only opaque one.
    const CImageList list = CImageList::WithTopLeftMask(strip, QSize(4, 4));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(FullyTransparent(list.Image(0)));
    EXPECT_EQ(OpaquePixels(list.Image(1)), 1);
}

TEST(ImageListTest, ShippedImagesHaveTheirSizesAndMasks)
{
    const struct {
        CImageList list;
        int count;
        QSize cell;
        // Entries with three initialisers keep this default of true.
        bool seeThrough = true; // every cell shows some background
    } cases[] = {
        {ResourceImages::PaneIconList(), 3, {16, 16}},
        {ResourceImages::CatalogImageList(), 80, {16, 16}},
        {ResourceImages::HeaderImageList(), 13, {16, 16}},
        {ResourceImages::StateImageList(), 5, {13, 13}, false}, // boxes fill their cells
        {CImageList(ResourceImages::RibbonIcons(201), {32, 32}), 4, {32, 32}},
        {CImageList(ResourceImages::RibbonIcons(206), {32, 32}), 2, {32, 32}},
        {CImageList(ResourceImages::RibbonIcons(221), {32, 32}), 2, {32, 32}},
        {CImageList(ResourceImages::RibbonIcons(215), {32, 32}), 5, {32, 32}},
        {CImageList(ResourceImages::RibbonIcons(358), {32, 32}), 1, {32, 32}},
        {CImageList(ResourceImages::ToolbarIcons(367), {16, 16}), 8, {16, 16}},
        {CImageList(ResourceImages::ToolbarIcons(368), {16, 16}), 8, {16, 16}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto &c = cases[i];
        EXPECT_EQ(c.list.Count(), c.count);
        // Skipping the cell loop on a wrong count gives one failure instead of one for each cell
        // that is missing.
        if (c.list.Count() != c.count)
            continue;
        for (int cell = 0; cell < c.count; ++cell) {
            EXPECT_EQ(c.list.Image(cell).size(), c.cell) << i;
            // A wrong mask colour would leave whole cells opaque.
            if (c.seeThrough) {
                // At least one transparent pixel per cell shows the mask took effect.
                EXPECT_LT(OpaquePixels(c.list.Image(cell)), c.cell.width() * c.cell.height())
                    << i << " " << cell;
            }
        }
    }
    // Both check cursors are 32 by 32 with the hot spot one pixel in from the top left.
    for (int id : {ResourceImages::CheckCursorId, ResourceImages::NoCheckCursorId}) {
        const QCursor cursor = ResourceImages::Cursor(id);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << id;
        EXPECT_EQ(cursor.hotSpot(), QPoint(1, 1)) << id;
    }
    // Id 1 gives the plain arrow shape.
    EXPECT_EQ(ResourceImages::Cursor(1).shape(), Qt::ArrowCursor);
    EXPECT_FALSE(ResourceImages::ApplicationIcon().isNull());
    EXPECT_EQ(ResourceImages::ApplicationIcon().availableSizes().size(), 3);
}

TEST(ImageListTest, CatalogAndStateCellsAreDrawnWhereUsed)
{
    const CImageList catalog = ResourceImages::CatalogImageList();
    for (int cell = 0; cell < catalog.Count(); ++cell) {
        // Only cells from CatalogRootImage to FunctionImage, both included, have more than 20
        // opaque pixels; every other cell counts as blank.
        const bool used = cell >= ResourceImages::CatalogRootImage && cell <= ResourceImages::FunctionImage;
        EXPECT_EQ(OpaquePixels(catalog.Image(cell)) > 20, used) << cell;
    }
    const CImageList states = ResourceImages::StateImageList();
    EXPECT_TRUE(FullyTransparent(states.Image(StateImage::NoImage)));
    // Each box state from Unchecked to Unavailable has an opaque frame pixel at its top-left
    // corner.
    for (int cell = StateImage::Unchecked; cell <= StateImage::Unavailable; ++cell)
        EXPECT_EQ(qAlpha(states.Image(cell).pixel(0, 0)), 255) << "box frame of " << cell;
    // The tick of a ticked box is blue, that of a partly ticked one grey.
    const QRgb tick = states.Image(StateImage::Checked).pixel(5, 8);
    EXPECT_GT(qBlue(tick), 150);
    EXPECT_LT(qRed(tick), 100);
    const QRgb grey = states.Image(StateImage::Partly).pixel(5, 8);
    // Equal red and blue, with red below 200, tell a mid grey apart from the blue tick.
    EXPECT_EQ(qRed(grey), qBlue(grey));
    EXPECT_LT(qRed(grey), 200);
    // Inside an empty box nothing but its fill.
    EXPECT_EQ(states.Image(StateImage::Unchecked).pixel(5, 8),
              states.Image(StateImage::Unchecked).pixel(2, 2));
}

// Index n maps to n times 0x1000, and the mapping holds both ways.
TEST(StateImageTest, IndicesMapToStateBits)
{
    const struct {
        int index;
        unsigned state;
    } cases[] = {{StateImage::NoImage, 0x0000},
                 {StateImage::Unchecked, 0x1000},
                 {StateImage::Checked, 0x2000},
                 {StateImage::Partly, 0x3000},
                 {StateImage::Unavailable, 0x4000}};
    for (const auto &c : cases) {
        EXPECT_EQ(StateImage::ToState(c.index), c.state);
        EXPECT_EQ(StateImage::FromState(c.state), c.index);
        // Other state bits (selected, expanded, bold) do not disturb the index.
        EXPECT_EQ(StateImage::FromState(c.state | 0x0002 | 0x0020 | 0x0010), c.index);
    }
    // Toggling turns Unchecked into Checked and every other index, NoImage included, into
    // Unchecked.
    EXPECT_EQ(StateImage::Toggled(StateImage::Unchecked), StateImage::Checked);
    for (int index : {0, 2, 3, 4})
        EXPECT_EQ(StateImage::Toggled(index), StateImage::Unchecked) << index;
}
