#pragma once

class QAction;
class QMenu;

// The actions of a QLineEdit's own context menu that an edit with rules of
// its own routes through itself: Qt names them only from 6.5 on, so their
// captions are the other way to find them.
enum class LineEditAction { Cut, Paste, Delete };

// The action of that kind in a menu made by createStandardContextMenu; none
// when the menu has no such action.
QAction *FindLineEditAction(const QMenu &menu, LineEditAction which);
