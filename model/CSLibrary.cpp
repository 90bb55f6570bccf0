#include "model/CSLibrary.h"

#include "model/FunctionNames.h"
#include "model/JsonFields.h"
#include "model/RemMode.h"
#include "model/TextConversion.h"

#include <algorithm>

namespace
{

int PlaceholderPorts(int count)
{
    return std::clamp(count, 0, CSLibrary::kMaxSwitchPorts);
}

int InputId(int output, int input)
{
    return MakeFunctionId(output, kInputNumberBase + input);
}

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
    baudrate = QStringLiteral("57600");
    nbit = QStringLiteral("8");
    parity = QStringLiteral("None");
    stop = QStringLiteral("1");
    flowcntr = QStringLiteral("None");
    delay = 0.02;
    encrypt = QStringLiteral("DEC");
    first = 0.1;
    next = 0.1;
    repeat = 0;
    min = 1;
    carriage = 0;
    catalogName.clear();
    level = -5.0;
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
    object["delay"] = delay;
    object["encrypt"] = JsonString(encrypt);
    object["repeat"] = repeat;
    object["swout"] = swout;
    object["swin"] = swin;
    object["min"] = min;
    object["first"] = first;
    object["next"] = next;
    object["level"] = level;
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
    object["extkeys"] = extkeys;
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
    int placeholders = 0; // placeholders held
};

bool CSLibrary::ReadFunctions(const Json::Value &object, bool merging)
{
    FunctionRead read;
    for (size_t i = 0; i < functions.size(); ++i) {
        const CLibraryKeyData &record = *functions[i];
        if (record.IsPlaceholder()) {
            ++read.placeholders;
            continue;
        }
        read.definedNames.insert(functionNames.at(static_cast<qsizetype>(i)));
        if (merging && record.id >= 0 && record.id <= kStandardFunctionCount)
            read.used[record.id] = true;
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
    AddMissingPlaceholders(read.used);
    DropPlaceholdersNamedLikeFunctions();
    return true;
}

void CSLibrary::ReadExtendedFunctions(const Json::Value &extkeys, FunctionRead &read)
{
    if (!extkeys.isObject())
        return;
    for (auto member = extkeys.begin(); member != extkeys.end(); ++member) {
        const Json::Value &object = *member;
        if (!object.isObject())
            continue;
        const QString name = MemberName(member);
        if (read.definedNames.contains(name))
            continue;
        auto record = std::make_unique<CLibraryKeyData>();
        record->name = name;
        record->defined = 1;
        record->ReadJson(object);
        if (record->id == 0) {
            const int number = FindStandardFunction(name);
            if (!read.used[number])
                record->id = number;
        }
        if (record->id >= 0 && record->id <= kStandardFunctionCount)
            read.used[record->id] = true;
        record->unchanged = 1;
        AddReadFunction(std::move(record), read);
    }
}

void CSLibrary::ReadLegacyFunctions(const Json::Value &keys, FunctionRead &read)
{
    for (auto member = keys.begin(); member != keys.end(); ++member) {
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

void CSLibrary::AddReadFunction(std::unique_ptr<CLibraryKeyData> record, FunctionRead &read)
{
    // When a further object is merged in, the real function takes the place
    // of the placeholder that holds its name or its number. A library read
    // afresh has no placeholders until the functions are all in.
    for (int i = static_cast<int>(functions.size()) - 1; i >= 0 && read.placeholders > 0; --i) {
        const CLibraryKeyData &held = *functions[i];
        if (held.IsPlaceholder() && (functionNames.at(i) == record->name || held.id == record->id)) {
            EraseAt(i);
            --read.placeholders;
        }
    }
    const QString name = record->name;
    InsertAt(static_cast<int>(functions.size()), name, std::move(record));
}

void CSLibrary::AddMissingPlaceholders(NumberFlags &used)
{
    IdSet held = HeldIds();
    if (RemMode) {
        for (int number : g_StandardFunctionOrder) {
            if (number > 0 && !used[number]) {
                used[number] = true;
                AddPlaceholderIfFree(number, held);
            }
        }
    } else {
        for (int number = 1; number <= kStandardFunctionCount; ++number) {
            if (!used[number])
                AddPlaceholderIfFree(number, held);
        }
        for (int input = 1; input <= PlaceholderPorts(swin); ++input)
            AddPlaceholderIfFree(InputId(0, input), held);
    }
    for (int output = 1; output <= PlaceholderPorts(swout); ++output)
        AddOutputPlaceholders(output, swin, held);
}

void CSLibrary::AddOutputPlaceholders(int output, int inputs, IdSet &held)
{
    for (int number : g_OutputStandardFunctions)
        AddPlaceholderIfFree(MakeFunctionId(output, number), held);
    for (int input = 1; input <= PlaceholderPorts(inputs); ++input)
        AddPlaceholderIfFree(InputId(output, input), held);
}

void CSLibrary::AddPlaceholderIfFree(int id, IdSet &held)
{
    if (held.contains(id))
        return;
    held.insert(id);
    AddEmptyKey(id);
}

// Names stay unique in a library, as the undo steps and the views find
// functions by name: a function that bears the standard name of a number it
// does not hold (moved to a custom number) keeps the name, and that number
// goes without a placeholder.
void CSLibrary::DropPlaceholdersNamedLikeFunctions()
{
    QSet<QString> names;
    for (const auto &record : functions) {
        if (!record->IsPlaceholder())
            names.insert(record->name);
    }
    for (int i = static_cast<int>(functions.size()) - 1; i >= 0; --i) {
        if (functions[i]->IsPlaceholder() && names.contains(functionNames.at(i)))
            EraseAt(i);
    }
}

CSLibrary::IdSet CSLibrary::HeldIds() const
{
    IdSet ids;
    ids.reserve(static_cast<qsizetype>(functions.size()));
    for (const auto &record : functions)
        ids.insert(record->id);
    return ids;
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

    IdSet held = HeldIds();
    for (int output = PlaceholderPorts(swout) + 1; output <= PlaceholderPorts(source->swout); ++output)
        AddOutputPlaceholders(output, swin, held);
    swout = source->swout;

    const int outputs = PlaceholderPorts(swout);
    const int oldInputs = PlaceholderPorts(swin);
    const int newInputs = PlaceholderPorts(source->swin);
    for (int output = 0; output <= outputs; ++output) {
        for (int input = oldInputs + 1; input <= newInputs; ++input)
            AddPlaceholderIfFree(InputId(output, input), held);
        // Inputs that go away lose their placeholders; functions on them stay.
        for (int input = newInputs + 1; input <= oldInputs; ++input) {
            const int index = IndexOfId(InputId(output, input));
            if (index >= 0 && functions[index]->IsPlaceholder())
                EraseAt(index);
        }
    }

    swin = source->swin;
    DropPlaceholdersNamedLikeFunctions();
    return true;
}
