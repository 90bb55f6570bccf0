#include "model/CSLibrary.h"

#include "model/FunctionNames.h"
#include "model/JsonFields.h"
#include "model/RemMode.h"
#include "model/TextConversion.h"

#include <QHash>

namespace
{

// A member name of an object as the text of its bytes.
QString MemberName(const Json::Value::const_iterator &member)
{
    const std::string_view key = JsonMemberKey(member);
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

} // namespace

CSLibrary::CSLibrary() = default;
CSLibrary::~CSLibrary() = default;

void CSLibrary::Reset()
{
    model.clear();
    selectedName.clear();
    selectedIndex = -1;
    treeItem = nullptr;
    functionNames.clear();
    functionItems.clear();
    functions.clear();
    m_pendingPlaceholders.reset();
    baudrate = QStringLiteral("57600");
    nbit = QStringLiteral("8");
    parity = QStringLiteral("None");
    stop = QStringLiteral("1");
    flowcntr = QStringLiteral("None");
    delay = kDefaultDelay;
    encrypt = QStringLiteral("DEC");
    first = kDefaultFirst;
    next = kDefaultNext;
    repeat = 0;
    min = 1;
    carriage = 0;
    catalogName.clear();
    level = kDefaultLevel;
    checkState = 0;
    swout = 0;
    year = 0;
    mon = 0;
    day = 0;
    swin = 16;
    control = 4;
}

void CSLibrary::ToJson(Json::Value &value, int index) const
{
    Json::Value &object = index < 0 ? value : value[static_cast<Json::ArrayIndex>(index)];
    object["model"] = JsonString(model);
    object["baudrate"] = JsonString(baudrate);
    object["nbit"] = JsonString(nbit);
    object["parity"] = JsonString(parity);
    object["stop"] = JsonString(stop);
    object["flowcntr"] = JsonString(flowcntr);
    object["delay"] = JsonReal(delay, kDefaultDelay);
    object["encrypt"] = JsonString(encrypt);
    object["repeat"] = repeat;
    object["swout"] = swout;
    object["swin"] = swin;
    object["min"] = min;
    object["first"] = JsonReal(first, kDefaultFirst);
    object["next"] = JsonReal(next, kDefaultNext);
    object["level"] = JsonReal(level, kDefaultLevel);
    object["carriage"] = carriage;
    object["handshaking"] = JsonString(handshaking);
    object["official"] = JsonString(official);
    object["interchardelay"] = JsonString(interchardelay);
    object["comment"] = JsonString(comment);
    object["control"] = control;
    object["year"] = year;
    object["mon"] = mon;
    object["day"] = day;

    // Functions of outputs the library no longer has stay in memory but are
    // not saved; inputs are not bounded by swin here.
    const qint64 idEnd = (qint64(swout) + 1) * kIdsPerOutput;
    Json::Value extkeys(Json::objectValue);
    for (const auto &record : functions) {
        if (!record->IsPlaceholder() && record->id < idEnd)
            extkeys[WideToStdString(record->name)] = record->ToJson();
    }
    object["extkeys"] = std::move(extkeys);
}

bool CSLibrary::FromJson(const Json::Value &value, bool keepSettings, bool skipFunctions)
{
    if (JsonMember(value, "model").type() != Json::stringValue)
        return false;
    if (!keepSettings) {
        Reset();
        ReadSettings(value);
    }
    if (skipFunctions)
        return true;
    return ReadFunctions(value, keepSettings);
}

void CSLibrary::ReadSettings(const Json::Value &object)
{
    ReadJsonString(object, "model", model);
    ReadJsonString(object, "baudrate", baudrate);
    ReadJsonString(object, "nbit", nbit);
    ReadJsonString(object, "parity", parity);
    ReadJsonString(object, "stop", stop);
    ReadJsonString(object, "flowcntr", flowcntr);
    ReadJsonDouble(object, "delay", delay);
    ReadJsonString(object, "encrypt", encrypt);
    ReadJsonInt(object, "swout", swout);
    ReadJsonInt(object, "swin", swin);
    ReadJsonInt(object, "repeat", repeat);
    ReadJsonInt(object, "min", min);
    ReadJsonDouble(object, "first", first);
    ReadJsonDouble(object, "next", next);
    ReadJsonDouble(object, "level", level);
    ReadJsonInt(object, "carriage", carriage);
    ReadJsonString(object, "handshaking", handshaking);
    ReadJsonString(object, "official", official);
    ReadJsonString(object, "interchardelay", interchardelay);
    ReadJsonString(object, "comment", comment);
    ReadJsonInt(object, "control", control);
    ReadJsonInt(object, "year", year);
    ReadJsonInt(object, "mon", mon);
    ReadJsonInt(object, "day", day);
}

// What reading the function objects into a library keeps at hand, so that
// each record read costs the same however many the library already holds.
struct CSLibrary::FunctionRead {
    // Standard numbers of output 0 already taken: a function read by its
    // standard name gets the number only while it is free.
    NumberFlags used = NumberFlags(kFunctionNameCount, false);
    // Listed names of the real functions held before the read. The names
    // read need not join: the members of one object never share a name.
    QSet<QString> definedNames;
    // Indexes of the placeholders held before the read, by name and by id,
    // and those that gave way to a function read.
    QHash<QString, QList<int>> placeholdersByName;
    QHash<int, QList<int>> placeholdersById;
    RecordFlags givenWay;
    // While a further object is merged in: the ids the real functions hold,
    // those of the library and those merged so far. A merged function takes
    // a number only while none of them holds it.
    bool merging = false;
    IdSet heldIds;
};

bool CSLibrary::ReadFunctions(const Json::Value &object, bool merging)
{
    // A further object merged into a library whose placeholders are still to
    // come only adds its functions, unless the placeholders would then come
    // otherwise than merging into made ones leaves them.
    if (merging && m_pendingPlaceholders && !PendingPlaceholdersFit())
        EnsurePlaceholders();

    FunctionRead read;
    read.merging = merging;
    read.givenWay.assign(functions.size(), false);
    for (size_t i = 0; i < functions.size(); ++i) {
        const CLibraryKeyData &record = *functions[i];
        const QString &name = functionNames.at(static_cast<qsizetype>(i));
        if (record.IsPlaceholder()) {
            read.placeholdersByName[name].append(static_cast<int>(i));
            read.placeholdersById[record.id].append(static_cast<int>(i));
            continue;
        }
        read.definedNames.insert(name);
        if (!merging)
            continue;
        if (record.id >= 0 && record.id <= kStandardFunctionCount)
            read.used[record.id] = true;
        read.heldIds.insert(record.id);
    }

    const Json::Value &extkeys = JsonMember(object, "extkeys");
    const Json::Value &keys = JsonMember(object, "keys");
    if (!extkeys.isNull()) {
        ReadExtendedFunctions(extkeys, read);
    } else if (!keys.isNull()) {
        if (!keys.isObject() || keys.empty())
            return false;
        ReadLegacyFunctions(keys, read);
    }
    EraseRecords(read.givenWay);

    if (merging)
        TakeMergedOutputs(object);
    else
        m_pendingPlaceholders = PendingPlaceholders{RemMode, {swout, swin}, {}};
    if (m_pendingPlaceholders)
        return true;
    AddMissingPlaceholders(RemMode, {swout, swin});
    EraseRecords(PlaceholdersNamedLikeFunctions());
    return true;
}

void CSLibrary::ReadExtendedFunctions(const Json::Value &extkeys, FunctionRead &read)
{
    if (!extkeys.isObject())
        return;
    std::vector<std::unique_ptr<CLibraryKeyData>> records;
    records.reserve(extkeys.size());
    for (auto member = extkeys.begin(), end = extkeys.end(); member != end; ++member) {
        const Json::Value &object = *member;
        if (!object.isObject())
            continue;
        QString name = MemberName(member);
        if (read.definedNames.contains(name))
            continue;
        auto record = std::make_unique<CLibraryKeyData>();
        record->name = std::move(name);
        record->defined = 1;
        record->unchanged = 1;
        record->ReadJson(object);
        if (read.merging)
            TakeFreeNumber(*record, read);
        if (record->id > 0 && record->id <= kStandardFunctionCount)
            read.used[record->id] = true;
        records.push_back(std::move(record));
    }
    // The numbers the file gives are all known before a function named like
    // a standard one takes its number: members come in the order of their
    // names, and one holding the number may come after the one named for it.
    for (auto &record : records) {
        if (record->id == 0) {
            const int number = FindStandardFunction(record->name);
            if (!read.used[number])
                record->id = number;
        }
        if (record->id >= 0 && record->id <= kStandardFunctionCount)
            read.used[record->id] = true;
        AddReadFunction(std::move(record), read);
    }
}

void CSLibrary::ReadLegacyFunctions(const Json::Value &keys, FunctionRead &read)
{
    for (auto member = keys.begin(), end = keys.end(); member != end; ++member) {
        const Json::Value &value = *member;
        if (value.type() != Json::stringValue)
            continue;
        const QString name = MemberName(member);
        if (read.definedNames.contains(name))
            continue;
        auto record = std::make_unique<CLibraryKeyData>();
        record->name = name;
        record->data = JsonStringText(value);
        record->unchanged = 1;
        record->defined = 1;
        // Legacy files kept no repeat count; it is taken from the pairs of the burst.
        record->again = 1 + static_cast<int>(record->data.mid(2).count(QLatin1Char('-')));
        const int number = FindStandardFunction(name);
        record->id = read.used[number] ? 0 : number;
        read.used[record->id] = true;
        AddReadFunction(std::move(record), read);
    }
}

// A function merged into the library keeps its standard number or input
// only while no real function holds that id: two rows of one number would
// make the number's action and the saved file ambiguous. Otherwise it becomes
// the custom function of its output, as an insert makes it; on output 0 its
// name may then still give it a free standard number, as reading the saved
// file would.
void CSLibrary::TakeFreeNumber(CLibraryKeyData &record, FunctionRead &read)
{
    if (FunctionNumber(record.id) == 0)
        return;
    if (read.heldIds.contains(record.id))
        record.id = FunctionBaseId(record.id);
    else
        read.heldIds.insert(record.id);
}

// A further object merged in keeps the library's settings, but not fewer
// outputs than it has: the function list shows, and a save writes, only the
// functions of the library's outputs, so the library takes the object's
// number of outputs when it is larger, with the placeholders of the outputs
// it gains, as a change of the number in "Device Properties" makes them.
// Inputs stay as they are: the list shows and a save writes the functions of
// every input, whatever the number of inputs says.
void CSLibrary::TakeMergedOutputs(const Json::Value &object)
{
    int outputs = swout;
    ReadJsonInt(object, "swout", outputs);
    if (outputs > swout)
        ChangePorts({outputs, swin});
}

// When a further object is merged in, the real function takes the place of
// every placeholder that holds its name or its number. They go together once
// the functions are all in, which leaves the same order as taking each out
// at once: functions read go to the end.
void CSLibrary::AddReadFunction(std::unique_ptr<CLibraryKeyData> record, FunctionRead &read)
{
    for (int index : read.placeholdersByName.take(record->name))
        read.givenWay[index] = true;
    for (int index : read.placeholdersById.take(record->id))
        read.givenWay[index] = true;
    functionNames.append(record->name);
    functionItems.push_back(nullptr);
    functions.push_back(std::move(record));
}

std::unique_ptr<CSLibrary> CSLibrary::CloneByJson() const
{
    Json::Value object(Json::objectValue);
    ToJson(object, -1);
    auto copy = std::make_unique<CSLibrary>();
    copy->FromJson(object, false, false);
    copy->selectedName = selectedName;
    copy->selectedIndex = selectedIndex;
    return copy;
}

bool CSLibrary::RestoreFrom(const CSLibrary *source)
{
    if (!source)
        return false;
    Json::Value object(Json::objectValue);
    source->ToJson(object, -1);
    const QString sourceSelection = source->selectedName;
    const bool read = FromJson(object, false, false);
    SelectKey(sourceSelection);
    return read;
}

std::unique_ptr<CSLibrary> CSLibrary::CloneWhole() const
{
    auto copy = std::make_unique<CSLibrary>();
    ContentFields(*copy) = ContentFields(*this);
    copy->functionNames = functionNames;
    copy->functionItems.assign(functions.size(), nullptr);
    copy->functions.reserve(functions.size());
    for (const auto &record : functions)
        copy->functions.push_back(std::make_unique<CLibraryKeyData>(*record));
    copy->m_pendingPlaceholders = m_pendingPlaceholders;
    return copy;
}

bool CSLibrary::SameContent(const CSLibrary &other) const
{
    if (this == &other)
        return true;
    if (ContentFields(*this) != ContentFields(other))
        return false;
    if (m_pendingPlaceholders != other.m_pendingPlaceholders) {
        // The other library has made its placeholders since this one was
        // copied from it: this one makes them too, as it would on first need.
        // The other way round would make them in a library that may not
        // need them for long, and they can be many.
        if (!m_pendingPlaceholders || other.m_pendingPlaceholders)
            return false;
        EnsurePlaceholders();
    }
    if (functions.size() != other.functions.size() || functionNames != other.functionNames)
        return false;
    for (std::size_t i = 0; i < functions.size(); ++i) {
        if (!(*functions[i] == *other.functions[i]))
            return false;
    }
    return true;
}

std::unique_ptr<CSLibrary> CSLibrary::CloneSettings() const
{
    auto copy = std::make_unique<CSLibrary>();
    copy->CopySettingsFrom(*this);
    copy->swout = swout;
    copy->swin = swin;
    return copy;
}

// The port counts are left to the callers: changing them on a library that
// holds functions also adds or drops placeholders.
void CSLibrary::CopySettingsFrom(const CSLibrary &source)
{
    model = source.model;
    baudrate = source.baudrate;
    nbit = source.nbit;
    parity = source.parity;
    stop = source.stop;
    encrypt = source.encrypt;
    repeat = source.repeat;
    min = source.min;
    first = source.first;
    next = source.next;
    delay = source.delay;
    level = source.level;
    carriage = source.carriage;
    handshaking = source.handshaking;
    official = source.official;
    interchardelay = source.interchardelay;
    comment = source.comment;
    catalogName = source.catalogName;
    control = source.control;
    year = source.year;
    mon = source.mon;
    day = source.day;
}

bool CSLibrary::ApplySettings(const CSLibrary *source)
{
    if (!source)
        return false;
    CopySettingsFrom(*source);
    ChangePorts({source->swout, source->swin});
    return true;
}
