#include "CatalogFixtures.h"
#include "LibraryFixtures.h"
#include "UndoFixtures.h"
#include "tests/support/QtPrinters.h"

#include "model/CLibraryKeyData.h"
#include "model/CatalogSteps.h"
#include "model/FunctionNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

// Brand and device-type names that reading a file turns into others: the
// alias tables' variants, and "Controllers", which reads as "ControlSys".
// Whatever route names a brand or device type, the window holds what its
// file reads back.

namespace
{

std::unique_ptr<CSLibraryManager> Read(const std::string &text)
{
    auto catalog = std::make_unique<CSLibraryManager>();
    if (!catalog->FromJson(ParseJson(text), QStringLiteral("Den_IR.lib"), false, false))
        return nullptr;
    return catalog;
}

// What the catalog holds as a file keeps it: every saved function as
// "brand|type|model|name|data", every device type as "name #index".
QStringList Held(const CSLibraryManager &catalog)
{
    QStringList held;
    for (const auto &library : catalog.libraries) {
        const qint64 idEnd = (qint64(library->swout) + 1) * kIdsPerOutput;
        for (const auto &record : library->Functions()) {
            if (!record->IsPlaceholder() && record->id < idEnd)
                held << QStringList{library->brand->name, library->type->name, library->model, record->name,
                                    record->data}
                            .join(u'|');
        }
    }
    for (const auto &type : catalog.types)
        held << QStringLiteral("%1 #%2").arg(type->name).arg(type->typeIndex);
    held.sort();
    return held;
}

// The catalog, saved and read back, holds what it held.
::testing::AssertionResult ReadsBackAsHeld(CSLibraryManager &catalog)
{
    std::ostringstream text;
    catalog.WriteJsonText(text);
    const std::unique_ptr<CSLibraryManager> read = Read(text.str());
    if (!read)
        return ::testing::AssertionFailure() << "the saved text does not read";
    const QStringList held = Held(catalog);
    const QStringList readBack = Held(*read);
    if (held != readBack)
        return ::testing::AssertionFailure() << "held:\n  " << held.join("\n  ").toStdString()
                                             << "\nread back:\n  " << readBack.join("\n  ").toStdString();
    return ::testing::AssertionSuccess();
}

// Acme's device types hold a model Hub each, whose F1 has a burst of its
// own (an import's add makes the same model under two types of one brand).
std::string TwoTypesOfOneModel(const char *first, const char *second)
{
    return std::string(R"({"libraryName": "Den_IR.lib", "libraries": [{"brand": "Acme", "deviceTypes": [)") +
           R"({"dtype": ")" + first +
           R"(", "models": [{"model": "Hub", "extkeys": {"F1": {"data": "[38000]1-1 "}, "F2": {"data": "[38000]2-2 "}}}]},)" +
           R"({"dtype": ")" + second +
           R"(", "models": [{"model": "Hub", "extkeys": {"F1": {"data": "[38000]3-3 "}, "F3": {"data": "[38000]4-4 "}}}]}]}]})";
}

CSLibraryType &TypeNamed(CSLibraryManager &catalog, const QString &name)
{
    const int index = catalog.FindTypeIndex(name);
    EXPECT_GE(index, 0) << name.toStdString();
    return *catalog.types.at(std::size_t(std::max(index, 0)));
}

// "Controllers" reads as "ControlSys" (88): a type renamed so bears that
// name at once, or a copy name of it where another type bears it. The
// second Hub then stays a library of its own, F1 and all.
TEST(NamesAsRead, ATypeRenamedControllersIsControlSysAtOnceAndLosesNoFunction)
{
    const struct {
        const char *sibling;
        QStringList types;
        const char *renamed;
    } cases[] = {
        {"ControlSys", {"ControlSys", "ControlSys_copy01"}, "ControlSys_copy01"},
        {"Projector", {"Projector", "ControlSys"}, "ControlSys"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sibling);
        const std::unique_ptr<CSLibraryManager> catalog = Read(TwoTypesOfOneModel(c.sibling, "Lights"));
        ASSERT_NE(catalog, nullptr);
        CUndoHistory history;
        ASSERT_TRUE(PushUndo(history, CatalogSteps::RenameType(*catalog, TypeNamed(*catalog, "Lights"),
                                                               QStringLiteral("Controllers"))));
        EXPECT_EQ(TypeNames(*catalog), c.types);
        CSLibraryType &renamed = TypeNamed(*catalog, c.renamed);
        EXPECT_EQ(renamed.typeIndex, c.renamed == QLatin1String("ControlSys") ? 88 : 0);
        EXPECT_TRUE(ReadsBackAsHeld(*catalog));
        EXPECT_EQ(Held(*catalog).filter("|F").size(), 4);
        // Renamed again to a name it already bears in another spelling, it
        // stays as it is.
        if (renamed.name == "ControlSys") {
            EXPECT_EQ(CatalogSteps::RenameType(*catalog, renamed, "Controllers"), nullptr);
        }
    }
}

