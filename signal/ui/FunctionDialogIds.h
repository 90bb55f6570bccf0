#pragma once

// Control ids of the three function dialogs ("Function Properties":
// templates 1077, 1081 and 130). Controls carry their id, written in decimal,
// as their object name; OK and Cancel are "IDOK" and "IDCANCEL".
namespace FunctionDialogIds
{

enum : int {
    IDC_RESULT = 1001,       // result waveform
    IDC_WINDOW_FIRST = 1002, // first of the time-window radios 1002 to 1006
    IDC_WINDOW_LAST = 1006,
    IDC_DELAY = 1007,
    IDC_NAME = 1009,
    IDC_DATA = 1010, // burst text
    IDC_FREQUENCY = 1011,
    IDC_HEX = 1013,
    IDC_DEC = 1014,
    IDC_SINGLE_BURST = 1015,
    IDC_DEBUG = 1017,
    IDC_CUT = 1019,
    IDC_AVERAGE = 1021,
    IDC_DELETE_SLOT1 = 1022, // "X" of slots 1 to 5: 1022 to 1026
    IDC_RESULT_GROUP = 1039,
    IDC_SLOT_LABEL1 = 1052, // labels of slots 1 to 5: 1052 to 1056
    IDC_CLEAR_ALL = 1057,
    IDC_REMOTE = 1063, // remote-control picture (template 1081)
    IDC_PRONTO_HEX = 1079,
    IDC_CLEAR_DEBUG = 1172,
    IDC_TEST = 1228,
    IDC_START_LEARNING = 1231,
    IDC_STOP_LEARNING = 1232,
    IDC_REPEAT_DEFAULT = 1241,
    IDC_REPEAT_NONE = 1242,
    IDC_REPEAT_COUNT_MODE = 1243,
    IDC_ALWAYS_REPEAT = 1244,
    IDC_REPEAT = 1245,
    ID_SHOW_DATA_END = 1251, // command the form sends after each learned text
};

// The waveforms of the learning slots 1 to 5.
inline constexpr int SLOT_VIEW_IDS[] = {1008, 1012, 1016, 1018, 1020};

} // namespace FunctionDialogIds
