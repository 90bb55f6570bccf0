#include "UndoRun.h"

#include "CatalogFixtures.h"
#include "EditSession.h"
#include "LibraryFixtures.h"

#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"
#include "model/FunctionNames.h"
#include "model/StorableText.h"
#include "model/TextConversion.h"

#include <json/writer.h>

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <utility>

namespace UndoRun
{

namespace
{

// The file a run opens: libraries with functions under standard names of
// other numbers, custom functions named like inputs or standard functions,
// functions of outputs, fields a legacy file sets, and a function under a
// copy name of a clone's copy that differs from the copy only in the sign of
// its zero delay.
const char *const kCatalog = R"({"libraryName": "Test_IR.lib", "libraryType": "IR", "libraryFormat": "1.0",
 "libraries": [
  {"brand": "Sony", "deviceTypes": [{"dtype": "Television", "models": [
   {"model": "TV", "swout": 2, "swin": 4, "extkeys": {
     "INPUT P1": {"id": 102, "data": "[38000]1-1 "},
     "INPUT 3": {"id": 0, "data": "[38000]3-3 "},
     "POWER ON": {"id": 7, "data": "[38000]7-7 "},
     "vol +": {"id": 4, "data": "[38000]4-4 ", "once": 3, "again": 7},
     "Zone 2": {"id": 2000, "data": "[38000]2-2 "},
     "POWER ON <1>": {"id": 1001, "data": "[38000]11-11 ", "description": "one"},
     "A <2>": {"id": 0, "data": "[38000]9-9 "},
     "Input 2 <1>": {"id": 1102, "data": "[38000]12-12 ", "repeat": 2, "min": 3, "delay": 0.5}}},
   {"model": "TV2", "swout": 1, "extkeys": {
     "INPUT P1": {"id": 102, "data": "[38000]1-2 "},
     "POWER ON": {"id": 1, "data": "[38000]1-3 "},
     "Custom": {"id": 0, "data": "[38000]1-4 ", "checksum": "c"},
     "Custom <1>_copy01": {"id": 1000, "data": "[38000]1-4 ", "checksum": "c", "delay": -0.0}}}]}]},
  {"brand": "Yamaha", "deviceTypes": [{"dtype": "Receiver", "models": [
   {"model": "AMP", "swin": 2, "extkeys": {
     "Power": {"id": 3, "data": "[38000]5-5 "},
     "INPUT 2": {"id": 0, "data": "[38000]5-6 "},
     "Vol +": {"id": 5, "data": "[38000]5-7 "}}}]}]}]})";

// The import file: a library of a model the catalog has, whose functions
// partly bear its names or hold its numbers, libraries of other brands and
// device types, and one of a model the catalog has with an output and
// inputs that the catalog's lacks.
const char *const kImport = R"({"libraryName": "Import_IR.lib", "libraries": [
  {"brand": "Sony", "deviceTypes": [{"dtype": "Television", "models": [
   {"model": "TV", "swout": 1, "extkeys": {
     "POWER ON": {"id": 1, "data": "[38000]8-8 "},
     "Extra": {"id": 0, "data": "[38000]8-9 "},
     "Loud": {"id": 4, "data": "[38000]8-11 "},
     "Tuner <1>": {"id": 1102, "data": "[38000]8-12 "},
     "MUTE ON <1>": {"id": 1006, "data": "[38000]8-10 "}}}]}]},
  {"brand": "Acme", "deviceTypes": [{"dtype": "Projector", "models": [
   {"model": "P1", "extkeys": {"POWER ON": {"id": 1, "data": "[38000]9-1 "}}}]}]},
  {"brand": "Yamaha", "deviceTypes": [{"dtype": "Receiver", "models": [
   {"model": "AMP", "swout": 1, "extkeys": {"Zone <1>": {"id": 1000, "data": "[38000]9-2 "},
     "Aux <1>": {"id": 1105, "data": "[38000]9-3 "}}}]}]}]})";

const QString kCatalogName = QStringLiteral("Test_IR.lib");

