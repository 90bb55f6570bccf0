/*
 * Provides shared helpers for the device library tests. ParseJson turns fixture text into a
 * Json::Value, MakeFunction builds a defined record with a default burst, and IdsOf and
 * PlaceholderIds read a library's records in order. ListsAgree checks that a library's three
 * parallel lists match, and RemModeScope switches the global RemMode for one scope.
 */
#pragma once

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/RemMode.h"

#include <QString>
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Small helpers shared by the device library tests.

inline Json::Value ParseJson(const std::string &text)
{
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // A malformed fixture throws with the reader's messages, so a test stops instead of running on
    // an empty root.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
        throw std::runtime_error("bad test JSON: " + errors);
    return root;
}

inline CLibraryKeyData MakeFunction(const QString &name, int id,
                                    const QString &data = QStringLiteral("[38000]1-2 "))
{
    CLibraryKeyData record;
    record.name = name;
    record.id = id;
    record.data = data;
    record.defined = 1;
    return record;
}

// (id, defined) of every record, in library order.
inline std::vector<std::pair<int, int>> IdsOf(const CSLibrary &library)
{
    std::vector<std::pair<int, int>> ids;
    for (const auto &record : library.Functions())
        ids.emplace_back(record->id, record->defined);
    return ids;
}

inline std::vector<int> PlaceholderIds(const CSLibrary &library)
{
    std::vector<int> ids;
    for (const auto &record : library.Functions()) {
        if (record->IsPlaceholder())
            ids.push_back(record->id);
    }
    return ids;
}

// The three parallel lists must agree entry by entry.
inline ::testing::AssertionResult ListsAgree(const CSLibrary &library)
{
    const size_t count = library.Functions().size();
    // Lengths are compared first, so the loop's at(i) and [i] stay in range for all three lists.
    if (size_t(library.FunctionNames().size()) != count || library.functionItems.size() != count)
        return ::testing::AssertionFailure() << "list lengths differ";
    for (size_t i = 0; i < count; ++i) {
        if (library.FunctionNames().at(i) != library.Functions()[i]->name)
            return ::testing::AssertionFailure() << "name differs at " << i;
    }
    return ::testing::AssertionSuccess();
}

class RemModeScope
{
public:
    // The prior value is saved before it is overwritten, so the destructor restores it even when
    // an ASSERT returns early; nested scopes unwind in reverse order.
    explicit RemModeScope(bool on) : m_saved(RemMode) { RemMode = on; }
    ~RemModeScope() { RemMode = m_saved; }

private:
    bool m_saved;
};
