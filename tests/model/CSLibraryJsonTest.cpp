/*
 * Checks how CSLibrary reads and writes its JSON. FromJson takes settings, falls back to defaults
 * on missing or wrongly typed values, and reads functions from "extkeys" or the legacy "keys"
 * form. Around the functions it makes placeholder records for standard numbers 1–100, inputs 100+n
 * and, per output, 1000×output plus a number. ToJson writes settings and real functions only.
 * Further tests cover merging a second object, copies through JSON, Reset, CloneSettings,
 * ApplySettings, and the cap on port counts. The second FromJson argument set to true merges into
 * the existing library.
 */
#include "LibraryFixtures.h"

#include "model/FunctionNames.h"
#include "model/TextConversion.h"

#include <gtest/gtest.h>

namespace
{

// The JSON text is printed when the read fails, so the failing input is visible.
void ReadInto(CSLibrary &library, const std::string &json)
{
    EXPECT_TRUE(library.FromJson(ParseJson(json), false, false)) << json;
}

// Heap-allocated so a test can read one value straight off the result.
std::unique_ptr<CSLibrary> ReadLibrary(const std::string &json)
{
    auto library = std::make_unique<CSLibrary>();
    ReadInto(*library, json);
    return library;
}

// Both ends are included, so Range(1, 100) has 100 ids, and first > last gives an empty list.
std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

TEST(LibraryJson, ObjectWithOnlyModelGivesDefaultsAndStandardPlaceholders)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "TV-1"})");
    EXPECT_EQ(library.model, QStringLiteral("TV-1"));
    EXPECT_EQ(library.baudrate, QStringLiteral("57600"));
    EXPECT_EQ(library.nbit, QStringLiteral("8"));
    EXPECT_EQ(library.parity, QStringLiteral("None"));
    EXPECT_EQ(library.stop, QStringLiteral("1"));
    EXPECT_EQ(library.flowcntr, QStringLiteral("None"));
    EXPECT_EQ(library.encrypt, QStringLiteral("DEC"));
    EXPECT_EQ(library.delay, 0.02);
    EXPECT_EQ(library.first, 0.1);
    EXPECT_EQ(library.next, 0.1);
    EXPECT_EQ(library.level, -5.0);
    EXPECT_EQ(library.swout, 0);
    EXPECT_EQ(library.swin, 16);
    EXPECT_EQ(library.min, 1);
    EXPECT_EQ(library.control, 4);

    // With swin at its default of 16, placeholders are the standard numbers 1–100 followed by
    // inputs 101–116, 116 in all. Index 100 is therefore id 101, "INPUT 1".
    std::vector<int> expected = Range(1, 100);
    const std::vector<int> inputs = Range(101, 116);
    expected.insert(expected.end(), inputs.begin(), inputs.end());
    EXPECT_EQ(PlaceholderIds(library), expected);
    EXPECT_EQ(library.Functions().size(), expected.size());
    EXPECT_EQ(library.FunctionNames().at(0), QStringLiteral("POWER ON"));
    EXPECT_EQ(library.FunctionNames().at(100), QStringLiteral("INPUT 1"));
    EXPECT_EQ(library.FunctionNames().at(115), QStringLiteral("INPUT 16"));
    EXPECT_TRUE(ListsAgree(library));

    Json::Value written;
    library.ToJson(written, -1);
    // Placeholders are not written, so a library with no real functions writes an empty "extkeys"
    // object.
    EXPECT_EQ(written["extkeys"], Json::Value(Json::objectValue));
    EXPECT_EQ(written["model"], "TV-1");
    EXPECT_EQ(written["delay"].type(), Json::realValue);
    EXPECT_EQ(written["level"], -5.0);
    EXPECT_EQ(written["swin"].type(), Json::intValue);
    EXPECT_EQ(written["handshaking"], "");
    // 25 members: every setting plus "extkeys" and the free texts, even when these are empty.
    EXPECT_EQ(written.size(), 25u);
}