// As opening a library file reads it: an empty catalog is saved as an
// empty object, and opens as one.
std::unique_ptr<CSLibraryManager> Read(const std::string &text, const QString &catalogName)
{
    auto catalog = std::make_unique<CSLibraryManager>();
    const Json::Value document = ParseJson(text);
    if (!document.empty() && !catalog->FromJson(document, catalogName, false, false))
        return nullptr;
    return catalog;
}

std::string Saved(CSLibraryManager &catalog)
{
    std::ostringstream text;
    catalog.WriteJsonText(text);
    return text.str();
}

std::string Text(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

const char *Name(Do what)
{
    static const char *const names[] = {
        "AddFunction", "Rename",         "EditCell",     "EditInDialog",  "ChooseAction",    "Delete",
        "Cut",         "Copy",           "Paste",        "Duplicate",     "CloneOutput1",    "SetOutputs",
        "SetInputs",   "LibrarySetting", "NewModel",     "DeleteLibrary", "DeleteType",      "DeleteBrand",
        "RenameBrand", "RenameType",     "RenameModel",  "ImportMerge",   "CopyCatalogItem", "PasteCatalog",
        "Undo",        "Redo",           "SaveAndReopen"};
    return names[int(what)];
}

std::string Compact(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// A real as a file writes it; Qt's number texts drop the sign of a zero.
QString RealText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return QString::fromLatin1(text);
}

std::string PrettyText(const std::string &compact)
{
    Json::StreamWriterBuilder builder;
    builder["emitUTF8"] = true;
    builder["indentation"] = " ";
    return Json::writeString(builder, ParseJson(compact));
}

// The lines where two saved texts differ.
std::string Difference(const std::string &actual, const std::string &expected)
{
    return "\n" + LineDifferences(PrettyText(actual), PrettyText(expected));
}

} // namespace

std::string Describe(const Action &action)
{
    std::string text = Name(action.what);
    switch (action.what) {
    case Do::Undo:
    case Do::Redo:
    case Do::SaveAndReopen:
    case Do::PasteCatalog:
        return text;
    default:
        break;
    }
    text += " lib " + Text(action.library) + " output " + std::to_string(action.output);
    if (!action.name.isEmpty())
        text += " name " + Text(action.name);
    if (!action.other.isEmpty())
        text += " other " + Text(action.other);
    if (!action.text.isEmpty())
        text += " text " + Text(action.text);
    text += " number " + std::to_string(action.number) + (action.flag ? " flag" : "");
    return text;
}

std::optional<std::string> FunctionsAreSaved(const CSLibraryManager &catalog, const std::string &text)
{
    // The functions of each library of the text, by brand, device type and
    // model as written.
    const Json::Value document = ParseJson(text);
    std::multimap<std::string, const Json::Value *> saved;
    for (const Json::Value &brand : document["libraries"]) {
        for (const Json::Value &type : brand["deviceTypes"]) {
            for (const Json::Value &model : type["models"])
                saved.emplace(brand["brand"].asString() + "|" + type["dtype"].asString() + "|" +
                                  model["model"].asString(),
                              &model["extkeys"]);
        }
    }
    for (const auto &library : catalog.libraries) {
        const std::string path = WideToStdString(library->brand ? library->brand->name : QString()) + "|" +
                                 WideToStdString(library->type ? library->type->name : QString()) + "|" +
                                 WideToStdString(library->model);
        const auto [first, last] = saved.equal_range(path);
        const qint64 idEnd = (qint64(library->swout) + 1) * kIdsPerOutput;
        std::map<std::string, QString> keys;
        for (const auto &record : library->Functions()) {
            if (record->IsPlaceholder() || record->id >= idEnd)
                continue;
            const std::string where = path + "|" + record->name.toStdString();
            const std::string key = WideToStdString(record->name);
            if (StdStringToWide(key) != record->name)
                return "the function " + where + " is saved under the name " + key;
            if (const auto [other, added] = keys.emplace(key, record->name); !added)
                return "the functions " + where + " and " + other->second.toStdString() +
                       " are saved under one name";
            // As written: JSON values hold -0.0 equal to 0.0.
            const std::string written = Compact(record->ToJson());
            if (std::none_of(first, last, [&](const auto &held) {
                    return held.second->isMember(key) && Compact((*held.second)[key]) == written;
                }))
                return "the saved text lacks the function " + where + " " + written;
        }
    }
    return std::nullopt;
}

