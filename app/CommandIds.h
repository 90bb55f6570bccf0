#pragma once

#include "platform/CRibbonBar.h"

// The numbers of the editor's commands, panes and resources, named once so
// that code reads by name while the numbers stay those the saved ribbon
// state, key bindings and layout files refer to.

// Ribbon tab and groups; each group's icons are the image of the group's id.
constexpr int ID_TAB_FILE = 201;
constexpr int ID_GROUP_FILE = 201;
constexpr int ID_GROUP_ITEM = 206;
constexpr int ID_GROUP_CLIPBOARD = 215;
constexpr int ID_GROUP_UNDO = 221;
constexpr int ID_GROUP_ABOUT = 358;

// Ribbon commands. Every command of the range is always enabled.
constexpr int ID_FILE_NEW = 202;
constexpr int ID_FILE_OPEN = 203;
constexpr int ID_FILE_SAVE = 204;
constexpr int ID_FILE_SAVE_AS = 205;
constexpr int ID_FILE_IMPORT = 207;
constexpr int ID_EDIT_PASTE = 216;
constexpr int ID_EDIT_CUT = 217;
constexpr int ID_EDIT_COPY = 218;
constexpr int ID_EDIT_DOUBLE = 219;
constexpr int ID_EDIT_DELETE = 220;
constexpr int ID_EDIT_UNDO = 222;
constexpr int ID_EDIT_REDO = 223;
constexpr int ID_ABOUT = 359;
constexpr int ID_CUSTOMIZE = CRibbonBar::CustomizeCommand; // the ribbon's context menu
// The function list's repeat cell: the repeat dialog of the "Device Properties" form.
constexpr int ID_REPEAT_SETTINGS = 1252;

// Docking panes.
constexpr int ID_PANE_DEVICE = 4000;
constexpr int ID_PANE_LIBRARY = 4001;
constexpr int ID_PANE_IMPORT = 4002;

// Toolbars of the catalog panes.
constexpr int IDR_LIBRARY_TOOLBAR = 367;
constexpr int IDR_IMPORT_TOOLBAR = 368;

// Buttons of the "Library Explorer" toolbar.
constexpr int ID_LIBRARY_NEW_MODEL = 32882;
constexpr int ID_LIBRARY_PASTE = 32883;
constexpr int ID_LIBRARY_COPY = 32884;
constexpr int ID_LIBRARY_DOUBLE = 32885;
constexpr int ID_LIBRARY_DELETE = 32886;
constexpr int ID_LIBRARY_EXPAND_ALL = 32887;
constexpr int ID_LIBRARY_COLLAPSE_ALL = 32888;
constexpr int ID_LIBRARY_IMPORT = 32889;

// Buttons of the "Import Explorer" toolbar.
constexpr int ID_IMPORT_CHECK_ALL = 32893;
constexpr int ID_IMPORT_UNCHECK_ALL = 32894;
constexpr int ID_IMPORT_COPY = 32895;
constexpr int ID_IMPORT_EXPAND_ALL = 32896;
constexpr int ID_IMPORT_COLLAPSE_ALL = 32897;
constexpr int ID_IMPORT_OTHER_FILE = 32898;
constexpr int ID_IMPORT_INERT = 32899; // has an icon, but no command
constexpr int ID_IMPORT_ADD_CHECKED = 32900;

// The tree of each catalog pane.
constexpr int ID_CATALOG_TREE = 701;

// Commands of the catalog trees to the pane that holds them (the tree's
// command(int) signal; the pane reads the details from the tree).
constexpr int ID_TREE_INSERT = 1000;      // Insert key
constexpr int ID_TREE_DELETE = 1002;      // Delete key
constexpr int ID_TREE_UP = 1004;          // Up arrow key
constexpr int ID_TREE_DOWN = 1005;        // Down arrow key
constexpr int ID_TREE_SELCHANGED = 1009;  // a click or release changed the selection or the focus item
constexpr int ID_TREE_DRAGMOVE = 1010;    // the mouse moved during a drag
constexpr int ID_TREE_DROP = 1011;        // a drag ended
constexpr int ID_TREE_RIGHTCLICK = 1014;  // right click while items with item data are selected
constexpr int ID_TREE_DOUBLECLICK = 1018; // double-click on an item
