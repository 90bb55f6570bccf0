#pragma once

// Control ids of the small import and export dialogs of the function
// dialogs: the protocol generators (templates 1078, 1079 and 1080), the
// Pronto HEX import (134) and the Open API export (1082). Controls carry their
// id, written in decimal, as their object name.
namespace ProtocolDialogIds
{

enum : int {
    IDC_CODE = 1009,
    IDC_DELAY = 1010,
    IDC_ADDRESS = 1011,
    IDC_ADD = 1017,
    IDC_REPEATS = 1053,
    IDC_RC5_6BIT = 1054, // 1048 + 6 code bits
    IDC_RC5_7BIT = 1055,
    IDC_ADDRESS_RANGE = 1056, // templates 1078 and 1079
    IDC_CODE_RANGE = 1057,
    IDC_RC6_MODE = 1056, // template 1080
    IDC_RC6_ADDRESS_LENGTH = 1081,
    IDC_RC6_CODE_LENGTH = 1082,
    IDC_TEXT = 1010, // the text box of the Pronto HEX and Open API dialogs
};

// The radio button of an RC-5 code bit count is this base plus the count.
inline constexpr int RC5_BIT_RADIO_BASE = 1048;

} // namespace ProtocolDialogIds
