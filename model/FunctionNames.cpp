/*
 * Builds the function-name tables: a displayed name for each function number, plus three more
 * styles that swap in other spellings for some rows. It also holds two fixed number lists, a
 * lookup of the displayed name and a cleaner for cell text. The styles are derived at compile time
 * from the displayed table and kSpellings. A row changed in the displayed table therefore carries
 * into every style unless kSpellings replaces it.
 */
#include "model/FunctionNames.h"

namespace
{

// The position in the list is the function number: "CUSTOM" is 0 and "POWER TOGGLE" is 3.
constexpr FunctionNameTable kDisplayedNames = {
    "CUSTOM",
    "POWER ON",
    "POWER OFF",
    "POWER TOGGLE",
    "VOLUME +",
    "VOLUME -",
    "MUTE ON",
    "MUTE OFF",
    "MUTE TOGGLE",
    "CHANNEL +",
    "CHANNEL -",
    "PREV CH",
    "PLAY",
    "STOP",
    "PAUSE",
    "REW",
    "FF",
    "SKIPNEXT",
    "SKIPPREV",
    "GUIDE",
    "MENU",
    "INFO",
    "EXIT",
    "LEFT",
    "RIGHT",
    "UP",
    "DOWN",
    "SELECT",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "P10",
    "ENTER",
    "RED",
    "GREEN",
    "BLUE",
    "YELLOW",
    "RECORD",
    "USER 1",
    "USER 2",
    "USER 3",
    "USER 4",
    "USER 5",
    "USER 6",
    "USER 7",
    "V MUTE ON",
    "V MUTE OFF",
    "V MUTE TOGGLE",
    "AV MUTE ON",
    "AV MUTE OFF",
    "AV MUTE TOGGLE",
    "VOLUME P1",
    "INPUT P1",
    "V INPUT P1",
    "A INPUT P1",
    "OUT P1 IN P2",
    "OUT P2 IN P1",
    "EJECT",
    "ASPECT",
    "ANGLE",
    "FAVORITE",
    "SUBTITLE",
    "FULL",
    "ZOOM",
    "ZOOM +",
    "ZOOM -",
    "CC",
    "SHUFFLE",
    "REPEAT",
    "HELP",
    "CLEAR",
    "TIMER",
    "SEARCH",
    "3D",
    "PREVIOUS",
    "NEXT",
    "TOOLS",
    "INTERNET",
    "DELETE",
    "VIDEO MODE",
    "SOUND MODE",
    "ASTERISK",
    "POUND",
    "DVR",
    "BACK",
    "ON DEMAND",
    "PAGE +",
    "PAGE -",
    "RESERVE_5",
    "RESERVE_4",
    "RESERVE_3",
    "RESERVE_2",
    "RESERVE_1",
    "SOURCE",
};

constexpr bool AllRowsFilled(const FunctionNameTable &table)
{
    for (const char *name : table) {
        if (name == nullptr)
            return false;
    }
    return true;
}
// Rows left out of the braced list stay null, so a list shorter than the table fails to compile
// here instead of giving a null name at run time.
static_assert(AllRowsFilled(kDisplayedNames), "every function number needs a name");

// Rows whose other spellings differ from the displayed name by more than case.
// Every other row of the further styles holds the displayed name: names are
// recognised ignoring case, so a mixed-case copy would change nothing.
struct Spelling {
    // The row of every table that this entry replaces.
    int number;
    const char *style2;
    const char *style3;
    const char *style4;
};

constexpr Spelling kSpellings[] = {
    {3, "Power", "power", "Power Toggle"},
    {4, "Volume +", "Vol +", "Vol. +"},
    {5, "Volume -", "Vol -", "Vol. -"},
    {8, "Mute", "mute", "Mute Toggle"},
    {9, "Channel +", "Ch +", "Ch. +"},
    {10, "Channel -", "Ch -", "Ch. -"},
    {11, "Prev Ch", "Prev", "Prev Channel"},
    {15, "Rewind", "<<", "RWD"},
    {16, "Forward", ">>", "FWD"},
    {17, "Skip >>", "SkipNext", "Skip Next"},
    {18, "Skip <<", "SkipPrev", "Skip Prev"},
    {21, "Info", "info", "Display"},
    {23, "Cursor Left", "Left", "Left Cursor"},
    {24, "Cursor Right", "Right", "Right Cursor"},
    {25, "Cursor Up", "Up", "Up Cursor"},
    {26, "Cursor Down", "Down", "Down Cursor"},
    {27, "Cursor Enter", "Select", "Cursor Select"},
    {38, "+10", "Dash", "+100"},
    {40, "Red", "Red Button", "Red button"},
    {41, "Green", "Green Button", "Green button"},
    {42, "Blue", "Blue Button", "Blue button"},
    {43, "Yellow", "Yellow Button", "Yellow button"},
    {44, "Record", "record", "Rec"},
    {68, "Subtitle", "subtitle", "subt"},
    {69, "Full", "full", "Full Screen"},
    {70, "Zoom", "zoom", "zm"},
    {71, "Zoom +", "zoom +", "z +"},
    {72, "Zoom -", "zoom -", "z -"},
    {74, "Shuffle", "shuffle", "shfl"},
    {75, "Repeat", "repeat", "rpt"},
    {81, "BACK", "Back", "Previous"},
    {83, "OPTIONS", "Tools", "Options"},
    {84, "NETFLIX", "Internet", "Netflix"},
    {88, "Asterisk", "asterisk", "*"},
    {89, "Pound", "pound", "#"},
    {92, "On Demand", "on demand", "DEMAND"},
};

// Copies the displayed table and overwrites each kSpellings row with the chosen column. For
// &Spelling::style3, row 15 becomes "<<" and row 4 becomes "Vol +".
constexpr FunctionNameTable WithSpellings(const char *Spelling::*style)
{
    FunctionNameTable table = kDisplayedNames;
    for (const Spelling &spelling : kSpellings)
        table[spelling.number] = spelling.*style;
    return table;
}

} // namespace

