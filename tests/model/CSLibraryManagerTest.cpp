/*
 * Checks CSLibraryManager, the catalog that groups libraries under brand and device-type nodes, as
 * it reads and writes the JSON catalog document. FromJson has three modes, replace, merge and
 * paste, chosen by its keep and makeUnique flags, and it comes as a const and a consuming
 * overload. The tests cover name and id normalisation, merging of spellings and duplicate models,
 * and malformed input. They also cover whole, filtered and checked writing, the streamed text
 * writer, JSON copies, restore, date text and copy names. Small helpers build one-type documents
 * and list brand, type and model names in catalog order.
 */
#include "model/CSLibraryManager.h"
#include "CatalogFixtures.h"
#include "model/JsonDocument.h"

#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace
{

Json::Value Parse(const std::string &text)
{
    Json::Value document;
    // A parse failure counts as a non-fatal test failure that shows the text; the returned value
    // is then whatever the parser left.
    EXPECT_TRUE(ParseJsonDocument(text.data(), text.data() + text.size(), document)) << text;
    return document;
}

// A catalog document with one brand, one device type and one model around typeObject.
Json::Value WithOneType(const char *typeObject)
{
    Json::Value type = Parse(typeObject);
    // Built inside out: the type gets model M1, a Sony brand wraps the type, and a document named
    // Home wraps the brand. In jsoncpp, append on an absent member turns it into an array first.
    type["models"].append(Parse(R"({"model": "M1"})"));
    Json::Value brand = Parse(R"({"brand": "Sony"})");
    brand["deviceTypes"].append(type);
    Json::Value document = Parse(R"({"libraryName": "Home"})");
    document["libraries"].append(brand);
    return document;
}

// Takes any container of pointer-like items with a name member, so it serves both brands and
// types.
QStringList Names(const auto &list)
{
    QStringList names;
    for (const auto &item : list)
        names << item->name;
    return names;
}

QStringList Models(const CSLibraryManager &catalog)
{
    QStringList models;
    for (const auto &library : catalog.libraries)
        models << library->model;
    return models;
}

TEST(CSLibraryManager, DeviceTypeNamesAndIdsAreNormalisedOnReading)
{
    struct Case {
        const char *typeObject;
        const char *name;
        int typeIndex;
    };
    // The cases cover a known dtn, a known dtype alone, and a real-valued dtid that is ignored.
    // They also cover an id past the table read as 0, negative or overflowing ids read as 0 so an
    // unknown name ends at index 0, and an unknown name with a valid id that keeps both name and
    // id.
    const Case cases[] = {
        {R"({"dtype": "Remote", "dtid": 7, "dtn": "Controllers"})", "ControlSys", 88},
        {R"({"dtype": "Controllers"})", "ControlSys", 88},
        {R"({"dtype": "TV", "dtid": 3, "dtn": "Television"})", "Television", 8},
        {R"({"dtype": "Set Top Box"})", "Satellite", 34},
        {R"({"dtype": "SatTopBax", "dtid": 0, "dtn": "SatTopBox"})", "SetTopBox", 33},
        {R"({"dtype": "Amp", "dtid": 0, "dtn": "Audio Amplifier"})", "Amp", 79},
        {R"({"dtype": "My AV", "dtn": "AV Processor"})", "My AV", 71},
        {R"({"dtype": "Beamer", "dtid": 12, "dtn": "DLP"})", "Beamer", 12},
        {R"({"dtype": "Beamer", "dtid": 12})", "Beamer", 12},
        {R"({"dtype": "Tuner", "dtid": 1.0})", "Tuner", 40},            // a real is not an id
        {R"({"dtype": "Tuner", "dtid": 500, "dtn": ""})", "Tuner", 40}, // past the table: read as 0
        {R"({"dtype": "Odd", "dtid": -3})", "Odd", 0},
        {R"({"dtype": "Odd", "dtid": 99999999999})", "Odd", 0},
        {R"({"dtype": "Cox "})", "Cable Box", 32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeObject);
        CSLibraryManager catalog;
        // Each case reads into a fresh catalog, so exactly one type node is expected.
        EXPECT_TRUE(catalog.FromJson(WithOneType(c.typeObject), "", false, false));
        EXPECT_EQ(catalog.types.size(), 1u);
        // Skips the index checks when the count is wrong, so types[0] is never read from an empty
        // list.
        if (catalog.types.size() != 1)
            continue;
        EXPECT_EQ(catalog.types[0]->name, c.name) << c.typeObject;
        EXPECT_EQ(catalog.types[0]->typeIndex, c.typeIndex) << c.typeObject;
    }
}

TEST(CSLibraryManager, SpellingsOfOneBrandOrTypeMergeIntoOneNode)
{
    const Json::Value document = Parse(R"({"libraryName": "Home", "libraries": [
        {"brand": "SONY", "expand": false, "deviceTypes": [
            {"dtype": "Tuner", "dtid": 40, "expand": false, "models": [{"model": "T1"}]}]},
        {"brand": "Sony", "expand": true, "deviceTypes": [
            {"dtype": "Tuner", "dtid": 41, "models": [{"model": "T2"}]},
            {"dtype": "Tuner", "models": [{"model": "T3"}]}]},
        {"brand": "Onkyo-Integra", "deviceTypes": [{"dtype": "Tuner", "models": [{"model": "T4"}]}]}]})");
    CSLibraryManager catalog;
    // Reads the three brand objects in document order. "SONY" and "Sony" become one node, and all
    // the Tuner objects become one type node.
    ASSERT_TRUE(catalog.FromJson(document, "", false, false));

    // "Onkyo-Integra" reads as "Onkyo Integra", which reads as "Onkyo": the
    // name is the one every later reading gives.
    EXPECT_EQ(Names(catalog.brands), QStringList({"Sony", "Onkyo"}));
    EXPECT_EQ(catalog.brands[0]->expand, 0); // a brand keeps what it was created with
    // The type is listed once, keeps its first id and expand flag, and is
    // shared by both brands through one entry each.
    ASSERT_EQ(catalog.types.size(), 1u);
    CSLibraryType &tuner = *catalog.types[0];
    // "Tuner" is read with 40, then 41, then no id; the node keeps 40 from its first reading.
    EXPECT_EQ(tuner.typeIndex, 40);
    EXPECT_EQ(tuner.expand, 0);
    EXPECT_EQ(tuner.brands.size(), 2u);
    ASSERT_EQ(catalog.brands[0]->entries.size(), 1u);
    // The Sony entry holds T1, T2 and T3 from both spellings, and the type's first entry shares
    // that same list.
    EXPECT_EQ(catalog.brands[0]->entries[0]->libraries.size(), 3u);
    EXPECT_EQ(tuner.entries[0]->libraries, catalog.brands[0]->entries[0]->libraries);
    // Each library points at the single type node and can be found again through its brand's first
    // entry.
    for (const auto &library : catalog.libraries) {
        EXPECT_EQ(library->type, &tuner);
        EXPECT_EQ(library->brand->entries[0]->FindLibrary(library->model, ""), library.get());
    }
    EXPECT_EQ(Models(catalog), QStringList({"T1", "T2", "T3", "T4"}));
}

