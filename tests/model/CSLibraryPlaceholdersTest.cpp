#include "LibraryFixtures.h"
#include "RecordingTreeSink.h"
#include "UndoFixtures.h"

#include "model/CSLibraryManager.h"
#include "model/FunctionNames.h"
#include "model/LibrarySteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace
{

constexpr int kPorts = CSLibrary::kMaxSwitchPorts;

// Two real functions in a library of the most outputs and inputs a file may
// ask placeholders for.
const char *const kWideLibrary = R"({"model": "Matrix", "swout": 256, "swin": 256, "extkeys": {
    "Mine": {"id": 0, "data": "m"},
    "POWER ON <3>": {"id": 3001, "data": "p"}}})";
constexpr size_t kFunctionsInFile = 2;
// The same functions in a library of a few ports.
const char *const kNarrowLibrary = R"({"model": "Small", "swout": 8, "swin": 8, "extkeys": {
    "Mine": {"id": 0, "data": "m"},
    "POWER ON <3>": {"id": 3001, "data": "p"}}})";

void ReadInto(CSLibrary &library, const char *json)
{
    ASSERT_TRUE(library.FromJson(ParseJson(json), false, false)) << json;
}

// The records reading kWideLibrary gives: its functions in file order, then
// placeholders for standard numbers 1 to 100, inputs 1 to 256, and for each
// output the 25 per-output numbers and its 256 inputs, skipping id 3001.
std::vector<std::pair<int, int>> WideLibraryRecords()
{
    std::vector<std::pair<int, int>> records = {{0, 1}, {3001, 1}};
    for (int id = 1; id <= kStandardFunctionCount + kPorts; ++id)
        records.emplace_back(id, 0);
    for (int output = 1; output <= kPorts; ++output) {
        for (int number : g_OutputStandardFunctions) {
            if (output * 1000 + number != 3001)
                records.emplace_back(output * 1000 + number, 0);
        }
        for (int input = 1; input <= kPorts; ++input)
            records.emplace_back(output * 1000 + 100 + input, 0);
    }
    return records;
}

TEST(LibraryPlaceholders, ReadingHoldsOnlyTheFunctionsUntilPlaceholdersAreNeeded)
{
    CSLibrary library;
    ReadInto(library, kWideLibrary);
    EXPECT_EQ(library.functions.size(), kFunctionsInFile);

    QStringList freeNames;
    library.GetFreeFunctionNames(freeNames, 3);
    const std::vector<std::pair<int, int>> expected = WideLibraryRecords();
    // 72,291 placeholders: none for the number the function on output 3 holds.
    const size_t perOutput = g_OutputStandardFunctions.size() + kPorts;
    ASSERT_EQ(expected.size(), kFunctionsInFile + kStandardFunctionCount + kPorts + kPorts * perOutput - 1);
    EXPECT_EQ(IdsOf(library), expected);
    EXPECT_TRUE(ListsAgree(library));

    // Output 3 offers its own numbers but the one its function holds, then its inputs.
    ASSERT_EQ(freeNames.size(), 1 + 24 + kPorts);
    EXPECT_EQ(freeNames.at(0), QStringLiteral("CUSTOM"));
    EXPECT_EQ(freeNames.at(1), QStringLiteral("POWER OFF <3>"));
    EXPECT_FALSE(freeNames.contains(QStringLiteral("POWER ON <3>")));
    EXPECT_EQ(freeNames.back(), QStringLiteral("INPUT 256 <3>"));
}

