/*
 * Holds the constant lookup tables for device types, type and brand spellings, link types, library
 * formats and hex digits, plus the functions that search them. Every search walks its table from
 * row 0 and compares the whole text with QString equality, so case and spaces count and the first
 * matching row wins. FindDeviceTypeId chains three searches and falls back to 0. The Apply
 * functions rewrite text through an alias table in a single pass. The Find functions over string
 * arrays return a position.
 */
#include "model/BuiltinTables.h"

#include "model/IndexWhere.h"

#include <algorithm>
#include <span>

// clang-format off
const std::array<DEVICETYPEINFO, kDeviceTypeCount> g_DeviceTypeTable = {{
    {0, QLatin1StringView("Other"), 0, 0},
    {1, QLatin1StringView("QH-LMZ1"), 1, 1},
    {2, QLatin1StringView("QH-LMZ2"), 2, 2},
    {3, QLatin1StringView("QH-LMZ3"), 3, 3},
    {4, QLatin1StringView("iPod"), 4, 4},
    {5, QLatin1StringView("iPod Remote"), 5, 5},
    {6, QLatin1StringView("iPad"), 6, 6},
    {7, QLatin1StringView("Controllers"), 7, 7},
    {8, QLatin1StringView("Television"), 8, 8},
    {9, QLatin1StringView("Projector"), 9, 9},
    {10, QLatin1StringView("Plasma"), 10, 10},
    {11, QLatin1StringView("LED"), 11, 11},
    {12, QLatin1StringView("DLP"), 12, 12},
    {13, QLatin1StringView("Monitor"), 13, 13},
    {14, QLatin1StringView("Outdoor TV"), 14, 14},
    {15, QLatin1StringView("TV Combo"), 15, 15},
    {16, QLatin1StringView("Displays"), 15, 15},
    {17, QLatin1StringView("DVD"), 16, 16},
    {18, QLatin1StringView("Blu-Ray"), 17, 17},
    {19, QLatin1StringView("Blu-Ray 3D"), 18, 18},
    {20, QLatin1StringView("HD-DVD"), 19, 19},
    {21, QLatin1StringView("CD"), 20, 20},
    {22, QLatin1StringView("VCR"), 21, 21},
    {23, QLatin1StringView("DVD-VCR"), 22, 22},
    {24, QLatin1StringView("Jukebox"), 23, 23},
    {25, QLatin1StringView("Players"), 23, 23},
    {26, QLatin1StringView("DVD Rec."), 30, 30},
    {27, QLatin1StringView("Blu-Ray Rec."), 31, 31},
    {28, QLatin1StringView("CD Recorder"), 32, 32},
    {29, QLatin1StringView("Tape Recorder"), 33, 33},
    {30, QLatin1StringView("DVR"), 34, 34},
    {31, QLatin1StringView("Players"), 23, 23},
    {32, QLatin1StringView("Cable Box"), 24, 24},
    {33, QLatin1StringView("SetTopBox"), 25, 25},
    {34, QLatin1StringView("Satellite"), 25, 25},
    {35, QLatin1StringView("Tivo"), 25, 25},
    {36, QLatin1StringView("Zones Receiver"), 26, 26},
    {37, QLatin1StringView("AV-Receiver"), 26, 26},
    {38, QLatin1StringView("Audio Receiver"), 27, 27},
    {39, QLatin1StringView("PVR"), 28, 28},
    {40, QLatin1StringView("Tuner"), 29, 29},
    {41, QLatin1StringView("Radio"), 29, 29},
    {42, QLatin1StringView("Receivers"), 29, 29},
    {43, QLatin1StringView("Media Server"), 35, 35},
    {44, QLatin1StringView("Music Server"), 36, 36},
    {45, QLatin1StringView("iPod Media"), 37, 37},
    {46, QLatin1StringView("iPad Media"), 38, 38},
    {47, QLatin1StringView("iPhone Media"), 39, 39},
    {48, QLatin1StringView("Apple TV"), 40, 40},
    {49, QLatin1StringView("Apple AirPlay"), 41, 41},
    {50, QLatin1StringView("Network Server"), 42, 42},
    {51, QLatin1StringView("PC Server"), 43, 43},
    {52, QLatin1StringView("MAC Server"), 44, 44},
    {53, QLatin1StringView("MP3 Player"), 45, 45},
    {54, QLatin1StringView("Karaoke"), 45, 45},
    {55, QLatin1StringView("Hard Drive"), 45, 45},
    {56, QLatin1StringView("Media"), 45, 45},
    {57, QLatin1StringView("PlayStation"), 46, 46},
    {58, QLatin1StringView("Wii"), 47, 47},
    {59, QLatin1StringView("XBox"), 48, 48},
    {60, QLatin1StringView("PC Game"), 49, 49},
    {61, QLatin1StringView("Game-Toy"), 50, 50},
    {62, QLatin1StringView("Game"), 50, 50},
    {63, QLatin1StringView("Audio Switcher"), 51, 51},
    {64, QLatin1StringView("Video Switcher"), 52, 52},
    {65, QLatin1StringView("AV Switcher"), 53, 53},
    {66, QLatin1StringView("HDMI Switcher"), 54, 54},
    {67, QLatin1StringView("Switcher"), 53, 53},
    {68, QLatin1StringView("Audio Processor"), 55, 55},
    {69, QLatin1StringView("Video Processor"), 56, 56},
    {70, QLatin1StringView("Home Theater"), 57, 57},
    {71, QLatin1StringView("AV System"), 58, 58},
    {72, QLatin1StringView("Equalizer"), 58, 58},
    {73, QLatin1StringView("Audio System"), 59, 59},
    {74, QLatin1StringView("Audio Distribution"), 59, 59},
    {75, QLatin1StringView("Video Distribution"), 60, 60},
    {76, QLatin1StringView("AV Distribution"), 61, 61},
    {77, QLatin1StringView("Distribution"), 61, 61},
    {78, QLatin1StringView("HDMI Distribution"), 62, 62},
    {79, QLatin1StringView("Pre Amplifier"), 63, 63},
    {80, QLatin1StringView("Audio Zone"), 63, 63},
    {81, QLatin1StringView("Multizone System"), 64, 64},
    {82, QLatin1StringView("DtoA Converter"), 65, 65},
    {83, QLatin1StringView("AtoD Converter"), 66, 66},
    {84, QLatin1StringView("Signal Generator"), 67, 67},
    {85, QLatin1StringView("Signal Monitor"), 67, 67},
    {86, QLatin1StringView("Printer"), 67, 67},
    {87, QLatin1StringView("Auxiliary"), 67, 67},
    {88, QLatin1StringView("ControlSys"), 67, 67},
    {89, QLatin1StringView("Keypad"), 58, 58},
    {90, QLatin1StringView("Time"), 67, 67},
    {91, QLatin1StringView("IR To Bluetooth"), 67, 67},
    {92, QLatin1StringView("IR To RS-232"), 67, 67},
    {93, QLatin1StringView("IR Router"), 67, 67},
    {94, QLatin1StringView("IR Sensor"), 67, 67},
    {95, QLatin1StringView("RS232 Router"), 67, 67},
    {96, QLatin1StringView("RS232 To IR"), 67, 67},
    {97, QLatin1StringView("TCP to RS232"), 67, 67},
    {98, QLatin1StringView("TCP to IR"), 67, 67},
    {99, QLatin1StringView("Control"), 67, 67},
    {100, QLatin1StringView("Security System"), 67, 67},
    {101, QLatin1StringView("Camera"), 67, 67},
    {102, QLatin1StringView("Security"), 67, 67},
    {103, QLatin1StringView("Shades Control"), 67, 67},
    {104, QLatin1StringView("Climate Control"), 67, 67},
    {105, QLatin1StringView("Screen Control"), 67, 67},
    {106, QLatin1StringView("Dimmer"), 67, 67},
    {107, QLatin1StringView("Relays"), 67, 67},
    {108, QLatin1StringView("Lighting"), 67, 67},
    {109, QLatin1StringView("Lift"), 67, 67},
    {110, QLatin1StringView("Anamorphic Lens"), 67, 67},
    {111, QLatin1StringView("Electrical"), 67, 67},
    {112, QLatin1StringView("QH-LMZ0"), 1, 1},
    {113, QLatin1StringView("Master Controller"), 0, 0},
    {114, QLatin1StringView("IR"), 76, 76},
    {115, QLatin1StringView("RS"), 76, 76},
    {116, QLatin1StringView("LS"), 76, 76},
    {117, QLatin1StringView("AS"), 76, 76},
    {118, QLatin1StringView("RS232"), 77, 77},
    {119, QLatin1StringView("TCPIP"), 78, 78},
    {120, QLatin1StringView("Relay"), 79, 79},
}};