TEST(CSLibraryManager, DuplicateModelsMergeOnLoadAndGetCopyNamesOnPaste)
{
    const Json::Value document = Parse(R"({"libraryName": "Home", "libraries": [
        {"brand": "Sony", "deviceTypes": [{"dtype": "Television", "models": [
            {"model": "TV", "extkeys": {"A": {"data": "[38000]1-2 ", "id": 0},
                                        "Toggle": {"data": "[38000]5-6 ", "id": 1}}},
            {"model": "TV", "swin": 2, "extkeys": {"B": {"data": "[38000]3-4 ", "id": 0},
                                                   "POWER ON": {"data": "[38000]7-8 ", "id": 1}}}]}]}]})");
    CSLibraryManager loaded;
    // Both "TV" objects fall into one library, which stores the file name as its catalogName.
    ASSERT_TRUE(loaded.FromJson(document, "home_IR.lib", false, false));
    ASSERT_EQ(Models(loaded), QStringList({"TV"}));
    const CSLibrary &merged = *loaded.libraries[0];
    EXPECT_NE(merged.FindKeyByName("A"), nullptr);
    EXPECT_NE(merged.FindKeyByName("B"), nullptr);
    // The number the library holds stays its function's; the merged one is custom.
    EXPECT_EQ(merged.FindKeyByName("Toggle")->id, 1);
    // Id 1 is already held by "Toggle", so the second object's POWER ON is stored with 0.
    EXPECT_EQ(merged.FindKeyByName("POWER ON")->id, 0);
    EXPECT_EQ(merged.swin, 16); // the second object's settings do not replace the first's
    EXPECT_EQ(merged.catalogName, "home_IR.lib");

    // Pasting the same document again: every model becomes a new library.
    ASSERT_TRUE(loaded.FromJson(document, "", true, true));
    // With keep and makeUnique both true, each of the two model objects becomes a new library
    // under the first free copy name. So the first object's copy lacks B, and the second's has
    // swin 2. The brand and type entries grow to three libraries.
    EXPECT_EQ(Models(loaded), QStringList({"TV", "TV_copy01", "TV_copy02"}));
    EXPECT_EQ(loaded.libraries[1]->FindKeyByName("B"), nullptr);
    EXPECT_EQ(loaded.libraries[2]->swin, 2);
    EXPECT_EQ(loaded.brands[0]->entries[0]->libraries.size(), 3u);
    EXPECT_EQ(loaded.types[0]->entries[0]->libraries.size(), 3u);
}