Session::Session()
    : m_catalog(Read(kCatalog, kCatalogName)), m_import(Read(kImport, QStringLiteral("Import_IR.lib")))
{
    m_current = QStringLiteral("TV");
    m_text = Saved(*m_catalog);
}

Session::~Session() = default;

CSLibrary *Session::FindLibrary(const QString &model) const
{
    const int index = m_catalog->FindLibraryIndex(model);
    return index < 0 ? nullptr : m_catalog->libraries[index].get();
}

CSLibraryBrand *Session::FindBrand(const QString &name) const
{
    const int index = m_catalog->FindBrandIndex(name);
    return index < 0 ? nullptr : m_catalog->brands[index].get();
}

CSLibraryType *Session::FindType(const QString &name) const
{
    const int index = m_catalog->FindTypeIndex(name);
    return index < 0 ? nullptr : m_catalog->types[index].get();
}

// --- Running and checking ------------------------------------------------------

std::optional<std::string> Session::Apply(const Action &action)
{
    std::optional<std::string> fault;
    switch (action.what) {
    case Do::Undo:
        fault = Undo();
        break;
    case Do::Redo:
        fault = Redo();
        break;
    case Do::SaveAndReopen:
        fault = SaveAndReopen();
        break;
    default: {
        const Functions before = AllFunctions();
        const bool merges = action.what == Do::ImportMerge || action.what == Do::PasteCatalog;
        const std::set<std::string> twice = merges ? NumbersHeldTwice(*m_catalog) : std::set<std::string>();
        const bool cut = action.what == Do::Cut;
        // A copy or a cut takes the clipboard's place.
        if (cut || action.what == Do::Copy || action.what == Do::Duplicate)
            m_cut.reset();
        if (std::unique_ptr<CUndoStep> step = Build(action)) {
            fault = Push(std::move(step), action);
            if (!fault)
                fault = CheckNothingLost(action, before);
            if (!fault && merges)
                fault = CheckNoNumberGivenTwice(action, twice);
            if (!fault && action.what == Do::ImportMerge)
                fault = CheckImportKept(action, before);
            const CSLibrary *library = FindLibrary(action.library);
            const auto held =
                library ? before.find(PathOf(*library) + "|" + action.name.toStdString()) : before.end();
            if (!fault && cut && held != before.end())
                m_cut = CutFunction{held->first, FunctionOutput(held->second.id), held->second.content};
        }
        // A paste that refuses the cut function is checked too.
        if (!fault)
            fault = CheckCutPasted(action, before);
        break;
    }
    }
    if (!fault)
        fault = CheckState();
    // Once for each action that changed the catalog: the rounds of undo and
    // redo come back to the states the actions left.
    if (!fault && std::exchange(m_changed, false))
        fault = FunctionsAreSaved(*m_catalog, m_text);
    return fault;
}

namespace
{

// Whether the action gives something the name it types.
bool NamesByText(const Action &action)
{
    switch (action.what) {
    case Do::Rename:
    case Do::RenameBrand:
    case Do::RenameType:
    case Do::RenameModel:
        return true;
    case Do::EditInDialog:
        return action.number == 0;
    default:
        return false;
    }
}

} // namespace

// The step goes through the history as the frame hands it over: a name the
// library file cannot hold must be refused there, with nothing changed.
std::optional<std::string> Session::Push(std::unique_ptr<CUndoStep> step, const Action &action)
{
    const std::string before = m_text;
    const bool full = m_history.undoList.size() == std::size_t(m_history.depth);
    const bool unstorable = NamesByText(action) && !StorableText::Check(action.text, nullptr);
    QString refusal;
    if (!m_history.Do(std::move(step), &refusal)) {
        if (refusal.isEmpty())
            return "the step of " + Describe(action) + " was refused";
        if (!unstorable)
            return Describe(action) + " was refused: " + refusal.toStdString();
        if (Saved(*m_catalog) != m_text)
            return Describe(action) + " was refused, but the catalog changed";
        return std::nullopt;
    }
    if (unstorable)
        return Describe(action) + " took a text the library file cannot hold";
    m_redo.clear();
    if (full)
        m_undo.erase(m_undo.begin());
    m_changed = true;
    m_text = Saved(*m_catalog);
    m_undo.push_back({before, m_text});
    return std::nullopt;
}