// Maps spellings straight to a device-type id. Seven rows give 32, the id of "Cable Box" in the
// device-type table, and "Processor" gives 69, "Video Processor". Matches are exact, so "Cox " is
// found only with its trailing space, and "Digital cable" and "Digital Cable" each need a row.
// Through FindDeviceTypeId the "Cable Box" row is never reached, because the device-type table
// already answers 32 for that name.
const std::array<DEVICETYPEALIAS, kCableBoxAliasCount> g_CableBoxAliases = {{
    {QLatin1StringView("Cable Box"), 32},
    {QLatin1StringView("Cox "), 32},
    {QLatin1StringView("Digital cable"), 32},
    {QLatin1StringView("Digital Cable"), 32},
    {QLatin1StringView("Comcast HD DVR"), 32},
    {QLatin1StringView("HD Cable with DVR"), 32},
    {QLatin1StringView("Digital Cable Box"), 32},
    {QLatin1StringView("Processor"), 69},
}};

// Rewrites brand spellings to one form, in a single step. "Onkyo-Integra" becomes "Onkyo Integra"
// and stays so, even though a later row would turn that text into "Onkyo"; only text that starts
// as "Onkyo Integra" becomes "Onkyo". Case variants need rows of their own, as "TIVO" and "Tivo"
// both do. A brand that is not listed comes back as given.
const std::array<BRANDALIAS, kBrandAliasCount> g_BrandAliasTable = {{
    {QLatin1StringView("mitsubishi"), QLatin1StringView("Mitsubishi")},
    {QLatin1StringView("GE"), QLatin1StringView("General Electric")},
    {QLatin1StringView("PRINSTON"), QLatin1StringView("Princeton Graphics")},
    {QLatin1StringView("Onkyo-Integra"), QLatin1StringView("Onkyo Integra")},
    {QLatin1StringView("SONY"), QLatin1StringView("Sony")},
    {QLatin1StringView("Geffen"), QLatin1StringView("Gefen Systems")},
    {QLatin1StringView("CIS BOX CODES 1"), QLatin1StringView("CIS BOX CODES")},
    {QLatin1StringView("CIS BOX  CODES"), QLatin1StringView("CIS BOX CODES")},
    {QLatin1StringView("ESCIENT"), QLatin1StringView("Escient")},
    {QLatin1StringView("Yamaka"), QLatin1StringView("Yamaha")},
    {QLatin1StringView("yamaha"), QLatin1StringView("Yamaha")},
    {QLatin1StringView("philips"), QLatin1StringView("Philips")},
    {QLatin1StringView("Phillips"), QLatin1StringView("Philips")},
    {QLatin1StringView("AdA"), QLatin1StringView("ADA")},
    {QLatin1StringView("ATON "), QLatin1StringView("Aton")},
    {QLatin1StringView("Audiovox."), QLatin1StringView("Audiovox")},
    {QLatin1StringView("LG"), QLatin1StringView("LG Electronics")},
    {QLatin1StringView("Vaux"), QLatin1StringView("Vaux Electronics")},
    {QLatin1StringView("B&K"), QLatin1StringView("B&K Components")},
    {QLatin1StringView("B&K Components, Ltd."), QLatin1StringView("B&K Components")},
    {QLatin1StringView("Ben Q"), QLatin1StringView("BenQ")},
    {QLatin1StringView("Benq"), QLatin1StringView("BenQ")},
    {QLatin1StringView("Hughes Network Sys."), QLatin1StringView("Hughes Network")},
    {QLatin1StringView("DIRECTV"), QLatin1StringView("DirecTV")},
    {QLatin1StringView("Directv"), QLatin1StringView("DirecTV")},
    {QLatin1StringView("D-link"), QLatin1StringView("D-Link")},
    {QLatin1StringView("D-LINK"), QLatin1StringView("D-Link")},
    {QLatin1StringView("DWIN"), QLatin1StringView("Dwin")},
    {QLatin1StringView("QHS"), QLatin1StringView("Quenderholt")},
    {QLatin1StringView("QUENDERHOLT"), QLatin1StringView("Quenderholt")},
    {QLatin1StringView("Mcintosh"), QLatin1StringView("McIntosh")},
    {QLatin1StringView("Nuvo"), QLatin1StringView("NuVo")},
    {QLatin1StringView("PHAST (Audio Ease)"), QLatin1StringView("PHAST")},
    {QLatin1StringView("SKY"), QLatin1StringView("Sky")},
    {QLatin1StringView("SPEAKERCRAFT"), QLatin1StringView("Speakercraft")},
    {QLatin1StringView("Teac"), QLatin1StringView("TEAC")},
    {QLatin1StringView("TIVO"), QLatin1StringView("TiVo")},
    {QLatin1StringView("Tivo"), QLatin1StringView("TiVo")},
    {QLatin1StringView("ZEKTOR"), QLatin1StringView("Zektor")},
    {QLatin1StringView("NAIM"), QLatin1StringView("Naim")},
    {QLatin1StringView("Netstreams"), QLatin1StringView("NetStreams")},
    {QLatin1StringView("Nexus Audio"), QLatin1StringView("Nexus")},
    {QLatin1StringView("Onkyo Integra"), QLatin1StringView("Onkyo")},
    {QLatin1StringView("Roku Labs"), QLatin1StringView("Roku")},
    {QLatin1StringView("Viewsonic"), QLatin1StringView("ViewSonic")},
    {QLatin1StringView("Iport"), QLatin1StringView("iPort")},
}};