TEST(LibraryJson, ValuesOfTheWrongTypeLeaveTheDefault)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M",
        "delay": 1, "first": "0.5", "level": -3,
        "swout": 1.0, "swin": 4294967296, "min": -2147483649, "repeat": true,
        "baudrate": 9600, "parity": null, "comment": ["x"], "control": {},
        "year": 121, "mon": 2, "day": 27, "next": 0.25, "carriage": 2147483647, "stop": "2"})");
    // Each value here has the wrong JSON type or does not fit an int. delay 1 and level −3 are
    // integers, not reals; swout 1.0 is real; swin is 2^32; min is below INT_MIN; repeat is a
    // bool. Each of these keeps its default.
    EXPECT_EQ(library.delay, 0.02);
    EXPECT_EQ(library.first, 0.1);
    EXPECT_EQ(library.level, -5.0);
    EXPECT_EQ(library.swout, 0);
    EXPECT_EQ(library.swin, 16);
    EXPECT_EQ(library.min, 1);
    EXPECT_EQ(library.repeat, 0);
    EXPECT_EQ(library.baudrate, QStringLiteral("57600"));
    EXPECT_EQ(library.parity, QStringLiteral("None"));
    EXPECT_TRUE(library.comment.isEmpty());
    EXPECT_EQ(library.control, 4);
    // The values of the right type are taken.
    EXPECT_EQ(library.year, 121);
    EXPECT_EQ(library.mon, 2);
    EXPECT_EQ(library.day, 27);
    EXPECT_EQ(library.next, 0.25);
    // 2147483647 is INT_MAX, so it still fits and is taken.
    EXPECT_EQ(library.carriage, 2147483647);
    EXPECT_EQ(library.stop, QStringLiteral("2"));

    // Written as 1.0 the same delay is a real and is accepted.
    EXPECT_EQ(ReadLibrary(R"({"model": "M", "delay": 1.0})")->delay, 1.0);
}

TEST(LibraryJson, ObjectOfTheWrongShapeIsRefusedAndChangesNothing)
{
    CSLibrary library;
    library.model = QStringLiteral("kept");
    library.AddEmptyKey(1);
    // An array, a string, null, a number, a non-string model, no model and a null model are each
    // refused, in both the plain and the merging read.
    for (const char *json : {R"([{"model": "M"}])", R"("M")", "null", "12", R"({"model": 5})",
                             R"({"name": "M"})", R"({"model": null})"}) {
        EXPECT_FALSE(library.FromJson(ParseJson(json), false, false)) << json;
        EXPECT_FALSE(library.FromJson(ParseJson(json), true, false)) << json;
    }
    EXPECT_EQ(library.model, QStringLiteral("kept"));
    // The one function added before stays, so a refused read leaves the library as it was.
    EXPECT_EQ(library.Functions().size(), 1u);
}

TEST(LibraryJson, FunctionMembersOfTheWrongShapeAreSkipped)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "swin": 0, "extkeys": {
        "not an object": "[38000]1-2 ",
        "list": [1, 2],
        "Odd": {"data": 7, "id": "5", "once": 1.0, "again": 3, "show": 8589934592, "delay": 1,
                "checksum": "AB", "description": "d"}}})");
    const CLibraryKeyData *odd = library.FindKeyByName(QStringLiteral("Odd"));
    ASSERT_NE(odd, nullptr);
    // In "Odd" a number for data, a string id, a real once, a 2^33 show and an integer delay are
    // each ignored and leave the field's default. The well-typed again, checksum and description
    // are taken.
    EXPECT_TRUE(odd->data.isEmpty());
    EXPECT_EQ(odd->id, 0);
    EXPECT_EQ(odd->once, 0);
    EXPECT_EQ(odd->again, 3);
    EXPECT_EQ(odd->show, 1);
    EXPECT_EQ(odd->delay, 0.0);
    EXPECT_EQ(odd->checksum, QStringLiteral("AB"));
    EXPECT_EQ(odd->description, QStringLiteral("d"));
    EXPECT_EQ(odd->unchanged, 1);
    EXPECT_EQ(odd->defined, 1);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("list")), nullptr);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("not an object")), nullptr);
    // swin 0 leaves only the 100 standard placeholders. "Odd" has id 0 and so replaces none of
    // them, giving 101.
    EXPECT_EQ(library.Functions().size(), 101u);

    // An "extkeys" that is not an object holds no functions.
    EXPECT_EQ(ReadLibrary(R"({"model": "M", "swin": 0, "extkeys": [1]})")->Functions().size(), 100u);

    // A record takes fields from an object only, not from the elements of an array.
    CLibraryKeyData fromArray;
    fromArray.ReadJson(ParseJson(R"([{"id": 5}, "data", 7])"));
    EXPECT_EQ(fromArray.id, 0);
    EXPECT_TRUE(fromArray.data.isEmpty());
    // "0" is the checksum's default, left because nothing was read.
    EXPECT_EQ(fromArray.checksum, QStringLiteral("0"));
}

