#include "CatalogFixtures.h"
#include "LibraryFixtures.h"
#include "PaneChanges.h"
#include "UndoFixtures.h"

#include "model/CCatalogEdit.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

namespace
{

// How the runs edit the whole catalog.
enum class CatalogEdits {
    // Snapshots built by hand, each a whole copy through JSON: every brand,
    // device type and library is replaced, so older steps on them fail.
    HandBuiltSnapshots,
    // The panes' edits (CCatalogEdit) of every kind. The catalog keeps its
    // objects across them, so no step fails but for a paste that found
    // nothing to copy. The states compared are the catalog's documents, and
    // each edit must give what a snapshot through JSON gave.
    PaneEdits,
};

// Long mixed runs of edits as the views make them: function edits, deletes,
// adds, clipboard copies and pastes, device-library settings and snapshots,
// brand and device-type renames and whole-catalog edits, undone and
// redone in any order, past the history's depth. Under the sanitizers no
// step may reach freed memory; a step may fail only when what it works on is
// gone, and then changes nothing; every other step must take the catalog
// exactly to the state it had on the other side of that step.
class UndoSequences : public ::testing::TestWithParam<std::tuple<quint32, CatalogEdits>>
{
protected:
    quint32 Seed() const { return std::get<0>(GetParam()); }
    bool PaneEdits() const { return std::get<1>(GetParam()) == CatalogEdits::PaneEdits; }

    void SetUp() override
    {
        random.seed(Seed());
        history.depth = 20; // steps fall off the history often
        catalog = std::make_unique<CSLibraryManager>();
        for (const char *model : {"TV", "DVD"}) {
            CSLibrary *library = catalog->AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"),
                                                     QString::fromLatin1(model));
            auto settings = library->CloneSettings();
            settings->swout = 2;
            library->ApplySettings(settings.get());
            for (int i = 0; i < 4; ++i) {
                const CLibraryKeyData record =
                    MakeFunction(QStringLiteral("F%1").arg(i), i == 0 ? 1 : 1000 * (i % 3) + i,
                                 QStringLiteral("[38000]%1 ").arg(i));
                library->AddKey(record.name, &record, -1);
            }
        }
    }

