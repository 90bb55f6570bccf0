/*
 * Reads and writes the library catalog as JSON and owns its three lists of brands, device types
 * and libraries. Reading walks libraries, then brands, then deviceTypes, then models, mapping old
 * names through alias tables and a renamed-table list. Each brand and type is found or added
 * through a CCatalogReadIndex, and each new library goes into the manager's list and into both
 * entries of its brand and type pair. Writing stamps today's date on every library, then emits a
 * brand only if it holds a written type, and a type only if it holds a written model. Cloning and
 * restoring are a full write followed by a full read.
 */
#include "model/CSLibraryManager.h"

#include "model/BuiltinTables.h"
#include "model/CCatalogReadIndex.h"
#include "model/IndexWhere.h"
#include "model/JsonFields.h"
#include "model/UniqueNames.h"

#include <QDate>

#include <algorithm>

namespace
{

// A type whose id works out to kControllersTypeId is stored under the kControlSysTypeId row and
// that row's table name; see ReadTypeOf.
constexpr int kControllersTypeId = 7;
constexpr int kControlSysTypeId = 88;

// Array elements of a member; anything but an array has none.
const Json::Value &JsonArrayMember(const Json::Value &object, const char *key)
{
    // Static so the returned reference outlives the call; a range-for over a missing or non-array
    // member then runs zero times.
    static const Json::Value empty(Json::arrayValue);
    const Json::Value &value = JsonMember(object, key);
    return value.type() == Json::arrayValue ? value : empty;
}

bool ReadRequiredString(const Json::Value &object, const char *key, QString &text)
{
    const Json::Value &value = JsonMember(object, key);
    // A missing member, or one of another JSON type, counts as absent, so callers skip the whole
    // object rather than read a number as a name.
    if (value.type() != Json::stringValue)
        return false;
    ReadJsonString(object, key, text);
    return true;
}

// Table names that older catalogs wrote under names the table no longer has.
QString CorrectedTableName(const QString &tableName)
{
    static const std::pair<QLatin1StringView, QLatin1StringView> renamed[] = {
        {QLatin1StringView("SatTopBax"), QLatin1StringView("SetTopBox")},
        {QLatin1StringView("SatTopBox"), QLatin1StringView("SetTopBox")},
        {QLatin1StringView("Audio Amplifier"), QLatin1StringView("Pre Amplifier")},
        {QLatin1StringView("MZone Amplifier"), QLatin1StringView("Multizone System")},
        {QLatin1StringView("AV Processor"), QLatin1StringView("AV System")},
    };
    // Each old name maps straight to its current one; the first equal entry decides, and a name
    // not listed passes through unchanged.
    for (const auto &[old, current] : renamed) {
        if (tableName == old)
            return QString(current);
    }
    return tableName;
}

// The id a device-type object stands for: "dtid" when "dtn" agrees with it,
// else the row "dtn" names, else what the tables make of the type's name.
int TypeIdOf(const Json::Value &typeObject, const QString &typeName)
{
    int id = 0;
    ReadJsonInt(typeObject, "dtid", id);
    if (id < 0 || id >= int(kDeviceTypeCount))
        id = 0; // names no row: let "dtn" and the name decide
    QString tableName;
    ReadJsonString(typeObject, "dtn", tableName);
    tableName = CorrectedTableName(tableName);
    // When the row of the stored id has a table name other than "dtn", the row that "dtn" names
    // wins if one exists; otherwise the stored id stays. For example, a "dtn" of "SatTopBox" moves
    // the type to the row named "SetTopBox".
    if (DeviceTypeName(id) != tableName) {
        if (const int row = FindDeviceTypeRow(tableName); row >= 0)
            id = row;
    }
    // Row 0 is also what a missing or out-of-range "dtid" yields, so it is treated as unknown and
    // the type's own name is looked up last.
    if (id == 0)
        id = FindDeviceTypeId(typeName);
    return id;
}

// The name an alias table gives, followed until it gives the name back: a
// name read once is the name every later reading gives it. The table has no
// cycle; the bound only makes that plain.
QString FollowAliases(QString name, QString (*apply)(const QString &), std::size_t tableSize)
{
    for (std::size_t step = 0; step < tableSize; ++step) {
        QString next = apply(name);
        // A name the table leaves unchanged ends the chain; with A to B, B to C and C unchanged, A
        // reads as C after two steps.
        if (next == name)
            break;
        name = std::move(next);
    }
    return name;
}

QString TypeAliasesFollowed(const QString &typeName)
{
    return FollowAliases(typeName, ApplyDeviceTypeAlias, kDeviceTypeAliasCount);
}

// The type the reading makes of a name and the id worked out for it:
// "Controllers" (id 7) is read as "ControlSys".
CSLibraryManager::TypeAsRead ReadTypeOf(const QString &typeName, int typeId)
{
    if (typeId == kControllersTypeId)
        return {QString(DeviceTypeName(kControlSysTypeId)), kControlSysTypeId};
    return {typeName, typeId};
}

void ReadExpand(const Json::Value &object, int &expand)
{
    // The flag starts from the current value, so if "expand" is not read the old setting stays;
    // any nonzero value is stored as 1.
    bool flag = expand != 0;
    ReadJsonBool(object, "expand", flag);
    expand = flag ? 1 : 0;
}

bool WriteType(const CSLibraryType &type, const CSLibraryEntry &entry, const QString &filter,
               bool onlyChecked, Json::Value &deviceTypes)
{
    // In checked-only mode an unchecked entry is skipped whole, before any of its libraries is
    // looked at.
    if (onlyChecked && !entry.checkState)
        return false;
    Json::Value models(Json::arrayValue);
    int written = 0;
    for (const CSLibrary *library : entry.libraries) {
        if (onlyChecked && !library->checkState)
            continue;
        // written counts only libraries handed to ToJson, so it is each library's position in
        // models and also tells whether the type has anything to write.
        if (filter.isEmpty() || filter == library->catalogName)
            library->ToJson(models, written++);
    }
    if (written == 0)
        return false;
    // Indexing one past the end appends a new element to the JSON array.
    Json::Value &typeObject = deviceTypes[deviceTypes.size()];
    typeObject = CSLibraryManager::TypeMembers(type);
    typeObject["models"] = std::move(models);
    return true;
}

bool WriteBrand(const CSLibraryBrand &brand, const QString &filter, bool onlyChecked, Json::Value &libraries)
{
    if (onlyChecked && !brand.checkState)
        return false;
    Json::Value deviceTypes(Json::arrayValue);
    // types and entries are parallel vectors, so position i pairs a type with this brand's entry
    // for it.
    for (std::size_t i = 0; i < brand.types.size(); ++i)
        WriteType(*brand.types[i], *brand.entries[i], filter, onlyChecked, deviceTypes);
    // A brand is written only when at least one of its types was.
    if (deviceTypes.empty())
        return false;
    Json::Value &brandObject = libraries[libraries.size()];
    brandObject = CSLibraryManager::BrandMembers(brand);
    brandObject["deviceTypes"] = std::move(deviceTypes);
    return true;
}

} // namespace

