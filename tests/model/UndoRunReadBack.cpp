/*
 * Turns a catalog into a sorted list of text lines, one for each saved function and one for each
 * device type, so the window's catalog can be compared line for line with what the saved text
 * reads back as. PathOf gives each line its brand, type and model prefix. CheckReadBack looks up
 * the read-back list stored under the hash of the session's saved text and reports lines found on
 * one side only. NumbersHeldTwice reports, library by library, function ids that appear more than
 * once.
 */
#include "UndoRun.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"
#include "model/FunctionNames.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

// What the window holds against what its file reads back as.

namespace UndoRun
{

std::string PathOf(const CSLibrary &library)
{
    // A library without a brand or type still gets a path, with an empty field in that place.
    const QString brand = library.brand ? library.brand->name : QString();
    const QString type = library.type ? library.type->name : QString();
    return (brand + u'|' + type + u'|' + library.model).toStdString();
}

std::vector<std::string> SavedFunctions(const CSLibraryManager &catalog)
{
    std::vector<std::string> saved;
    std::set<const CSLibraryType *> types;
    for (const auto &library : catalog.libraries) {
        const std::string path = PathOf(*library) + "|";
        // Only ids below this bound count: with swout 1 the bound is 2 * kIdsPerOutput.
        const qint64 idEnd = (qint64(library->swout) + 1) * kIdsPerOutput;
        for (const auto &record : library->Functions()) {
            if (!record->IsPlaceholder() && record->id < idEnd)
                saved.push_back(path + (record->name + u'|' + record->data).toStdString());
        }
        types.insert(library->type);
    }
    // The set is ordered by pointer value, which can differ from run to run; the sort below makes
    // the result independent of that order.
    for (const CSLibraryType *type : types) {
        if (type)
            saved.push_back(QStringLiteral("%1 #%2").arg(type->name).arg(type->typeIndex).toStdString());
    }
    std::sort(saved.begin(), saved.end());
    return saved;
}

std::set<std::string> NumbersHeldTwice(const CSLibraryManager &catalog)
{
    std::set<std::string> twice;
    for (const auto &library : catalog.libraries) {
        std::set<int> held;
        for (const auto &record : library->Functions()) {
            // Placeholders, negative ids and ids whose FunctionNumber is 0 are never reported as
            // held twice.
            if (record->IsPlaceholder() || record->id < 0 || FunctionNumber(record->id) == 0)
                continue;
            if (!held.insert(record->id).second)
                twice.insert(PathOf(*library) + " id " + std::to_string(record->id));
        }
    }
    return twice;
}

// The text a save writes, read back into a new catalog, holds what the
// window holds: no function, brand, device type or model name changes, and
// no function is lost or gained (CheckReopen read the text).
std::optional<std::string> Session::CheckReadBack() const
{
    const auto found = m_readBack.find(std::hash<std::string>()(m_text));
    if (found == m_readBack.end())
        return std::string("the saved text was not read back");
    const std::vector<std::string> held = SavedFunctions(*m_catalog);
    const std::vector<std::string> &read = found->second;
    if (held == read)
        return std::nullopt;
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    // set_difference needs both lists sorted, and held is sorted by SavedFunctions; a line
    // repeated more often on one side shows up once for each extra copy.
    std::set_difference(held.begin(), held.end(), read.begin(), read.end(), std::back_inserter(lost));
    std::set_difference(read.begin(), read.end(), held.begin(), held.end(), std::back_inserter(gained));
    std::string fault = "the saved text reads back as other than the window holds:";
    for (const std::string &line : lost)
        fault += "\n  held, not read back: " + line;
    for (const std::string &line : gained)
        fault += "\n  read back, not held: " + line;
    return fault;
}

} // namespace UndoRun