    // The content as a library file keeps it: a snapshot goes through JSON,
    // which keeps neither the order of the records nor the unchanged flag.
    // With the panes' edits, the catalog's document itself.
    std::string State()
    {
        if (PaneEdits())
            return CatalogJson(*catalog);
        QStringList lines;
        for (const auto &brand : catalog->brands) {
            lines << QStringLiteral("brand %1 %2").arg(brand->name).arg(brand->expand);
            for (const CSLibraryType *type : brand->types)
                lines << QStringLiteral(" type %1 %2").arg(type->name).arg(type->typeIndex);
        }
        QStringList libraries;
        for (const auto &library : catalog->libraries) {
            QStringList block;
            block << QStringLiteral("library %1 %2 %3 %4 %5 %6")
                         .arg(library->model, library->comment, library->brand->name, library->type->name)
                         .arg(library->swout)
                         .arg(library->swin);
            QStringList records;
            for (const auto &record : library->Functions()) {
                if (record->IsPlaceholder())
                    continue;
                records << QStringLiteral("  %1: %2|%3|%4|%5")
                               .arg(library->model, record->name)
                               .arg(record->id)
                               .arg(record->defined)
                               .arg(record->data);
            }
            records.sort();
            block << records;
            libraries << block.join(QLatin1Char('\n'));
        }
        libraries.sort(); // a catalog read back lists its libraries brand by brand
        lines << libraries;
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    static std::string Differences(const std::string &actual, const std::string &expected)
    {
        return LineDifferences(actual, expected);
    }

    int Pick(int count) { return count > 0 ? int(random.bounded(count)) : -1; }

    CSLibrary *AnyLibrary()
    {
        const int i = Pick(int(catalog->libraries.size()));
        return i < 0 ? nullptr : catalog->libraries[i].get();
    }

    CLibraryKeyData *AnyFunction(CSLibrary *library, bool definedOnly)
    {
        std::vector<CLibraryKeyData *> found;
        for (const auto &record : library->Functions()) {
            if (!definedOnly || !record->IsPlaceholder())
                found.push_back(record.get());
        }
        const int i = Pick(int(found.size()));
        return i < 0 ? nullptr : found[i];
    }

    static std::string Describe(const CUndoStep &step)
    {
        std::string text = std::to_string(int(step.operation)) + "/" + std::to_string(int(step.kind));
        if (step.Library())
            text += " in " + step.Library()->model.toStdString();
        for (size_t i = 0; i < step.ObjectCount(); ++i)
            text += " [" + step.FunctionNameAt(i).toStdString() + "]";
        if (step.kind == UndoObjectKind::Library && step.ObjectAt<CSLibrary>(0))
            text += " lib " + step.ObjectAt<CSLibrary>(0)->model.toStdString();
        text += " pos " + std::to_string(step.insertPosition);
        return text;
    }

    // A step may fail only when what it works on is gone: its device
    // library, brand or device type was freed by a catalog snapshot, or a
    // paste found nothing to copy. Such a step changes nothing.
    static bool IsStale(const CUndoStep &step)
    {
        switch (step.kind) {
        case UndoObjectKind::Function:
            return !step.Library() || step.ObjectCount() == 0;
        case UndoObjectKind::Brand:
            return !step.ObjectAt<CSLibraryBrand>(0);
        case UndoObjectKind::DeviceType:
            return !step.ObjectAt<CSLibraryType>(0);
        case UndoObjectKind::Library:
            return !step.ObjectAt<CSLibrary>(0);
        default:
            return false;
        }
    }

    // What the main frame does with a new step, with the states around it.
    void PushUndo(std::unique_ptr<CUndoStep> step)
    {
        trace.push_back("push " + Describe(*step));
        step->frame = &frame;
        const std::string before = State();
        CUndoHistory::ClearList(history.redoList);
        expectedRedo.clear();
        const bool stale = IsStale(*step);
        if (!step->Redo()) {
            ASSERT_TRUE(stale) << "a new step was refused";
            ASSERT_TRUE(State() == before) << Differences(State(), before);
            return;
        }
        if (history.undoList.size() == size_t(history.depth))
            expectedUndo.erase(expectedUndo.begin());
        history.Push(std::move(step));
        expectedUndo.push_back(Sides{before, State()});
    }

    void Undo()
    {
        if (history.undoList.empty())
            return;
        trace.push_back("undo " + Describe(*history.undoList.back()));
        const bool stale = IsStale(*history.undoList.back());
        const std::string now = State();
        const Sides sides = expectedUndo.back();
        expectedUndo.pop_back();
        if (!history.Undo()) {
            ASSERT_TRUE(stale) << "a valid undo was refused";
            ASSERT_TRUE(State() == now) << Differences(State(), now);
            return;
        }
        ASSERT_TRUE(State() == sides.before) << "undo\n" << Differences(State(), sides.before);
        expectedRedo.push_back(sides);
    }

    void Redo()
    {
        if (history.redoList.empty())
            return;
        trace.push_back("redo " + Describe(*history.redoList.back()));
        const bool stale = IsStale(*history.redoList.back());
        const std::string now = State();
        const Sides sides = expectedRedo.back();
        expectedRedo.pop_back();
        if (!history.Redo()) {
            ASSERT_TRUE(stale) << "a valid redo was refused";
            ASSERT_TRUE(State() == now) << Differences(State(), now);
            return;
        }
        ASSERT_TRUE(State() == sides.after) << "redo\n" << Differences(State(), sides.after);
        if (expectedUndo.size() == size_t(history.depth))
            expectedUndo.erase(expectedUndo.begin());
        expectedUndo.push_back(sides);
    }

    // --- The edits -----------------------------------------------------------

    void EditFunction()
    {
        CSLibrary *library = AnyLibrary();
        CLibraryKeyData *record = library ? AnyFunction(library, false) : nullptr;
        if (!record)
            return;
        auto copy = library->CloneKey(record->name);
        switch (Pick(3)) {
        case 0:
            copy->name = library->MakeCopyName(QStringLiteral("R%1").arg(Pick(4)));
            break;
        case 1:
            copy->data = QStringLiteral("[36000]%1 ").arg(Pick(100));
            break;
        default:
            // To the custom number of its output, under a name of its own: a
            // function keeping a standard name would share it with the
            // placeholder its old number gets back.
            if (!copy->IsPlaceholder()) {
                copy->id -= copy->id % 1000;
                copy->name = library->MakeCopyName(QStringLiteral("C"));
            }
            break;
        }
        copy->defined = 1;
        auto step = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Function);
        step->AddObject(record);
        step->AddAfter(std::move(copy));
        step->SetLibrary(library);
        PushUndo(std::move(step));
    }