CSLibraryManager::CSLibraryManager(QObject *owner) : owner(owner) {}

CSLibraryManager::~CSLibraryManager()
{
    Clear();
}

// Empties every owning list and resets the name, link type, format, tree root and selection; owner
// is kept.
void CSLibraryManager::Clear()
{
    name.clear();
    linkType = 0;
    format = 0;
    rootItem = nullptr;
    selectedObject = nullptr;
    selectedKind = 0;
    brands.clear();
    types.clear();
    libraries.clear();
}

// Linear scans with case-sensitive QString equality; a negative result means no match, as the >= 0
// tests in the copy-name helpers below rely on.
int CSLibraryManager::FindBrandIndex(const QString &brandName) const
{
    return IndexWhere(brands, [&](const auto &brand) { return brand->name == brandName; });
}

int CSLibraryManager::FindTypeIndex(const QString &typeName) const
{
    return IndexWhere(types, [&](const auto &type) { return type->name == typeName; });
}

int CSLibraryManager::FindLibraryIndex(const QString &modelName) const
{
    return IndexWhere(libraries, [&](const auto &library) { return library->model == modelName; });
}

// The predicate tells MakeUniqueCopyName which candidate names are already taken among the brands;
// the type and model versions do the same for their lists.
QString CSLibraryManager::MakeBrandCopyName(const QString &brandName) const
{
    return MakeUniqueCopyName(brandName,
                              [this](const QString &candidate) { return FindBrandIndex(candidate) >= 0; });
}