// Every element of every "models" array of the document.
std::vector<Json::Value> ModelElements(const Json::Value &document)
{
    std::vector<Json::Value> models;
    // Returns a copy of the array, or an empty array when the object or member has the wrong type,
    // so malformed levels are skipped rather than read.
    const auto arrayOf = [](const Json::Value &object, const char *key) {
        return object.isObject() && object[key].isArray() ? object[key] : Json::Value(Json::arrayValue);
    };
    for (const Json::Value &brand : arrayOf(document, "libraries"))
        for (const Json::Value &type : arrayOf(brand, "deviceTypes"))
            for (const Json::Value &model : arrayOf(type, "models"))
                models.push_back(model);
    return models;
}

TEST(CSLibraryManager, ConsumingReadMakesTheSameCatalogAndFreesEveryModelObject)
{
    // Two "TV" objects under one brand, a keys member, and a second brand that shares the Tuner
    // type exercise merging in every mode.
    const std::string duplicates = R"({"libraryName": "Home", "libraryFormat": "gc", "libraries": [
        {"brand": "Sony", "expand": false, "deviceTypes": [{"dtype": "Television", "models": [
            {"model": "TV", "swout": 1, "extkeys": {"A": {"data": "[38000]1-2 ", "id": 0},
                                                    "OUT": {"data": "[36000]5-6 ", "id": 1001}}},
            {"model": "TV", "swin": 2, "extkeys": {"B": {"data": "[38000]3-4 ", "id": 0}}}]},
          {"dtype": "Tuner", "models": [{"model": "T1", "keys": {"POWER": "[38000]7-8 9-10 "}}]}]},
        {"brand": "Acme", "deviceTypes": [{"dtype": "Tuner", "models": [{"model": "T2"}]}]}]})";
    // Wrong types appear at every level: non-object brands, brand names and a dtype that are not
    // strings, model elements that are not objects, and a models member that is an object.
    const std::string mixed = R"({"libraryName": "Mixed", "libraries": [5, {"brand": 3},
        {"brand": "Good", "deviceTypes": [null, {"dtype": ["x"]},
            {"dtype": "Tuner", "models": [[], 7, {"model": 1}, {"model": "Kept"}, {"model": "Also", "extkeys": [1]}]},
            {"dtype": "Odd", "models": {"model": "NotAnArray"}}]}]})";
    struct Case {
        const char *name;
        const std::string &text;
        bool keep, makeUnique; // the second read, into what the first made
    };
    const Case cases[] = {
        {"replace", duplicates, false, false},
        {"merge", duplicates, true, false},
        {"paste", duplicates, true, true},
        {"malformed parts", mixed, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Json::Value document = Parse(c.text);
        CSLibraryManager constRead, consumed;
        // Both catalogs start from the same replace read with a file name.
        for (CSLibraryManager *catalog : {&constRead, &consumed})
            EXPECT_TRUE(catalog->FromJson(document, "home_IR.lib", false, false));

        // The const read gets the document itself. The consuming read gets a copy, so document
        // stays whole for the model count below.
        EXPECT_TRUE(constRead.FromJson(document, "", c.keep, c.makeUnique));
        Json::Value given = document;
        EXPECT_TRUE(consumed.FromJson(std::move(given), "", c.keep, c.makeUnique));

        EXPECT_TRUE(IndexAgrees(consumed));
        EXPECT_EQ(Models(consumed), Models(constRead));
        EXPECT_EQ(Names(consumed.brands), Names(constRead.brands));
        EXPECT_EQ(Names(consumed.types), Names(constRead.types));
        for (std::size_t i = 0; i < consumed.libraries.size() && i < constRead.libraries.size(); ++i) {
            EXPECT_EQ(consumed.libraries[i]->catalogName, constRead.libraries[i]->catalogName);
            EXPECT_EQ(consumed.libraries[i]->FunctionNames(), constRead.libraries[i]->FunctionNames());
        }
        Json::Value fromConsumed, fromConstRead;
        // The written documents must match exactly, which also compares the settings and functions
        // that the name lists leave out.
        consumed.ToJson(fromConsumed, QString(), -1, true, false);
        constRead.ToJson(fromConstRead, QString(), -1, true, false);
        EXPECT_EQ(fromConsumed, fromConstRead);

        // The frame of brands and types stays; no model's object does.
        const std::vector<Json::Value> before = ModelElements(document);
        const std::vector<Json::Value> after = ModelElements(given);
        // Every model element of the moved document must be left null, malformed ones included,
        // while the model arrays keep their length.
        EXPECT_EQ(after.size(), before.size());
        EXPECT_TRUE(
            std::all_of(after.begin(), after.end(), [](const Json::Value &model) { return model.isNull(); }));
    }
}

