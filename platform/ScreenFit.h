#pragma once

#include <QRect>

class QDialog;
class QScreen;
class QWidget;

// Windows that fit the user's screen. The dialog templates have fixed sizes
// in dialog units, which on a small screen can be taller or wider than the
// screen's available area (the part the desktop's panels leave free), and
// a window rectangle saved on a bigger screen can be restored on a smaller one.
namespace ScreenFit
{

// The screen that holds the larger part of the rectangle; the primary screen
// when none holds any of it.
QScreen *ScreenOf(const QRect &rect);

// The width and height of the smallest rectangle that holds every screen:
// no window on these screens, so nothing laid out inside one, is wider or
// taller. Without a screen, nothing bounds them.
QSize DesktopExtent();

// The rectangle moved, and shrunk where it is larger, so that it lies whole
// inside the area.
QRect KeepInside(const QRect &rect, const QRect &area);

// A window's frame rectangle kept whole on the available area of the screen
// it lands on.
QRect KeepOnScreen(const QRect &frame);

// Before a dialog is shown: a dialog larger than the available area of the
// screen it opens on (its parent's, or the one under the mouse) becomes as
// large as that area allows, its controls scroll inside it, and it is placed
// inside the area, over its parent where there is room. A dialog that fits
// is left exactly as it is.
void FitDialog(QDialog &dialog);

// The widget that holds the dialog's controls: the dialog itself, or the
// scrolled widget inside it once FitDialog had to make one.
QWidget *DialogControls(QDialog &dialog);

} // namespace ScreenFit
