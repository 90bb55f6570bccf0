#include "EditSession.h"

#include "model/FunctionNames.h"
#include "model/FunctionSteps.h"
#include "model/LibrarySteps.h"

#include <gtest/gtest.h>

#include <cstdio>

// Undo gives back exactly what was there, in the sequences where it once did
// not: steps that meet library snapshots ("Clone Output 1"), changes of the
// numbers of outputs and inputs, and the placeholders a removal puts back.

namespace
{

std::string Library(const std::string &settings, const std::string &functions)
{
    std::string object = R"({"model":"TV",)" + settings;
    if (!settings.empty())
        object += ",";
    return object + R"("extkeys":{)" + functions + "}}";
}

std::string Function(const std::string &name, int id)
{
    return "\"" + name + R"(":{"id":)" + std::to_string(id) + R"(,"data":"[38000]9000-4500 560-65535 "})";
}

// The edits of the windows, made as the model builds them for the windows.

// The function list's name cell: a name another record bears gets a copy name.
Edit Rename(const QString &name, const QString &typed)
{
    return [=](EditSession &session) {
        CSLibrary &library = session.Library();
        CLibraryKeyData &record = session.Select(name);
        std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(name);
        copy->name = library.MakeCopyName(CleanCellText(typed));
        return FunctionSteps::Modify(library, record, std::move(copy));
    };
}

Edit Delete(const QString &name)
{
    return [=](EditSession &session) {
        const CLibraryKeyData &record = session.Select(name);
        return FunctionSteps::Delete(session.Library(), FunctionOutput(record.id));
    };
}

Edit Cut(const QString &name)
{
    return [=](EditSession &session) {
        const CLibraryKeyData &record = session.Select(name);
        FunctionSteps::CutSteps cut = FunctionSteps::Cut(session.Library(), FunctionOutput(record.id));
        session.clipboard = std::move(cut.clipboard);
        return std::move(cut.remove);
    };
}

Edit AddFunction(int output)
{
    return [=](EditSession &session) { return FunctionSteps::Add(session.Library(), output); };
}

// The action box of the function list.
Edit ChooseAction(const QString &name, const QString &action)
{
    return [=](EditSession &session) {
        return FunctionSteps::ChooseAction(session.Library(), session.Select(name), action);
    };
}

Edit CloneOutput1(int output)
{
    return [=](EditSession &session) { return LibrarySteps::CloneOutput(session.Library(), output, false); };
}

// "#Out:" and "#In:" of the form.
Edit SetOutputs(int outputs)
{
    return [=](EditSession &session) {
        return LibrarySteps::ChangeSettings(session.Library(), UndoOperation::ModifiedRebuild,
                                            [outputs](CSLibrary &after) { after.swout = outputs; });
    };
}

Edit SetInputs(int inputs)
{
    return [=](EditSession &session) {
        return LibrarySteps::ChangeSettings(session.Library(), UndoOperation::ModifiedRebuild,
                                            [inputs](CSLibrary &after) { after.swin = inputs; });
    };
}

int IdOf(EditSession &session, const char *name)
{
    const CLibraryKeyData *record = session.Library().FindKeyByName(QString::fromLatin1(name));
    return record ? record->id : -1;
}

} // namespace