// The text written a library at a time parses to the document ToJson makes.
TEST(CSLibraryManager, TextWrittenLibraryByLibraryIsTheDocument)
{
    CSLibraryManager read;
    // The catalog name, a model's comment and a function name all hold non-ASCII text.
    ASSERT_TRUE(read.FromJson(Parse(R"({"libraryName": "Caf\u00e9", "libraryFormat": "gc", "libraries": [
        {"brand": "Sony", "expand": false, "deviceTypes": [{"dtype": "Television", "models": [
            {"model": "TV", "comment": "\u00e9t\u00e9", "extkeys": {"Entr\u00e9e": {"data": "[38000]1-2 ", "id": 0}}},
            {"model": "TV2", "swout": 1, "extkeys": {"OUT": {"data": "[36000]5-6 ", "id": 1001}}}]},
          {"dtype": "Tuner", "models": [{"model": "T1"}]}]},
        {"brand": "Acme", "deviceTypes": [{"dtype": "Tuner", "models": [{"model": "T2"}]}]}]})"),
                              "", false, false));
    // A catalog whose first library was removed while its Sony/Tuner library remains.
    CSLibraryManager emptied;
    emptied.name = "Emptied";
    emptied.AddLibrary("Acme", "Tuner", "Gone");
    CSLibrary *kept = emptied.AddLibrary("Sony", "Tuner", "Kept");
    emptied.RemoveLibrary(emptied.libraries[0].get());
    // A catalog whose only library was removed.
    CSLibraryManager nothing;
    nothing.name = "Nothing";
    nothing.AddLibrary("Acme", "Tuner", "Alone");
    nothing.RemoveLibrary(nothing.libraries[0].get());
    ASSERT_NE(kept, nullptr);
    // The comment becomes a QString decoded from Latin-1 bytes, which the check at the end looks
    // for in the streamed text.
    read.libraries[0]->comment = QString::fromLatin1("\xE9t\xE9");

    for (CSLibraryManager *catalog : {&read, &emptied, &nothing}) {
        SCOPED_TRACE(catalog->name.toStdString());
        std::ostringstream out;
        // WriteJsonText streams the catalog. Its text must parse to what ToJson builds with both
        // flags false, and must equal WriteJsonDocument's text byte for byte.
        catalog->WriteJsonText(out);
        const std::string text = out.str();
        Json::Value written;
        EXPECT_TRUE(ParseJsonDocument(text.data(), text.data() + text.size(), written)) << text;
        Json::Value document(Json::objectValue);
        catalog->ToJson(document, QString(), -1, false, false);
        EXPECT_EQ(written, document) << text;
        // Byte for byte: every object's members in the order of their keys.
        EXPECT_EQ(text, WriteJsonDocument(document));
    }
    // Bytes above 127 go out as they are, not as escapes or replacements.
    std::ostringstream out;
    read.WriteJsonText(out);
    EXPECT_NE(out.str().find("\xE9t\xE9"), std::string::npos);
}

