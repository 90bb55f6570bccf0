// Paints every image the editor ships in res/. The PNG files are kept in the
// repository; run scripts/paint-resources.sh after changing this file.
//
// Icons are drawn in a 32 x 32 design grid and scaled down for 16-pixel
// cells. Strip bitmaps that stand for classic masked bitmaps get no alpha:
// each pixel is either opaque or exactly the strip's mask colour.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

#include "PaintShapes.h"

namespace
{
// ---- images ----------------------------------------------------------------------

QImage Transparent(QSize size)
{
    // Every pixel starts at alpha 0, so a pixel no painter touches stays empty here and becomes
    // the mask colour once Masked flattens the strip.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One 32-grid drawing per cell of a strip with alpha.
QImage IconStrip(int cell, const QList<Painter> &icons)
{
    // The strip is one cell high and a cell wide per painter: 5 painters at 32 give 160 x 32, and
    // 80 painters at 16 give 1280 x 16.
    QImage strip = Transparent(QSize(cell * int(icons.size()), cell));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < icons.size(); ++i) {
        p.save();
        // Each painter draws in the 32-unit grid; at cell 16 the scale is 0.5, so a grid point
        // (16, 1) lands at (8, 0.5) in its cell. save/restore keep one cell's transform, pen and
        // brush out of the next.
        p.translate(i * cell, 0);
        p.scale(cell / 32.0, cell / 32.0);
        // An empty painter leaves its cell fully transparent.
        if (icons[i])
            icons[i](p);
        p.restore();
    }
    return strip;
}

// A strip in the classic masked form: pixels at least half covered become
// opaque (blended onto white), the others take the mask colour exactly.
QImage Masked(const QImage &withAlpha, const QColor &mask)
{
    // Straight (non-premultiplied) ARGB32, so pixel() gives colour channels that are not yet
    // scaled by alpha, which the blend below needs.
    const QImage source = withAlpha.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb px = source.pixel(x, y);
            const int a = qAlpha(px);
            // Pixels under half coverage (alpha 0-127) become the mask colour, so soft antialiased
            // edges turn into hard ones.
            if (a < 128) {
                out.setPixel(x, y, mask.rgb());
                continue;
            }
            // Blends onto white: channel 200 at alpha 128 gives (200*128 + 255*127)/255 = 227.
            auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            QRgb flat = qRgb(mix(qRed(px)), mix(qGreen(px)), mix(qBlue(px)));
            // Flipping the lowest red bit moves the colour by one step, e.g. magenta 255,0,255
            // becomes 254,0,255, so the pixel stays drawn but is no longer the mask.
            if (flat == mask.rgb()) // never let a drawn pixel vanish
                flat = qRgb(qRed(flat) ^ 1, qGreen(flat), qBlue(flat));
            out.setPixel(x, y, flat);
        }
    }
    return out;
}

QImage CatalogTreeStrip()
{
    // Only cells 71-76 get painters; the other cells stay empty, so cell 0 is pure mask colour.
    QList<Painter> cells(80);
    cells[71] = Catalog;
    cells[72] = Tag;
    cells[73] = Television;
    cells[74] = [](QPainter &p) {
        Remote(p, QRectF(9, 2, 12, 28));
        Waves(p, QPointF(20, 6), 2, 4.5, Red);
    };
    cells[75] = [](QPainter &p) { FolderShape(p, QRectF(2, 5, 28, 22), false); };
    cells[76] = IrButton;
    // The strip's top-left pixel is its mask colour.
    return Masked(IconStrip(16, cells), QColor(255, 0, 255));
}

QImage PaneIconStrip()
{
    // Three 16-pixel cells on a green mask, giving a 48 x 16 strip.
    return Masked(IconStrip(16, {DeviceProperties, Catalog,
                                 [](QPainter &p) {
                                     Tray(p);
                                     Arrow(p, QPointF(16, 1), QPointF(16, 21), Green, 4.5);
                                 }}),
                  QColor(0, 255, 0));
}

// 13 x 13 check boxes drawn pixel by pixel (no smoothing, so no pixel turns
// into the white mask by accident).
QImage StateImageStrip()
{
    // The mask is pure white, so the box interior uses an off-white that cannot be mistaken for
    // it.
    const QColor mask(255, 255, 255);
    const QColor frame(28, 81, 128);
    const QColor inside(244, 246, 248);
    // Five 13-pixel cells; cell 0 stays pure mask colour, and cells 1-4 follow the state image
    // indices Unchecked, Checked, Partly, Unavailable.
    QImage strip(65, 13, QImage::Format_RGB32);
    strip.fill(mask);
    QPainter p(&strip);
    for (int cell = 1; cell <= 4; ++cell) {
        const int x = cell * 13;
        p.setPen(frame);
        p.setBrush(inside);
        // Without antialiasing a 1-pixel pen on a 12 x 12 rectangle covers x to x+12, the whole
        // 13-pixel cell.
        p.drawRect(x + 0, 0, 12, 12);
        // Cell 2 gets a blue tick and cell 3 a grey one; cell 1 is left as an empty box.
        if (cell == 2 || cell == 3) {
            p.setPen(QPen(cell == 2 ? QColor(20, 80, 210) : QColor(140, 140, 140), 1));
            // A three-pixel-thick tick.
            for (int t = 0; t < 3; ++t) {
                // The tick runs from (3, 5) down to (5, 7) and up to (9, 3), drawn again one pixel
                // lower for each t.
                p.drawLine(x + 3, 5 + t, x + 5, 7 + t);
                p.drawLine(x + 5, 7 + t, x + 9, 3 + t);
            }
        } else if (cell == 4) {
            p.setPen(QColor(150, 150, 150));
            // Hatching parallel to the box's diagonal, clipped to the interior 1..11; for d = 4
            // the line runs from (x+5, 1) to (x+11, 7), for d = -5 from (x+1, 6) to (x+6, 11).
            for (int d = -8; d <= 8; d += 3)
                p.drawLine(x + 1 + qMax(0, d), 1 + qMax(0, -d), x + 11 - qMax(0, -d), 11 - qMax(0, d));
        }
    }
    return strip;
}