TEST(LibraryJson, WrittenLibraryReadsBackTheSame)
{
    CSLibrary library;
    library.model = QStringLiteral("Amp \u00e9");
    library.swout = 2;
    library.swin = 1;
    library.delay = 0.5;
    library.comment = QStringLiteral("note");
    library.year = 121;
    CLibraryKeyData power = MakeFunction(QStringLiteral("POWER ON"), 1);
    power.description = QStringLiteral("on");
    power.checksum = QStringLiteral("17");
    power.param = 4;
    power.repeat = -1;
    power.min = 5;
    power.show = 0;
    power.delay = 0.25;
    // Placeholders and the output function (id 3004, beyond swout 2) are not written. Input 5 (id
    // 105) is written although swin is 1.
    library.AddKey(power.name, &power, -1);
    // An insert starts these at 0; a read takes them from the file.
    library.FindKeyByName(power.name)->once = 2;
    library.FindKeyByName(power.name)->again = 3;
    CLibraryKeyData custom = MakeFunction(QStringLiteral("Caf\u00e9"), 2000);
    library.AddKey(custom.name, &custom, -1);
    CLibraryKeyData input = MakeFunction(QStringLiteral("Input 5"), 105);
    library.AddKey(input.name, &input, -1);
    CLibraryKeyData dropped = MakeFunction(QStringLiteral("Output 3"), 3004);
    library.AddKey(dropped.name, &dropped, -1);
    library.AddEmptyKey(2);

    Json::Value written;
    library.ToJson(written, -1);
    const Json::Value &extkeys = written["extkeys"];
    // Placeholders and outputs beyond swout are not written; inputs beyond swin are.
    EXPECT_EQ(extkeys.getMemberNames(), (std::vector<std::string>{"Caf\xe9", "Input 5", "POWER ON"}));
    const Json::Value &object = extkeys["POWER ON"];
    EXPECT_EQ(object.getMemberNames(),
              (std::vector<std::string>{"again", "checksum", "data", "delay", "description", "id", "min",
                                        "once", "orig", "param", "repeat", "show"}));
    // A function made with number 1 writes 1 as "orig".
    EXPECT_EQ(object["orig"], 1);
    EXPECT_EQ(object["again"], 3);
    EXPECT_EQ(object["delay"], 0.25);
    const CLibraryKeyData &record = *library.FindKeyByName(QStringLiteral("POWER ON"));
    EXPECT_EQ(object["data"], WideToStdString(record.data));
    EXPECT_EQ(object["description"], WideToStdString(record.description));
    EXPECT_EQ(object["checksum"], WideToStdString(record.checksum));
    EXPECT_EQ(object["id"], record.id);
    EXPECT_EQ(object["once"], record.once);
    EXPECT_EQ(object["param"], record.param);
    EXPECT_EQ(object["repeat"], record.repeat);
    EXPECT_EQ(object["min"], record.min);
    EXPECT_EQ(object["show"], record.show);
    EXPECT_EQ(written["model"], "Amp \xe9");

    CSLibrary copy;
    ASSERT_TRUE(copy.FromJson(written, false, false));
    Json::Value rewritten;
    copy.ToJson(rewritten, -1);
    // Reading the written JSON and writing it again gives the same value, so the form is stable.
    EXPECT_EQ(rewritten, written);
    EXPECT_EQ(copy.model, library.model);
    const CLibraryKeyData *read = copy.FindKeyByName(QStringLiteral("POWER ON"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->once, 2);
    EXPECT_EQ(read->show, 0);
    EXPECT_EQ(read->unchanged, 1);
    // 3004 was never written, so the copy does not have it.
    EXPECT_EQ(copy.FindKeyById(3004), nullptr);
    EXPECT_TRUE(ListsAgree(copy));
}

TEST(LibraryJson, WritesIntoAnArrayElement)
{
    CSLibrary library;
    library.model = QStringLiteral("Second");
    Json::Value models(Json::arrayValue);
    models.append(Json::Value(Json::objectValue));
    // Index 1 writes into that array element, growing the array from one to two entries.
    library.ToJson(models, 1);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[1]["model"], "Second");
    EXPECT_TRUE(models[1]["extkeys"].isObject());
}