std::optional<std::string> Session::Undo()
{
    if (m_history.undoList.empty())
        return std::nullopt;
    const Sides sides = m_undo.back();
    m_undo.pop_back();
    if (!m_history.Undo())
        return std::string("an undo failed and its step was dropped");
    m_changed = true;
    m_text = Saved(*m_catalog);
    if (m_text != sides.before)
        return "an undo did not give back what was before its step:" + Difference(m_text, sides.before);
    m_redo.push_back(sides);
    return std::nullopt;
}

std::optional<std::string> Session::Redo()
{
    if (m_history.redoList.empty())
        return std::nullopt;
    const Sides sides = m_redo.back();
    m_redo.pop_back();
    if (!m_history.Redo())
        return std::string("a redo failed and its step was dropped");
    m_changed = true;
    m_text = Saved(*m_catalog);
    if (m_text != sides.after)
        return "a redo did not give back what its step made:" + Difference(m_text, sides.after);
    if (m_undo.size() == std::size_t(m_history.depth))
        m_undo.erase(m_undo.begin());
    m_undo.push_back(sides);
    return std::nullopt;
}

std::optional<std::string> Session::UndoAndRedoAll()
{
    const std::size_t steps = m_undo.size();
    if (steps == 0)
        return std::nullopt;
    const std::string first = m_undo.front().before;
    const std::string last = m_undo.back().after;
    for (std::size_t i = 0; i < steps; ++i) {
        if (auto fault = Undo())
            return fault;
        if (auto fault = CheckState())
            return fault;
    }
    if (m_text != first)
        return std::string("undoing every step did not give back the first text");
    for (std::size_t i = 0; i < steps; ++i) {
        if (auto fault = Redo())
            return fault;
        if (auto fault = CheckState())
            return fault;
    }
    if (m_text != last)
        return std::string("redoing every step did not give back the last text");
    return std::nullopt;
}

// Save empties the undo lists; the file is then opened again.
std::optional<std::string> Session::SaveAndReopen()
{
    m_history.Destroy();
    m_undo.clear();
    m_redo.clear();
    m_catalog = Read(m_text, kCatalogName);
    if (!m_catalog)
        return std::string("a saved file did not open");
    m_changed = true;
    m_text = Saved(*m_catalog);
    return std::nullopt;
}

std::optional<std::string> Session::CheckState()
{
    if (const ::testing::AssertionResult unique = NamesAreUnique(*m_catalog); !unique)
        return std::string(unique.message());
    if (auto fault = CheckReopen())
        return fault;
    return CheckReadBack();
}

namespace
{

// The functions of a saved text, by brand, device type, model and name; two
// of one such path are both kept.
std::multimap<std::string, Json::Value> FunctionsOf(const std::string &text)
{
    std::multimap<std::string, Json::Value> functions;
    const Json::Value document = ParseJson(text);
    for (const Json::Value &brand : document["libraries"]) {
        for (const Json::Value &type : brand["deviceTypes"]) {
            for (const Json::Value &model : type["models"]) {
                const Json::Value &extkeys = model["extkeys"];
                for (const std::string &name : extkeys.getMemberNames())
                    functions.emplace(brand["brand"].asString() + "|" + type["dtype"].asString() + "|" +
                                          model["model"].asString() + "|" + name,
                                      extkeys[name]);
            }
        }
    }
    return functions;
}

// Whether reading may have made function a of a file into b: alike, or a
// custom function whose name is a standard function's numbered by it.
bool ReadAs(const std::string &path, Json::Value a, const Json::Value &b)
{
    if (Compact(a) == Compact(b))
        return true;
    const QString name = QString::fromStdString(path.substr(path.rfind('|') + 1));
    if (a["id"].asInt() != 0 || CSLibrary::FindStandardFunction(name) != b["id"].asInt())
        return false;
    a["id"] = b["id"];
    return Compact(a) == Compact(b);
}

} // namespace

