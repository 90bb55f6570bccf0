#pragma once

#include "LibraryFixtures.h"

#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"

#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A catalog edited as the windows edit it: the steps the model builds for
// their commands run through an undo history, as the main frame runs them,
// and what a save writes is at hand to compare.
class EditSession
{
public:
    // A catalog document holding one library object (JSON text), of brand
    // "Sony" and device type "Television", as a library file holds it.
    static std::string CatalogWith(const std::string &libraryObject)
    {
        return R"({"libraryName":"Test_IR.lib","libraryType":"IR","libraryFormat":"1.0","libraries":[)"
               R"({"brand":"Sony","deviceTypes":[{"dtype":"Television","models":[)" +
               libraryObject + "]}]}]}";
    }

    explicit EditSession(const std::string &catalogText)
    {
        if (!catalog.FromJson(ParseJson(catalogText), QStringLiteral("Test_IR.lib"), false, false))
            throw std::runtime_error("bad test catalog");
    }

    CSLibrary &Library(std::size_t index = 0) { return *catalog.libraries.at(index); }

    // The text a save writes.
    std::string Saved()
    {
        std::ostringstream text;
        catalog.WriteJsonText(text);
        return text.str();
    }

    // What the main frame does with a new step.
    bool Push(std::unique_ptr<CUndoStep> step) { return step && history.Do(std::move(step)); }

    // The library's function of that name becomes the selected one, as a
    // click on its row makes it.
    CLibraryKeyData &Select(const QString &name, std::size_t library = 0)
    {
        CSLibrary &selected = Library(library);
        selected.SelectKey(name);
        CLibraryKeyData *record = selected.FindKeyByName(name);
        if (!record)
            throw std::runtime_error("no function " + name.toStdString());
        return *record;
    }

    CSLibraryManager catalog;
    CUndoHistory history;
    std::unique_ptr<CUndoStep> clipboard;
};

// No library holds two records of one name.
inline ::testing::AssertionResult NamesAreUnique(const CSLibraryManager &catalog)
{
    for (const auto &library : catalog.libraries) {
        QSet<QString> names;
        for (const auto &record : library->Functions()) {
            if (names.contains(record->name))
                return ::testing::AssertionFailure()
                       << library->model.toStdString() << " holds two records named "
                       << record->name.toStdString();
            names.insert(record->name);
        }
    }
    return ::testing::AssertionSuccess();
}

// One edit of a window: it may change the session (the clipboard) and gives
// the step the window hands to the frame.
using Edit = std::function<std::unique_ptr<CUndoStep>(EditSession &)>;

// Makes each edit in turn, then undoes them all and redoes them all: every
// step must be kept, every undo and redo must succeed and give back the text
// saved on its other side, and no library may ever hold two records of one
// name. The texts saved after each edit are returned.
inline std::vector<std::string> ExpectExactHistory(EditSession &session, const std::vector<Edit> &edits)
{
    std::vector<std::string> saved{session.Saved()};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE("edit " + std::to_string(i + 1));
        EXPECT_TRUE(session.Push(edits[i](session)));
        EXPECT_TRUE(NamesAreUnique(session.catalog));
        saved.push_back(session.Saved());
    }
    for (std::size_t i = edits.size(); i > 0; --i) {
        SCOPED_TRACE("undo of edit " + std::to_string(i));
        EXPECT_TRUE(session.history.Undo());
        EXPECT_TRUE(NamesAreUnique(session.catalog));
        EXPECT_EQ(session.Saved(), saved[i - 1]);
    }
    for (std::size_t i = 1; i <= edits.size(); ++i) {
        SCOPED_TRACE("redo of edit " + std::to_string(i));
        EXPECT_TRUE(session.history.Redo());
        EXPECT_TRUE(NamesAreUnique(session.catalog));
        EXPECT_EQ(session.Saved(), saved[i]);
    }
    return saved;
}
