#pragma once

#include <QRect>
#include <QSize>

#include <span>

class QWidget;

// The fixed layouts of the "Function Properties" dialogs as tables of
// controls in dialog units, and the one builder that places them. Controls
// with an id carry it as their object name (see FunctionDialogIds.h).

enum class ControlKind {
    Group,     // group box; an id only when its caption changes
    Label,     // one-line static text sized to its caption
    Static,    // static text filling its rectangle
    Edit,      // one-line edit with automatic horizontal scroll
    DigitEdit, // one-line edit that takes typed digits only
    MultiEdit, // multi-line edit with a vertical scroll bar
    Check,     // check box
    Radio,     // radio button (a group per dialog, kept by the dialog)
    Button,    // push button
    DefaultButton,
    ToggleButton, // push button with a checked state
    WaveForm,     // burst view in a sunken frame
};

struct ControlSpec {
    ControlKind kind;
    int id; // -1: none
    const char *text;
    QRect dialogUnits;
};

struct DialogTemplate {
    QSize dialogUnits;
    std::span<const ControlSpec> controls;
};

// Template 1077 ("Function Properties" of the learning dialog); with
// LearnLayout::Remote the controls of template 1081 but its picture: 173 units
// wider, the result waveform one unit higher.
enum class LearnLayout { Learn, Remote };
DialogTemplate LearnDialogTemplate(LearnLayout layout);
// The 12 buttons of each protocol group in template 1077, row by row of the
// two columns: the left column's x and the right column's, the first row's y.
inline constexpr int PROTOCOL_GRID_LEFT_X = 431;
inline constexpr int PROTOCOL_GRID_RIGHT_X = 488;
inline constexpr int ADJUST_GRID_TOP_Y = 74;
inline constexpr int CREATE_GRID_TOP_Y = 281;
// Where button `index` (0 to 11, left column first) of a grid starting at y
// stands.
QRect ProtocolGridButton(int index, int topY);

// Template 130 of the repeat dialog.
DialogTemplate RepeatDialogTemplate();

// Places a view of the dialog, with its id, inside a sunken frame that
// covers the rectangle (a static with border and client edge); the view.
QWidget *PlaceInSunkenFrame(QWidget *dialog, QWidget *view, int id, const QRect &dialogUnits);

// Creates the controls of the table on the dialog, sized from its font, and
// fixes the dialog's size.
void BuildDialogTemplate(QWidget *dialog, const DialogTemplate &dialogTemplate);
