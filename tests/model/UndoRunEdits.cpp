/*
 * Turns the session's state into random actions and each action into an undo step built by the
 * model's functions. Generate picks an action by weight, then fills its library, output, names and
 * text from the catalog, the current library and the import catalog. Build sends catalog-wide
 * edits to BuildCatalogStep, which changes a copy through CCatalogEdit, and renames and catalog
 * copies straight to CatalogSteps. Everything else goes to BuildFunctionStep on the named library,
 * which also becomes the current one. A null step means the action did nothing, while Cut, Copy,
 * Duplicate and CopyCatalogItem also fill the clipboards that Paste and PasteCatalog later read.
 */
#include "UndoRun.h"

#include "model/CCatalogEdit.h"
#include "model/CatalogSteps.h"
#include "model/FunctionNames.h"
#include "model/FunctionSteps.h"
#include "model/LibrarySteps.h"

#include <QStringList>

#include <algorithm>
#include <utility>

// The actions of a run: made up at random from the state of the session, and
// made as the windows make them, through the model's functions they call.

namespace UndoRun
{

namespace
{

// Picks one item, each with the same chance; the index comes from bounded(size), so callers pass a
// non-empty vector.
template <class T> const T &PickOf(QRandomGenerator &random, const std::vector<T> &items)
{
    return items[random.bounded(int(items.size()))];
}

// Two names of equal length whose characters are all above 255: a library
// file cannot hold them, and written one byte a character they would be one
// name. Every step to them must be refused.
const std::vector<QString> &UnstorableNames()
{
    // Static, so the reference handed out stays valid across calls.
    static const std::vector<QString> names = {QStringLiteral("Вход"), QStringLiteral("Звук")};
    return names;
}

} // namespace

// --- Making actions up ---------------------------------------------------------

// A name a user may type: a standard name in any spelling and case, an input,
// the name of another function of the library or a case variant of it, one
// with an output's suffix, one the library file cannot hold, or a new one.
QString Session::PickName(QRandomGenerator &random, const CSLibrary &library) const
{
    // A standard function number from 1 to kStandardFunctionCount, so index 0 of the tables is
    // never used; case 6 uses the same number.
    const int number = 1 + int(random.bounded(kStandardFunctionCount));
    const FunctionNameTable *styles[] = {&g_strFuncNames1, &g_strFuncNames2, &g_strFuncNames3,
                                         &g_strFuncNames4};
    const auto &records = library.Functions();
    // A random existing name, or "X" when the library has no functions, so the case-variant and
    // "_copy01" cases always have a base.
    const QString other =
        records.empty() ? QStringLiteral("X") : records[random.bounded(int(records.size()))]->name;
    // Ten equal outcomes: 0 and 1 give a standard name from one of four spelling tables (20%), 8
    // gives an unstorable name, and 9 falls to the default "F0" to "F4".
    switch (random.bounded(10)) {
    case 0:
    case 1:
        // The table entries are byte strings, read as Latin-1.
        return QString::fromLatin1((*styles[random.bounded(4)])[number]);
    case 8:
        return PickOf(random, UnstorableNames());
    case 2:
        return QStringLiteral("INPUT %1").arg(1 + random.bounded(6));
    case 3:
        return other;
    case 4:
        return other.toLower();
    case 5:
        return other.toUpper();
    case 6:
        // For example, number 5 and a roll of 2 give the standard name of 5 followed by " <2>".
        return StandardFunctionName(number) + QStringLiteral(" <%1>").arg(random.bounded(4));
    case 7:
        return other + QStringLiteral("_copy01");
    default:
        return QStringLiteral("F%1").arg(random.bounded(5));
    }
}

// Weights total 95, so Undo comes about one time in six and each catalog rename about one in 95.
Action Session::Generate(QRandomGenerator &random)
{
    static const std::vector<std::pair<Do, int>> weights = {
        {Do::AddFunction, 3},
        {Do::Rename, 9},
        {Do::EditCell, 3},
        {Do::EditInDialog, 3},
        {Do::ChooseAction, 6},
        {Do::Delete, 6},
        {Do::Cut, 4},
        {Do::Copy, 2},
        {Do::Paste, 3},
        {Do::Duplicate, 2},
        {Do::CloneOutput1, 7},
        {Do::SetOutputs, 4},
        {Do::SetInputs, 4},
        {Do::LibrarySetting, 2},
        {Do::NewModel, 2},
        {Do::DeleteLibrary, 1},
        {Do::DeleteType, 1},
        {Do::DeleteBrand, 1},
        {Do::RenameBrand, 1},
        {Do::RenameType, 1},
        {Do::RenameModel, 1},
        {Do::ImportMerge, 2},
        {Do::CopyCatalogItem, 1},
        {Do::PasteCatalog, 1},
        {Do::Undo, 16},
        {Do::Redo, 8},
        {Do::SaveAndReopen, 1},
    };
    int total = 0;
    for (const auto &[what, weight] : weights)
        total += weight;
    // roll is in [0, total) and each weight is subtracted until it falls below one, so a match is
    // always found. For example, roll 13 passes AddFunction (13 to 10) and Rename (10 to 1), then
    // stops at EditCell because 1 < 3.
    int roll = int(random.bounded(total));
    Action action;
    for (const auto &[what, weight] : weights) {
        if (roll < weight) {
            action.what = what;
            break;
        }
        roll -= weight;
    }

    // Now and then another library becomes the current one.
    CSLibrary *library = Current();
    // With no current library, or one time in five, another library is taken. With none at all, a
    // fixed new model or an undo is the only useful action.
    if (!library || random.bounded(5) == 0) {
        if (m_catalog->libraries.empty()) {
            // Only a new model or undo can bring a library back.
            action.what = random.bounded(2) == 0 ? Do::Undo : Do::NewModel;
            action.other = QStringLiteral("Acme");
            action.name = QStringLiteral("Projector");
            action.text = QStringLiteral("M");
            return action;
        }
        library = PickOf(random, m_catalog->libraries).get();
    }
    action.library = library->model;
    // From 0 up to min(swout, kMaxSwitchPorts); swout 2 gives 0, 1 or 2.
    action.output = int(random.bounded(std::min(library->swout, CSLibrary::kMaxSwitchPorts) + 1));
    std::vector<const CLibraryKeyData *> shown;
    std::vector<const CLibraryKeyData *> defined;
    for (const auto &record : library->Functions()) {
        // Rows with a negative id belong to no output and are skipped; shown holds the output's
        // rows, defined only those with a real function.
        if (record->id >= 0 && FunctionOutput(record->id) == action.output) {
            shown.push_back(record.get());
            if (record->defined)
                defined.push_back(record.get());
        }
    }
    // Mostly a real function: the placeholders' rows are many.
    const CLibraryKeyData *row = nullptr;
    // Three times in four a defined function when there is one, else any row of the output. With
    // no rows the name stays empty, and the function steps then find no record.
    if (!defined.empty() && random.bounded(4) != 0)
        row = PickOf(random, defined);
    else if (!shown.empty())
        row = PickOf(random, shown);
    action.name = row ? row->name : QString();
    // number and flag are read differently by each builder: a field, a choice, a count or a
    // setting.
    action.number = int(random.bounded(8));
    action.flag = random.bounded(4) == 0;

    const auto brandName = [&] {
        return m_catalog->brands.empty() ? QStringLiteral("Sony") : PickOf(random, m_catalog->brands)->name;
    };
    const auto typeName = [&] {
        return m_catalog->types.empty() ? QStringLiteral("Television")
                                        : PickOf(random, m_catalog->types)->name;
    };
    switch (action.what) {
    case Do::Rename:
        action.text = PickName(random, *library);
        break;
    case Do::EditInDialog:
        if (action.number == 0)
            action.text = PickName(random, *library);
        break;
    case Do::EditCell:
        // One of three bracketed prefixes, 36000, 37000 or 38000; EditCell appends to it when
        // number % 3 is 0.
        action.text = QStringLiteral("[%1]").arg(36000 + int(random.bounded(3)) * 1000);
        break;
    case Do::ChooseAction: {
        // "CUSTOM" heads the list.
        QStringList names;
        // The first name is taken one time in three, otherwise any of the list.
        library->GetFreeFunctionNames(names, action.output);
        action.text = random.bounded(3) == 0 ? names.front() : names.at(random.bounded(int(names.size())));
        break;
    }
    case Do::CloneOutput1:
        // Never output 0: from 1 to max(swout, 1). With swout 0 this is 1, which BuildFunctionStep
        // refuses because 1 > swout.
        action.output = 1 + int(random.bounded(std::max(library->swout, 1)));
        break;
    // Fewer outputs and inputs more often than more: they leave functions
    // and placeholders behind.
    case Do::SetOutputs:
        // One time in three any of 0 to 3; otherwise below the current count, e.g. swout 4 gives 0
        // to 3. A value equal to the current count builds no step.
        action.number = int(random.bounded(random.bounded(3) == 0 ? 4 : std::max(library->swout, 1)));
        break;
    case Do::SetInputs:
        action.number = int(random.bounded(random.bounded(3) == 0 ? 6 : std::max(library->swin, 1)));
        break;
    case Do::NewModel:
        action.other =
            PickOf(random, std::vector<QString>{QStringLiteral("Acme"), QStringLiteral("SONY"),
                                                QStringLiteral("Onkyo-Integra"), brandName(), brandName()});
        action.name =
            PickOf(random, std::vector<QString>{QStringLiteral("Projector"), QStringLiteral("TV"),
                                                QStringLiteral("Controllers"), typeName(), typeName()});
        // Half the time the current model's own name, so a new model may repeat an existing one.
        action.text = random.bounded(2) == 0 ? QStringLiteral("M") : library->model;
        break;
    case Do::DeleteType:
    case Do::CopyCatalogItem: {
        // When the brand has no device types the name is empty. DeleteType then finds no type and
        // changes nothing, and CopyCatalogItem copies the whole brand.
        const CSLibraryBrand *brand = PickOf(random, m_catalog->brands).get();
        action.other = brand->name;
        action.name = brand->types.empty() ? QString() : PickOf(random, brand->types)->name;
        break;
    }
    // Renames take names that reading turns into others now and then: brand
    // and device-type aliases (one of them to be followed twice), and
    // "Controllers", which reads as "ControlSys".
    case Do::DeleteBrand:
    case Do::RenameBrand:
        // DeleteBrand shares this case and uses only name; text matters only to RenameBrand.
        action.name = brandName();
        action.text =
            PickOf(random, std::vector<QString>{QStringLiteral("Acme"), QStringLiteral("SONY"),
                                                QStringLiteral("Sony"), QStringLiteral("yamaha"),
                                                QStringLiteral("Onkyo-Integra"), QStringLiteral("B"),
                                                UnstorableNames()[0], UnstorableNames()[1]});
        break;
    case Do::RenameType:
        action.name = typeName();
        action.text =
            PickOf(random, std::vector<QString>{QStringLiteral("TV"), QStringLiteral("Television"),
                                                QStringLiteral("receiver"), QStringLiteral("Controllers"),
                                                QStringLiteral("ControlSys"), QStringLiteral("T"),
                                                UnstorableNames()[0], UnstorableNames()[1]});
        break;
    case Do::RenameModel:
        // One in five an unstorable name, two in five "M", two in five an existing model, so
        // clashes with other libraries arise.
        switch (random.bounded(5)) {
        case 0:
            action.text = PickOf(random, UnstorableNames());
            break;
        case 1:
        case 2:
            action.text = QStringLiteral("M");
            break;
        default:
            action.text = PickOf(random, m_catalog->libraries)->model;
        }
        break;
    case Do::ImportMerge: {
        const auto &libraries = m_import->libraries;
        // An empty name, one time in three, makes BuildCatalogStep tick every import brand;
        // otherwise one library is marked by model.
        action.name = random.bounded(3) == 0 ? QString() : PickOf(random, libraries)->model;
        break;
    }
    default:
        break;
    }
    return action;
}

// --- Making the actions ----------------------------------------------------------

std::unique_ptr<CUndoStep> Session::BuildFunctionStep(const Action &action, CSLibrary &library)
{
    // The named row is selected before any step is built. record is null when no function has that
    // name, and the steps needing one then return nullptr.
    library.SelectKey(action.name);
    CLibraryKeyData *record = library.FindKeyByName(action.name);
    switch (action.what) {
    case Do::AddFunction:
        return FunctionSteps::Add(library, action.output);
    case Do::Rename: {
        // The function list's name cell.
        const QString typed = CleanCellText(action.text);
        if (!record || typed.isEmpty() || typed == record->name)
            return nullptr;
        std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(record->name);
        // MakeCopyName may alter the typed name. If it comes back as the record's own name,
        // nothing would change, so no step is made.
        copy->name = library.MakeCopyName(typed);
        if (copy->name == record->name)
            return nullptr;
        return FunctionSteps::Modify(library, *record, std::move(copy));
    }
    case Do::EditCell: {
        // The frequency, burst and description cells.
        if (!record)
            return nullptr;
        std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(record->name);
        // number % 3 chooses the cell: 0 appends "1-n " to the typed prefix, 1 writes a fixed data
        // text, 2 the description. For example, number 4 on output 2 gives "[38000]4-2 ".
        if (action.number % 3 == 0)
            copy->data = action.text + QStringLiteral("1-%1 ").arg(action.number);
        else if (action.number % 3 == 1)
            copy->data = QStringLiteral("[38000]%1-%2 ").arg(action.number).arg(action.output);
        else
            copy->description = QStringLiteral("d%1").arg(action.number);
        // Unchanged data and description give no step, so no empty step reaches the history.
        if (copy->data == record->data && copy->description == record->description)
            return nullptr;
        return FunctionSteps::Modify(library, *record, std::move(copy));
    }
    case Do::EditInDialog: {
        // The learn, remote and repeat dialogs: any of the fields they edit.
        if (!record)
            return nullptr;
        std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(record->name);
        // Case 0 renames to the raw text, without the cleaning and MakeCopyName of Rename. Cases 1
        // to 4 set one field each, and 5 to 7 set the data.
        switch (action.number) {
        case 0:
            copy->name = action.text;
            break;
        case 1:
            copy->repeat = action.flag ? -1 : 3;
            break;
        case 2:
            copy->min = 2;
            break;
        case 3:
            copy->delay = 0.75;
            break;
        case 4:
            copy->show = action.flag ? 1 : 0;
            break;
        default:
            copy->data = QStringLiteral("[40000]%1-9 ").arg(action.number);
            break;
        }
        return FunctionSteps::CommitEdited(library, record->name, std::move(copy));
    }
    case Do::ChooseAction:
        // Only a record with a valid id on the action's own output gets an action chosen.
        if (!record || record->id < 0 || FunctionOutput(record->id) != action.output)
            return nullptr;
        return FunctionSteps::ChooseAction(library, *record, action.text);
    case Do::Delete:
        return FunctionSteps::Delete(library, action.output);
    case Do::Cut: {
        FunctionSteps::CutSteps cut = FunctionSteps::Cut(library, action.output);
        // The clipboard is replaced whether or not a remove step comes back.
        m_clipboard = std::move(cut.clipboard);
        return std::move(cut.remove);
    }
    case Do::Copy:
        m_clipboard = FunctionSteps::Copy(library);
        return nullptr;
    case Do::Duplicate:
        // Duplicate copies the selection and pastes it into the same library and output,
        // overwriting the clipboard.
        m_clipboard = FunctionSteps::Copy(library);
        [[fallthrough]];
    case Do::Paste:
        return m_clipboard ? FunctionSteps::Paste(*m_clipboard, library, action.output) : nullptr;
    case Do::CloneOutput1:
        // An output above the library's count is refused; see the choice of output in Generate.
        if (action.output > library.swout)
            return nullptr;
        return LibrarySteps::CloneOutput(library, action.output, action.flag);
    case Do::SetOutputs:
        // Setting the count it already has builds no step.
        if (action.number == library.swout)
            return nullptr;
        return LibrarySteps::ChangeSettings(
            library, UndoOperation::ModifiedRebuild,
            [outputs = action.number](CSLibrary &after) { after.swout = outputs; });
    case Do::SetInputs:
        if (action.number == library.swin)
            return nullptr;
        return LibrarySteps::ChangeSettings(
            library, UndoOperation::ModifiedRebuild,
            [inputs = action.number](CSLibrary &after) { after.swin = inputs; });
    case Do::LibrarySetting:
        // With flag the notation toggles between HEX and DEC as a rebuilding change. Otherwise
        // delay and repeat change; number 5 gives delay 0.05 and repeat 2.
        if (action.flag) {
            const QString notation =
                library.encrypt == QStringLiteral("HEX") ? QStringLiteral("DEC") : QStringLiteral("HEX");
            return LibrarySteps::ChangeSettings(library, UndoOperation::ModifiedRebuild,
                                                [notation](CSLibrary &after) { after.encrypt = notation; });
        }
        return LibrarySteps::ChangeSettings(library, UndoOperation::Modified,
                                            [number = action.number](CSLibrary &after) {
                                                after.delay = 0.01 * number;
                                                after.repeat = number % 3;
                                            });
    default:
        return nullptr;
    }
}

std::unique_ptr<CUndoStep> Session::BuildCatalogStep(const Action &action)
{
    // Edits go to a copy held by edit; a step is taken only when something changed, so a refused
    // edit leaves no step.
    CCatalogEdit edit(*m_catalog);
    CSLibraryManager &copy = edit.Copy();
    bool changed = false;
    switch (action.what) {
    case Do::NewModel:
        changed = copy.AddLibrary(action.other, action.name, action.text) != nullptr;
        break;
    case Do::DeleteLibrary:
        if (const CSLibrary *library = FindLibrary(action.library))
            changed = CatalogSteps::RemoveLibrary(copy, *library);
        break;
    case Do::DeleteType: {
        const CSLibraryBrand *brand = FindBrand(action.other);
        const CSLibraryType *type = FindType(action.name);
        changed = brand && type && CatalogSteps::RemoveBrandType(copy, *brand, *type);
        break;
    }
    case Do::DeleteBrand:
        if (const CSLibraryBrand *brand = FindBrand(action.name))
            changed = CatalogSteps::RemoveBrand(copy, *brand);
        break;
    case Do::ImportMerge:
        // The import pane's ticks: everything, or one library.
        for (const auto &brand : m_import->brands)
            brand->SetCheck(action.name.isEmpty() ? 1 : 0);
        for (const auto &library : m_import->libraries) {
            if (library->model == action.name)
                CatalogSteps::MarkLibrary(*library);
        }
        // changed reports whether anything from the import reached the copy.
        changed = CatalogSteps::AddChecked(copy, *m_import);
        break;
    case Do::PasteCatalog:
        // Object 0 of the clipboard step is taken as the copied items; without a clipboard nothing
        // is pasted.
        if (CSLibraryManager *items =
                m_catalogClipboard ? m_catalogClipboard->ObjectAt<CSLibraryManager>(0) : nullptr)
            changed = CatalogSteps::Paste(copy, *items);
        break;
    default:
        break;
    }
    return changed ? edit.TakeStep(nullptr) : nullptr;
}

// Catalog-wide actions go through the copy; renames act on the catalog itself. CopyCatalogItem
// only fills the catalog clipboard and builds no step.
std::unique_ptr<CUndoStep> Session::Build(const Action &action)
{
    switch (action.what) {
    case Do::NewModel:
    case Do::DeleteLibrary:
    case Do::DeleteType:
    case Do::DeleteBrand:
    case Do::ImportMerge:
    case Do::PasteCatalog:
        return BuildCatalogStep(action);
    case Do::RenameBrand: {
        CSLibraryBrand *brand = FindBrand(action.name);
        return brand ? CatalogSteps::RenameBrand(*m_catalog, *brand, action.text) : nullptr;
    }
    case Do::RenameType: {
        CSLibraryType *type = FindType(action.name);
        return type ? CatalogSteps::RenameType(*m_catalog, *type, action.text) : nullptr;
    }
    case Do::RenameModel: {
        CSLibrary *library = FindLibrary(action.library);
        return library ? CatalogSteps::RenameLibrary(*m_catalog, *library, action.text) : nullptr;
    }
    case Do::CopyCatalogItem: {
        CSLibraryBrand *brand = FindBrand(action.other);
        const CSLibraryType *type = FindType(action.name);
        if (!brand)
            return nullptr;
        // With no device type the whole brand is marked. Otherwise only the type under the brand
        // is marked, and the lambda returns whether that marking succeeded.
        m_catalogClipboard = CatalogSteps::Clipboard(CatalogSteps::CopyMarked(
            *m_catalog,
            [&] {
                if (!type)
                    CatalogSteps::MarkBrand(*brand);
                return !type || CatalogSteps::MarkType(*brand, *type);
            },
            nullptr));
        return nullptr;
    }
    default: {
        CSLibrary *library = FindLibrary(action.library);
        if (!library)
            return nullptr;
        // The named library becomes current even when the action then builds no step.
        m_current = library->model;
        return BuildFunctionStep(action, *library);
    }
    }
}

} // namespace UndoRun
