/*
 * Defines the shared icon palette and the functions that paint icon pieces onto a QPainter in 32 x
 * 32 design coordinates. Functions that take a rectangle, points or a size can be placed and
 * scaled by the caller. Those taking only the painter draw a fixed picture, and several of them
 * compose the smaller pieces such as Page and TextLines. Each function sets the pen and brush it
 * needs before drawing. Apart from CurvedArrow and Pencil, which save and restore the painter,
 * they leave those settings on the painter for whatever is drawn next.
 */
#include "PaintShapes.h"

#include <QPainterPath>
#include <QtMath>

// Palette shared through the extern declarations in the header; the pieces fill and outline with
// these and often derive shades from them with lighter() or darker().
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

// Every stroke in these pieces is made with this pen, so line ends and joins come out rounded.
QPen Line(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- shapes in the 32 x 32 grid -------------------------------------------------

void Page(QPainter &p, QRectF r, bool folded)
{
    QPainterPath path;
    // The dog-ear is 30 % of the width, e.g. 4.8 for a 16-wide page; unfolded it is 0, so the two
    // corner segments collapse onto the top-right corner and leave a plain rectangle.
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
    // The turned-down triangle is drawn over the cut corner with the PaperEdge pen still set; only
    // the fill changes.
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
        // Lines are spread so the first sits on r.top() and the last on r.bottom(): height 8 with
        // count 3 gives offsets 0, 4 and 8. qMax keeps count 1 from dividing by zero and draws its
        // one line at the top; count 0 or less draws nothing.
        const qreal y = r.top() + i * r.height() / qMax(1, count - 1);
        // Odd-numbered lines end 3 units short of the right edge.
        p.drawLine(QPointF(r.left(), y), QPointF(i % 2 ? r.right() - 3 : r.right(), y));
    }
}

void FolderShape(QPainter &p, QRectF r, bool open)
{
    // The back panel carries the tab: flat from the left to 35 % of the width at top + 2, sloping
    // down to 45 % at top + 5, then along to the right edge.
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
    // Open: a front sheet from 42 % of the height, reaching 2 past the right edge at its top and
    // stopping 2 short of it at the bottom, so it leans out over the back. Closed: a rectangle
    // from top + 8, leaving only the top 8 units of the back showing.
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
    // The top-right corner is clipped by a fixed 4 units, whatever the size of r.
    body.moveTo(r.topLeft());
    body.lineTo(r.right() - 4, r.top());
    body.lineTo(r.right(), r.top() + 4);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    p.setPen(Line(BlueDark, 1.2));
    p.setBrush(Blue);
    p.drawPath(body);
    // The inner rectangles have no outline: a paper panel over the upper 38 % of the height, a
    // light panel over the bottom 40 %, and a dark 3-wide bar inside the upper panel near the
    // right.
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawRect(QRectF(r.left() + 4, r.top() + 1.5, r.width() - 10, r.height() * 0.38));
    p.setBrush(QColor(210, 220, 235));
    p.drawRect(QRectF(r.left() + 5, r.bottom() - r.height() * 0.4, r.width() - 10, r.height() * 0.4 - 1.5));
    p.setBrush(BlueDark);
    p.drawRect(QRectF(r.right() - 10, r.top() + 3, 3, r.height() * 0.28));
}

void Arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width)
{
    const QLineF shaft(from, to);
    // QLineF::angle() counts counter-clockwise with y pointing down, so (cos, -sin) is the
    // on-screen unit direction from 'from' to 'to', and side is perpendicular to it.
    const qreal angle = qDegreesToRadians(shaft.angle());
    // The head scales with the stroke. The default width 3 gives head 6.6, so the shaft stops 5.28
    // short of the tip, under the head, which hides its round cap. The triangle's base lies 10.56
    // back with half-width 6.6.
    const qreal head = width * 2.2;
    const QPointF dir(qCos(angle), -qSin(angle));
    const QPointF side(-dir.y(), dir.x());
    p.setPen(Line(colour, width));
    p.drawLine(from, to - dir * head * 0.8);
    QPolygonF tip;
    tip << to << to - dir * head * 1.6 + side * head << to - dir * head * 1.6 - side * head;
    // The head is filled and outlined in the arrow colour with a 1-wide pen, so the wide shaft pen
    // does not blunt it.
    p.setPen(Line(colour, 1.0));
    p.setBrush(colour);
    p.drawPolygon(tip);
}

void CurvedArrow(QPainter &p, bool left)
{
    p.save();
    // The path is authored for the left-pointing arrow. The right one mirrors it across x = 16 by
    // moving the origin to x = 32 and flipping x; the save/restore pair undoes this along with the
    // pen and brush.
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
    // The head sits over the curve's start point (10, 13).
    tip << QPointF(3, 16) << QPointF(13, 6) << QPointF(15, 18);
    p.setPen(Line(Blue, 1.0));
    p.setBrush(Blue);
    p.drawPolygon(tip);
    p.restore();
}

void Star(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    QPolygonF star;
    // Ten vertices alternate between the outer radius and 45 % of it, 36 degrees apart; starting
    // at -90 degrees puts the first outer point straight above the centre because y grows
    // downward.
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
    // The pencil is drawn along the local y axis and turned -45 degrees about (22, 22), which puts
    // the tip point (0, 10) near (29, 29) and the eraser end near (12, 12).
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
    // Sizes come from u, a tenth of the width, so the keypad scales with r. For r 10 wide, u is 1:
    // the red button has radius 1.5 and is centred 2.5 below the top, and the key columns start 2
    // and 6 from the left.
    const qreal u = r.width() / 10;
    p.drawEllipse(QPointF(r.center().x(), r.top() + 2.5 * u), 1.5 * u, 1.5 * u);
    p.setBrush(QColor(200, 210, 222));
    // Three rows of two keys begin at 42 % of the height and step 3.2 u down.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRect(QRectF(r.left() + (2 + col * 4) * u, r.top() + r.height() * 0.42 + row * 3.2 * u,
                              2.2 * u, 1.8 * u));
}