// Rewrites device-type spellings, again in one step. The results are text, not ids, and need not
// be names in g_DeviceTypeTable: "DVD Player", "Receiver" and "HD Satellite" are not, so
// FindDeviceTypeRow gives -1 for them. A name that the table does know can still be rewritten:
// "iPod", id 4, becomes "iPod Dock". "Set Top Box" goes to "Satellite" (34), not to "SetTopBox".
// The last six rows repeat the cable-box aliases, here as the text "Cable Box".
const std::array<BRANDALIAS, kDeviceTypeAliasCount> g_DeviceTypeAliasTable = {{
    {QLatin1StringView("SatTopBax"), QLatin1StringView("SetTopBox")},
    {QLatin1StringView("SatTopBox"), QLatin1StringView("SetTopBox")},
    {QLatin1StringView("Climat Control"), QLatin1StringView("Climate Control")},
    {QLatin1StringView("DVD  PLAYER "), QLatin1StringView("DVD Player")},
    {QLatin1StringView("HDMI Switch"), QLatin1StringView("HDMI Switcher")},
    {QLatin1StringView("DVD JUKEBOX"), QLatin1StringView("DVD Jukebox")},
    {QLatin1StringView("receiver"), QLatin1StringView("Receiver")},
    {QLatin1StringView("rcvr"), QLatin1StringView("Receiver")},
    {QLatin1StringView("projector"), QLatin1StringView("Projector")},
    {QLatin1StringView("PROJECTOR"), QLatin1StringView("Projector")},
    {QLatin1StringView("dvd changer"), QLatin1StringView("DVD Changer")},
    {QLatin1StringView("TIVO"), QLatin1StringView("TiVo")},
    {QLatin1StringView("DLP TV"), QLatin1StringView("DLP")},
    {QLatin1StringView("Satellite Receiver"), QLatin1StringView("Satellite")},
    {QLatin1StringView("HD SAT"), QLatin1StringView("HD Satellite")},
    {QLatin1StringView("HD SAT Reciever"), QLatin1StringView("HD Satellite")},
    {QLatin1StringView("HDTV Receiver"), QLatin1StringView("HD Satellite")},
    {QLatin1StringView("HD Satellite Recvr"), QLatin1StringView("HD Satellite")},
    {QLatin1StringView("hdtv"), QLatin1StringView("HDTV")},
    {QLatin1StringView("HDTVs"), QLatin1StringView("HDTV")},
    {QLatin1StringView("Video request"), QLatin1StringView("Video Request")},
    {QLatin1StringView("Audio REQUEST"), QLatin1StringView("Audio Request")},
    {QLatin1StringView("Surr Receiver"), QLatin1StringView("Surround Receiver")},
    {QLatin1StringView("Blu-ray - 3D"), QLatin1StringView("Blu-Ray 3D")},
    {QLatin1StringView("Blu-Ray DVD - 3D"), QLatin1StringView("Blu-Ray 3D")},
    {QLatin1StringView("Blu-ray"), QLatin1StringView("Blu-Ray")},
    {QLatin1StringView("Blu-ray Player"), QLatin1StringView("Blu-Ray")},
    {QLatin1StringView("Blue Ray"), QLatin1StringView("Blu-Ray")},
    {QLatin1StringView("Bluray"), QLatin1StringView("Blu-Ray")},
    {QLatin1StringView("Bluray DVD"), QLatin1StringView("Blu-Ray")},
    {QLatin1StringView("Video Projector"), QLatin1StringView("Projector")},
    {QLatin1StringView("Distributed Audio"), QLatin1StringView("Audio Distribution")},
    {QLatin1StringView("Distributed Audio "), QLatin1StringView("Audio Distribution")},
    {QLatin1StringView("Set Top Box"), QLatin1StringView("Satellite")},
    {QLatin1StringView("Television's"), QLatin1StringView("Television")},
    {QLatin1StringView("Tv"), QLatin1StringView("Television")},
    {QLatin1StringView("TV"), QLatin1StringView("Television")},
    {QLatin1StringView("50' TV"), QLatin1StringView("Television")},
    {QLatin1StringView("42' Plasma Mon"), QLatin1StringView("Plasma")},
    {QLatin1StringView("50' Plasma Mon"), QLatin1StringView("Plasma")},
    {QLatin1StringView("Plasma TV"), QLatin1StringView("Plasma")},
    {QLatin1StringView("Plasma Monitor"), QLatin1StringView("Plasma")},
    {QLatin1StringView("Plasma Mon"), QLatin1StringView("Plasma")},
    {QLatin1StringView("Plasma Display"), QLatin1StringView("Plasma")},
    {QLatin1StringView("Plasma Television"), QLatin1StringView("Plasma")},
    {QLatin1StringView("PLASMA TV"), QLatin1StringView("Plasma")},
    {QLatin1StringView("PLASMA"), QLatin1StringView("Plasma")},
    {QLatin1StringView("plasma"), QLatin1StringView("Plasma")},
    {QLatin1StringView("Plazma"), QLatin1StringView("Plasma")},
    {QLatin1StringView("Ipod Dock"), QLatin1StringView("iPod Dock")},
    {QLatin1StringView("iPod"), QLatin1StringView("iPod Dock")},
    {QLatin1StringView("iPort"), QLatin1StringView("iPod Dock")},
    {QLatin1StringView("Lifestyle V35"), QLatin1StringView("Lifestyle")},
    {QLatin1StringView("A/V Switcher"), QLatin1StringView("AV Switcher")},
    {QLatin1StringView("A/V Receiver"), QLatin1StringView("AV Receiver")},
    {QLatin1StringView("LCD TV"), QLatin1StringView("LCD")},
    {QLatin1StringView("LCD Display"), QLatin1StringView("LCD")},
    {QLatin1StringView("Cox "), QLatin1StringView("Cable Box")},
    {QLatin1StringView("Digital cable"), QLatin1StringView("Cable Box")},
    {QLatin1StringView("Digital Cable"), QLatin1StringView("Cable Box")},
    {QLatin1StringView("Comcast HD DVR"), QLatin1StringView("Cable Box")},
    {QLatin1StringView("HD Cable with DVR"), QLatin1StringView("Cable Box")},
    {QLatin1StringView("Digital Cable Box"), QLatin1StringView("Cable Box")},
}};

