#pragma once

#include <QRect>

#include <vector>

// Dialog template 1074, the "Device Properties" form: 749 x 130 dialog units,
// 8-point type, no caption. Controls are listed in creation order, so each
// group box lies below the controls placed on it.
namespace LibraryDialogTemplate
{

constexpr int WidthDlu = 749;
constexpr int HeightDlu = 130;
constexpr int FontPointSize = 8;

enum class Kind {
    GroupBox,
    Static,
    Edit,
    DigitsEdit, // takes nothing but digits
    CheckBox,
    RadioButton,
    PushButton,
    DropDown,     // a list with a selection, no typing
    DropDownList, // as DropDown
    IPAddress,
    MacAddress,
};

enum class Visibility { Shown, Hidden };

struct Control {
    int id; // IDC_STATIC for statics without an id
    Kind kind;
    const char *caption;
    QRect dlu; // left, top, width, height
    Visibility visibility = Visibility::Shown;
};

const std::vector<Control> &Controls();

} // namespace LibraryDialogTemplate
