#include "UndoRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The shortest sequences the random runs (UndoPropertyTest) found, each
// made again on the run's catalog with every check of a run, and with every
// step undone and redone after each action.

namespace
{

using UndoRun::Action;
using UndoRun::Do;

Action Make(Do what, const char *library, int output, const char *name, const char *text = "", int number = 0,
            bool flag = false, const char *other = "")
{
    return Action{what,
                  QString::fromLatin1(library),
                  output,
                  QString::fromLatin1(name),
                  QString::fromLatin1(other),
                  QString::fromLatin1(text),
                  number,
                  flag};
}

struct Sequence {
    const char *what;
    std::vector<Action> actions;
    friend void PrintTo(const Sequence &sequence, std::ostream *out) { *out << sequence.what; }
};

class UndoRunSequences : public ::testing::TestWithParam<Sequence>
{
};

TEST_P(UndoRunSequences, KeepUndoExactNamesUniqueAndFunctionsKept)
{
    UndoRun::Session session;
    for (std::size_t i = 0; i < GetParam().actions.size(); ++i) {
        const Action &action = GetParam().actions[i];
        SCOPED_TRACE(std::to_string(i + 1) + ". " + UndoRun::Describe(action));
        const std::optional<std::string> fault = session.Apply(action);
        ASSERT_FALSE(fault) << *fault;
        const std::optional<std::string> undone = session.UndoAndRedoAll();
        ASSERT_FALSE(undone) << *undone;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Found, UndoRunSequences,
    ::testing::Values(
        // Once and again of a deleted or cut function come back with its undo.
        Sequence{"DeleteKeepsOnceAndAgain", {Make(Do::Delete, "TV", 0, "vol +")}},
        Sequence{"CutOfARenamedLibraryKeepsOnceAndAgain",
                 {Make(Do::RenameModel, "TV", 1, "", "TV2"), Make(Do::Cut, "TV2_copy01", 0, "vol +")}},
        // A delete undone after fewer inputs, or after a clone of output 1.
        Sequence{"DeleteThenFewerInputs",
                 {Make(Do::Delete, "AMP", 0, "INPUT 2"), Make(Do::SetInputs, "AMP", 0, "", "", 0)}},
        Sequence{"DeleteThenMoreOutputsThenClone",
                 {Make(Do::Delete, "AMP", 0, "INPUT 2"), Make(Do::SetOutputs, "AMP", 0, "", "", 3),
                  Make(Do::CloneOutput1, "AMP", 1, "")}},
        Sequence{"CutThenClone", {Make(Do::Cut, "TV2", 0, "INPUT P1"), Make(Do::CloneOutput1, "TV2", 1, "")}},
        // A rename undone after a clone of output 1 or fewer inputs.
        Sequence{"RenameThenClone",
                 {Make(Do::Rename, "TV2", 0, "INPUT P1", "input 13"), Make(Do::CloneOutput1, "TV2", 1, "")}},
        Sequence{"RenameThenCloneOfOutputTwo",
                 {Make(Do::Rename, "TV", 0, "POWER ON", "SKIPNEXT"), Make(Do::CloneOutput1, "TV", 2, "")}},
        Sequence{"RenameThenFewerInputs",
                 {Make(Do::Rename, "TV", 0, "INPUT 3", "A INPUT P1 <1>"),
                  Make(Do::SetInputs, "TV", 0, "", "", 0)}},
        // A function of an output taken away outlives a clone.
        Sequence{
            "FewerOutputsThenClone",
            {Make(Do::SetOutputs, "TV", 0, "", "", 1), Make(Do::CloneOutput1, "TV", 1, "", "", 0, true)}},
        // A custom number chosen for a standard name outlives a clone.
        Sequence{"CustomThenClone",
                 {Make(Do::ChooseAction, "AMP", 0, "Vol +", "CUSTOM"),
                  Make(Do::SetOutputs, "AMP", 0, "", "", 1), Make(Do::CloneOutput1, "AMP", 1, "")}},
        Sequence{"RenamedCustomThenClone",
                 {Make(Do::Rename, "TV", 0, "INPUT 3", "user 5"),
                  Make(Do::CloneOutput1, "TV", 2, "", "", 0, true)}},
        // A paste after a cut pastes the cut function, no placeholder the
        // cut left, which the action box would then offer and take over.
        Sequence{"PasteAfterCutThenActionOfThePaste",
                 {Make(Do::Cut, "TV2", 0, "POWER ON"), Make(Do::Paste, "TV2", 0, "V MUTE TOGGLE"),
                  Make(Do::Rename, "TV2", 0, "VIDEO MODE", "F1"),
                  Make(Do::ChooseAction, "TV2", 0, "F1", "POWER ON_copy01")}},
        // A paste into another library, undone, puts back no placeholder of
        // a name a function there bears.
        Sequence{"PasteUndoneBesideAFunctionOfThePlaceholdersName",
                 {Make(Do::RenameModel, "TV2", 1, "", "AMP"), Make(Do::Cut, "AMP_copy01", 0, "POWER ON"),
                  Make(Do::Paste, "TV", 0, "INPUT P1")}},
        // A cut function comes back with a paste, into its own library or another.
        Sequence{"CutThenPaste",
                 {Make(Do::Cut, "TV2", 0, "POWER ON"), Make(Do::Paste, "TV2", 0, "V MUTE TOGGLE")}},
        Sequence{"CutThenPasteIntoAnotherLibrary",
                 {Make(Do::Cut, "TV", 0, "INPUT P1"), Make(Do::Paste, "TV2", 0, "SHUFFLE")}},
        // A copy into output 2 takes a name of its own rather than take the
        // place of a function of Common/All that bears its name.
        Sequence{"CloneOfCommonAllThenOfOutputOne",
                 {Make(Do::CloneOutput1, "TV", 1, "", "", 0, true), Make(Do::CloneOutput1, "TV", 2, "")}},
        // Brand and device-type names that reading turns into another's:
        // saved and opened again, two libraries of one model would be one.
        Sequence{"BrandRenamedToAnotherBrandsSpelling",
                 {Make(Do::RenameBrand, "TV2", 0, "Sony", "yamaha"), Make(Do::ImportMerge, "TV2", 0, ""),
                  Make(Do::RenameBrand, "TV", 0, "Yamaha", "SONY")}},
        Sequence{"TypeRenamedToAnotherTypesSpelling",
                 {Make(Do::RenameType, "TV", 0, "Receiver", "T"), Make(Do::ImportMerge, "TV2", 0, "AMP"),
                  Make(Do::RenameType, "AMP", 0, "T", "receiver")}},
        // Names reading turns into others: "Controllers" reads as
        // "ControlSys", beside a type of that name; "Onkyo-Integra" as
        // "Onkyo Integra", which reads as "Onkyo".
        Sequence{"TypeRenamedControllersBesideControlSys",
                 {Make(Do::RenameType, "AMP", 0, "Receiver", "T"), Make(Do::ImportMerge, "AMP", 0, "AMP"),
                  Make(Do::RenameType, "AMP", 0, "Receiver", "ControlSys"),
                  Make(Do::RenameType, "AMP", 0, "T", "Controllers")}},
        Sequence{"BrandRenamedToAnAliasOfAnAlias", {Make(Do::RenameBrand, "TV", 0, "Sony", "Onkyo-Integra")}},
        // A function named like a standard one, beside the function that
        // holds that number under another name, stays custom when read
        // back, also when its name comes first.
        // The import's "POWER ON" bears a name the library holds, its "Loud"
        // and "Tuner <1>" numbers the library's functions hold.
        Sequence{"ImportAddIntoALibraryOfTheSameModel", {Make(Do::ImportMerge, "TV", 0, "TV")}},
        // The import's AMP has an output the catalog's lacks, with a function
        // on it and one on an input beyond the catalog's AMP's inputs.
        Sequence{"ImportAddOfAnOutputTheLibraryLacks", {Make(Do::ImportMerge, "AMP", 0, "AMP")}},
        Sequence{"ImportAddOfAnOutputThenUndoAndFewerOutputs",
                 {Make(Do::ImportMerge, "AMP", 0, "AMP"), Make(Do::Undo, "", 0, ""),
                  Make(Do::ImportMerge, "TV", 0, ""), Make(Do::SetOutputs, "AMP", 0, "", "", 0),
                  Make(Do::ImportMerge, "AMP", 0, "AMP"), Make(Do::SaveAndReopen, "", 0, "")}},
        // A function under a copy name of the clone's copy of "Custom" that
        // differs from it only in a delay of -0.0 is the user's own.
        Sequence{"CloneKeepsACopyNameDifferingInTheSignOfAZero",
                 {Make(Do::CloneOutput1, "TV2", 1, "", "", 0, true)}},
        Sequence{"StandardNameBesideItsNumbersRenamedHolder",
                 {Make(Do::Rename, "TV2", 0, "POWER ON", "Toggle"), Make(Do::AddFunction, "TV2", 0, ""),
                  Make(Do::Rename, "TV2", 0, "New", "POWER ON"), Make(Do::SaveAndReopen, "TV2", 0, "")}}),
    [](const ::testing::TestParamInfo<Sequence> &info) { return std::string(info.param.what); });

} // namespace