TEST(LibraryJson, OutputsGetTheirStandardAndInputPlaceholders)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "swout": 2, "swin": 1})");
    // 1–100 plus 101 for the one input, then for each output its standard set and that output's
    // input 1 (1101, 2101).
    std::vector<int> expected = Range(1, 101);
    for (int output : {1, 2}) {
        for (int number : g_OutputStandardFunctions)
            expected.push_back(output * 1000 + number);
        expected.push_back(output * 1000 + 101);
    }
    EXPECT_EQ(PlaceholderIds(library), expected);
    EXPECT_EQ(library.FindKeyById(1058)->name, QStringLiteral("VOLUME P1 <1>"));
    EXPECT_EQ(library.FindKeyById(2101)->name, QStringLiteral("INPUT 1 <2>"));
    // 9 is not among the output standard numbers, so there is no placeholder 1009.
    EXPECT_EQ(library.FindKeyById(1009), nullptr);
}

TEST(LibraryJson, NumberReadFromNameGoesToTheFirstMemberOnly)
{
    CSLibrary library;
    ReadInto(library,
             R"({"model": "M", "extkeys": {"Power On": {"id": 0}, "POWER ON": {"id": 0}, "Vol +": {}}})");
    // "POWER ON" and "Power On" differ only in case. In JsonCpp's sorted order "POWER ON" comes
    // first and takes number 1, while "Power On" stays custom with id 0.
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("POWER ON"))->id, 1);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Power On"))->id, 0);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Vol +"))->id, 4);
    const std::vector<int> placeholders = PlaceholderIds(library);
    EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), 1), 0);
    EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), 4), 0);
    // 98 standard placeholders (1 and 4 are taken by functions) plus 16 inputs.
    EXPECT_EQ(placeholders.size(), 98u + 16u);
}

// A function that holds a number in the file keeps it, also when a
// function named for that number comes first: that one stays custom.
TEST(LibraryJson, NumberReadFromNameIsTakenOnlyWhenNoMemberHoldsIt)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "extkeys": {"POWER ON": {"id": 0}, "Toggle": {"id": 1},
        "UP": {"id": 0}, "UP_copy01": {"id": 25}, "Vol +": {"id": 0}}})");
    // "Toggle" holds 1 in the file, so "POWER ON" stays custom although it is read first. Likewise
    // "UP_copy01" holds 25, which keeps "UP" at 0.
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("POWER ON"))->id, 0);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Toggle"))->id, 1);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("UP"))->id, 0);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("UP_copy01"))->id, 25);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Vol +"))->id, 4);
}

TEST(LibraryJson, RemoteModeMakesPlaceholdersInButtonOrder)
{
    RemModeScope remote(true);
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "swout": 1, "swin": 2})");
    std::vector<int> expected;
    for (int number : g_StandardFunctionOrder) {
        // The button order may name a number more than once; only its first place counts.
        if (std::find(expected.begin(), expected.end(), number) == expected.end())
            expected.push_back(number);
    }
    // Output 0 gets no input placeholders in this mode, but each output gets 1101 and 1102 for
    // swin 2.
    ASSERT_EQ(expected.size(), 42u);
    // Outputs still get their own set.
    for (int number : g_OutputStandardFunctions)
        expected.push_back(1000 + number);
    expected.push_back(1101);
    expected.push_back(1102);
    EXPECT_EQ(PlaceholderIds(library), expected);
}