// What a library costs is what it holds and what is shown: writing, undo
// snapshots, settings steps, the catalog tree and lookups of its functions
// leave the placeholders unmade; whatever offers or edits them makes them.
TEST(LibraryPlaceholders, OnlyWhatOffersOrEditsPlaceholdersMakesThem)
{
    const struct {
        const char *what;
        std::function<void(CSLibrary &)> run;
        bool makes;
    } cases[] = {
        {"write",
         [](CSLibrary &l) {
             Json::Value v;
             l.ToJson(v, -1);
         },
         false},
        {"copy through JSON",
         [](CSLibrary &l) { EXPECT_EQ(l.CloneByJson()->functions.size(), kFunctionsInFile); }, false},
        {"restore from a copy",
         [](CSLibrary &l) {
             l.SelectKey(QStringLiteral("Mine"));
             l.RestoreFrom(l.CloneByJson().get());
         },
         false},
        {"restore with nothing selected", [](CSLibrary &l) { l.RestoreFrom(l.CloneByJson().get()); }, false},
        {"change the ports",
         [](CSLibrary &l) {
             auto s = l.CloneSettings();
             s->swout = 9;
             s->swin = 4;
             l.ApplySettings(s.get());
         },
         false},
        {"fill the tree",
         [](CSLibrary &l) {
             RecordingTreeSink tree;
             l.FillTree(tree, nullptr, true, false, true, false);
         },
         false},
        {"find a function", [](CSLibrary &l) { EXPECT_NE(l.FindKeyByName(QStringLiteral("Mine")), nullptr); },
         false},
        {"free names",
         [](CSLibrary &l) {
             QStringList names;
             l.GetFreeFunctionNames(names, 0);
         },
         true},
        {"find a placeholder", [](CSLibrary &l) { EXPECT_NE(l.FindKeyById(2005), nullptr); }, true},
        {"select a placeholder", [](CSLibrary &l) { l.SelectKey(QStringLiteral("MUTE ON <7>")); }, true},
        {"copy name",
         [](CSLibrary &l) {
             EXPECT_EQ(l.MakeCopyName(QStringLiteral("MUTE ON")), QStringLiteral("MUTE ON_copy01"));
         },
         true},
        {"delete", [](CSLibrary &l) { EXPECT_TRUE(l.RemoveKey(QStringLiteral("Mine"), false)); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CSLibrary library;
        ReadInto(library, kNarrowLibrary);
        c.run(library);
        EXPECT_EQ(library.functions.size() > kFunctionsInFile, c.makes);
    }
}

// Made late, the placeholders are those the read and each later change of
// the ports would have made at once, in the same order, with the mode of the
// program at the read.
struct LateCase {
    const char *name;
    bool remoteModeAtRead;
    std::vector<std::pair<int, int>> portChanges; // swout, swin
};

void PrintTo(const LateCase &c, std::ostream *out)
{
    *out << c.name;
}

class LatePlaceholders : public ::testing::TestWithParam<LateCase>
{
};

TEST_P(LatePlaceholders, AreThoseMadeAtOnce)
{
    const LateCase &c = GetParam();
    // "INPUT 10" is a custom function bearing the name of an input that
    // comes and goes with the changes.
    const char *json = R"({"model": "M", "swout": 1, "swin": 16, "extkeys": {
        "Mine": {"id": 0, "data": "m"}, "INPUT 10": {"id": 0, "data": "i"},
        "Vol": {"id": 1004, "data": "v"}, "Far": {"id": 2105, "data": "f"}}})";
    CSLibrary atOnce;
    CSLibrary late;
    {
        RemModeScope mode(c.remoteModeAtRead);
        ReadInto(atOnce, json);
        ReadInto(late, json);
        atOnce.Functions();
    }
    RemModeScope otherMode(!c.remoteModeAtRead);
    for (const auto &[outputs, inputs] : c.portChanges) {
        for (CSLibrary *library : {&atOnce, &late}) {
            const std::unique_ptr<CSLibrary> settings = library->CloneSettings();
            settings->swout = outputs;
            settings->swin = inputs;
            EXPECT_TRUE(library->ApplySettings(settings.get()))
                << (library == &late ? "late" : "at once") << ", outputs " << outputs << ", inputs "
                << inputs;
        }
    }
    EXPECT_EQ(IdsOf(late), IdsOf(atOnce));
    EXPECT_EQ(late.FunctionNames(), atOnce.FunctionNames());
    EXPECT_TRUE(ListsAgree(late));
}

