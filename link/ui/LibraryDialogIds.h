#pragma once

// Control ids of the "Device Properties" form (dialog template 1074). Each
// control's object name is its id, so tests and the form's own code find a
// control by the same number.
constexpr int IDD_LIBRARY_DIALOG = 1074;

// Statics without an id of their own.
constexpr int IDC_STATIC = -1;

// "Device Class"
constexpr int IDC_SWITCHER = 1053;
constexpr int IDC_OUTPUTS = 1052;
constexpr int IDC_INPUTS = 1011;
constexpr int IDC_CLONE_OUTPUT1 = 1054;

// "Control Properties"
constexpr int IDC_USE_DEFAULT_LEVEL = 1167;
constexpr int IDC_LEVEL = 1009;
constexpr int IDC_PROTOCOL = 1166;
constexpr int IDC_SHOW_STANDARD = 1165;
constexpr int IDC_HEX = 1161;
constexpr int IDC_DEC = 1162;

// "Default Repeat Settings"
constexpr int IDC_REPEAT_WHILE_HOLDING = 1239;
constexpr int IDC_REPEAT = 1006;
constexpr int IDC_ALWAYS_REPEAT = 1005;
constexpr int IDC_DELAY = 1004;
constexpr int IDC_FIRST = 1001;
constexpr int IDC_NEXT = 1002;
constexpr int IDC_PROG_REMOTE = 1233;
constexpr int IDC_PRONTO_HEX = 1010;

// "Testing and Learning Port"
constexpr int IDC_TCP_IP = 1058;
constexpr int IDC_RS232 = 1059;
constexpr int IDC_DHCP = 1017;
constexpr int IDC_DHCP_NAME = 1064;
constexpr int IDC_IP_LABEL = 1061;
constexpr int IDC_IP_ADDRESS = 1000;
constexpr int IDC_MODEL_LABEL = 1060;
constexpr int IDC_MODEL = 1223;
constexpr int IDC_TCP_PORT = 1008;
constexpr int IDC_PORT_LABEL = 1062;
constexpr int IDC_SENDS_PER_TEST = 1007;
constexpr int IDC_TESTING_PORT = 1229;
constexpr int IDC_LEARNING_PORT = 1230;

// Function commands.
constexpr int IDC_OPEN_API = 1012;
constexpr int IDC_LEARN_EDIT = 1222;
constexpr int IDC_ADD_FUNCTION = 1224;
constexpr int IDC_DELETE_FUNCTION = 1226;
constexpr int IDC_DUPLICATE = 1227;
constexpr int IDC_TEST_FUNCTION = 1228;

// Hidden on this form.
constexpr int IDC_LEARN_FUNCTION = 1231;
constexpr int IDC_STOP_LEARN = 1232;
constexpr int IDC_MAC_ADDRESS = 1003;
constexpr int IDC_SINGLE_BURST = 1015;
constexpr int IDC_SEARCH = 1225;