QString CSLibraryManager::MakeTypeCopyName(const QString &typeName) const
{
    return MakeUniqueCopyName(typeName,
                              [this](const QString &candidate) { return FindTypeIndex(candidate) >= 0; });
}

QString CSLibraryManager::MakeModelCopyName(const QString &modelName) const
{
    return MakeUniqueCopyName(modelName,
                              [this](const QString &candidate) { return FindLibraryIndex(candidate) >= 0; });
}

int CSLibraryManager::FindTypeId(const QString &typeName)
{
    return FindDeviceTypeId(typeName);
}

QString CSLibraryManager::BrandNameAsRead(const QString &brandName)
{
    return FollowAliases(brandName, ApplyBrandAlias, kBrandAliasCount);
}

// A type written with its index has a "dtn" that agrees with its "dtid".
CSLibraryManager::TypeAsRead CSLibraryManager::TypeNameAsRead(const QString &typeName, int typeIndex)
{
    // An in-range typeIndex other than 0 decides outright; 0 or an out-of-range index falls back
    // to looking up the alias-followed name, and ReadTypeOf then applies the same remapping as a
    // read does.
    const QString name = TypeAliasesFollowed(typeName);
    int id = typeIndex >= 0 && typeIndex < int(kDeviceTypeCount) ? typeIndex : 0;
    if (id == 0)
        id = FindDeviceTypeId(name);
    return ReadTypeOf(name, id);
}

void CSLibraryManager::ToJson(Json::Value &document, const QString &filter, int index, bool writeWhenEmpty,
                              bool onlyChecked)
{
    // Dates are stamped on every library, including those a filter or checked-only mode leaves out
    // of the document.
    StampDate();
    Json::Value librariesArray(Json::arrayValue);
    for (const auto &brand : brands)
        WriteBrand(*brand, filter, onlyChecked, librariesArray);
    // Unless writeWhenEmpty is set, nothing is written, not even the catalog members, so the
    // document is left as it was.
    if (librariesArray.empty() && !writeWhenEmpty)
        return;

    // A negative index writes into the document itself; otherwise into that array element, which
    // jsoncpp creates, padding with nulls, if it lies past the end.
    Json::Value &target = index < 0 ? document : document[Json::ArrayIndex(index)];
    Json::Value members = CatalogMembers(filter);
    // Members are assigned one by one, so other members already in the target object stay.
    for (auto member = members.begin(); member != members.end(); ++member)
        target[member.name()] = std::move(*member);
    target["libraries"] = std::move(librariesArray);
}

Json::Value CSLibraryManager::CatalogMembers(const QString &filter) const
{
    Json::Value members(Json::objectValue);
    // A filter names the one catalog being written, so it replaces the manager's own name.
    members["libraryName"] = JsonString(filter.isEmpty() ? name : filter);
    // Written as an IR catalog whatever linkType says: readers of other link
    // types rely on seeing "IR" here.
    members["libraryType"] = JsonString(g_strLinkTypes[0]);
    // format is clamped so that a value out of range still picks an entry of the format table.
    members["libraryFormat"] =
        JsonString(g_strLibraryFormats[std::clamp(format, 0, int(kLibraryFormatCount) - 1)]);
    return members;
}

Json::Value CSLibraryManager::BrandMembers(const CSLibraryBrand &brand)
{
    Json::Value members(Json::objectValue);
    members["expand"] = brand.expand != 0;
    members["brand"] = JsonString(brand.name);
    return members;
}

Json::Value CSLibraryManager::TypeMembers(const CSLibraryType &type)
{
    Json::Value members(Json::objectValue);
    members["expand"] = type.expand != 0;
    members["dtype"] = JsonString(type.name);
    members["dtid"] = type.typeIndex;
    // "dtn" is written from the row of typeIndex, so on reading TypeIdOf finds it agrees with
    // "dtid".
    members["dtn"] = JsonString(QString(DeviceTypeName(type.typeIndex)));
    return members;
}

bool CSLibraryManager::FromJson(const Json::Value &document, const QString &catalogName, bool keep,
                                bool makeUnique)
{
    return ReadDocument(document, catalogName, keep, makeUnique, false);
}