// What a save writes opens to a catalog that saves itself alike. Reading
// numbers a custom function named like a standard one by its name: where it
// did, the catalog read must hold every function of the text, and save
// itself alike from then on.
std::optional<std::string> Session::CheckReopen()
{
    // A text checked once opens the same way again: undo and redo come back
    // to texts checked before.
    const std::size_t key = std::hash<std::string>()(m_text);
    if (m_readBack.count(key) != 0)
        return std::nullopt;
    const std::string &text = m_text;
    std::unique_ptr<CSLibraryManager> reopened = Read(text, kCatalogName);
    if (!reopened)
        return std::string("the saved text does not open");
    m_readBack.emplace(key, SavedFunctions(*reopened));
    // Reading numbers a function by its standard name only while no
    // function of its library holds the number.
    const std::set<std::string> held = NumbersHeldTwice(*m_catalog);
    for (const std::string &twice : NumbersHeldTwice(*reopened)) {
        if (held.count(twice) == 0)
            return "the saved text reads back with two functions of one number: " + twice;
    }
    const std::string again = Saved(*reopened);
    if (again == text)
        return std::nullopt;
    std::unique_ptr<CSLibraryManager> third = Read(again, kCatalogName);
    if (!third || Saved(*third) != again)
        return "save, reopen and save gave another text each time:" + Difference(again, text);
    const auto written = FunctionsOf(text);
    const auto read = FunctionsOf(again);
    for (const auto &[path, function] : written) {
        const auto [first, last] = read.equal_range(path);
        if (std::none_of(first, last, [&](const auto &held) { return ReadAs(path, function, held.second); }))
            return "save and reopen lost the function " + path + " " + Compact(function) +
                   Difference(again, text);
    }
    return std::nullopt;
}

Session::Functions Session::AllFunctions() const
{
    Functions functions;
    for (const auto &library : m_catalog->libraries)
        AddFunctionsOf(*library, functions);
    return functions;
}

void Session::AddFunctionsOf(const CSLibrary &library, Functions &functions)
{
    for (const auto &record : library.Functions()) {
        if (!record->defined)
            continue;
        const QString content = QStringList{record->data,
                                            record->description,
                                            record->checksum,
                                            QString::number(record->once),
                                            QString::number(record->again),
                                            QString::number(record->param),
                                            QString::number(record->repeat),
                                            QString::number(record->min),
                                            QString::number(record->show),
                                            RealText(record->delay)}
                                    .join(u'|');
        functions[PathOf(library) + "|" + record->name.toStdString()] = {
            record->id, content.toStdString(),
            (QStringLiteral("id %1|").arg(record->id) + content).toStdString()};
    }
}

// Whether "Clone Output 1" may have taken the place of a function of the
// output it copies into: a copy replaces the function of its number, and
// the custom function of its name; an earlier copy under a copy name gives
// way only to a copy that holds what it held. Any other function there is
// the user's and stays as it was.
bool Session::ClonePassesOver(int output, const std::string &acted, const Fields &held, bool nameStays,
                              const Functions &after)
{
    if (FunctionNumber(held.id) != 0 || nameStays)
        return true;
    for (const auto &[key, content] : after) {
        if (key.rfind(acted, 0) == 0 && content.id >= 0 && FunctionOutput(content.id) == output &&
            content.content == held.content)
            return true;
    }
    return false;
}

// A step loses no function but those it deletes or replaces.
std::optional<std::string> Session::CheckNothingLost(const Action &action, const Functions &before)
{
    const Functions after = AllFunctions();
    const CSLibrary *library = FindLibrary(action.library);
    const std::string acted = library ? PathOf(*library) + "|" : std::string();
    for (const auto &[key, content] : before) {
        const auto found = after.find(key);
        switch (action.what) {
        case Do::Rename:
        case Do::EditCell:
        case Do::EditInDialog:
        case Do::ChooseAction:
        case Do::Delete:
        case Do::Cut:
            if (key == acted + action.name.toStdString())
                continue;
            break;
        case Do::CloneOutput1:
            if (key.rfind(acted, 0) == 0 && content.id >= 0 && FunctionOutput(content.id) == action.output &&
                ClonePassesOver(action.output, acted, content, found != after.end(), after))
                continue;
            break;
        case Do::DeleteLibrary:
        case Do::DeleteType:
        case Do::DeleteBrand:
        case Do::RenameBrand:
        case Do::RenameType:
        case Do::RenameModel:
            // What goes with a library, type or brand, or moves to its new name.
            if (found == after.end())
                continue;
            break;
        default:
            break;
        }
        if (found == after.end())
            return Describe(action) + " lost the function " + key + " " + content.fields;
        if (found->second.fields != content.fields)
            return Describe(action) + " changed the function " + key + " from " + content.fields + " to " +
                   found->second.fields;
    }
    if (action.what == Do::CloneOutput1)
        return CheckCloneStaysInItsOutput(action, before, after);
    return std::nullopt;
}