// clang-format on

const std::array<QString, kLinkTypeCount> g_strLinkTypes = {
    QStringLiteral("IR"),    QStringLiteral("RS232"), QStringLiteral("TCP"),
    QStringLiteral("Relay"), QStringLiteral("Other"),
};

// The position is the number that FindLibraryFormat returns: "qh" is 0 and "gc" is 1, while "QH"
// or "qh " give -1.
const std::array<QString, kLibraryFormatCount> g_strLibraryFormats = {
    QStringLiteral("qh"),
    QStringLiteral("gc"),
};

// Uppercase only: FindHexDigit("B") is 11, while "b" and "0B" give -1, because the whole text must
// equal one entry.
const std::array<QString, 16> g_strHexDigits = {
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
    QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("B"),
    QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"),
};

namespace
{

// Returns the typeId of the first row whose name equals name, or -1. The span lets one function
// serve alias arrays of any length, and the scan from row 0 means an earlier duplicate hides a
// later one.
int FindAliasTypeId(std::span<const DEVICETYPEALIAS> table, const QString &name)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const DEVICETYPEALIAS &row) { return name == row.name; });
    return found == table.end() ? -1 : found->typeId;
}

QString ApplyAlias(std::span<const BRANDALIAS> table, const QString &text)
{
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const BRANDALIAS &row) { return text == row.variant; });
    // On a hit, the Latin-1 replacement is converted into a new QString; on a miss, the argument
    // is returned unchanged.
    return found == table.end() ? text : QString(found->name);
}

