/*
 * Checks the lookups over the built-in device type, name map, alias and small enumeration tables.
 * The tests cover how FindDeviceTypeId ranks its sources, that table rows sit at their own id,
 * that aliases apply once and case-sensitively, and that the small tables match exactly and return
 * positions.
 */
#include "model/BuiltinTables.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

struct TypeIdCase {
    const char *name;
    int id;
};

TEST(BuiltinTables, FindDeviceTypeIdPrefersTableThenCableBoxThenNameMap)
{
    // Each note says which source decides. A device type table name wins even where the name map
    // gives another id, a cable-box alias beats the map, and the map comes last. Matching is
    // case-sensitive, so "tv" gives 0 while "TV" gives 8. Names found nowhere, such as "Nothing
    // like it", give 0.
    const TypeIdCase cases[] = {
        {"PVR", 39},                // table beats the map's 37
        {"HD-DVD", 20},             // map: 17
        {"iPod", 4},                // map: 45
        {"Game", 62},               // map: 61
        {"Relay", 120},             // map: 107
        {"Master Controller", 113}, // map: 88
        {"Players", 25},            // stands twice, first row wins
        {"Television", 8},
        {"Cox ", 32}, // cable-box alias beats the map's 0
        {"Cox", 0},
        {"Processor", 69},
        {"TV", 8},
        {"tv", 0},
        {"", 0},
        {" ", 0},
        {"DVD  PLAYER ", 17},
        {"20\" LCD TV", 8},
        {"Anamorphic lens", 110},
        {"Receiver", 37},
        {"DVD Player", 17},
        {"HD Satellite", 0},
        {"Nothing like it", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FindDeviceTypeId(QString::fromLatin1(c.name)), c.id) << '"' << c.name << '"';
}

TEST(BuiltinTables, RowsHaveTheirIdsAndNamesNeverMapToTwoIds)
{
    // Row i must carry id i so the table can be indexed by id, and its two group fields must
    // agree.
    for (std::size_t i = 0; i < g_DeviceTypeTable.size(); ++i) {
        EXPECT_EQ(g_DeviceTypeTable[i].id, int(i));
        EXPECT_EQ(g_DeviceTypeTable[i].group, g_DeviceTypeTable[i].group2);
    }
    EXPECT_EQ(g_DeviceTypeTable[88].name, QLatin1StringView("ControlSys"));
    EXPECT_EQ(g_DeviceTypeTable[111].name, QLatin1StringView("Electrical"));

    // A name may appear more than once in the map only with the same id. The size check then shows
    // the map has exactly kDeviceTypeNameMapCount distinct names.
    std::map<QString, int> seen;
    for (const auto &row : g_DeviceTypeNameMap) {
        SCOPED_TRACE(QString(row.name).toStdString());
        EXPECT_GE(row.typeId, 0);
        EXPECT_LT(row.typeId, int(kDeviceTypeCount));
        const auto [it, inserted] = seen.emplace(QString(row.name), row.typeId);
        EXPECT_TRUE(inserted || it->second == row.typeId);
    }
    EXPECT_EQ(seen.size(), kDeviceTypeNameMapCount);
}

TEST(BuiltinTables, AliasesApplyOneStepCaseSensitively)
{
    // A brand alias is applied once, so a name that maps to another aliased name stops at the
    // first result. A case or spacing variant that is not listed is returned as given, so "ATON "
    // changes but "ATON" does not.
    const std::pair<const char *, const char *> brands[] = {
        {"Onkyo-Integra", "Onkyo Integra"}, // not followed on to "Onkyo"
        {"Onkyo Integra", "Onkyo"},
        {"mitsubishi", "Mitsubishi"},
        {"MITSUBISHI", "MITSUBISHI"},
        {"SONY", "Sony"},
        {"CIS BOX  CODES", "CIS BOX CODES"},
        {"ATON ", "Aton"},
        {"ATON", "ATON"},
        {"Iport", "iPort"},
    };
    for (const auto &[in, out] : brands)
        EXPECT_EQ(ApplyBrandAlias(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;

    const std::pair<const char *, const char *> types[] = {
        {"SatTopBax", "SetTopBox"},
        {"Set Top Box", "Satellite"},
        {"DVD  PLAYER ", "DVD Player"},
        {"Cox ", "Cable Box"},
        {"HD SAT", "HD Satellite"},
        {"Digital Cable Box", "Cable Box"},
        {"tv", "tv"},
        {"", ""},
    };
    for (const auto &[in, out] : types)
        EXPECT_EQ(ApplyDeviceTypeAlias(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;

    // Passing an alias result to FindDeviceTypeId gives the id of the aliased name.
    EXPECT_EQ(FindDeviceTypeId(ApplyDeviceTypeAlias("SatTopBax")), 33);
    EXPECT_EQ(FindDeviceTypeId(ApplyDeviceTypeAlias("Set Top Box")), 34);
}

TEST(BuiltinTables, SmallTablesAreExactAndPositional)
{
    // These lookups are exact and case-sensitive, returning the entry's position or -1 when it is
    // absent.
    EXPECT_EQ(FindLinkType("RS232"), 1);
    EXPECT_EQ(FindLinkType("Other"), 4);
    EXPECT_EQ(FindLinkType("rs232"), -1);
    EXPECT_EQ(FindLibraryFormat("gc"), 1);
    EXPECT_EQ(FindLibraryFormat("GC"), -1);

    // Joining g_strHexDigits checks their order, which agrees with FindHexDigit returning a
    // digit's position as its value, as "B" gives 11.
    QString digits;
    for (const QString &digit : g_strHexDigits)
        digits += digit;
    EXPECT_EQ(digits, "0123456789ABCDEF");
    EXPECT_EQ(FindHexDigit("B"), 11);
    EXPECT_EQ(FindHexDigit("b"), -1);
    EXPECT_EQ(FindHexDigit("AB"), -1);

    EXPECT_EQ(FindCableBoxAliasTypeId("Processor"), 69);
    EXPECT_EQ(FindCableBoxAliasTypeId("Television"), -1);
    EXPECT_EQ(DeviceTypeName(121), QLatin1StringView("Other"));
    EXPECT_EQ(DeviceTypeName(-1), QLatin1StringView("Other"));
}

} // namespace