TEST(LibraryJson, LegacyKeysForm)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "Old", "swin": 0, "keys": {
        "power": "[36000]1-2 3-4 5-6 ", "Power On": "[-1]2-3 ", "Skip": 5, "Other": "ab"}})");
    // Legacy values are command strings. "again" is the count of '-' plus one, e.g. 3 dashes give
    // 4. The name sets the number: "power" → 3, "Power On" → 1, "Other" → 0.
    const CLibraryKeyData *toggle = library.FindKeyByName(QStringLiteral("power"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->data, QStringLiteral("[36000]1-2 3-4 5-6 "));
    EXPECT_EQ(toggle->again, 4);
    EXPECT_EQ(toggle->id, 3);
    EXPECT_EQ(toggle->unchanged, 1);
    EXPECT_EQ(toggle->defined, 1);
    // The '-' of the first two characters is not counted.
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Power On"))->again, 2);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Power On"))->id, 1);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Other"))->id, 0);
    // The number 5 is not a string, so "Skip" is not read.
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Skip")), nullptr);
    // Three functions plus 98 standard placeholders (1 and 3 replaced); swin 0 adds no inputs.
    EXPECT_EQ(library.Functions().size(), 3u + 98u);

    CSLibrary empty;
    // An empty "keys" is refused, but the settings read before it stay and no placeholders are
    // made.
    EXPECT_FALSE(empty.FromJson(ParseJson(R"({"model": "Old", "swin": 3, "keys": {}})"), false, false));
    EXPECT_EQ(empty.model, QStringLiteral("Old"));
    EXPECT_EQ(empty.swin, 3);
    EXPECT_TRUE(empty.Functions().empty());
    EXPECT_FALSE(empty.FromJson(ParseJson(R"({"model": "Old", "keys": "x"})"), false, false));
}

TEST(LibraryJson, MergedObjectReplacesPlaceholdersWithoutDuplicates)
{
    CSLibrary library;
    // Starts with swout 1 and swin 2, "POWER ON" holding 1 and the custom "Mine".
    ReadInto(library, R"({"model": "TV", "swout": 1, "swin": 2, "baudrate": "9600",
        "extkeys": {"POWER ON": {"id": 1, "data": "a"}, "Mine": {"id": 0, "data": "b"}}})");
    const CLibraryKeyData *mine = library.FindKeyByName(QStringLiteral("Mine"));

    // The merge keeps existing settings but grows swout to 3. Names already present keep their
    // record.
    ASSERT_TRUE(library.FromJson(ParseJson(R"({"model": "TV", "baudrate": "1200", "swout": 3, "extkeys": {
        "POWER OFF": {"id": 0, "data": "c"},
        "Volume +": {"id": 1004, "data": "d"},
        "Power On": {"id": 0, "data": "e"},
        "Mine": {"data": "ignored"}}})"),
                                 true, false));
    // Settings stay, but for the outputs, which grow to the object's so that
    // its functions are shown and saved; the record read first keeps its
    // identity.
    EXPECT_EQ(library.baudrate, QStringLiteral("9600"));
    EXPECT_EQ(library.swout, 3);
    EXPECT_EQ(library.swin, 2);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Mine")), mine);
    EXPECT_EQ(mine->data, QStringLiteral("b"));

    EXPECT_EQ(library.FindKeyByName(QStringLiteral("POWER OFF"))->defined, 1);
    // "POWER OFF" had id 0 and takes 2 from its name.
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("POWER OFF"))->id, 2);
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Volume +"))->id, 1004);
    // Number 1 is taken already, so the name does not claim it again.
    EXPECT_EQ(library.FindKeyByName(QStringLiteral("Power On"))->id, 0);

    // Every id is held once: no placeholder beside a function or another placeholder.
    std::vector<int> ids;
    for (const auto &record : library.Functions())
        ids.push_back(record->id);
    std::vector<int> customFree;
    // Custom functions all hold id 0, so only nonzero ids are checked for repeats.
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(customFree), [](int id) { return id != 0; });
    std::sort(customFree.begin(), customFree.end());
    EXPECT_EQ(std::adjacent_find(customFree.begin(), customFree.end()), customFree.end());
    // Five functions, standard numbers 3 to 100, two inputs, output 1 less
    // 1004, then outputs 2 and 3 with the library's two inputs each.
    EXPECT_EQ(library.Functions().size(), 5u + 98u + 2u + 24u + 2u + 2u * (25u + 2u));
    EXPECT_TRUE(ListsAgree(library));
}