    void DeleteFunction()
    {
        CSLibrary *library = AnyLibrary();
        CLibraryKeyData *record = library ? AnyFunction(library, true) : nullptr;
        if (!record)
            return;
        auto step = std::make_unique<CUndoStep>(UndoOperation::Deleted, UndoObjectKind::Function);
        step->AddObject(record);
        step->SetLibrary(library);
        PushUndo(std::move(step));
    }

    void AddFunction()
    {
        CSLibrary *library = AnyLibrary();
        if (!library)
            return;
        auto record = std::make_unique<CLibraryKeyData>(
            MakeFunction(library->MakeCopyName(QStringLiteral("New")), 1000 * Pick(library->swout + 1)));
        auto step = std::make_unique<CUndoStep>(UndoOperation::Added, UndoObjectKind::Function);
        step->AddObject(std::move(record));
        step->insertPosition = Pick(int(library->Functions().size()) + 1) - 1;
        step->SetLibrary(library);
        PushUndo(std::move(step));
    }

    void CopyFunction()
    {
        CSLibrary *library = AnyLibrary();
        CLibraryKeyData *record = library ? AnyFunction(library, true) : nullptr;
        if (!record)
            return;
        clipboard = std::make_unique<CUndoStep>(UndoOperation::Added, UndoObjectKind::Function);
        clipboard->AddObject(library->CloneKey(record->name));
        clipboard->SetLibrary(library);
        clipboard->frame = &frame;
    }

    void PasteFunction()
    {
        CSLibrary *library = AnyLibrary();
        // The function list pastes only onto the tab of the copied function's output.
        if (!clipboard || clipboard->kind != UndoObjectKind::Function || !library ||
            !clipboard->ObjectAt<CLibraryKeyData>(0) ||
            clipboard->ObjectAt<CLibraryKeyData>(0)->id / 1000 > library->swout)
            return;
        auto paste = clipboard->Clone();
        if (CLibraryKeyData *copy = paste->ObjectAt<CLibraryKeyData>(0))
            copy->name = library->MakeCopyName(copy->name);
        paste->insertPosition = -1;
        paste->SetLibrary(library);
        PushUndo(std::move(paste));
    }

    void LibrarySettings()
    {
        CSLibrary *library = AnyLibrary();
        if (!library)
            return;
        auto settings = library->CloneSettings();
        auto operation = UndoOperation::Modified;
        switch (Pick(3)) {
        case 0:
            settings->comment = QStringLiteral("c%1").arg(Pick(100));
            break;
        case 1:
            settings->swin = 1 + Pick(4);
            // Functions of outputs a library no longer has are not written,
            // so a later snapshot would drop them: outputs only grow here.
            settings->swout = std::max(library->swout, 2 + Pick(2));
            operation = UndoOperation::ModifiedRebuild;
            break;
        default:
            settings->model = catalog->MakeModelCopyName(QStringLiteral("M%1").arg(Pick(3)));
            operation = UndoOperation::ModifiedRebuild;
            break;
        }
        auto step = std::make_unique<CUndoStep>(operation, UndoObjectKind::Library);
        step->AddObject(library);
        step->AddAfter(std::move(settings));
        PushUndo(std::move(step));
    }