bool CSLibraryManager::FromJson(Json::Value &&document, const QString &catalogName, bool keep,
                                bool makeUnique)
{
    // The rvalue overload lets ReadType release each model object once it has been read; the const
    // one leaves the document untouched.
    return ReadDocument(document, catalogName, keep, makeUnique, true);
}

bool CSLibraryManager::ReadDocument(const Json::Value &document, const QString &catalogName, bool keep,
                                    bool makeUnique, bool consume)
{
    QString libraryName;
    // A document without a string libraryName is refused before anything is cleared, so a failed
    // load leaves the catalog as it was.
    if (!ReadRequiredString(document, "libraryName", libraryName))
        return false;
    // With keep the read merges into the current catalog, whose name, link type and format stay as
    // they are.
    if (!keep) {
        Clear();
        name = libraryName;
        QString text;
        // A negative lookup result falls back to 0; a missing member leaves the 0 set by Clear.
        if (ReadRequiredString(document, "libraryType", text))
            linkType = std::max(FindLinkType(text), 0);
        if (ReadRequiredString(document, "libraryFormat", text))
            format = std::max(FindLibraryFormat(text), 0);
    }
    // Made after the clear: a merge finds what the catalog holds, a load nothing.
    CCatalogReadIndex index(*this);
    // Brands without a string "brand" are skipped, and the read still reports success.
    for (const Json::Value &brandObject : JsonArrayMember(document, "libraries"))
        ReadBrand(brandObject, index, catalogName, makeUnique, consume);
    return true;
}

void CSLibraryManager::ReadBrand(const Json::Value &brandObject, CCatalogReadIndex &index,
                                 const QString &catalogName, bool makeUnique, bool consume)
{
    QString brandName;
    if (!ReadRequiredString(brandObject, "brand", brandName))
        return;
    CSLibraryBrand &brand = FindOrAddBrand(BrandNameAsRead(brandName), brandObject, index);
    for (const Json::Value &typeObject : JsonArrayMember(brandObject, "deviceTypes"))
        ReadType(typeObject, brand, index, catalogName, makeUnique, consume);
}

void CSLibraryManager::ReadType(const Json::Value &typeObject, CSLibraryBrand &brand,
                                CCatalogReadIndex &index, const QString &catalogName, bool makeUnique,
                                bool consume)
{
    QString typeName;
    if (!ReadRequiredString(typeObject, "dtype", typeName))
        return;
    // Aliases are followed before the id is worked out, so TypeIdOf and ReadTypeOf see the current
    // name.
    typeName = TypeAliasesFollowed(typeName);
    const TypeAsRead read = ReadTypeOf(typeName, TypeIdOf(typeObject, typeName));
    CSLibraryType &type = FindOrAddType(read.name, read.typeIndex, typeObject, index);
    // The pair's brand-side and type-side entries are found or made once per type object and
    // shared by all its models.
    CSLibraryEntry &brandEntry = index.BrandEntry(brand, type);
    CSLibraryEntry &typeEntry = index.TypeEntry(type, brand);
    for (const Json::Value &modelObject : JsonArrayMember(typeObject, "models")) {
        ReadModel(modelObject, brand, type, brandEntry, typeEntry, index, catalogName, makeUnique);
        // The document came as an rvalue, so it is ours to change. The model's
        // object goes while it is still in the cache, and the next libraries
        // reuse its memory.
        if (consume)
            Json::Value().swap(const_cast<Json::Value &>(modelObject));
    }
}

void CSLibraryManager::ReadModel(const Json::Value &modelObject, CSLibraryBrand &brand, CSLibraryType &type,
                                 CSLibraryEntry &brandEntry, CSLibraryEntry &typeEntry,
                                 CCatalogReadIndex &index, const QString &catalogName, bool makeUnique)
{
    QString model;
    if (!ReadRequiredString(modelObject, "model", model))
        return;
    // An empty catalogName matches a library of this model read from any catalog.
    CSLibrary *found = index.FindLibrary(brandEntry, model, catalogName);
    if (found && !makeUnique) {
        // A second object of the same model adds to the library read before.
        found->FromJson(modelObject, true, false);
        return;
    }
    // With makeUnique a clash gets a fresh copy name from the index instead of merging into the
    // library found.
    if (found)
        model = index.MakeModelCopyName(model);

    auto library = std::make_unique<CSLibrary>();
    library->FromJson(modelObject, false, false);
    // The model name is overwritten only in makeUnique mode, where a copy name may have been made;
    // otherwise the model read by FromJson stands.
    if (makeUnique)
        library->model = model;
    // The index learns of the library only after adoption, so later objects of the same model in
    // this read find it.
    index.AddLibrary(brandEntry,
                     *AdoptLibrary(std::move(library), brand, type, brandEntry, typeEntry, catalogName));
}