INSTANTIATE_TEST_SUITE_P(Changes, LatePlaceholders,
                         ::testing::Values(LateCase{"AsRead", false, {}},
                                           LateCase{"MoreOutputs", false, {{3, 16}}},
                                           LateCase{"FewerInputs", false, {{1, 8}}},
                                           LateCase{"MoreOutputsFewerInputs", false, {{4, 4}}},
                                           LateCase{"FewerOutputsThenMoreInputs", false, {{0, 16}, {0, 20}}},
                                           LateCase{"InputsDownAndUp", false, {{1, 4}, {2, 20}, {2, 20}}},
                                           LateCase{"RemoteModeOfTheRead", true, {}},
                                           LateCase{"RemoteModeThenMoreOutputs", true, {{2, 2}}}),
                         [](const ::testing::TestParamInfo<LateCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(LibraryPlaceholders, UndoOfADeleteInAWideLibraryPutsTheFunctionBackOverItsPlaceholder)
{
    CSLibrary library;
    ReadInto(library, kWideLibrary);
    CUndoHistory history;
    RecordingFrame frame;
    // A snapshot keeps only the records it changes, and this one changes none.
    auto snapshot = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Library);
    snapshot->AddObject(&library);
    snapshot->AddAfter(library.CloneByJson());
    ASSERT_TRUE(PushUndo(history, std::move(snapshot)));
    EXPECT_EQ(history.undoList.back()->HeldRecords(), 0u);

    const std::vector<std::pair<int, int>> records = WideLibraryRecords();
    auto remove = std::make_unique<CUndoStep>(UndoOperation::Deleted, UndoObjectKind::Function);
    remove->SetLibrary(&library);
    remove->frame = &frame;
    remove->AddObject(library.FindKeyByName(QStringLiteral("POWER ON <3>")));
    ASSERT_TRUE(PushUndo(history, std::move(remove)));
    const CLibraryKeyData *placeholder = library.FindKeyByName(QStringLiteral("POWER ON <3>"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->IsPlaceholder());
    EXPECT_EQ(placeholder, library.Functions().back().get());
    EXPECT_EQ(library.Functions().size(), records.size());

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(IdsOf(library), records);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("POWER ON <3>"))->data, QStringLiteral("p"));
    EXPECT_EQ(library.FindKeyIndex(QStringLiteral("POWER ON <3>"), true), -1);
    EXPECT_TRUE(ListsAgree(library));
}

// "Clone Output 1" in a wide library whose output already holds the copy a
// file gave it: that copy goes and the new one comes at the end. The step
// keeps the one record it took out, not every placeholder behind it, and its
// undo puts every record back in its place.
TEST(LibraryPlaceholders, ACloneOfOutputOneInAWideLibraryKeepsOnlyTheRecordsItChanges)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "Matrix", "swout": 256, "swin": 256, "extkeys": {
        "Mine <1>": {"id": 1000, "data": "m"},
        "Mine <5>": {"id": 5000, "data": "n"}}})");
    const std::vector<std::pair<int, int>> records = IdsOf(library);
    const QStringList names = library.FunctionNames();
    CUndoHistory history;
    ASSERT_TRUE(PushUndo(history, LibrarySteps::CloneOutput(library, 5, false)));
    EXPECT_EQ(history.undoList.back()->HeldRecords(), 1u);
    const CLibraryKeyData *copy = library.FindKeyByName(QStringLiteral("Mine <5>"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->data, QStringLiteral("m"));
    EXPECT_EQ(copy, library.Functions().back().get());

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(IdsOf(library), records);
    EXPECT_EQ(library.FunctionNames(), names);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Mine <5>"))->data, QStringLiteral("n"));
    EXPECT_TRUE(ListsAgree(library));
}