TEST(CSLibraryManager, LinkTypeAndFormatAreReadButTheLinkIsWrittenAsIR)
{
    CSLibraryManager catalog;
    ASSERT_TRUE(
        catalog.FromJson(Parse(R"({"libraryName": "Home", "libraryType": "RS232", "libraryFormat": "gc",
        "libraries": [{"brand": "B", "deviceTypes": [{"dtype": "T", "models": [{"model": "M", "control": 3}]}]}]})"),
                         "", false, false));
    // The strings and the model's control value are read into indexes. ToJson below still writes
    // "IR" for the link whatever linkType holds, while the format is written back as read.
    EXPECT_EQ(catalog.linkType, 1);
    EXPECT_EQ(catalog.format, 1);
    EXPECT_EQ(catalog.libraries[0]->control, 1);

    Json::Value written;
    catalog.ToJson(written, "", -1, false, false);
    EXPECT_EQ(written["libraryType"].asString(), "IR");
    EXPECT_EQ(written["libraryFormat"].asString(), "gc");

    // Merging keeps the catalog's own name, link type and format.
    ASSERT_TRUE(catalog.FromJson(
        Parse(R"({"libraryName": "Other", "libraryType": "TCP", "libraryFormat": "qh"})"), "", true, false));
    EXPECT_EQ(catalog.name, "Home");
    EXPECT_EQ(catalog.linkType, 1);
    EXPECT_EQ(catalog.format, 1);

    // Unknown or mistyped values fall back to the first row.
    ASSERT_TRUE(catalog.FromJson(Parse(R"({"libraryName": "X", "libraryType": "rs232", "libraryFormat": 1})"),
                                 "", false, false));
    EXPECT_EQ(catalog.linkType, 0);
    EXPECT_EQ(catalog.format, 0);
}

TEST(CSLibraryManager, MalformedDocumentsAreRefusedOrSkippedWithoutLoss)
{
    CSLibraryManager catalog;
    // A good catalog that each refused document must leave as it was.
    ASSERT_TRUE(catalog.FromJson(WithOneType(R"({"dtype": "Tuner"})"), "", false, false));
    for (const char *refused :
         {"[]", "\"text\"", "5", "null", R"({"libraryName": 5})", R"({"libraries": []})"}) {
        // Non-objects, a non-string libraryName and a missing libraryName are all refused before
        // anything changes.
        EXPECT_FALSE(catalog.FromJson(Parse(refused), "", false, false)) << refused;
        EXPECT_EQ(catalog.name, "Home");
        EXPECT_EQ(Models(catalog), QStringList({"M1"}));
    }

    // Each element of the wrong type is skipped. A brand whose deviceTypes is not an array and a
    // type whose models is not an array still get nodes, and "Also" is kept although its extkeys
    // is an array. This replace read also drops the earlier M1.
    ASSERT_TRUE(catalog.FromJson(Parse(R"({"libraryName": "Mixed", "libraries": [
        5, "brand", [], {"brand": 3}, {"deviceTypes": []},
        {"brand": "Good", "deviceTypes": [
            null, "type", {"dtype": ["x"]},
            {"dtype": "Tuner", "models": [[], 7, {"model": 1}, {"model": "Kept"}, {"model": "Also", "extkeys": [1]}]},
            {"dtype": "Odd", "models": {"model": "NotAnArray"}}]},
        {"brand": "NoTypes", "deviceTypes": {"dtype": "x"}}]})"),
                                 "", false, false));
    EXPECT_EQ(Names(catalog.brands), QStringList({"Good", "NoTypes"}));
    EXPECT_EQ(Names(catalog.types), QStringList({"Tuner", "Odd"}));
    EXPECT_EQ(Models(catalog), QStringList({"Kept", "Also"}));

    // Nesting deeper than the parser allows is a refusal, not a crash.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    Json::Value document;
    EXPECT_FALSE(ParseJsonDocument(deep.data(), deep.data() + deep.size(), document));
    // A truncated object is refused as well.
    const std::string broken = R"({"libraryName": "x", )";
    EXPECT_FALSE(ParseJsonDocument(broken.data(), broken.data() + broken.size(), document));
}

