#pragma once

#include <QByteArray>

// Whether a frame's saved dock state (QMainWindow::saveState) can be handed to
// QMainWindow::restoreState. The toolkit trusts the dock area numbers in the
// state and indexes its four areas with them, so a damaged layout file could
// end the program at start-up; this reads the state as the toolkit does and
// refuses one whose areas are out of range, whose structure does not read, or
// that holds parts the frame never writes (floating tab groups). It refuses
// as well sizes the frame could never have written, which the toolkit would
// take as they are and squeeze a pane to its title or stretch it off the
// window: a negative size or place, or a dock area, pane or central widget
// wider or taller than the smallest rectangle holding every screen (a pane's
// far edge, along its row or column, counts).
bool IsRestorableDockState(const QByteArray &state);
