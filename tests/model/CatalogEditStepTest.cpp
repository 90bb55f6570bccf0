#include "CatalogFixtures.h"
#include "EditSession.h"
#include "UndoFixtures.h"

#include "model/CCatalogEdit.h"
#include "model/CSLibraryBrand.h"
#include "model/CatalogSteps.h"
#include "model/FunctionNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <sstream>

namespace
{

// A pane's edit through a working copy: one step that undoes and redoes the
// whole catalog exactly.
TEST(CatalogEditStep, UndoesAndRedoesTheWholeCatalog)
{
    CSLibraryManager catalog;
    catalog.name = "Den_IR.lib";
    CSLibrary *tv = catalog.AddLibrary("Sony", "Television", "TV-1");
    CLibraryKeyData power;
    power.name = "POWER";
    power.id = 1;
    power.data = "[38000]9000-4500 560-65535 ";
    tv->AddKey(power.name, &power, -1);
    catalog.AddLibrary("Acme", "Audio", "AMP");
    const std::string before = CatalogJson(catalog);

    RecordingFrame frame;
    CCatalogEdit edit(catalog);
    edit.Copy().AddLibrary("Acme", "Television", "LED");
    edit.Copy().RemoveLibrary(edit.Copy().libraries[1].get());
    EXPECT_EQ(CatalogJson(catalog), before) << "the catalog changes only when the step runs";

    CUndoHistory history;
    ASSERT_TRUE(PushUndo(history, edit.TakeStep(&frame)));
    EXPECT_EQ(edit.TakeStep(&frame), nullptr);
    const std::string after = CatalogJson(catalog);
    EXPECT_NE(after, before);
    ASSERT_EQ(catalog.libraries.size(), 2u);
    EXPECT_TRUE(IndexAgrees(catalog));

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(CatalogJson(catalog), before);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(CatalogJson(catalog), after);
    const RecordingFrame::Call modify{QStringLiteral("modify"), UndoObjectKind::Catalog, nullptr};
    EXPECT_EQ(frame.calls, (std::vector<RecordingFrame::Call>{modify, modify, modify}));
}

// "New Model": the library the edit adds shows, once the step ran, the
// placeholders of its standard numbers and inputs, as after saving and
// opening the file again; the catalog's own libraries stay its objects.
TEST(CatalogEditStep, AnAddedModelHasThePlaceholdersOfAReadOne)
{
    CSLibraryManager catalog;
    catalog.name = "Den_IR.lib";
    CSLibrary *tv = catalog.AddLibrary("Sony", "Television", "TV-1");

    RecordingFrame frame;
    CCatalogEdit edit(catalog);
    edit.Copy().AddLibrary("Acme", "Television", "LED");
    CUndoHistory history;
    ASSERT_TRUE(PushUndo(history, edit.TakeStep(&frame)));
    ASSERT_EQ(catalog.libraries.size(), 2u);
    EXPECT_EQ(catalog.libraries[0].get(), tv);
    const CSLibrary &added = *catalog.libraries[1];
    EXPECT_EQ(added.model, "LED");
    EXPECT_EQ(added.brand->name, "Acme");

    Json::Value object(Json::objectValue);
    added.ToJson(object, -1);
    CSLibrary read;
    ASSERT_TRUE(read.FromJson(object, false, false));
    ASSERT_EQ(added.Functions().size(), read.Functions().size());
    EXPECT_EQ(added.Functions().size(), 116u); // 100 standard numbers and 16 inputs
    for (std::size_t i = 0; i < read.Functions().size(); ++i)
        EXPECT_EQ(*added.Functions()[i], *read.Functions()[i]) << i;

    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(catalog.libraries[1]->Functions().size(), 116u);
    EXPECT_TRUE(IndexAgrees(catalog));
}

// The import pane's "Add" into a library of the same model: a merged
// function takes its number only while no function of the library holds it,
// else it is the custom function of its output; nothing of either side is
// dropped, and the saved text opens to the same numbers.
struct ImportAddCase {
    const char *what;
    int outputs;
    const char *open;     // the "extkeys" members of the open file's TV
    const char *imported; // those of the import file's TV
    QStringList expected; // every real function of TV: "name id data", sorted
};

void PrintTo(const ImportAddCase &c, std::ostream *out)
{
    *out << c.what;
}

std::string ModelTV(int outputs, const char *extkeys)
{
    return EditSession::CatalogWith(R"({"model":"TV","swout":)" + std::to_string(outputs) +
                                    R"(,"extkeys":{)" + extkeys + "}}");
}

QStringList RealFunctions(const CSLibrary &library)
{
    QStringList functions;
    for (const auto &record : library.Functions()) {
        if (record->defined)
            functions << QStringLiteral("%1 %2 %3").arg(record->name).arg(record->id).arg(record->data);
    }
    functions.sort();
    return functions;
}

class ImportAdd : public ::testing::TestWithParam<ImportAddCase>
{
};

TEST_P(ImportAdd, GivesNoNumberTwiceAndKeepsEveryFunction)
{
    const ImportAddCase &c = GetParam();
    EditSession session(ModelTV(c.outputs, c.open));
    CSLibraryManager import;
    ASSERT_TRUE(import.FromJson(ParseJson(ModelTV(c.outputs, c.imported)), "Import_IR.lib", false, false));
    import.brands.at(0)->SetCheck(1);

    ExpectExactHistory(session, {[&import](EditSession &edited) {
                           CCatalogEdit edit(edited.catalog);
                           return CatalogSteps::AddChecked(edit.Copy(), import) ? edit.TakeStep(nullptr)
                                                                                : nullptr;
                       }});
    ASSERT_EQ(session.catalog.libraries.size(), 1u);
    EXPECT_EQ(RealFunctions(session.Library()), c.expected);

    CSLibraryManager reopened;
    ASSERT_TRUE(reopened.FromJson(ParseJson(session.Saved()), "Test_IR.lib", false, false));
    ASSERT_EQ(reopened.libraries.size(), 1u);
    EXPECT_EQ(RealFunctions(*reopened.libraries[0]), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportAdd,
    ::testing::Values(
        ImportAddCase{"a renamed POWER ON keeps number 1 beside an imported POWER ON",
                      0,
                      R"("Toggle":{"id":1,"data":"[38000]1-1 "})",
                      R"("POWER ON":{"id":1,"data":"[38000]2-2 "})",
                      {"POWER ON 0 [38000]2-2 ", "Toggle 1 [38000]1-1 "}},
        ImportAddCase{"an imported custom POWER ON, numbered 1 where the import file has it free",
                      0,
                      R"("Toggle":{"id":1,"data":"[38000]1-1 "})",
                      R"("POWER ON":{"id":0,"data":"[38000]2-2 "})",
                      {"POWER ON 0 [38000]2-2 ", "Toggle 1 [38000]1-1 "}},
        ImportAddCase{"power on beside POWER ON",
                      0,
                      R"("power on":{"id":0,"data":"[38000]1-1 "})",
                      R"("POWER ON":{"id":1,"data":"[38000]2-2 "})",
                      {"POWER ON 0 [38000]2-2 ", "power on 1 [38000]1-1 "}},
        ImportAddCase{"a standard number of output 1",
                      1,
                      R"("Toggle <1>":{"id":1001,"data":"[38000]1-1 "})",
                      R"("POWER ON <1>":{"id":1001,"data":"[38000]2-2 "})",
                      {"POWER ON <1> 1000 [38000]2-2 ", "Toggle <1> 1001 [38000]1-1 "}},
        ImportAddCase{"an input of output 1",
                      1,
                      R"("Tuner <1>":{"id":1102,"data":"[38000]1-1 "})",
                      R"("INPUT 2 <1>":{"id":1102,"data":"[38000]2-2 "})",
                      {"INPUT 2 <1> 1000 [38000]2-2 ", "Tuner <1> 1102 [38000]1-1 "}},
        ImportAddCase{"a number the library leaves free is taken",
                      0,
                      R"("Toggle":{"id":1,"data":"[38000]1-1 "})",
                      R"("Quiet":{"id":6,"data":"[38000]2-2 "})",
                      {"Quiet 6 [38000]2-2 ", "Toggle 1 [38000]1-1 "}},
        ImportAddCase{"of two imported functions of one number the first by name takes it",
                      0,
                      R"("Toggle":{"id":1,"data":"[38000]1-1 "})",
                      R"("A":{"id":7,"data":"[38000]2-2 "},"B":{"id":7,"data":"[38000]3-3 "})",
                      {"A 7 [38000]2-2 ", "B 0 [38000]3-3 ", "Toggle 1 [38000]1-1 "}},
        ImportAddCase{"a function that gives its number up takes the free one its name stands for",
                      0,
                      R"("Toggle":{"id":1,"data":"[38000]1-1 "})",
                      R"("Power":{"id":1,"data":"[38000]2-2 "})",
                      {"Power 3 [38000]2-2 ", "Toggle 1 [38000]1-1 "}},
        ImportAddCase{"a name the library holds keeps the library's function",
                      0,
                      R"("POWER ON":{"id":1,"data":"[38000]1-1 "})",
                      R"("POWER ON":{"id":1,"data":"[38000]2-2 "},"Extra":{"id":2,"data":"[38000]3-3 "})",
                      {"Extra 2 [38000]3-3 ", "POWER ON 1 [38000]1-1 "}}),
    [](const ::testing::TestParamInfo<ImportAddCase> &info) { return "Case" + std::to_string(info.index); });

// Every record of a library, placeholders included, as "name id defined",
// sorted: what it holds whatever the order.
QStringList AllRecords(const CSLibrary &library)
{
    QStringList records;
    for (const auto &record : library.Functions())
        records << QStringLiteral("%1 %2 %3").arg(record->name).arg(record->id).arg(record->defined);
    records.sort();
    return records;
}

// The library read back from what it writes: the functions and placeholders
// it holds are those of a library read from a file. The records only one of
// the two holds are named.
void ExpectAsRead(const CSLibrary &library)
{
    Json::Value object(Json::objectValue);
    library.ToJson(object, -1);
    CSLibrary read;
    ASSERT_TRUE(read.FromJson(object, false, false));
    EXPECT_EQ(read.swout, library.swout);
    const QStringList held = AllRecords(library);
    const QStringList readBack = AllRecords(read);
    QStringList onlyHeld;
    QStringList onlyRead;
    std::set_difference(held.begin(), held.end(), readBack.begin(), readBack.end(),
                        std::back_inserter(onlyHeld));
    std::set_difference(readBack.begin(), readBack.end(), held.begin(), held.end(),
                        std::back_inserter(onlyRead));
    EXPECT_EQ(onlyHeld, QStringList()) << "held, not read back";
    EXPECT_EQ(onlyRead, QStringList()) << "read back, not held";
}

// Whether the function list shows every real function: it has a page for
// each output up to the library's outputs only.
::testing::AssertionResult EveryFunctionShown(const CSLibrary &library)
{
    for (const auto &record : library.Functions()) {
        if (record->defined && FunctionOutput(record->id) > library.swout)
            return ::testing::AssertionFailure() << record->name.toStdString() << " (id " << record->id
                                                 << ") lies beyond output " << library.swout;
    }
    return ::testing::AssertionSuccess();
}

// Import "Add" into a library of the same model with fewer outputs: the
// library takes the import's outputs, with the placeholders of those it
// gains, so that every imported function is shown and saved; one Undo gives
// back the library with its outputs, and Redo the merge. Whether the
// library's placeholders are made before the add or still to come.
class ImportAddOfMoreOutputs : public ::testing::TestWithParam<bool>
{
};

TEST_P(ImportAddOfMoreOutputs, TakesTheOutputsOfTheImport)
{
    EditSession session(ModelTV(1, R"("Fan <1>":{"id":1000,"data":"[38000]1-1 "},)"
                                   R"("POWER ON <1>":{"id":1001,"data":"[38000]1-2 "})"));
    if (GetParam())
        session.Library().Functions(); // the placeholders are made
    const std::string before = session.Saved();
    CSLibraryManager import;
    ASSERT_TRUE(import.FromJson(ParseJson(ModelTV(2, R"("Fan <2>":{"id":2000,"data":"[38000]2-1 "},)"
                                                     R"("Fan":{"id":0,"data":"[38000]2-2 "},)"
                                                     R"("POWER ON <2>":{"id":2001,"data":"[38000]2-3 "},)"
                                                     R"("INPUT 3 <2>":{"id":2103,"data":"[38000]2-4 "})")),
                                "Import_IR.lib", false, false));
    import.brands.at(0)->SetCheck(1);

    ExpectExactHistory(session, {[&import](EditSession &edited) {
                           CCatalogEdit edit(edited.catalog);
                           return CatalogSteps::AddChecked(edit.Copy(), import) ? edit.TakeStep(nullptr)
                                                                                : nullptr;
                       }});
    ASSERT_EQ(session.catalog.libraries.size(), 1u);
    const QStringList expected = {"Fan 0 [38000]2-2 ",
                                  "Fan <1> 1000 [38000]1-1 ",
                                  "Fan <2> 2000 [38000]2-1 ",
                                  "INPUT 3 <2> 2103 [38000]2-4 ",
                                  "POWER ON <1> 1001 [38000]1-2 ",
                                  "POWER ON <2> 2001 [38000]2-3 "};
    EXPECT_EQ(session.Library().swout, 2);
    EXPECT_EQ(RealFunctions(session.Library()), expected);
    EXPECT_TRUE(EveryFunctionShown(session.Library()));
    ExpectAsRead(session.Library());
    EXPECT_TRUE(IndexAgrees(session.catalog));

    // The file saved opens to every function, on two outputs.
    CSLibraryManager reopened;
    ASSERT_TRUE(reopened.FromJson(ParseJson(session.Saved()), "Test_IR.lib", false, false));
    ASSERT_EQ(reopened.libraries.size(), 1u);
    EXPECT_EQ(reopened.libraries[0]->swout, 2);
    EXPECT_EQ(RealFunctions(*reopened.libraries[0]), expected);

    // Undo: one output again, without the placeholders of output 2.
    ASSERT_TRUE(session.history.Undo());
    EXPECT_EQ(session.Saved(), before);
    EXPECT_EQ(session.Library().swout, 1);
    for (const auto &record : session.Library().Functions())
        EXPECT_LT(FunctionOutput(record->id), 2) << record->name.toStdString();
    ASSERT_TRUE(session.history.Redo());
    EXPECT_EQ(session.Library().swout, 2);
    EXPECT_EQ(RealFunctions(session.Library()), expected);
    ExpectAsRead(session.Library());
}

INSTANTIATE_TEST_SUITE_P(Placeholders, ImportAddOfMoreOutputs, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("Made") : std::string("StillToCome");
                         });

// An import with fewer outputs leaves the library's outputs as they are.
TEST(ImportAddOfFewerOutputs, KeepsTheOutputsOfTheLibrary)
{
    EditSession session(ModelTV(2, R"("Fan <2>":{"id":2000,"data":"[38000]1-1 "})"));
    CSLibraryManager import;
    ASSERT_TRUE(import.FromJson(ParseJson(ModelTV(1, R"("Fan <1>":{"id":1000,"data":"[38000]2-1 "})")),
                                "Import_IR.lib", false, false));
    import.brands.at(0)->SetCheck(1);
    ExpectExactHistory(session, {[&import](EditSession &edited) {
                           CCatalogEdit edit(edited.catalog);
                           return CatalogSteps::AddChecked(edit.Copy(), import) ? edit.TakeStep(nullptr)
                                                                                : nullptr;
                       }});
    EXPECT_EQ(session.Library().swout, 2);
    EXPECT_EQ(RealFunctions(session.Library()),
              (QStringList{"Fan <1> 1000 [38000]2-1 ", "Fan <2> 2000 [38000]1-1 "}));
    ExpectAsRead(session.Library());
}

// A file that lists one model twice, the second time with more outputs (or
// the first): the one library read holds the larger number of outputs and
// every function of both, shows them and saves them.
struct ListedTwiceCase {
    const char *what;
    const char *first;
    const char *second;
};

void PrintTo(const ListedTwiceCase &c, std::ostream *out)
{
    *out << c.what;
}

class ListedTwice : public ::testing::TestWithParam<ListedTwiceCase>
{
};

TEST_P(ListedTwice, ReadsEveryFunctionOnTheLargerOutputs)
{
    const ListedTwiceCase &c = GetParam();
    CSLibraryManager catalog;
    ASSERT_TRUE(catalog.FromJson(ParseJson(EditSession::CatalogWith(std::string(c.first) + "," + c.second)),
                                 "Test_IR.lib", false, false));
    ASSERT_EQ(catalog.libraries.size(), 1u);
    const CSLibrary &tv = *catalog.libraries[0];
    const QStringList expected = {"Fan 0 [38000]2-2 ", "Fan <1> 1000 [38000]1-1 ", "Fan <2> 2000 [38000]2-1 ",
                                  "Power <1> 1001 [38000]1-2 "};
    EXPECT_EQ(tv.swout, 2);
    EXPECT_EQ(RealFunctions(tv), expected);
    EXPECT_TRUE(EveryFunctionShown(tv));
    ExpectAsRead(tv);

    std::ostringstream saved;
    catalog.WriteJsonText(saved);
    CSLibraryManager reopened;
    ASSERT_TRUE(reopened.FromJson(ParseJson(saved.str()), "Test_IR.lib", false, false));
    ASSERT_EQ(reopened.libraries.size(), 1u);
    EXPECT_EQ(reopened.libraries[0]->swout, 2);
    EXPECT_EQ(RealFunctions(*reopened.libraries[0]), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListedTwice,
    ::testing::Values(
        ListedTwiceCase{"more outputs the second time",
                        R"({"model":"TV","swout":1,"extkeys":{"Fan <1>":{"id":1000,"data":"[38000]1-1 "},)"
                        R"("Power <1>":{"id":1001,"data":"[38000]1-2 "}}})",
                        R"({"model":"TV","swout":2,"extkeys":{"Fan <2>":{"id":2000,"data":"[38000]2-1 "},)"
                        R"("Fan":{"id":0,"data":"[38000]2-2 "}}})"},
        ListedTwiceCase{"more outputs the first time",
                        R"({"model":"TV","swout":2,"extkeys":{"Fan <2>":{"id":2000,"data":"[38000]2-1 "},)"
                        R"("Fan":{"id":0,"data":"[38000]2-2 "}}})",
                        R"({"model":"TV","swout":1,"extkeys":{"Fan <1>":{"id":1000,"data":"[38000]1-1 "},)"
                        R"("Power <1>":{"id":1001,"data":"[38000]1-2 "}}})"},
        ListedTwiceCase{"no outputs the first time", R"({"model":"TV","extkeys":{}})",
                        R"({"model":"TV","swout":2,"extkeys":{"Fan <2>":{"id":2000,"data":"[38000]2-1 "},)"
                        R"("Fan":{"id":0,"data":"[38000]2-2 "},"Fan <1>":{"id":1000,"data":"[38000]1-1 "},)"
                        R"("Power <1>":{"id":1001,"data":"[38000]1-2 "}}})"}),
    [](const ::testing::TestParamInfo<ListedTwiceCase> &info) {
        return "Case" + std::to_string(info.index);
    });

} // namespace