CSLibrary *CSLibraryManager::AdoptLibrary(std::unique_ptr<CSLibrary> library, CSLibraryBrand &brand,
                                          CSLibraryType &type, CSLibraryEntry &brandEntry,
                                          CSLibraryEntry &typeEntry, const QString &catalogName)
{
    // The manager owns the library; the two entries only list it.
    CSLibrary *adopted = library.get();
    libraries.push_back(std::move(library));
    typeEntry.AddLibrary(adopted);
    brandEntry.AddLibrary(adopted);
    adopted->type = &type;
    adopted->brand = &brand;
    adopted->catalogName = catalogName;
    // Set after the library's own FromJson, so the catalog's link type overrides anything the
    // model object held.
    adopted->control = linkType;
    return adopted;
}

CSLibraryBrand &CSLibraryManager::FindOrAddBrand(const QString &brandName, const Json::Value &brandObject,
                                                 CCatalogReadIndex &index)
{
    // A brand already in the catalog, or read earlier in this document, keeps its expand flag;
    // only a new brand reads one.
    if (CSLibraryBrand *found = index.FindBrand(brandName))
        return *found;
    brands.push_back(std::make_unique<CSLibraryBrand>(brandName));
    ReadExpand(brandObject, brands.back()->expand);
    index.AddBrand(*brands.back());
    return *brands.back();
}

CSLibraryType &CSLibraryManager::FindOrAddType(const QString &typeName, int typeId,
                                               const Json::Value &typeObject, CCatalogReadIndex &index)
{
    if (CSLibraryType *found = index.FindType(typeName))
        return *found;
    // Only a new type joins the list: listing an existing one again would
    // make the catalog hold and free it twice.
    types.push_back(std::make_unique<CSLibraryType>(typeId));
    types.back()->name = typeName;
    ReadExpand(typeObject, types.back()->expand);
    index.AddType(*types.back());
    return *types.back();
}

std::unique_ptr<CSLibraryManager> CSLibraryManager::CloneByJson()
{
    // Writing stamps today's date on this catalog's libraries as a side effect, and the copy's
    // libraries get an empty catalog name.
    Json::Value document(Json::objectValue);
    ToJson(document, QString(), -1, true, false);
    auto copy = std::make_unique<CSLibraryManager>(owner);
    copy->FromJson(document, QString(), false, false);
    return copy;
}

// Replaces this catalog with the source's content through a full write and read; the source
// changes only by having its dates stamped.
bool CSLibraryManager::RestoreFrom(CSLibraryManager *source)
{
    if (!source)
        return false;
    Json::Value document(Json::objectValue);
    source->ToJson(document, QString(), -1, true, false);
    return FromJson(document, QString(), false, false);
}

void CSLibraryManager::StampDate()
{
    const QDate today = QDate::currentDate();
    for (const auto &library : libraries) {
        // Stored as years since 1900 and a zero-based month; GetDateText undoes both offsets.
        library->year = today.year() - 1900;
        library->mon = today.month() - 1;
        library->day = today.day();
    }
}

QString CSLibraryManager::GetDateText(const QString &catalogName) const
{
    const auto found = std::find_if(libraries.begin(), libraries.end(), [&](const auto &library) {
        // The first library of the named catalog decides, or the first library of any catalog when
        // the name is empty; a year of 0 means no date was set.
        return catalogName.isEmpty() || library->catalogName == catalogName;
    });
    if (found == libraries.end() || (*found)->year == 0)
        return QString();
    const CSLibrary &library = **found;
    // The fields come from the file and may be any 32-bit value.
    return QString::asprintf("%lld.%d.%lld", qint64(library.mon) + 1, library.day,
                             qint64(library.year) + 1900);
}
