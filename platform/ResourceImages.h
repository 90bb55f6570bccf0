#pragma once

#include "platform/CImageList.h"

#include <QCursor>
#include <QIcon>
#include <QImage>

// The images the editor ships, drawn by us (res/, painted by
// res/painter/PaintResources.cpp) and compiled into the platform library as
// ready pixels (ResourcePixels.h).
namespace ResourceImages
{

// Resource ids of the images.
enum Id {
    ApplicationIconId = 128,
    PaneIconsId = 130,      // 48 x 16: panes 4000, 4001, 4002; green mask
    CatalogTreeId = 131,    // 1280 x 16: 80 cells, top-left mask; 71-76 drawn
    HeaderImagesId = 132,   // 208 x 16: 13 cells, magenta mask
    StateImagesId = 133,    // 65 x 13: 5 cells, white mask
    CheckCursorId = 5086,   // over a state box that can be ticked
    NoCheckCursorId = 5087, // over a state box that cannot
};

// Catalog tree images (cells of bitmap 131).
enum CatalogImage {
    CatalogRootImage = 71,
    BrandImage = 72,
    DeviceTypeImage = 73,
    DeviceLibraryImage = 74,
    OutputFolderImage = 75,
    FunctionImage = 76,
};

QIcon ApplicationIcon();
// A strip bitmap (130-133); null for an unknown id.
QImage Bitmap(int id);
// The 32 x 32 icons of a ribbon group (201, 206, 215, 221, 358), with alpha.
QImage RibbonIcons(int groupId);
// The 16 x 16 icons of a pane toolbar (367, 368), with alpha.
QImage ToolbarIcons(int toolbarId);

// The check tree's cursors (5086, 5087); the arrow cursor for other ids.
QCursor Cursor(int id);

// The ready-cut lists, with the mask colours their users expect.
CImageList PaneIconList();
CImageList CatalogImageList();
CImageList HeaderImageList();
CImageList StateImageList();

} // namespace ResourceImages
