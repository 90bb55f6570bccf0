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

namespace
{

using Painter = std::function<void(QPainter &)>;

const QColor Ink(52, 62, 78);
const QColor Paper(252, 252, 250);
const QColor PaperEdge(120, 130, 145);
const QColor Folder(236, 184, 60);
const QColor FolderDark(190, 136, 30);
const QColor Blue(38, 110, 200);
const QColor BlueDark(24, 70, 140);
const QColor Green(40, 160, 70);
const QColor Red(210, 50, 45);
const QColor Grey(150, 155, 160);

QPen Line(const QColor &colour, qreal width = 1.5)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- shapes in the 32 x 32 grid -------------------------------------------------

void Page(QPainter &p, QRectF r, bool folded = true)
{
    QPainterPath path;
    const qreal fold = folded ? r.width() * 0.3 : 0;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(Line(PaperEdge, 1.2));
    p.setBrush(Paper);
    p.drawPath(path);
    if (folded) {
        QPainterPath corner;
        corner.moveTo(r.right() - fold, r.top());
        corner.lineTo(r.right() - fold, r.top() + fold);
        corner.lineTo(r.right(), r.top() + fold);
        p.setBrush(QColor(220, 224, 230));
        p.drawPath(corner);
    }
}

void TextLines(QPainter &p, QRectF r, int count)
{
    p.setPen(Line(QColor(160, 170, 185), 1.2));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + i * r.height() / qMax(1, count - 1);
        p.drawLine(QPointF(r.left(), y), QPointF(i % 2 ? r.right() - 3 : r.right(), y));
    }
}

void FolderShape(QPainter &p, QRectF r, bool open)
{
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.35, r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.45, r.top() + 5);
    back.lineTo(r.right(), r.top() + 5);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.setPen(Line(FolderDark, 1.2));
    p.setBrush(FolderDark.lighter(125));
    p.drawPath(back);
    QPainterPath front;
    if (open) {
        front.moveTo(r.left() + 4, r.top() + r.height() * 0.42);
        front.lineTo(r.right() + 2, r.top() + r.height() * 0.42);
        front.lineTo(r.right() - 2, r.bottom());
        front.lineTo(r.left(), r.bottom());
    } else {
        front.addRect(QRectF(r.left(), r.top() + 8, r.width(), r.height() - 8));
    }
    front.closeSubpath();
    p.setBrush(Folder);
    p.drawPath(front);
}

void Disk(QPainter &p, QRectF r)
{
    QPainterPath body;
    body.moveTo(r.topLeft());
    body.lineTo(r.right() - 4, r.top());
    body.lineTo(r.right(), r.top() + 4);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    p.setPen(Line(BlueDark, 1.2));
    p.setBrush(Blue);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawRect(QRectF(r.left() + 4, r.top() + 1.5, r.width() - 10, r.height() * 0.38));
    p.setBrush(QColor(210, 220, 235));
    p.drawRect(QRectF(r.left() + 5, r.bottom() - r.height() * 0.4, r.width() - 10, r.height() * 0.4 - 1.5));
    p.setBrush(BlueDark);
    p.drawRect(QRectF(r.right() - 10, r.top() + 3, 3, r.height() * 0.28));
}

void Arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width = 3.0)
{
    const QLineF shaft(from, to);
    const qreal angle = qDegreesToRadians(shaft.angle());
    const qreal head = width * 2.2;
    const QPointF dir(qCos(angle), -qSin(angle));
    const QPointF side(-dir.y(), dir.x());
    p.setPen(Line(colour, width));
    p.drawLine(from, to - dir * head * 0.8);
    QPolygonF tip;
    tip << to << to - dir * head * 1.6 + side * head << to - dir * head * 1.6 - side * head;
    p.setPen(Line(colour, 1.0));
    p.setBrush(colour);
    p.drawPolygon(tip);
}