// Shared by the three string-array searches. Each row is compared to the whole text with QString
// ==, so case counts, and IndexWhere supplies the position.
template <typename Table> int FindRow(const Table &table, const QString &text)
{
    return IndexWhere(table, [&text](const auto &row) { return row == text; });
}

} // namespace

// Returns the row's id field rather than its offset; the two agree because each row's id is its
// position, 0 to 120. "Players" stands at ids 25 and 31, and the scan stops at 25. An empty or
// unknown name gives -1.
int FindDeviceTypeRow(const QString &name)
{
    const auto found = std::find_if(g_DeviceTypeTable.begin(), g_DeviceTypeTable.end(),
                                    [&](const DEVICETYPEINFO &row) { return name == row.name; });
    return found == g_DeviceTypeTable.end() ? -1 : found->id;
}

int FindCableBoxAliasTypeId(const QString &name)
{
    return FindAliasTypeId(g_CableBoxAliases, name);
}

// The order of the three searches decides overlaps. "Cable Box" is in both the device-type table
// and the cable-box aliases and takes 32 from the first; "Players" takes 25. The result always
// lies in 0..120 only as far as the alias tables hold such ids.
int FindDeviceTypeId(const QString &name)
{
    if (const int row = FindDeviceTypeRow(name); row >= 0)
        return row;
    // Reached only when no table row has the name: "Digital Cable" gives 32 and "Processor" gives
    // 69.
    if (const int id = FindCableBoxAliasTypeId(name); id >= 0)
        return id;
    // The name map is tried last, so its rows count only for names that the two searches above do
    // not know.
    if (const int id = FindAliasTypeId(g_DeviceTypeNameMap, name); id >= 0)
        return id;
    // 0 is also the id of the "Other" row, so a caller cannot tell an unknown name from "Other"
    // itself.
    return 0;
}