QImage HeaderImageStrip()
{
    // Returns a painter that captures the direction and colour by value, so each cell keeps its
    // own after the factory returns.
    auto arrow = [](bool down, const QColor &c) {
        return [=](QPainter &p) {
            QPolygonF tri;
            if (down)
                tri << QPointF(6, 10) << QPointF(26, 10) << QPointF(16, 24);
            else
                tri << QPointF(6, 22) << QPointF(26, 22) << QPointF(16, 8);
            p.setPen(Line(c.darker(130), 1.0));
            p.setBrush(c);
            p.drawPolygon(tri);
        };
    };
    // A over Z when ascending and Z over A otherwise, beside an arrow that points down at x = 25.
    auto letters = [](bool ascending, const QColor &c) {
        return [=](QPainter &p) {
            QFont font;
            font.setPixelSize(13);
            font.setBold(true);
            p.setFont(font);
            p.setPen(c);
            p.drawText(QRectF(0, 0, 20, 16), Qt::AlignCenter, ascending ? "A" : "Z");
            p.drawText(QRectF(0, 16, 20, 16), Qt::AlignCenter, ascending ? "Z" : "A");
            p.setPen(Line(c, 2.0));
            p.drawLine(QPointF(25, 5), QPointF(25, 27));
            p.drawLine(QPointF(21, 22), QPointF(25, 27));
            p.drawLine(QPointF(29, 22), QPointF(25, 27));
        };
    };
    const QColor pale(170, 180, 195);
    const QColor strong(40, 60, 120);
    // 13 cells, 208 x 16: empty, unticked box, ticked box, empty, grey down and up arrows, green
    // down and up arrows, pale and strong letter pairs, empty.
    return Masked(IconStrip(16, {nullptr, [](QPainter &p) { TickBox(p, QRectF(5, 5, 22, 22), false); },
                                 [](QPainter &p) { TickBox(p, QRectF(5, 5, 22, 22), true); }, nullptr,
                                 arrow(true, Grey), arrow(false, Grey), arrow(true, Green),
                                 arrow(false, Green), letters(true, pale), letters(false, pale),
                                 letters(true, strong), letters(false, strong), nullptr}),
                  QColor(255, 0, 255));
}

Painter NewPage()
{
    return [](QPainter &p) {
        Page(p, QRectF(6, 3, 20, 26));
        Star(p, QPointF(24, 8), 6, QColor(250, 200, 40));
    };
}

Painter OpenFolder()
{
    return [](QPainter &p) { FolderShape(p, QRectF(2, 5, 26, 22), true); };
}

Painter SaveDisk()
{
    return [](QPainter &p) { Disk(p, QRectF(4, 4, 24, 24)); };
}

Painter SaveAsDisk()
{
    return [](QPainter &p) {
        Disk(p, QRectF(2, 2, 22, 22));
        Pencil(p);
    };
}

Painter ImportTray()
{
    return [](QPainter &p) {
        Tray(p);
        Arrow(p, QPointF(16, 1), QPointF(16, 21), Green);
    };
}

Painter ExportTray()
{
    return [](QPainter &p) {
        Tray(p);
        Arrow(p, QPointF(16, 20), QPointF(16, 1), Blue);
    };
}

Painter CopyPages()
{
    return TwoPages;
}

Painter DoublePages()
{
    return [](QPainter &p) {
        Remote(p, QRectF(3, 3, 11, 24));
        Remote(p, QRectF(13, 5, 11, 24));
        Plus(p, QPointF(25, 24), 6, Green);
    };
}

Painter DeleteCross()
{
    return [](QPainter &p) { Cross(p, QRectF(7, 7, 18, 18), 5.0); };
}

Painter NewModel()
{
    return [](QPainter &p) {
        Remote(p, QRectF(6, 3, 13, 27));
        Star(p, QPointF(23, 9), 7, QColor(250, 200, 40));
    };
}

Painter ExpandAll()
{
    return [](QPainter &p) {
        TreeLines(p);
        Plus(p, QPointF(25, 7), 6, Green);
    };
}