TEST(CSLibraryManager, WritingSkipsEmptyNodesAndHonoursFilterAndChecks)
{
    CSLibraryManager empty;
    Json::Value document;
    // An empty catalog writes nothing unless the fourth argument is true, which writes the frame
    // with an empty libraries array and an empty libraryName. FromJson refuses a null document.
    empty.ToJson(document, "", -1, false, false);
    EXPECT_TRUE(document.isNull());
    EXPECT_FALSE(empty.FromJson(document, "", false, false));
    empty.ToJson(document, "", -1, true, false);
    EXPECT_EQ(document["libraries"], Json::Value(Json::arrayValue));
    EXPECT_EQ(document["libraryName"].asString(), "");

    CSLibraryManager catalog;
    ASSERT_TRUE(catalog.FromJson(Parse(R"({"libraryName": "Home", "libraries": [
        {"brand": "A", "deviceTypes": [{"dtype": "TV", "models": [{"model": "A1"}, {"model": "A2"}]},
                                       {"dtype": "DVD", "models": []}]},
        {"brand": "B", "deviceTypes": [{"dtype": "TV", "models": [{"model": "B1"}]}]}]})"),
                                 "a.lib", false, false));
    // Merged in with keep true, so A3 joins brand A and records b.lib as its file.
    ASSERT_TRUE(catalog.FromJson(Parse(R"({"libraryName": "Imp", "libraries": [
        {"brand": "A", "deviceTypes": [{"dtype": "TV", "models": [{"model": "A3"}]}]}]})"),
                                 "b.lib", true, false));

    // Lists brand/type/model for each written model, in document order.
    const auto brandsWritten = [](const Json::Value &doc) {
        QStringList written;
        for (const Json::Value &brand : doc["libraries"]) {
            for (const Json::Value &type : brand["deviceTypes"]) {
                for (const Json::Value &model : type["models"])
                    written << QString::fromStdString(brand["brand"].asString() + "/" +
                                                      type["dtype"].asString() + "/" +
                                                      model["model"].asString());
            }
        }
        return written;
    };

    Json::Value all;
    catalog.ToJson(all, "", -1, false, false);
    // The TV type is written as Television, and a write with no filter includes the libraries of
    // both files.
    EXPECT_EQ(brandsWritten(all),
              QStringList({"A/Television/A1", "A/Television/A2", "A/Television/A3", "B/Television/B1"}));
    EXPECT_EQ(all["libraries"][0]["deviceTypes"].size(), 1u); // "DVD" has no library
    EXPECT_EQ(all["libraries"][0]["deviceTypes"][0]["dtn"].asString(), "Television");
    EXPECT_EQ(all["libraries"][0]["deviceTypes"][0]["dtid"].type(), Json::intValue);
    EXPECT_EQ(all["libraries"][0]["expand"].type(), Json::booleanValue);

    Json::Value filtered;
    // Filtering by b.lib writes only that file's library and names the document after the filter.
    catalog.ToJson(filtered, "b.lib", -1, false, false);
    EXPECT_EQ(filtered["libraryName"].asString(), "b.lib");
    EXPECT_EQ(brandsWritten(filtered), QStringList({"A/Television/A3"}));

    Json::Value none;
    // With the last argument true, only checked parts are written; nothing is ticked yet, so the
    // document stays null.
    catalog.ToJson(none, "", -1, false, true);
    EXPECT_TRUE(none.isNull());

    // Ticking brand A ticks its libraries, as the writing of A1 and A3 shows; A2 is then cleared
    // by hand.
    catalog.brands[0]->SetCheck(1);
    catalog.libraries[1]->checkState = 0; // A2
    catalog.libraries[2]->checkState = 1; // B1, but brand B is not ticked
    Json::Value checked(Json::arrayValue);
    // With 0 as the index, the catalog goes into element 0 of the array passed in.
    catalog.ToJson(checked, "", 0, false, true);
    EXPECT_EQ(brandsWritten(checked[0]), QStringList({"A/Television/A1", "A/Television/A3"}));
}