    // As "Clone Output 1" does: the device library replaced by an edited copy.
    void LibrarySnapshot()
    {
        CSLibrary *library = AnyLibrary();
        if (!library)
            return;
        auto copy = library->CloneByJson();
        if (CLibraryKeyData *record = AnyFunction(copy.get(), true))
            copy->RemoveKey(record->name, false);
        const CLibraryKeyData added =
            MakeFunction(copy->MakeCopyName(QStringLiteral("S")), 1000 * Pick(copy->swout + 1));
        copy->AddKey(added.name, &added, -1);
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Library);
        step->AddObject(library);
        step->AddAfter(std::move(copy));
        PushUndo(std::move(step));
    }

    void RenameNode()
    {
        const bool brand = Pick(2) == 0;
        if (brand && !catalog->brands.empty()) {
            CSLibraryBrand *node = catalog->brands[Pick(int(catalog->brands.size()))].get();
            auto copy = node->Clone();
            copy->name = catalog->MakeBrandCopyName(QStringLiteral("B%1").arg(Pick(3)));
            auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedRebuild, UndoObjectKind::Brand);
            step->AddObject(node);
            step->AddAfter(std::move(copy));
            PushUndo(std::move(step));
        } else if (!brand && !catalog->types.empty()) {
            CSLibraryType *node = catalog->types[Pick(int(catalog->types.size()))].get();
            auto copy = node->Clone();
            copy->SetName(catalog->MakeTypeCopyName(Pick(2) ? QStringLiteral("Audio") : QStringLiteral("T")));
            auto step =
                std::make_unique<CUndoStep>(UndoOperation::ModifiedRebuild, UndoObjectKind::DeviceType);
            step->AddObject(node);
            step->AddAfter(std::move(copy));
            PushUndo(std::move(step));
        }
    }

    // As the "Library Explorer" did: the whole catalog replaced by an edited copy.
    void CatalogSnapshot()
    {
        if (PaneEdits()) {
            PaneEdit();
            return;
        }
        if (catalog->libraries.size() > 5)
            return; // keeps the run short
        auto copy = catalog->CloneByJson();
        switch (Pick(3)) {
        case 0:
            copy->AddLibrary(QStringLiteral("Acme"), QStringLiteral("Audio"), QStringLiteral("AMP"));
            break;
        case 1:
            if (copy->libraries.size() > 1)
                copy->RemoveLibrary(copy->libraries[Pick(int(copy->libraries.size()))].get());
            break;
        default:
            if (catalogClipboard) {
                Json::Value document(Json::objectValue);
                catalogClipboard->ObjectAt<CSLibraryManager>(0)->ToJson(document, QString(), -1, true, false);
                copy->FromJson(document, QString(), true, true);
            }
            break;
        }
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
        step->AddObject(catalog.get());
        step->AddAfter(std::move(copy));
        PushUndo(std::move(step));
    }

    // A change of the panes, made on names so that it can be made on two
    // copies alike.
    PaneChange AnyPaneChange()
    {
        CSLibraryManager *clipboard =
            catalogClipboard ? catalogClipboard->ObjectAt<CSLibraryManager>(0) : nullptr;
        return RandomPaneChange(*catalog, clipboard, [this](int count) { return Pick(count); });
    }

    // As the panes do: a working copy changed, then the step that makes the
    // catalog that copy. The result must be the copy as reading its
    // document makes it, its libraries exact; and, where reading keeps the
    // libraries as they are, what a snapshot through JSON made of the same
    // change.
    void PaneEdit()
    {
        const PaneChange change = AnyPaneChange();
        if (!change)
            return;
        auto snapshotCopy = catalog->CloneByJson();
        const bool changed = change(*snapshotCopy);
        CSLibraryManager snapshotResult;
        snapshotResult.RestoreFrom(snapshotCopy.get());

        CCatalogEdit edit(*catalog);
        ASSERT_EQ(change(edit.Copy()), changed);
        if (!changed)
            return;
        const std::string expected = PaneEditReference(edit.Copy());
        ASSERT_FALSE(expected.empty());
        PushUndo(edit.TakeStep(nullptr));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(State() == expected) << "pane edit\n" << Differences(State(), expected);
        const std::string snapshot = CatalogJson(snapshotResult);
        if (ReadKeepsFunctions(*catalog)) {
            ASSERT_TRUE(State() == snapshot) << "snapshot\n" << Differences(State(), snapshot);
        }
    }

    // Whether reading the catalog's document keeps every function as it is:
    // no function under a standard name without its number, which reading
    // gives it when it is free.
    static bool ReadKeepsFunctions(const CSLibraryManager &catalog)
    {
        for (const auto &library : catalog.libraries) {
            for (const auto &record : library->functions) {
                if (!record->IsPlaceholder() && record->id == 0 &&
                    CSLibrary::FindStandardFunction(record->name) != 0)
                    return false;
            }
        }
        return true;
    }

    void CopyCatalog()
    {
        catalogClipboard =
            std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
        catalogClipboard->AddObject(catalog->CloneByJson());
    }

    void Check()
    {
        ASSERT_TRUE(IndexAgrees(*catalog));
        for (const auto &library : catalog->libraries)
            ASSERT_TRUE(ListsAgree(*library));
    }

    struct Sides {
        std::string before;
        std::string after;
    };

    QRandomGenerator random;
    std::unique_ptr<CSLibraryManager> catalog;
    CUndoHistory history;
    RecordingFrame frame;
    std::unique_ptr<CUndoStep> clipboard;
    std::unique_ptr<CUndoStep> catalogClipboard;
    std::vector<Sides> expectedUndo; // parallel to the history's lists
    std::vector<Sides> expectedRedo;
    std::vector<std::string> trace;
    std::string Log() const
    {
        std::string text;
        for (size_t i = trace.size() > 25 ? trace.size() - 25 : 0; i < trace.size(); ++i)
            text += "\n" + trace[i];
        return text;
    }
};