// Every name reading turns into another, by every route that names a brand
// or a device type: a rename of Acme or of its type Gadget, and New Model
// with either name.
// The catalog holds beside them a brand and a device type of the name
// reading gives, each with the same model and a function of the same name:
// a rename makes the name unique, New Model joins them; nothing is lost.
enum class Route { RenameBrand, RenameType, NewModelBrand, NewModelType };

struct NameCase {
    Route route;
    QString typed;
};

void PrintTo(const NameCase &c, std::ostream *out)
{
    static const char *const routes[] = {"RenameBrand", "RenameType", "NewModelBrand", "NewModelType"};
    *out << routes[int(c.route)] << " \"" << c.typed.toStdString() << '"';
}

std::vector<NameCase> NamesReadingTurnsIntoOthers()
{
    std::vector<NameCase> cases;
    for (const BRANDALIAS &row : g_BrandAliasTable) {
        cases.push_back({Route::RenameBrand, QString(row.variant)});
        cases.push_back({Route::NewModelBrand, QString(row.variant)});
    }
    for (const BRANDALIAS &row : g_DeviceTypeAliasTable) {
        cases.push_back({Route::RenameType, QString(row.variant)});
        cases.push_back({Route::NewModelType, QString(row.variant)});
    }
    cases.push_back({Route::RenameType, QStringLiteral("Controllers")});
    cases.push_back({Route::NewModelType, QStringLiteral("Controllers")});
    return cases;
}

class NamesReadAsOthers : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(NamesReadAsOthers, TheWindowHoldsWhatTheFileReadsBack)
{
    const NameCase &c = GetParam();
    const bool brandName = c.route == Route::RenameBrand || c.route == Route::NewModelBrand;
    const QString read = brandName ? CSLibraryManager::BrandNameAsRead(c.typed)
                                   : CSLibraryManager::TypeNameAsRead(c.typed, 0).name;
    ASSERT_NE(read, c.typed);
    const std::string brandOfRead = brandName ? read.toStdString() : "Acme";
    const std::string typeOfRead = brandName ? "Gadget" : read.toStdString();
    const std::unique_ptr<CSLibraryManager> catalog = Read(
        R"({"libraryName": "Den_IR.lib", "libraries": [)"
        R"({"brand": "Acme", "deviceTypes": [{"dtype": "Gadget", "models": [{"model": "M1", "extkeys": {"F1": {"data": "[38000]1-1 "}}}]}]},)"
        R"({"brand": ")" +
        brandOfRead + R"(", "deviceTypes": [{"dtype": ")" + typeOfRead +
        R"(", "models": [{"model": "M1", "extkeys": {"F1": {"data": "[38000]2-2 "}}}]}]}]})");
    ASSERT_NE(catalog, nullptr);
    ASSERT_EQ(catalog->libraries.size(), 2u);
    const std::size_t brands = catalog->brands.size();
    const std::size_t types = catalog->types.size();

    CUndoHistory history;
    switch (c.route) {
    case Route::RenameBrand:
        ASSERT_TRUE(PushUndo(history, CatalogSteps::RenameBrand(*catalog, *catalog->brands[0], c.typed)));
        EXPECT_EQ(catalog->brands[0]->name, read + "_copy01");
        break;
    case Route::RenameType:
        ASSERT_TRUE(
            PushUndo(history, CatalogSteps::RenameType(*catalog, TypeNamed(*catalog, "Gadget"), c.typed)));
        EXPECT_EQ(catalog->FindTypeIndex("Gadget"), -1);
        EXPECT_GE(catalog->FindTypeIndex(read + "_copy01"), 0);
        break;
    case Route::NewModelBrand:
    case Route::NewModelType: {
        // The new model joins the brand and device type it is read under.
        const CSLibrary *added = brandName ? catalog->AddLibrary(c.typed, "Gadget", "M1")
                                           : catalog->AddLibrary("Acme", c.typed, "M1");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(brandName ? added->brand->name : added->type->name, read);
        EXPECT_EQ(catalog->brands.size(), brands);
        EXPECT_EQ(catalog->types.size(), types);
        break;
    }
    }
    EXPECT_TRUE(ReadsBackAsHeld(*catalog));
    EXPECT_EQ(Held(*catalog).filter("|F1|").size(), 2);
    EXPECT_TRUE(IndexAgrees(*catalog));
}

INSTANTIATE_TEST_SUITE_P(Tables, NamesReadAsOthers, ::testing::ValuesIn(NamesReadingTurnsIntoOthers()));