// A delete puts the placeholder of the function's number back only while no
// other record bears its name: the list would show two rows of one name, and
// a click, a delete or an edit on the placeholder's row would act on the
// other function.
TEST(UndoGivesBackWhatWas, ADeleteMakesNoPlaceholderOfANameAFunctionBears)
{
    EditSession session(EditSession::CatalogWith(Library("", "")));
    ExpectExactHistory(session, {Rename(QStringLiteral("POWER ON"), QStringLiteral("MyPower")),
                                 AddFunction(0), Rename(QStringLiteral("New"), QStringLiteral("POWER ON")),
                                 Delete(QStringLiteral("MyPower"))});
    const CLibraryKeyData *record = session.Library().FindKeyByName(QStringLiteral("POWER ON"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, 0);
    EXPECT_EQ(record->defined, 1);
    EXPECT_EQ(session.Library().FindKeyById(1), nullptr);
}

// Every field a file keeps comes back with an undone delete or cut, and goes
// again with its redo.
TEST(UndoGivesBackWhatWas, UndoOfADeleteOrCutGivesBackEveryFieldTheFileKeeps)
{
    struct Row {
        const char *name;
        const char *object;
    };
    const Row rows[] = {
        {"Play", R"({"id":12,"data":"[36000]1-2 ","description":"d","checksum":"c1","once":3,"again":7,)"
                 R"("param":5,"repeat":2,"min":4,"show":0,"delay":0.25})"},
        {"Custom", R"({"id":0,"data":"","description":"","checksum":"0","once":-1,"again":1,"param":0,)"
                   R"("repeat":-1,"min":0,"show":1,"delay":1.5})"},
        {"Zone",
         R"({"id":1004,"data":"[38000]9-9 ","description":"two words","checksum":"x","once":2147483647,)"
         R"("again":-2147483647,"param":-9,"repeat":100,"min":1,"show":7,"delay":-0.5})"},
        {"INPUT 2",
         R"({"id":102,"data":"[40000]5-5 ","description":"\u00e9","checksum":"","once":1,"again":0,)"
         R"("param":1,"repeat":0,"min":9,"show":1,"delay":0.0})"},
    };
    for (const Row &row : rows) {
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (cut ? " cut" : " deleted"));
            EditSession session(EditSession::CatalogWith(
                Library(R"("swout":1)", "\"" + std::string(row.name) + "\":" + row.object)));
            const QString name = QString::fromLatin1(row.name);
            const std::vector<std::string> saved =
                ExpectExactHistory(session, {cut ? Cut(name) : Delete(name)});
            const CLibraryKeyData *left = session.Library().FindKeyByName(name);
            EXPECT_TRUE(!left || left->IsPlaceholder());
            ASSERT_TRUE(session.history.Undo());
            EXPECT_EQ(session.Saved(), saved.front());
        }
    }
}

// 1. The snapshot of "Clone Output 1", taken back, must not give number 59
// its placeholder "INPUT P1" while the deleted function of that name waits
// for the delete's undo.
TEST(UndoGivesBackWhatWas, ADeleteUndoneAfterACloneOfOutputOne)
{
    EditSession session(EditSession::CatalogWith(Library(R"("swout":1)", Function("INPUT P1", 102))));
    ExpectExactHistory(session, {Delete(QStringLiteral("INPUT P1")), CloneOutput1(1)});
    ASSERT_TRUE(session.history.Undo());
    ASSERT_TRUE(session.history.Undo());
    EXPECT_EQ(IdOf(session, "INPUT P1"), 102);
}

// 2. Nor may taking back fewer inputs give input 3 its placeholder while the
// cut function "INPUT 3" waits for the cut's undo.
TEST(UndoGivesBackWhatWas, ACutUndoneAfterFewerInputs)
{
    EditSession session(EditSession::CatalogWith(Library("", Function("INPUT 3", 0))));
    ExpectExactHistory(session, {Cut(QStringLiteral("INPUT 3")), SetInputs(1)});
    ASSERT_TRUE(session.history.Undo());
    ASSERT_TRUE(session.history.Undo());
    EXPECT_EQ(IdOf(session, "INPUT 3"), 0);
}

// 3. A rename undone after a snapshot or after fewer inputs gives the
// function its name back without a placeholder of that name beside it.
TEST(UndoGivesBackWhatWas, ARenameUndoneAfterACloneOfOutputOneOrFewerInputs)
{
    {
        SCOPED_TRACE("Clone Output 1");
        EditSession session(EditSession::CatalogWith(Library(R"("swout":1)", Function("POWER ON", 7))));
        ExpectExactHistory(session,
                           {Rename(QStringLiteral("POWER ON"), QStringLiteral("Foo")), CloneOutput1(1)});
    }
    {
        SCOPED_TRACE("#In:");
        EditSession session(EditSession::CatalogWith(Library("", Function("INPUT 3", 0))));
        ExpectExactHistory(session, {Rename(QStringLiteral("INPUT 3"), QStringLiteral("Foo")), SetInputs(1)});
    }
}

// 4. A function of an output the library no longer has stays in memory
// through "Clone Output 1", and is there again with the output.
TEST(UndoGivesBackWhatWas, AFunctionOfALoweredOutputOutlivesACloneOfOutputOne)
{
    EditSession session(EditSession::CatalogWith(Library(R"("swout":2)", Function("Zone 2", 2000))));
    const std::vector<std::string> saved =
        ExpectExactHistory(session, {SetOutputs(1), CloneOutput1(1), SetOutputs(2)});
    EXPECT_EQ(IdOf(session, "Zone 2"), 2000);
    EXPECT_EQ(saved.back(), saved.front());
}