TEST_P(UndoSequences, EveryStepThatRunsTakesTheCatalogToItsOtherSide)
{
    for (int turn = 0; turn < 300; ++turn) {
        // The panes' edits come more often: they cost little.
        const int what = PaneEdits() && Pick(4) == 0 ? 11 : Pick(20);
        if (what < 3)
            EditFunction();
        else if (what < 5)
            DeleteFunction();
        else if (what < 6)
            AddFunction();
        else if (what < 7)
            CopyFunction();
        else if (what < 8)
            PasteFunction();
        else if (what < 9)
            LibrarySettings();
        else if (what < 10)
            LibrarySnapshot();
        else if (what < 11)
            RenameNode();
        else if (what < 12)
            CatalogSnapshot();
        else if (what < 13)
            CopyCatalog();
        else if (what < 17)
            Undo();
        else
            Redo();
        if (HasFatalFailure())
            FAIL() << "turn " << turn << " seed " << Seed() << ", last steps:" << Log();
        Check();
        if (HasFatalFailure())
            FAIL() << "turn " << turn << " seed " << Seed() << ", last steps:" << Log();
        ASSERT_LE(history.undoList.size(), size_t(history.depth));
        ASSERT_EQ(history.undoList.size(), expectedUndo.size());
        ASSERT_EQ(history.redoList.size(), expectedRedo.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoSequences,
                         ::testing::Combine(::testing::Range(1u, 9u),
                                            ::testing::Values(CatalogEdits::HandBuiltSnapshots,
                                                              CatalogEdits::PaneEdits)),
                         [](const ::testing::TestParamInfo<std::tuple<quint32, CatalogEdits>> &info) {
                             return std::string(std::get<1>(info.param) == CatalogEdits::PaneEdits
                                                    ? "PaneEdits"
                                                    : "HandBuiltSnapshots") +
                                    std::to_string(std::get<0>(info.param));
                         });

} // namespace