void CurvedArrow(QPainter &p, bool left)
{
    p.save();
    if (!left) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(10, 13);
    path.cubicTo(18, 5, 30, 10, 28, 20);
    path.cubicTo(27, 25, 22, 28, 16, 28);
    p.setPen(Line(Blue, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPolygonF tip;
    tip << QPointF(3, 16) << QPointF(13, 6) << QPointF(15, 18);
    p.setPen(Line(Blue, 1.0));
    p.setBrush(Blue);
    p.drawPolygon(tip);
    p.restore();
}

void Star(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.45 : radius;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        star << centre + QPointF(r * qCos(a), r * qSin(a));
    }
    p.setPen(Line(colour.darker(140), 1.0));
    p.setBrush(colour);
    p.drawPolygon(star);
}

void Pencil(QPainter &p)
{
    p.save();
    p.translate(22, 22);
    p.rotate(-45);
    p.setPen(Line(QColor(120, 80, 20), 1.0));
    p.setBrush(QColor(245, 200, 60));
    p.drawRect(QRectF(-3, -11, 6, 15));
    p.setBrush(QColor(240, 210, 170));
    QPolygonF tip;
    tip << QPointF(-3, 4) << QPointF(3, 4) << QPointF(0, 10);
    p.drawPolygon(tip);
    p.setBrush(QColor(230, 120, 130));
    p.drawRect(QRectF(-3, -14, 6, 3));
    p.restore();
}

void Remote(QPainter &p, QRectF r)
{
    p.setPen(Line(QColor(30, 34, 40), 1.2));
    p.setBrush(QColor(70, 78, 90));
    p.drawRoundedRect(r, r.width() * 0.3, r.width() * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    const qreal u = r.width() / 10;
    p.drawEllipse(QPointF(r.center().x(), r.top() + 2.5 * u), 1.5 * u, 1.5 * u);
    p.setBrush(QColor(200, 210, 222));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRect(QRectF(r.left() + (2 + col * 4) * u, r.top() + r.height() * 0.42 + row * 3.2 * u,
                              2.2 * u, 1.8 * u));
}

void Waves(QPainter &p, QPointF origin, int count, qreal step, const QColor &colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(colour, 1.8));
    for (int i = 1; i <= count; ++i) {
        const qreal r = i * step;
        p.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 10 * 16, 70 * 16);
    }
}

void Scissors(QPainter &p)
{
    p.setPen(Line(QColor(90, 96, 106), 2.2));
    p.drawLine(QPointF(9, 3), QPointF(20, 21));
    p.drawLine(QPointF(23, 3), QPointF(12, 21));
    p.setPen(Line(Red, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 25), 4.5, 4.5);
    p.drawEllipse(QPointF(23, 25), 4.5, 4.5);
}

void Clipboard(QPainter &p)
{
    p.setPen(Line(QColor(120, 80, 40), 1.2));
    p.setBrush(QColor(196, 140, 80));
    p.drawRoundedRect(QRectF(4, 4, 20, 26), 2, 2);
    p.setBrush(Grey.lighter(120));
    p.drawRoundedRect(QRectF(9, 2, 10, 5), 1.5, 1.5);
    Page(p, QRectF(13, 11, 16, 19));
    TextLines(p, QRectF(16, 19, 9, 7), 3);
}

void TwoPages(QPainter &p)
{
    Page(p, QRectF(4, 3, 16, 20));
    TextLines(p, QRectF(7, 11, 9, 8), 3);
    Page(p, QRectF(12, 9, 16, 20));
    TextLines(p, QRectF(15, 17, 9, 8), 3);
}

void Plus(QPainter &p, QPointF c, qreal size, const QColor &colour)
{
    p.setPen(Line(colour.darker(130), 1.0));
    p.setBrush(colour);
    const qreal t = size * 0.32;
    QPainterPath plus;
    plus.addRect(QRectF(c.x() - size, c.y() - t, 2 * size, 2 * t));
    plus.addRect(QRectF(c.x() - t, c.y() - size, 2 * t, 2 * size));
    p.drawPath(plus.simplified());
}

void Minus(QPainter &p, QPointF c, qreal size, const QColor &colour)
{
    p.setPen(Line(colour.darker(130), 1.0));
    p.setBrush(colour);
    const qreal t = size * 0.32;
    p.drawRect(QRectF(c.x() - size, c.y() - t, 2 * size, 2 * t));
}