TEST(LibraryJson, ResetKeepsTheFreeTextsAndLinks)
{
    CSLibrary library;
    library.model = QStringLiteral("M");
    library.baudrate = QStringLiteral("9600");
    library.delay = 3.0;
    library.swout = 2;
    library.swin = 1;
    library.level = 1.0;
    library.control = 1;
    library.checkState = 1;
    library.catalogName = QStringLiteral("x_IR.lib");
    library.comment = QStringLiteral("kept");
    library.handshaking = QStringLiteral("kept");
    // Any non-null address serves here: the test only checks that Reset keeps the pointer.
    library.brand = reinterpret_cast<CSLibraryBrand *>(&library);
    library.AddEmptyKey(1);
    library.SelectKey(QStringLiteral("POWER ON"));

    library.Reset();
    const CSLibrary fresh;
    Json::Value reset;
    Json::Value defaults;
    library.ToJson(reset, -1);
    fresh.ToJson(defaults, -1);
    reset["comment"] = defaults["comment"];
    reset["handshaking"] = defaults["handshaking"];
    // Once the two free texts are set equal, the reset library writes exactly what a new one does.
    EXPECT_EQ(reset, defaults);
    EXPECT_EQ(library.comment, QStringLiteral("kept"));
    EXPECT_EQ(library.handshaking, QStringLiteral("kept"));
    EXPECT_NE(library.brand, nullptr);
    EXPECT_EQ(library.checkState, 0);
    EXPECT_TRUE(library.catalogName.isEmpty());
    EXPECT_TRUE(library.Functions().empty());
    EXPECT_EQ(library.selectedIndex, -1);
    EXPECT_TRUE(library.selectedName.isEmpty());
}

TEST(LibraryJson, CopiesThroughJson)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "swin": 0, "extkeys": {"A": {"data": "x"}}})");
    library.SelectKey(QStringLiteral("A"));
    library.catalogName = QStringLiteral("file_IR.lib");
    library.checkState = 1;

    // The clone has its own records, carries the selection over, and has "A" at index 0.
    const std::unique_ptr<CSLibrary> clone = library.CloneByJson();
    EXPECT_EQ(clone->FunctionNames(), library.FunctionNames());
    EXPECT_EQ(clone->selectedName, QStringLiteral("A"));
    EXPECT_EQ(clone->selectedIndex, 0);
    EXPECT_NE(clone->FindKeyByName(QStringLiteral("A")), library.FindKeyByName(QStringLiteral("A")));

    CSLibrary target;
    ReadInto(target, R"({"model": "Other"})");
    target.catalogName = QStringLiteral("t_IR.lib");
    target.checkState = 1;
    // A null source is refused and the target is left untouched.
    EXPECT_FALSE(target.RestoreFrom(nullptr));
    EXPECT_EQ(target.model, QStringLiteral("Other"));
    ASSERT_TRUE(target.RestoreFrom(&library));
    EXPECT_EQ(target.model, QStringLiteral("M"));
    EXPECT_EQ(target.FunctionNames(), library.FunctionNames());
    EXPECT_EQ(target.selectedName, QStringLiteral("A"));
    // Restoring clears the target's catalog name and check state instead of taking the source's.
    EXPECT_TRUE(target.catalogName.isEmpty());
    EXPECT_EQ(target.checkState, 0);

    // Restoring from itself works from the copy written first.
    ASSERT_TRUE(target.RestoreFrom(&target));
    EXPECT_EQ(target.FunctionNames(), library.FunctionNames());
}