// constinit requires constant initialisation, so the tables are filled before any code runs and
// are ready for other files during static initialisation.
constinit const FunctionNameTable g_strFuncNames1 = kDisplayedNames;
constinit const FunctionNameTable g_strFuncNames2 = WithSpellings(&Spelling::style2);
constinit const FunctionNameTable g_strFuncNames3 = WithSpellings(&Spelling::style3);
constinit const FunctionNameTable g_strFuncNames4 = WithSpellings(&Spelling::style4);

constinit const std::array<int, 25> g_OutputStandardFunctions = {
    1, 2, 3, 4, 5, 58, 6, 7, 8, 52, 53, 54, 55, 56, 57, 59, 60, 61, 45, 46, 47, 48, 49, 50, 51,
};

constinit const std::array<int, 48> g_StandardFunctionOrder = {
    1,  2,  100, 100, 100, 100, 100, 100, 100, 25, 23, 26, 24, 27, 20, 19, 22, 4,  5,  9,  10, 8,  11, 45,
    46, 47, 15,  13,  12,  16,  29,  30,  31,  32, 33, 34, 35, 36, 37, 28, 38, 39, 48, 49, 50, 40, 41, 42,
};

QString StandardFunctionName(int number)
{
    // A number outside the table, such as -1, gives an empty string instead of reading past the
    // array.
    if (number < 0 || number >= kFunctionNameCount)
        return {};
    return QString::fromLatin1(g_strFuncNames1[number]);
}

// Drops tabs, line breaks, double quotes and backslashes everywhere, and spaces only while nothing
// has been kept yet. For example, "\t x \"y\"" becomes "x y": the leading tab and space go, the
// inner space stays and both quotes go.
QString CleanCellText(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n' || c == u'"' || c == u'\\')
            continue;
        if (c == u' ' && cleaned.isEmpty())
            continue;
        cleaned += c;
    }
    return cleaned;
}