void Cross(QPainter &p, QRectF r, qreal width)
{
    p.setPen(Line(Red, width));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Tray(QPainter &p)
{
    QPainterPath tray;
    tray.moveTo(3, 18);
    tray.lineTo(9, 18);
    tray.lineTo(11, 22);
    tray.lineTo(21, 22);
    tray.lineTo(23, 18);
    tray.lineTo(29, 18);
    tray.lineTo(29, 29);
    tray.lineTo(3, 29);
    tray.closeSubpath();
    p.setPen(Line(Ink, 1.2));
    p.setBrush(QColor(200, 206, 214));
    p.drawPath(tray);
}

void TickBox(QPainter &p, QRectF r, bool ticked)
{
    p.setPen(Line(Ink, 1.6));
    p.setBrush(Paper);
    p.drawRect(r);
    if (ticked) {
        p.setPen(Line(Blue, 3.0));
        p.drawPolyline(
            QPolygonF({QPointF(r.left() + 4, r.center().y()), QPointF(r.center().x() - 1, r.bottom() - 4),
                       QPointF(r.right() - 3, r.top() + 4)}));
    }
}

void TreeLines(QPainter &p)
{
    p.setPen(Line(Ink, 1.5));
    p.drawLine(QPointF(8, 7), QPointF(8, 26));
    for (qreal y : {14.0, 26.0})
        p.drawLine(QPointF(8, y), QPointF(14, y));
    p.setBrush(Folder);
    p.setPen(Line(FolderDark, 1.2));
    p.drawRect(QRectF(3, 2, 10, 8));
    p.drawRect(QRectF(15, 10, 12, 8));
    p.drawRect(QRectF(15, 22, 12, 8));
}

void Television(QPainter &p)
{
    p.setPen(Line(Ink, 1.4));
    p.setBrush(QColor(60, 66, 78));
    p.drawRoundedRect(QRectF(2, 6, 28, 19), 2, 2);
    p.setPen(Qt::NoPen);
    QLinearGradient screen(0, 8, 0, 23);
    screen.setColorAt(0, QColor(120, 190, 250));
    screen.setColorAt(1, QColor(40, 110, 190));
    p.setBrush(screen);
    p.drawRect(QRectF(5, 9, 22, 13));
    p.setPen(Line(Ink, 2.0));
    p.drawLine(QPointF(11, 29), QPointF(21, 29));
    p.drawLine(QPointF(16, 25), QPointF(16, 29));
}

void Tag(QPainter &p)
{
    QPainterPath tag;
    tag.moveTo(3, 8);
    tag.lineTo(18, 8);
    tag.lineTo(29, 16);
    tag.lineTo(18, 24);
    tag.lineTo(3, 24);
    tag.closeSubpath();
    p.setPen(Line(QColor(150, 60, 20), 1.4));
    p.setBrush(QColor(235, 120, 50));
    p.drawPath(tag);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(20, 16), 2.2, 2.2);
    p.setPen(Line(Paper, 1.6));
    p.drawLine(QPointF(7, 13), QPointF(14, 13));
    p.drawLine(QPointF(7, 19), QPointF(12, 19));
}

void Catalog(QPainter &p)
{
    // A stack of three books.
    const QColor colours[] = {Blue, Green, Red};
    for (int i = 0; i < 3; ++i) {
        const QRectF book(4 + i * 2, 4 + i * 8, 24 - i * 2, 7);
        p.setPen(Line(colours[i].darker(150), 1.2));
        p.setBrush(colours[i]);
        p.drawRoundedRect(book, 1.5, 1.5);
        p.setPen(Line(Paper, 1.2));
        p.drawLine(QPointF(book.left() + 3, book.center().y()), QPointF(book.right() - 3, book.center().y()));
    }
}

void IrButton(QPainter &p)
{
    p.setPen(Line(BlueDark, 1.4));
    QRadialGradient glow(QPointF(12, 18), 9);
    glow.setColorAt(0, QColor(140, 200, 255));
    glow.setColorAt(1, Blue);
    p.setBrush(glow);
    p.drawEllipse(QPointF(12, 18), 8.5, 8.5);
    Waves(p, QPointF(14, 16), 3, 4.5, Red);
}

void Info(QPainter &p)
{
    QRadialGradient ball(QPointF(12, 10), 18);
    ball.setColorAt(0, QColor(110, 170, 240));
    ball.setColorAt(1, BlueDark);
    p.setPen(Line(BlueDark, 1.2));
    p.setBrush(ball);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
    p.drawRoundedRect(QRectF(13.6, 13.5, 4.8, 12), 1.2, 1.2);
}