TEST(LibraryJson, SettingsCopyCarriesNoFunctions)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "swout": 1, "swin": 3, "flowcntr": "RTS",
        "comment": "c", "year": 121, "level": 2.0})");
    library.catalogName = QStringLiteral("f_IR.lib");
    library.SelectKey(QStringLiteral("POWER ON"));
    const std::unique_ptr<CSLibrary> settings = library.CloneSettings();
    EXPECT_TRUE(settings->Functions().empty());
    // flowcntr is reset to "None" while every other setting and the catalog name are copied.
    EXPECT_EQ(settings->flowcntr, QStringLiteral("None"));
    EXPECT_EQ(settings->selectedIndex, -1);
    EXPECT_EQ(settings->catalogName, QStringLiteral("f_IR.lib"));
    Json::Value expected;
    Json::Value copied;
    library.ToJson(expected, -1);
    settings->ToJson(copied, -1);
    expected["flowcntr"] = "None";
    EXPECT_EQ(copied, expected);
}

TEST(LibraryJson, ApplyingSettingsAdaptsInputAndOutputPlaceholders)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "swout": 1, "flowcntr": "RTS",
        "extkeys": {"Tuner": {"id": 1110, "data": "x"}, "Aux": {"id": 112, "data": "y"}}})");
    // A null settings object is refused.
    EXPECT_FALSE(library.ApplySettings(nullptr));

    const std::unique_ptr<CSLibrary> fewer = library.CloneSettings();
    fewer->swin = 8;
    fewer->model = QStringLiteral("N");
    ASSERT_TRUE(library.ApplySettings(fewer.get()));
    EXPECT_EQ(library.swin, 8);
    EXPECT_EQ(library.model, QStringLiteral("N"));
    // flowcntr keeps the library's "RTS" although the settings copy holds "None".
    EXPECT_EQ(library.flowcntr, QStringLiteral("RTS"));
    for (int output : {0, 1}) {
        for (int input = 9; input <= 16; ++input) {
            // For inputs 9–16 on output 0 and output 1, a placeholder is gone. Only a real record
            // may hold the id, as "Tuner" holds 1110.
            const CLibraryKeyData *held = library.FindKeyById(output * 1000 + 100 + input);
            EXPECT_TRUE(held == nullptr || held->defined == 1) << output << " " << input;
        }
    }
    ASSERT_NE(library.FindKeyByName(QStringLiteral("Tuner")), nullptr);
    Json::Value written;
    library.ToJson(written, -1);
    // "Aux" has id 112, beyond the new 8 inputs, and is still written.
    EXPECT_TRUE(written["extkeys"].isMember("Aux"));

    // Back to 16 inputs and up to two outputs: placeholders only where no record has the id.
    const std::unique_ptr<CSLibrary> more = library.CloneSettings();
    more->swin = 16;
    more->swout = 2;
    ASSERT_TRUE(library.ApplySettings(more.get()));
    CSLibrary reread;
    ReadInto(reread, R"({"model": "M", "swout": 2,
        "extkeys": {"Tuner": {"id": 1110, "data": "x"}, "Aux": {"id": 112, "data": "y"}}})");
    std::vector<int> ids = PlaceholderIds(library);
    std::vector<int> expected = PlaceholderIds(reread);
    std::sort(ids.begin(), ids.end());
    std::sort(expected.begin(), expected.end());
    // Growing back gives the same placeholder ids as reading the library afresh with those counts.
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(ListsAgree(library));
}

TEST(LibraryJson, HugePortCountsFromAFileStayBounded)
{
    CSLibrary library;
    ReadInto(library, R"({"model": "M", "swout": 2147483647, "swin": 2147483647})");
    // The stored value stays as read; only the placeholders made are bounded.
    EXPECT_EQ(library.swout, 2147483647);
    const size_t ports = CSLibrary::kMaxSwitchPorts;
    EXPECT_EQ(library.Functions().size(), 100 + ports + ports * (25 + ports));
    // Id 356 is input 256 and 357 does not exist, so inputs stop at kMaxSwitchPorts.
    EXPECT_EQ(library.FindKeyById(356)->name, QStringLiteral("INPUT 256"));
    EXPECT_EQ(library.FindKeyById(357), nullptr);

    CSLibrary target;
    target.model = QStringLiteral("T");
    ASSERT_TRUE(target.ApplySettings(&library));
    // ApplySettings copies the unbounded count, and ToJson writes it unchanged.
    EXPECT_EQ(target.swin, 2147483647);
    Json::Value written;
    library.ToJson(written, -1);
    EXPECT_EQ(written["swout"], 2147483647);
}

} // namespace
