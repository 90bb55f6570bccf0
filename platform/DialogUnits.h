#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

// Dialog layouts given in dialog units, converted to pixels as the classic
// dialog manager does: x * base width / 4 and y * base height / 8, rounded,
// where the base is the dialog font's average character width and height.
namespace DialogUnits
{

// Average width of the 52 Latin letters (rounded as the classic call does)
// and the line height of the font.
QSize BaseUnits(const QFont &font);

int ToPixelsX(int x, QSize base);
int ToPixelsY(int y, QSize base);
// Each edge is converted on its own, as the classic call maps a rectangle.
QRect ToPixels(const QRect &dialogUnits, QSize base);
QRect ToPixels(const QRect &dialogUnits, const QWidget *dialog);
QSize ToPixels(QSize dialogUnits, const QWidget *dialog);

} // namespace DialogUnits