void Gear(QPainter &p)
{
    QPainterPath gear;
    const QPointF c(16, 16);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        QPainterPath tooth;
        tooth.addRect(QRectF(-3, -14, 6, 6));
        gear.addPath(QTransform().translate(c.x(), c.y()).rotate(i * 45).map(tooth));
        p.restore();
    }
    gear.addEllipse(c, 10, 10);
    gear = gear.simplified();
    QPainterPath hole;
    hole.addEllipse(c, 4, 4);
    p.setPen(Line(QColor(70, 76, 86), 1.4));
    p.setBrush(QColor(140, 148, 160));
    p.drawPath(gear.subtracted(hole));
}

void DeviceProperties(QPainter &p)
{
    Page(p, QRectF(4, 3, 22, 27), false);
    p.setPen(Line(Ink, 1.6));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 10 + i * 7;
        p.drawLine(QPointF(8, y), QPointF(22, y));
        p.setBrush(i == 1 ? Green : Blue);
        p.drawEllipse(QPointF(10 + i * 5, y), 2.5, 2.5);
    }
}

// ---- images ----------------------------------------------------------------------

QImage Transparent(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One 32-grid drawing per cell of a strip with alpha.
QImage IconStrip(int cell, const QList<Painter> &icons)
{
    QImage strip = Transparent(QSize(cell * int(icons.size()), cell));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < icons.size(); ++i) {
        p.save();
        p.translate(i * cell, 0);
        p.scale(cell / 32.0, cell / 32.0);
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
    const QImage source = withAlpha.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb px = source.pixel(x, y);
            const int a = qAlpha(px);
            if (a < 128) {
                out.setPixel(x, y, mask.rgb());
                continue;
            }
            auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            QRgb flat = qRgb(mix(qRed(px)), mix(qGreen(px)), mix(qBlue(px)));
            if (flat == mask.rgb()) // never let a drawn pixel vanish
                flat = qRgb(qRed(flat) ^ 1, qGreen(flat), qBlue(flat));
            out.setPixel(x, y, flat);
        }
    }
    return out;
}

QImage CatalogTreeStrip()
{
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
    const QColor mask(255, 255, 255);
    const QColor frame(28, 81, 128);
    const QColor inside(244, 246, 248);
    QImage strip(65, 13, QImage::Format_RGB32);
    strip.fill(mask);
    QPainter p(&strip);
    for (int cell = 1; cell <= 4; ++cell) {
        const int x = cell * 13;
        p.setPen(frame);
        p.setBrush(inside);
        p.drawRect(x + 0, 0, 12, 12);
        if (cell == 2 || cell == 3) {
            p.setPen(QPen(cell == 2 ? QColor(20, 80, 210) : QColor(140, 140, 140), 1));
            // A three-pixel-thick tick.
            for (int t = 0; t < 3; ++t) {
                p.drawLine(x + 3, 5 + t, x + 5, 7 + t);
                p.drawLine(x + 5, 7 + t, x + 9, 3 + t);
            }
        } else if (cell == 4) {
            p.setPen(QColor(150, 150, 150));
            for (int d = -8; d <= 8; d += 3)
                p.drawLine(x + 1 + qMax(0, d), 1 + qMax(0, -d), x + 11 - qMax(0, -d), 11 - qMax(0, d));
        }
    }
    return strip;
}

QImage HeaderImageStrip()
{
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
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(Qt::white, 5.0));
    p.drawPolyline(tick);
    p.setPen(Line(Blue, 2.8));
    p.drawPolyline(tick);
    return image;
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res");

    bool ok = true;
    for (int size : {16, 32, 48})
        ok &= Save(AppIcon(size), folder, QString("icon128_%1.png").arg(size));
    ok &= Save(PaneIconStrip(), folder, "bitmap130.png");
    ok &= Save(CatalogTreeStrip(), folder, "bitmap131.png");
    ok &= Save(HeaderImageStrip(), folder, "bitmap132.png");
    ok &= Save(StateImageStrip(), folder, "bitmap133.png");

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
    ok &= Save(IconStrip(16, {[](QPainter &p) { TickBox(p, QRectF(4, 4, 24, 24), true); },
                              [](QPainter &p) { TickBox(p, QRectF(4, 4, 24, 24), false); }, CopyPages(),
                              ExpandAll(), CollapseAll(), ImportTray(), Gear,
                              [](QPainter &p) {
                                  Catalog(p);
                                  Plus(p, QPointF(24, 24), 7, Green);
                              }}),
               folder, "toolbar368.png");
    ok &= Save(CheckCursor(false), folder, "cursor5086.png");
    ok &= Save(CheckCursor(true), folder, "cursor5087.png");
    return ok ? 0 : 1;
}
