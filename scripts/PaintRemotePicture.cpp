// Paints res/Remote_ButtonComposite.png, the remote control shown by the
// remote programming dialog: 312 x 1163 pixels, opaque. Run
// scripts/paint-remote-picture.sh after changing this file; the PNG is kept
// in the repository. Digits are drawn as segments, so no font is needed and
// the picture comes out the same on every machine.
//
// Flat areas the view's tests read: background (5, 5), body (30, 600), power
// button (236, 110), the centre key of the pad (156, 560), the green key (125, 903).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace
{

// The picture size in pixels; the image is created at exactly this size and every coordinate below
// is absolute within it.
constexpr int kWidth = 312;
constexpr int kHeight = 1163;

const QColor Background(236, 236, 236);
const QColor Body(40, 44, 52);
const QColor BodyEdge(20, 22, 26);
const QColor Key(90, 96, 110);
const QColor KeyEdge(60, 64, 74);
const QColor Pad(70, 76, 90);
const QColor Label(230, 230, 230);
const QColor Window(90, 10, 20);
const QColor Red(200, 40, 40);
const QColor Green(40, 160, 70);
const QColor Yellow(230, 190, 40);
const QColor Blue(38, 110, 200);

// Keys are rounded rectangles with a 2-pixel KeyEdge outline; the corner radius defaults to 10.
void RoundKey(QPainter &p, const QRectF &r, const QColor &colour, qreal radius = 10)
{
    p.setPen(QPen(KeyEdge, 2));
    p.setBrush(colour);
    p.drawRoundedRect(r, radius, radius);
}

void RoundButton(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    p.setPen(QPen(KeyEdge, 2));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// A digit of seven segments in a 14 x 24 box from its top-left corner.
void Digit(QPainter &p, QPointF at, int digit)
{
    // Bit s of an entry selects lines[s]. The table is indexed by the digit, so digit must be 0 to
    // 9.
    static const unsigned char segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const qreal w = 14, h = 24;
    // Each segment is one edge or the middle bar of the box, in box coordinates; translated(at)
    // moves it into place.
    const QLineF lines[7] = {
        {0, 0, w, 0},     {w, 0, w, h / 2}, {w, h / 2, w, h},     {0, h, w, h},
        {0, h / 2, 0, h}, {0, 0, 0, h / 2}, {0, h / 2, w, h / 2},
    };
    p.setPen(QPen(Label, 3, Qt::SolidLine, Qt::RoundCap));
    for (int s = 0; s < 7; ++s) {
        if (segments[digit] & (1 << s))
            p.drawLine(lines[s].translated(at));
    }
}

void Triangle(QPainter &p, QPointF a, QPointF b, QPointF c, const QColor &colour)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void NumberPad(QPainter &p)
{
    // Three key columns 70 apart and four rows starting at y 210, 64 apart; each 56 x 40 key is
    // centred on its grid point.
    const qreal columns[3] = {86, 156, 226};
    for (int row = 0; row < 4; ++row) {
        const qreal y = 210 + row * 64;
        for (int column = 0; column < 3; ++column) {
            const QPointF centre(columns[column], y);
            RoundKey(p, QRectF(centre - QPointF(28, 20), QSizeF(56, 40)), Key);
            // Rows 0 to 2 hold 1 to 9: row 1, column 2 gives 1 × 3 + 2 + 1 = 6. In row 3 only the
            // middle key gets 0, and -1 leaves the outer keys for the symbols drawn after the
            // loop.
            const int digit = row < 3 ? row * 3 + column + 1 : (column == 1 ? 0 : -1);
            // Offsetting by half of the 14 x 24 digit box centres the digit on its key.
            if (digit >= 0)
                Digit(p, centre - QPointF(7, 12), digit);
        }
    }
    // Row four: a dash on the left, an enter arrow on the right.
    p.setPen(QPen(Label, 3, Qt::SolidLine, Qt::RoundCap));
    // Row four sits at y 402 (210 + 3 × 64): the dash is centred on the left key at x 86, and the
    // hook and head of the arrow sit around the right key at x 226.
    p.drawLine(QLineF(78, 402, 94, 402));
    p.drawLine(QLineF(234, 394, 234, 406));
    p.drawLine(QLineF(234, 406, 218, 406));
    Triangle(p, {212, 406}, {220, 400}, {220, 412}, Label);
}

void DirectionPad(QPainter &p)
{
    // The disc of radius 90 goes first, then arrows 60 to 76 from the centre, then the blue button
    // of radius 34, which stays clear of the arrows.
    const QPointF centre(156, 560);
    RoundButton(p, centre, 90, Pad);
    Triangle(p, {156, 484}, {144, 500}, {168, 500}, Label);
    Triangle(p, {156, 636}, {144, 620}, {168, 620}, Label);
    Triangle(p, {80, 560}, {96, 548}, {96, 572}, Label);
    Triangle(p, {232, 560}, {216, 548}, {216, 572}, Label);
    RoundButton(p, centre, 34, Blue);
}

void Rockers(QPainter &p)
{
    // Two tall 56-wide keys at x 40 and 216 with a corner radius of 26, which nearly rounds their
    // ends; the round mute and home buttons sit between them at x 156.
    RoundKey(p, QRectF(40, 690, 56, 150), Key, 26);
    RoundKey(p, QRectF(216, 690, 56, 150), Key, 26);
    p.setPen(QPen(Label, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QLineF(58, 725, 78, 725)); // volume +
    p.drawLine(QLineF(68, 715, 68, 735));
    p.drawLine(QLineF(58, 805, 78, 805));                   // volume -
    Triangle(p, {244, 712}, {232, 732}, {256, 732}, Label); // channel up
    Triangle(p, {244, 818}, {232, 798}, {256, 798}, Label); // channel down
    RoundButton(p, {156, 725}, 22, Key);                    // mute
    // The red slash is drawn after the mute button so it lies on top.
    p.setPen(QPen(Red, 3));
    p.drawLine(QLineF(146, 715, 166, 735));
    RoundButton(p, {156, 805}, 22, Key); // home
    Triangle(p, {156, 793}, {144, 805}, {168, 805}, Label);
    p.setPen(Qt::NoPen);
    p.setBrush(Label);
    p.drawRect(QRectF(148, 805, 16, 10));
}

void ColourKeys(QPainter &p)
{
    // Keys step 62 apart from x 36, each 54 x 26 at y 890. The green key (i = 1) covers x 98 to
    // 152 and y 890 to 916, so (125, 903) is its centre.
    const QColor colours[4] = {Red, Green, Yellow, Blue};
    for (int i = 0; i < 4; ++i)
        RoundKey(p, QRectF(36 + i * 62, 890, 54, 26), colours[i], 8);
}

void Transport(QPainter &p)
{
    // Two rows of four keys, on the same 62-pixel step as the colour keys, at y 950 and 1010.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4; ++i)
            RoundKey(p, QRectF(36 + i * 62, 950 + row * 60, 54, 40), Key, 10);
    }
    // Rewind, play, pause, forward; stop, record, previous, next.
    Triangle(p, {60, 970}, {72, 962}, {72, 978}, Label);
    Triangle(p, {48, 970}, {60, 962}, {60, 978}, Label);
    Triangle(p, {124, 960}, {124, 980}, {142, 970}, Label);
    p.setPen(Qt::NoPen);
    p.setBrush(Label);
    p.drawRect(QRectF(184, 961, 6, 18));
    p.drawRect(QRectF(196, 961, 6, 18));
    Triangle(p, {252, 962}, {252, 978}, {264, 970}, Label);
    Triangle(p, {264, 962}, {264, 978}, {276, 970}, Label);
    p.setBrush(Label);
    p.drawRect(QRectF(54, 1021, 18, 18));
    // The record dot is centred on the second-row key that spans x 98 to 152.
    RoundButton(p, {125, 1030}, 9, Red);
    Triangle(p, {180, 1030}, {194, 1021}, {194, 1039}, Label);
    p.drawRect(QRectF(176, 1021, 4, 18));
    Triangle(p, {256, 1021}, {256, 1039}, {270, 1030}, Label);
    p.setPen(Qt::NoPen);
    p.setBrush(Label);
    p.drawRect(QRectF(270, 1021, 4, 18));
}

QImage Remote()
{
    // Format_RGB32 stores no alpha, and filling with Background first sets every pixel before any
    // shape is drawn; antialiasing smooths the curved edges.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(BodyEdge, 4));
    p.setBrush(Body);
    // The body is drawn before every control so the controls cover it.
    p.drawRoundedRect(QRectF(16, 16, 280, 1131), 60, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(Window);
    p.drawRoundedRect(QRectF(116, 36, 80, 24), 10, 10);

    RoundButton(p, {76, 110}, 18, Key);  // source
    RoundButton(p, {236, 110}, 22, Red); // power
    p.setPen(QPen(Label, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc angles are in sixteenths of a degree. Starting at 120 and sweeping 300 leaves a gap
    // from 60 to 120 degrees at the top, where the vertical stroke of the power symbol goes.
    p.drawArc(QRectF(226, 100, 20, 20), 120 * 16, 300 * 16);
    p.drawLine(QLineF(236, 96, 236, 108));

    NumberPad(p);
    DirectionPad(p);
    Rockers(p);
    ColourKeys(p);
    Transport(p);

    p.setPen(Qt::NoPen);
    p.setBrush(Key);
    p.drawRoundedRect(QRectF(106, 1090, 100, 10), 5, 5);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the program run without a display; it must be set before
    // QGuiApplication is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // An optional first argument overrides the output path.
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res/Remote_ButtonComposite.png");
    // A failed write reports the path on stderr and exits with status 1.
    if (!Remote().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