TEST(CSLibraryManager, CopiesCarryContentButNoChecksOrEmptyNodes)
{
    QObject owner;
    CSLibraryManager catalog(&owner);
    ASSERT_TRUE(catalog.FromJson(Parse(R"({"libraryName": "Home", "libraryType": "TCP", "libraries": [
        {"brand": "A", "expand": false, "deviceTypes": [{"dtype": "TV", "models": [{"model": "A1"}]}]}]})"),
                                 "a.lib", false, false));
    // An empty brand with no libraries, which the copy must leave out.
    catalog.brands.push_back(std::make_unique<CSLibraryBrand>("Lonely"));
    catalog.brands[0]->SetCheck(1);

    // CloneByJson copies through a written document. The copy keeps the owner and the content, but
    // drops the empty brand, all checks and the file name, and reads the link type back as IR.
    const auto copy = catalog.CloneByJson();
    EXPECT_EQ(copy->owner, &owner);
    EXPECT_EQ(copy->name, "Home");
    EXPECT_EQ(Names(copy->brands), QStringList({"A"}));
    EXPECT_EQ(copy->brands[0]->expand, 0);
    EXPECT_EQ(copy->brands[0]->checkState, 0);
    EXPECT_EQ(copy->libraries[0]->checkState, 0);
    EXPECT_EQ(copy->libraries[0]->catalogName, "");
    EXPECT_EQ(copy->linkType, 0); // written as "IR"
    // The source model had no date, yet the copy's library carries a nonzero year.
    EXPECT_NE(copy->libraries[0]->year, 0);

    CSLibraryManager restored;
    // A null source is refused. Restoring from itself works and drops the empty brand, as the copy
    // did.
    EXPECT_FALSE(restored.RestoreFrom(nullptr));
    ASSERT_TRUE(restored.RestoreFrom(&catalog));
    EXPECT_EQ(Models(restored), QStringList({"A1"}));
    ASSERT_TRUE(catalog.RestoreFrom(&catalog));
    EXPECT_EQ(Names(catalog.brands), QStringList({"A"}));
}

TEST(CSLibraryManager, DateTextAndCopyNames)
{
    CSLibraryManager catalog;
    // An empty catalog has no date text.
    EXPECT_EQ(catalog.GetDateText(""), "");
    ASSERT_TRUE(catalog.FromJson(Parse(R"({"libraryName": "Home", "libraries": [
        {"brand": "Sony", "deviceTypes": [{"dtype": "Tuner", "models": [{"model": "Sony"}, {"model": "Sony_copy05"},
            {"model": "Dated", "year": 121, "mon": 2, "day": 27}]}]}]})"),
                                 "a.lib", false, false));
    EXPECT_EQ(catalog.GetDateText(""), ""); // the first library was never saved
    catalog.libraries[2]->catalogName = "b.lib";
    // Worked case: year 121, mon 2 and day 27 give month 2 + 1 = 3 and year 121 + 1900 = 2021,
    // hence "3.27.2021". A file no library names gives "".
    EXPECT_EQ(catalog.GetDateText("b.lib"), "3.27.2021");
    EXPECT_EQ(catalog.GetDateText("c.lib"), "");
    // Dates come from the file: the largest integers must not overflow.
    catalog.libraries[2]->year = 2147483647;
    catalog.libraries[2]->mon = 2147483647;
    EXPECT_EQ(catalog.GetDateText("b.lib"), "2147483648.27.2147485547");

    // Each copy-name method checks only names of its own kind. "Tuner" is a type, so as a brand
    // name it is free and comes back unchanged, while as a type name it needs _copy01.
    EXPECT_EQ(catalog.MakeBrandCopyName("Sony"), "Sony_copy01");
    EXPECT_EQ(catalog.MakeBrandCopyName("Tuner"), "Tuner");
    EXPECT_EQ(catalog.MakeTypeCopyName("Tuner"), "Tuner_copy01");
    // "Sony_copy05" continues to 06, while "Sony_copy04" is free and is kept as it is.
    EXPECT_EQ(catalog.MakeModelCopyName("Sony_copy05"), "Sony_copy06");
    EXPECT_EQ(catalog.MakeModelCopyName("Sony_copy04"), "Sony_copy04");

    // FindTypeId is static and matches case-sensitively, so "tv" gives 0.
    EXPECT_EQ(CSLibraryManager::FindTypeId("PVR"), 39);
    EXPECT_EQ(CSLibraryManager::FindTypeId("TV"), 8);
    EXPECT_EQ(CSLibraryManager::FindTypeId("tv"), 0);
}

} // namespace