// 5. A function spelled like a standard name that the user made custom keeps
// its custom number through "Clone Output 1" and its undo; only reading a
// file numbers it by its name.
TEST(UndoGivesBackWhatWas, ACustomNumberChosenForAStandardNameOutlivesACloneOfOutputOne)
{
    EditSession session(EditSession::CatalogWith(Library(R"("swout":1)", Function("vol +", 4))));
    ExpectExactHistory(session,
                       {ChooseAction(QStringLiteral("vol +"), QStringLiteral("CUSTOM")), CloneOutput1(1)});
    EXPECT_EQ(IdOf(session, "vol +"), 0);
}

// A cut function is gone from its library, and the placeholder its removal
// left bears its name there: a paste pastes the cut function, never that
// placeholder, whether the cut is undone or not.
TEST(UndoGivesBackWhatWas, APasteAfterACutPastesNoPlaceholder)
{
    EditSession session(EditSession::CatalogWith(Library("", Function("POWER ON", 1))));
    ASSERT_TRUE(session.Push(Cut(QStringLiteral("POWER ON"))(session)));
    ASSERT_TRUE(session.clipboard);
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone ? "the cut undone" : "after the cut");
        if (undone) {
            EXPECT_TRUE(session.history.Undo() && session.history.Undo());
        }
        EXPECT_TRUE(session.Push(FunctionSteps::Paste(*session.clipboard, session.Library(), 0)));
        const CLibraryKeyData *pasted = session.Library().FindKeyByName(QStringLiteral("POWER ON_copy01"));
        EXPECT_TRUE(pasted && pasted->defined &&
                    pasted->data == QStringLiteral("[38000]9000-4500 560-65535 "));
    }
}

// "Clone Output 1" with Shift on output 1 meets a function under a copy name
// of its copy of "Fan": it gives way only when it holds what the copy holds
// as the file writes it, so a delay of -0.0 against 0.0 is the user's own.
// Read back from the saved text, the function is there or gone, with the
// delay it had.
TEST(UndoGivesBackWhatWas, ACloneOfOutputOneKeepsACopyNameThatDiffersOnlyInTheSignOfAZero)
{
    struct Row {
        const char *fan;  // the delay of "Fan" in the file
        const char *held; // that of "Fan <1>_copy01"
        bool stays;
    };
    const Row rows[] = {
        {"0.0", "-0.0", true}, {"-0.0", "0.0", true},   {"0.5", "0.50000000000000011", true},
        {"0.0", "0.0", false}, {"-0.0", "-0.0", false}, {"0.5", "0.5", false},
    };
    const QString copyName = QStringLiteral("Fan <1>_copy01");
    // As a file writes it; Qt's number texts drop the sign of a zero.
    const auto delayText = [](const CLibraryKeyData *record) -> std::string {
        if (!record || !record->defined)
            return "none";
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", record->delay);
        return text;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string("Fan ") + row.fan + ", its copy " + row.held);
        const std::string data = R"("data":"[38000]9000-4500 560-65535 ")";
        EditSession session(EditSession::CatalogWith(
            Library(R"("swout":1)", R"("Fan":{"id":0,)" + data + R"(,"delay":)" + row.fan +
                                        R"(},"Fan <1>_copy01":{"id":1000,)" + data + R"(,"delay":)" +
                                        row.held + "}")));
        const std::string fan = delayText(session.Library().FindKeyByName(QStringLiteral("Fan")));
        const std::string held = delayText(session.Library().FindKeyByName(copyName));
        ASSERT_NE(held, "none");
        ExpectExactHistory(session, {[](EditSession &edited) {
                               return LibrarySteps::CloneOutput(edited.Library(), 1, true);
                           }});

        CSLibraryManager reopened;
        ASSERT_TRUE(reopened.FromJson(ParseJson(session.Saved()), "Test_IR.lib", false, false));
        for (const CSLibrary *library : {&session.Library(), reopened.libraries.at(0).get()}) {
            EXPECT_EQ(delayText(library->FindKeyByName(QStringLiteral("Fan <1>"))), fan);
            EXPECT_EQ(delayText(library->FindKeyByName(copyName)), row.stays ? held : "none");
        }
    }
}