// A catalog in which one model appears twice, each object with many
// functions, some of which take numbers the first object leaves free.
Json::Value CatalogWithModelTwice(int functionsPerObject)
{
    Json::Value document;
    document["libraryName"] = "Twice_IR.lib";
    Json::Value &type = document["libraries"][0]["deviceTypes"][0];
    document["libraries"][0]["brand"] = "Sony";
    type["dtype"] = "Television";
    for (int object = 0; object < 2; ++object) {
        Json::Value &model = type["models"][object];
        model["model"] = "TV";
        model["swout"] = 2;
        Json::Value &functions = model["extkeys"];
        for (int i = 0; i < functionsPerObject; ++i) {
            Json::Value &function = functions[(object == 0 ? "F" : "G") + std::to_string(i)];
            function["data"] = "[38000]1-2 ";
            // The second object's first functions take output numbers.
            function["id"] = object == 1 && i < int(g_OutputStandardFunctions.size())
                                 ? 2000 + g_OutputStandardFunctions[i]
                                 : 0;
        }
    }
    return document;
}

double SecondsOf(const std::function<void()> &run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Merging a second object costs about what reading its functions costs, also
// when the library's placeholders are made already (an import into an open
// catalog). The bound is relative to reading the same functions as one
// object, so it holds on any machine and under the sanitizers; a merge that
// searched the library for each function read takes hundreds of times longer.
TEST(LibraryPlaceholders, MergingAModelReadTwiceKeepsEveryFunctionInTimeLikeARead)
{
    constexpr int kFunctions = 20000;
    constexpr double kSlowerThanReadAtMost = 10.0;
    constexpr double kSlackSeconds = 2.0; // for a busy machine; a merge that went quadratic takes minutes
    const Json::Value document = CatalogWithModelTwice(kFunctions);
    Json::Value firstOnly = document;
    Json::Value secondOnly = document;
    Json::Value &models = firstOnly["libraries"][0]["deviceTypes"][0]["models"];
    secondOnly["libraries"][0]["deviceTypes"][0]["models"] = Json::Value(Json::arrayValue);
    secondOnly["libraries"][0]["deviceTypes"][0]["models"].append(models[1]);
    models.resize(1);
    Json::Value oneObject = firstOnly;
    Json::Value &allFunctions = oneObject["libraries"][0]["deviceTypes"][0]["models"][0]["extkeys"];
    const Json::Value &more = document["libraries"][0]["deviceTypes"][0]["models"][1]["extkeys"];
    for (auto member = more.begin(); member != more.end(); ++member)
        allFunctions[member.name()] = *member;

    CSLibraryManager reference;
    const double readSeconds = SecondsOf([&] { reference.FromJson(oneObject, QString(), false, false); });
    const CSLibrary &expected = *reference.libraries.at(0);

    for (bool placeholdersMade : {false, true}) {
        SCOPED_TRACE(placeholdersMade ? "placeholders made" : "placeholders still to come");
        CSLibraryManager catalog;
        ASSERT_TRUE(catalog.FromJson(firstOnly, QString(), false, false));
        ASSERT_EQ(catalog.libraries.size(), 1u);
        if (placeholdersMade)
            catalog.libraries[0]->Functions();
        const double mergeSeconds =
            SecondsOf([&] { ASSERT_TRUE(catalog.FromJson(secondOnly, QString(), true, false)); });
        ASSERT_EQ(catalog.libraries.size(), 1u);
        const CSLibrary &merged = *catalog.libraries[0];

        // The same records as one object gives, the placeholders maybe in another order.
        std::vector<std::pair<int, int>> ids = IdsOf(merged);
        std::vector<std::pair<int, int>> expectedIds = IdsOf(expected);
        EXPECT_EQ(std::count_if(merged.Functions().begin(), merged.Functions().end(),
                                [](const auto &record) { return !record->IsPlaceholder(); }),
                  2 * kFunctions);
        std::sort(ids.begin(), ids.end());
        std::sort(expectedIds.begin(), expectedIds.end());
        EXPECT_EQ(ids, expectedIds);
        QStringList names = merged.FunctionNames();
        QStringList expectedNames = expected.FunctionNames();
        names.sort();
        expectedNames.sort();
        EXPECT_EQ(names, expectedNames);
        EXPECT_TRUE(ListsAgree(merged));
        EXPECT_LE(mergeSeconds, kSlowerThanReadAtMost * readSeconds + kSlackSeconds);
    }
}

} // namespace
