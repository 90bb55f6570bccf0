#pragma once

#include "model/CSLibraryManager.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"

#include <QRandomGenerator>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// A run of the edits the windows make, on a catalog read from a library
// file, with undo, redo and save and reopen in between; each edit's step is
// built by the model's functions the windows call. After every action the
// run checks what undo promises:
// - every step is kept, and every undo and redo succeeds and gives back the
//   text a save writes on the other side of its step;
// - no library holds two records of one name;
// - a step loses no function the user made, but for what it deletes or
//   replaces (a delete, a clone's copy over a function of its output, a
//   removed library, type or brand);
// - "Clone Output 1" changes nothing outside the output it copies into;
// - an add of the import pane or a paste of the Library Explorer gives no
//   function a number another function of its library holds;
// - an add of the import pane keeps every function it takes whose name its
//   library did not hold, on an output the library has (CheckImportKept);
// - a paste after a cut brings the cut function back;
// - every function the catalog holds is in the text a save writes, in its
//   library and under its own name (FunctionsAreSaved);
// - the text a save writes opens to a catalog that holds what the window
//   holds: every function a save writes under the same brand, device type,
//   model and name, with the same data, and each device type with its table
//   index (CheckReadBack), and no two functions of one library with one
//   number where the window holds them apart;
// - that catalog saves the text again alike; or, where reading numbers a
//   custom function by its standard name, it holds every function of the
//   text and saves itself alike from then on.
// UndoAndRedoAll undoes every step and redoes it, checking each.
namespace UndoRun
{

enum class Do {
    AddFunction,
    Rename,
    EditCell,
    EditInDialog,
    ChooseAction,
    Delete,
    Cut,
    Copy,
    Paste,
    Duplicate,
    CloneOutput1,
    SetOutputs,
    SetInputs,
    LibrarySetting,
    NewModel,
    DeleteLibrary,
    DeleteType,
    DeleteBrand,
    RenameBrand,
    RenameType,
    RenameModel,
    ImportMerge,
    CopyCatalogItem,
    PasteCatalog,
    Undo,
    Redo,
    SaveAndReopen,
};

// One action, told by names so that it can be made again on another run:
// an action whose library, function, brand or device type is not there does
// nothing.
struct Action {
    Do what = Do::Undo;
    QString library; // model of the library acted on
    int output = 0;  // the output (tab) of the function list
    QString name;    // the function, brand or device type acted on
    QString other;   // a second name: the device type under a brand, the brand of a new model
    QString text;    // what is typed: a new name, a cell's text
    int number = 0;  // a count, a field or a choice
    bool flag = false;
};

std::string Describe(const Action &action);

// Whether text, what a save of catalog writes, holds every real function of
// catalog in its library, under the function's own name and with the
// contents the function writes; the fault names the first that it lacks.
// A library saves no function of an output above its number of outputs.
// A name with a character that has no byte, or two names that give one key,
// would be saved under another name or one over the other.
std::optional<std::string> FunctionsAreSaved(const CSLibraryManager &catalog, const std::string &text);

// Where a library stands: "brand|device type|model".
std::string PathOf(const CSLibrary &library);

// What a save of catalog writes and reading gives back, sorted: every
// function a save writes as "brand|device type|model|name|data", and every
// device type of a library as "device type #index".
std::vector<std::string> SavedFunctions(const CSLibraryManager &catalog);

// Every number (a standard function or an input of an output) that two
// functions of one library of catalog hold, as "brand|device type|model id n".
std::set<std::string> NumbersHeldTwice(const CSLibraryManager &catalog);

class Session
{
public:
    // The catalog and the import file a run starts from.
    Session();
    ~Session();

    // A random action that fits the state now.
    Action Generate(QRandomGenerator &random);
    // Makes the action and checks the rules; the first fault found, if any.
    std::optional<std::string> Apply(const Action &action);
    // Undoes every step, then redoes every one.
    std::optional<std::string> UndoAndRedoAll();

private:
    struct Sides {
        std::string before;
        std::string after;
    };

    CSLibrary *FindLibrary(const QString &model) const;
    CSLibraryBrand *FindBrand(const QString &name) const;
    CSLibraryType *FindType(const QString &name) const;
    CSLibrary *Current() const { return FindLibrary(m_current); }

    std::optional<std::string> Push(std::unique_ptr<CUndoStep> step, const Action &action);
    std::optional<std::string> Undo();
    std::optional<std::string> Redo();
    std::optional<std::string> SaveAndReopen();
    std::optional<std::string> CheckState();
    std::optional<std::string> CheckReopen();
    std::optional<std::string> CheckReadBack() const;
    std::unique_ptr<CUndoStep> Build(const Action &action);
    std::unique_ptr<CUndoStep> BuildFunctionStep(const Action &action, CSLibrary &library);
    std::unique_ptr<CUndoStep> BuildCatalogStep(const Action &action);

    // Every real function of the catalog, on outputs it no longer has too,
    // by brand, device type (as reading names them), model and name: its
    // fields as a file keeps them, with and without its id.
    struct Fields {
        int id = 0;
        std::string content; // every field but the id
        std::string fields;  // every field
    };
    using Functions = std::map<std::string, Fields>;
    Functions AllFunctions() const;
    static void AddFunctionsOf(const CSLibrary &library, Functions &functions);
    std::optional<std::string> CheckNothingLost(const Action &action, const Functions &before);
    static bool ClonePassesOver(int output, const std::string &acted, const Fields &held, bool nameStays,
                                const Functions &after);
    std::optional<std::string> CheckCloneStaysInItsOutput(const Action &action, const Functions &before,
                                                          const Functions &after) const;
    std::optional<std::string> CheckCutPasted(const Action &action, const Functions &before) const;
    std::optional<std::string> CheckNoNumberGivenTwice(const Action &action,
                                                       const std::set<std::string> &before) const;
    std::optional<std::string> CheckImportKept(const Action &action, const Functions &before) const;

    // The function a cut put on the clipboard, while the clipboard holds it.
    struct CutFunction {
        std::string key; // as AllFunctions names it
        int output = 0;
        std::string content;
    };

    QString PickName(QRandomGenerator &random, const CSLibrary &library) const;

    std::unique_ptr<CSLibraryManager> m_catalog;
    std::unique_ptr<CSLibraryManager> m_import;
    CUndoHistory m_history;
    std::unique_ptr<CUndoStep> m_clipboard;        // the function list's copy
    std::optional<CutFunction> m_cut;              // what m_clipboard holds after a cut
    std::unique_ptr<CUndoStep> m_catalogClipboard; // the Library Explorer's copy
    QString m_current;                             // model of the current library
    std::vector<Sides> m_undo;                     // parallel to the history's lists
    std::vector<Sides> m_redo;
    std::string m_text;     // what a save writes now
    bool m_changed = false; // the catalog changed since FunctionsAreSaved last ran
    // The texts checked to reopen alike, each with what it reads back as
    // (SavedFunctions), by their hash.
    std::unordered_map<std::size_t, std::vector<std::string>> m_readBack;
};

} // namespace UndoRun
