#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstddef>

// The constant vocabulary of device types, spellings and tags. Every lookup is
// an exact, case-sensitive whole-text match and the first row wins: collected
// libraries spell names in many ways, and a loose match would merge names that
// the tables deliberately keep apart ("TV" is a television, "tv" is not known).

struct DEVICETYPEINFO {
    int id; // equal to the row's position
    QLatin1StringView name;
    int group;
    int group2;
};

struct DEVICETYPEALIAS {
    QLatin1StringView name;
    int typeId;
};

struct BRANDALIAS {
    QLatin1StringView variant;
    QLatin1StringView name;
};

inline constexpr std::size_t kDeviceTypeCount = 121;
inline constexpr std::size_t kCableBoxAliasCount = 8;
inline constexpr std::size_t kDeviceTypeNameMapCount = 476;
inline constexpr std::size_t kBrandAliasCount = 46;
inline constexpr std::size_t kDeviceTypeAliasCount = 63;
inline constexpr std::size_t kLinkTypeCount = 5;
inline constexpr std::size_t kLibraryFormatCount = 2;

// Device types offered for new device libraries: "Television" to "Electrical".
inline constexpr int kFirstStandardTypeId = 8;
inline constexpr int kLastStandardTypeId = 111;

extern const std::array<DEVICETYPEINFO, kDeviceTypeCount> g_DeviceTypeTable;
extern const std::array<DEVICETYPEALIAS, kCableBoxAliasCount> g_CableBoxAliases;
extern const std::array<DEVICETYPEALIAS, kDeviceTypeNameMapCount> g_DeviceTypeNameMap;
extern const std::array<BRANDALIAS, kBrandAliasCount> g_BrandAliasTable;
extern const std::array<BRANDALIAS, kDeviceTypeAliasCount> g_DeviceTypeAliasTable;
extern const std::array<QString, kLinkTypeCount> g_strLinkTypes;
extern const std::array<QString, kLibraryFormatCount> g_strLibraryFormats;
// "0" to "9" then "A" to "F": the position of a digit is its value.
extern const std::array<QString, 16> g_strHexDigits;

// Device-type id of a free-text name: the device-type table first, then the
// cable-box aliases, then the name map; 0 ("Other") when none knows it.
int FindDeviceTypeId(const QString &name);

// Row of the device-type table with exactly this name, or -1.
int FindDeviceTypeRow(const QString &name);

// Type id of the first cable-box alias with exactly this name, or -1.
int FindCableBoxAliasTypeId(const QString &name);

// Table name of a device-type id; the name of row 0 for an id outside the table.
QLatin1StringView DeviceTypeName(int id);

// One alias step: the replacement of the first matching variant, else the text
// unchanged. A replacement is never looked up again.
QString ApplyBrandAlias(const QString &brand);
QString ApplyDeviceTypeAlias(const QString &deviceType);

// Position of the first row equal to the text, or -1.
int FindLinkType(const QString &text);
int FindLibraryFormat(const QString &text);
int FindHexDigit(const QString &text);