QLatin1StringView DeviceTypeName(int id)
{
    // The cast keeps the bound check in int. Both -5 and 121 fall back to row 0 and give "Other";
    // any id in 0..120 indexes the table directly, because ids equal positions.
    if (id < 0 || id >= int(kDeviceTypeCount))
        id = 0;
    // The view points at a string literal, which has static storage, so it outlives any caller.
    return g_DeviceTypeTable[id].name;
}

// Calling it again on its own result can take one more step, e.g. "Onkyo-Integra" to "Onkyo
// Integra" and then to "Onkyo".
QString ApplyBrandAlias(const QString &brand)
{
    return ApplyAlias(g_BrandAliasTable, brand);
}

// The same single step over device-type spellings: "Blu-ray Player" becomes "Blu-Ray", which
// FindDeviceTypeRow then finds as 18.
QString ApplyDeviceTypeAlias(const QString &deviceType)
{
    return ApplyAlias(g_DeviceTypeAliasTable, deviceType);
}

// "IR" is 0, "RS232" 1, "TCP" 2, "Relay" 3 and "Other" 4; "TCPIP", a device-type name, gives -1
// here.
int FindLinkType(const QString &text)
{
    return FindRow(g_strLinkTypes, text);
}

int FindLibraryFormat(const QString &text)
{
    return FindRow(g_strLibraryFormats, text);
}

// The result is the digit's value, so "F" gives 15.
int FindHexDigit(const QString &text)
{
    return FindRow(g_strHexDigits, text);
}
