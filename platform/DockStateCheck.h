#pragma once

#include <QByteArray>

// Whether a frame's saved dock state (QMainWindow::saveState) can be handed to
// QMainWindow::restoreState. The toolkit trusts the dock area numbers in the
// state and indexes its four areas with them, so a damaged layout file could
// end the program at start-up; this reads the state as the toolkit does and
// refuses one whose areas are out of range, whose structure does not read, or
// that holds parts the frame never writes (floating tab groups).
bool IsRestorableDockState(const QByteArray &state);
