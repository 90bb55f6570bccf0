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

// Docking panes.
constexpr int ID_PANE_DEVICE = 4000;
constexpr int ID_PANE_LIBRARY = 4001;
constexpr int ID_PANE_IMPORT = 4002;

// Toolbars of the catalog panes.
constexpr int IDR_LIBRARY_TOOLBAR = 367;
constexpr int IDR_IMPORT_TOOLBAR = 368;