void Waves(QPainter &p, QPointF origin, int count, qreal step, const QColor &colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(colour, 1.8));
    // Arc i has radius i × step, so count 3 with step 4.5 gives radii 4.5, 9 and 13.5. drawArc
    // takes sixteenths of a degree, and 10 * 16, 70 * 16 sweeps counter-clockwise from 10 to 80
    // degrees, the upper-right quarter.
    for (int i = 1; i <= count; ++i) {
        const qreal r = i * step;
        p.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 10 * 16, 70 * 16);
    }
}

void Scissors(QPainter &p)
{
    p.setPen(Line(QColor(90, 96, 106), 2.2));
    // The blades are two crossing lines; the handles below are rings because the brush is cleared
    // first.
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
    // The sheet uses Page's default fold and is drawn after the board and clip so it lies on top
    // of them.
    Page(p, QRectF(13, 11, 16, 19));
    TextLines(p, QRectF(16, 19, 9, 7), 3);
}

void TwoPages(QPainter &p)
{
    // The back sheet and its lines go first so the front sheet, offset by (8, 6), covers them.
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
    // Bars are 2 × size long and 0.64 × size thick, so size 6 gives 12 by 3.84. simplified()
    // merges the two overlapping rectangles into one outline, so no inner edges show where they
    // cross.
    plus.addRect(QRectF(c.x() - size, c.y() - t, 2 * size, 2 * t));
    plus.addRect(QRectF(c.x() - t, c.y() - size, 2 * t, 2 * size));
    p.drawPath(plus.simplified());
}

void Minus(QPainter &p, QPointF c, qreal size, const QColor &colour)
{
    p.setPen(Line(colour.darker(130), 1.0));
    p.setBrush(colour);
    const qreal t = size * 0.32;
    // This is the same horizontal bar as Plus, so a minus of equal size matches its plus.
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
    // The top edge dips between x 9 and 23 down to y 22.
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
        // The tick's points are fixed offsets from r's edges: 4 in from the left, 4 up from the
        // bottom and 3 in from the right, whatever the size of r.
        p.drawPolyline(
            QPolygonF({QPointF(r.left() + 4, r.center().y()), QPointF(r.center().x() - 1, r.bottom() - 4),
                       QPointF(r.right() - 3, r.top() + 4)}));
    }
}

void TreeLines(QPainter &p)
{
    p.setPen(Line(Ink, 1.5));
    p.drawLine(QPointF(8, 7), QPointF(8, 26));
    // Branches at y 14 and 26 run from the trunk toward the two lower boxes, whose centres sit at
    // those heights.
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
    // The gradient runs top to bottom over y 8 to 23, slightly beyond the screen's 9 to 22, so
    // neither end colour is reached exactly at the screen edges.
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
    // The hole is filled with Paper but still outlined with the tag's pen; the pen switches to
    // Paper only for the two label strokes.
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
        // Each book moves 2 right and 8 down and narrows by 2: i = 2 gives (8, 20, 20, 7).
        const QRectF book(4 + i * 2, 4 + i * 8, 24 - i * 2, 7);
        p.setPen(Line(colours[i].darker(150), 1.2));
        p.setBrush(colours[i]);
        p.drawRoundedRect(book, 1.5, 1.5);
        p.setPen(Line(Paper, 1.2));
        // A paper stripe runs across the middle of each book, inset 3 from both ends.
        p.drawLine(QPointF(book.left() + 3, book.center().y()), QPointF(book.right() - 3, book.center().y()));
    }
}

void IrButton(QPainter &p)
{
    p.setPen(Line(BlueDark, 1.4));
    // The gradient and the circle share the centre (12, 18); the gradient radius 9 just exceeds
    // the circle's 8.5, so the edge colour is approached but not reached.
    QRadialGradient glow(QPointF(12, 18), 9);
    glow.setColorAt(0, QColor(140, 200, 255));
    glow.setColorAt(1, Blue);
    p.setBrush(glow);
    p.drawEllipse(QPointF(12, 18), 8.5, 8.5);
    // The waves start just up and right of the button's centre and spread into the upper-right
    // quarter.
    Waves(p, QPointF(14, 16), 3, 4.5, Red);
}

void Info(QPainter &p)
{
    // The shading centre (12, 10) sits up and left of the circle's centre (16, 16), which places
    // the light part of the ball there.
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
    // Each tooth is a 6 x 6 square 8 to 14 units above the centre, rotated in 45-degree steps by a
    // QTransform applied to the path itself.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        QPainterPath tooth;
        tooth.addRect(QRectF(-3, -14, 6, 6));
        gear.addPath(QTransform().translate(c.x(), c.y()).rotate(i * 45).map(tooth));
        p.restore();
    }
    // The radius-10 disc covers the teeth's inner ends. simplified() fuses the disc and teeth into
    // one outline, and the radius-4 hole is then cut out.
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
    // An unfolded page holds three slider rows at y 10, 17 and 24, with the knob moving 5 right
    // per row (x 10, 15, 20) and the middle knob green. The knobs keep the Ink pen set for the
    // tracks.
    Page(p, QRectF(4, 3, 22, 27), false);
    p.setPen(Line(Ink, 1.6));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 10 + i * 7;
        p.drawLine(QPointF(8, y), QPointF(22, y));
        p.setBrush(i == 1 ? Green : Blue);
        p.drawEllipse(QPointF(10 + i * 5, y), 2.5, 2.5);
    }
}