Painter CollapseAll()
{
    return [](QPainter &p) {
        TreeLines(p);
        Minus(p, QPointF(25, 7), 6, Red);
    };
}

// A single cell as large as the icon, so the 32-unit design is scaled by 0.5, 1 or 1.5.
QImage AppIcon(int size)
{
    return IconStrip(size, {[](QPainter &p) {
                         QLinearGradient back(0, 0, 0, 32);
                         back.setColorAt(0, QColor(60, 130, 215));
                         back.setColorAt(1, QColor(25, 70, 140));
                         p.setPen(Qt::NoPen);
                         p.setBrush(back);
                         p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
                         Remote(p, QRectF(6, 8, 10, 22));
                         Waves(p, QPointF(13, 11), 3, 5, QColor(255, 220, 90));
                     }});
}

// The check tree's cursors: an arrow (hot spot at its tip, pixel 1,1) with a
// tick, or with a tick over a crossed box where no box can be ticked.
QImage CheckCursor(bool crossed)
{
    QImage image = Transparent(QSize(32, 32));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF arrow;
    arrow << QPointF(1, 1) << QPointF(1, 17) << QPointF(5, 13) << QPointF(8, 20) << QPointF(10.5, 19)
          << QPointF(7.5, 12) << QPointF(13, 12);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    const QRectF box(14, 14, 15, 15);
    if (crossed) {
        p.setPen(Line(Ink, 1.4));
        p.setBrush(Paper);
        p.drawRect(box);
        p.setPen(Line(Red, 2.2));
        p.drawLine(box.topLeft() + QPointF(2, 2), box.bottomRight() - QPointF(2, 2));
        p.drawLine(box.topRight() + QPointF(-2, 2), box.bottomLeft() + QPointF(2, -2));
    }
    // The tick, with a white rim so it shows on any background.
    const QPolygonF tick({QPointF(16, 21), QPointF(20, 26), QPointF(29, 14)});
    // A 5-pixel white pass first, then the 2.8-pixel blue over it, leaves about 1.1 pixels of
    // white on each side of the tick.
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(Qt::white, 5.0));
    p.drawPolyline(tick);
    p.setPen(Line(Blue, 2.8));
    p.drawPolyline(tick);
    return image;
}

// Reports each file it writes with its size; a failure is reported and returned rather than ending
// the run.
bool Save(const QImage &image, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(name), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is constructed, so painting needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without an argument the folder is "res" relative to the working directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res");

    // Combining results with &= tries every image even after one fails, and the exit code is 1 if
    // any save failed.
    bool ok = true;
    for (int size : {16, 32, 48})
        ok &= Save(AppIcon(size), folder, QString("icon128_%1.png").arg(size));
    ok &= Save(PaneIconStrip(), folder, "bitmap130.png");
    ok &= Save(CatalogTreeStrip(), folder, "bitmap131.png");
    ok &= Save(HeaderImageStrip(), folder, "bitmap132.png");
    ok &= Save(StateImageStrip(), folder, "bitmap133.png");

    // Ribbon strips use 32-pixel cells; the number in each file name is the group id that
    // RibbonIcons loads.
    ok &= Save(IconStrip(32, {NewPage(), OpenFolder(), SaveDisk(), SaveAsDisk()}), folder, "ribbon201.png");
    ok &= Save(IconStrip(32, {ImportTray(), ExportTray()}), folder, "ribbon206.png");
    ok &= Save(IconStrip(32, {[](QPainter &p) { CurvedArrow(p, true); },
                              [](QPainter &p) { CurvedArrow(p, false); }}),
               folder, "ribbon221.png");
    ok &= Save(IconStrip(32, {Clipboard, Scissors, CopyPages(), DoublePages(), DeleteCross()}), folder,
               "ribbon215.png");
    ok &= Save(IconStrip(32, {Info}), folder, "ribbon358.png");

    // Pane toolbars, 16 x 16 each.
    ok &= Save(IconStrip(16, {NewModel(), Clipboard, CopyPages(), DoublePages(), DeleteCross(), ExpandAll(),
                              CollapseAll(), ImportTray()}),
               folder, "toolbar367.png");
    // Eight 16-pixel cells: ticked box, unticked box, copy, expand, collapse, import, gear, and
    // the catalog with a plus.
    ok &= Save(IconStrip(16, {[](QPainter &p) { TickBox(p, QRectF(4, 4, 24, 24), true); },
                              [](QPainter &p) { TickBox(p, QRectF(4, 4, 24, 24), false); }, CopyPages(),
                              ExpandAll(), CollapseAll(), ImportTray(), Gear,
                              [](QPainter &p) {
                                  Catalog(p);
                                  Plus(p, QPointF(24, 24), 7, Green);
                              }}),
               folder, "toolbar368.png");
    // 5086 is the plain tick, 5087 the tick over a crossed box, matching CheckCursorId and
    // NoCheckCursorId.
    ok &= Save(CheckCursor(false), folder, "cursor5086.png");
    ok &= Save(CheckCursor(true), folder, "cursor5087.png");
    return ok ? 0 : 1;
}