// A merge of the import file or the clipboard into the catalog gives no
// function a number another function of its library holds.
std::optional<std::string> Session::CheckNoNumberGivenTwice(const Action &action,
                                                            const std::set<std::string> &before) const
{
    for (const std::string &twice : NumbersHeldTwice(*m_catalog)) {
        if (before.count(twice) == 0)
            return Describe(action) + " gave two functions one number: " + twice;
    }
    return std::nullopt;
}

// An add of the import pane keeps every function it takes: each ticked
// function of the import file whose name its library did not hold is in
// that library now, with its contents, on an output the library has, so
// that the function list shows it and a save writes it. A function of a
// name the library held stays the library's.
std::optional<std::string> Session::CheckImportKept(const Action &action, const Functions &before) const
{
    // What the add took, as the import pane writes it and the catalog reads it.
    Json::Value document(Json::objectValue);
    m_import->ToJson(document, QString(), -1, true, true);
    CSLibraryManager taken;
    if (!taken.FromJson(document, QString(), false, false))
        return std::nullopt;
    const Functions after = AllFunctions();
    for (const auto &library : taken.libraries) {
        const std::string path = PathOf(*library);
        const auto merged = std::find_if(m_catalog->libraries.begin(), m_catalog->libraries.end(),
                                         [&path](const auto &held) { return PathOf(*held) == path; });
        Functions imported;
        AddFunctionsOf(*library, imported);
        for (const auto &[key, content] : imported) {
            if (before.count(key) != 0)
                continue;
            const auto found = after.find(key);
            if (merged == m_catalog->libraries.end() || found == after.end())
                return Describe(action) + " lost the imported function " + key + " " + content.fields;
            if (found->second.content != content.content)
                return Describe(action) + " took the imported function " + key + " " + content.fields +
                       " as " + found->second.fields;
            if (FunctionOutput(found->second.id) > (*merged)->swout)
                return Describe(action) + " put the imported function " + key + " " + found->second.fields +
                       " beyond the outputs of its library, " + std::to_string((*merged)->swout);
        }
    }
    return std::nullopt;
}

// "Clone Output 1" adds functions to the output it copies into, and nowhere else.
std::optional<std::string> Session::CheckCloneStaysInItsOutput(const Action &action, const Functions &before,
                                                               const Functions &after) const
{
    const CSLibrary *library = FindLibrary(action.library);
    const std::string acted = library ? PathOf(*library) + "|" : std::string();
    for (const auto &[key, content] : after) {
        if (key.rfind(acted, 0) != 0 || before.count(key) != 0)
            continue;
        if (content.id < 0 || FunctionOutput(content.id) != action.output)
            return Describe(action) + " made the function " + key + " " + content.fields +
                   " outside output " + std::to_string(action.output);
    }
    return std::nullopt;
}

// A paste after a cut brings the cut function back: a function the library
// did not have, with every field of the cut one but its name and number.
std::optional<std::string> Session::CheckCutPasted(const Action &action, const Functions &before) const
{
    if (action.what != Do::Paste || !m_cut || m_cut->output != action.output)
        return std::nullopt;
    const CSLibrary *library = FindLibrary(action.library);
    if (!library)
        return std::nullopt;
    const std::string acted = PathOf(*library) + "|";
    for (const auto &[key, content] : AllFunctions()) {
        if (key.rfind(acted, 0) == 0 && before.count(key) == 0 && content.content == m_cut->content)
            return std::nullopt;
    }
    return Describe(action) + " did not bring back the cut function " + m_cut->key + " " + m_cut->content;
}

} // namespace UndoRun