// A device-type name typed for New Model, typed as a rename, or written in
// a file without its index, is one type: the same name and table index by
// every route ("Set Top Box" is Satellite, 34), whatever the tables make of
// the name.
TEST(NamesAsRead, ATypedTypeNameGetsOneNameAndIndexByEveryRoute)
{
    QStringList typed = {QStringLiteral("Set Top Box"),   QStringLiteral("iPod"),
                         QStringLiteral("HDTV Receiver"), QStringLiteral("Cable"),
                         QStringLiteral("Controllers"),   QStringLiteral("Gizmo")};
    for (const DEVICETYPEINFO &row : g_DeviceTypeTable)
        typed << QString(row.name);
    for (const DEVICETYPEALIAS &row : g_CableBoxAliases)
        typed << QString(row.name);
    for (const DEVICETYPEALIAS &row : g_DeviceTypeNameMap)
        typed << QString(row.name);
    for (const BRANDALIAS &row : g_DeviceTypeAliasTable)
        typed << QString(row.variant);
    typed.removeDuplicates();

    const auto typeOf = [](const CSLibraryType &type) {
        return QStringLiteral("%1 #%2").arg(type.name).arg(type.typeIndex);
    };
    for (const QString &name : typed) {
        if (name.isEmpty() || name.contains(u'"') || name.contains(u'\\'))
            continue;
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<CSLibraryManager> read = Read(
            R"({"libraryName": "Den_IR.lib", "libraries": [{"brand": "Acme", "deviceTypes": [{"dtype": ")" +
            name.toStdString() + R"(", "models": [{"model": "M1"}]}]}]})");
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->types.size(), 1u);
        const QString asRead = typeOf(*read->types[0]);
        const CSLibraryManager::TypeAsRead typedAs = CSLibraryManager::TypedTypeName(name);
        EXPECT_EQ(QStringLiteral("%1 #%2").arg(typedAs.name).arg(typedAs.typeIndex), asRead);

        CSLibraryManager added;
        const CSLibrary *library = added.AddLibrary("Acme", name, "M1");
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(typeOf(*library->type), asRead) << "New Model";

        const std::unique_ptr<CSLibraryManager> renamed = Read(TwoTypesOfOneModel("Thing Q", "Zed Q"));
        ASSERT_NE(renamed, nullptr);
        CUndoHistory history;
        if (std::unique_ptr<CUndoStep> step =
                CatalogSteps::RenameType(*renamed, TypeNamed(*renamed, "Thing Q"), name))
            EXPECT_TRUE(PushUndo(history, std::move(step)));
        const int index = renamed->FindTypeIndex(read->types[0]->name);
        EXPECT_GE(index, 0) << "rename";
        if (index >= 0) {
            EXPECT_EQ(typeOf(*renamed->types[std::size_t(index)]), asRead) << "rename";
        }
    }
}

// Reading follows an alias table until it leaves the name as it is: a brand
// read once bears the name every later reading gives it.
TEST(NamesAsRead, ReadingFollowsTheAliasesToTheirEnd)
{
    EXPECT_EQ(CSLibraryManager::BrandNameAsRead("Onkyo-Integra"), "Onkyo");
    EXPECT_EQ(CSLibraryManager::BrandNameAsRead("Onkyo Integra"), "Onkyo");
    EXPECT_EQ(CSLibraryManager::BrandNameAsRead("Acme"), "Acme");
    for (const BRANDALIAS &row : g_BrandAliasTable) {
        const QString read = CSLibraryManager::BrandNameAsRead(QString(row.variant));
        EXPECT_EQ(CSLibraryManager::BrandNameAsRead(read), read) << row.variant.data();
    }
    for (const BRANDALIAS &row : g_DeviceTypeAliasTable) {
        const CSLibraryManager::TypeAsRead read = CSLibraryManager::TypeNameAsRead(QString(row.variant), 0);
        const CSLibraryManager::TypeAsRead again =
            CSLibraryManager::TypeNameAsRead(read.name, read.typeIndex);
        EXPECT_EQ(again.name, read.name) << row.variant.data();
        EXPECT_EQ(again.typeIndex, read.typeIndex) << row.variant.data();
    }
    const CSLibraryManager::TypeAsRead controllers = CSLibraryManager::TypeNameAsRead("Controllers", 0);
    EXPECT_EQ(controllers.name, "ControlSys");
    EXPECT_EQ(controllers.typeIndex, 88);
    EXPECT_EQ(CSLibraryManager::TypeNameAsRead("Lights", 7).name, "ControlSys");

    const std::unique_ptr<CSLibraryManager> catalog = Read(TwoTypesOfOneModel("Projector", "Lights"));
    ASSERT_NE(catalog, nullptr);
    CUndoHistory history;
    ASSERT_TRUE(PushUndo(history, CatalogSteps::RenameBrand(*catalog, *catalog->brands[0], "Onkyo-Integra")));
    EXPECT_EQ(BrandNames(*catalog), QStringList{"Onkyo"});
    EXPECT_TRUE(ReadsBackAsHeld(*catalog));
}

} // namespace
