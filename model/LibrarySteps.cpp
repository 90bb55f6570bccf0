#include "model/LibrarySteps.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/FunctionNames.h"
#include "model/FunctionSteps.h"
#include "model/JsonDocument.h"
#include "model/UniqueNames.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>

namespace LibrarySteps
{

namespace
{

// The number of input 1.
constexpr int FirstInputNumber = kInputNumberBase + 1;
// "Clone Output 1" looks for an output suffix " <d>" no further back than
// this many characters from the end of a name.
constexpr int OutputSuffixReach = 7;

bool InOutput(int id, int output)
{
    return id >= 0 && FunctionOutput(id) == output;
}

bool IsOutputStandardNumber(int number)
{
    return std::find(g_OutputStandardFunctions.begin(), g_OutputStandardFunctions.end(), number) !=
           g_OutputStandardFunctions.end();
}

// Where "Clone Output 1" copies function id when the function list shows
// output `output`; none when it copies nothing there. With Shift held, the
// source is "Common/All" for output 1 and output 2 for the outputs after it.
std::optional<int> CloneTarget(int id, int output, bool shift)
{
    if (!shift) {
        if (output >= 2 && InOutput(id, 1))
            return MakeFunctionId(output, FunctionNumber(id));
        const bool commonInput = id >= FirstInputNumber && id < kIdsPerOutput;
        if (output == 1 && (IsOutputStandardNumber(id) || commonInput))
            return MakeFunctionId(1, id);
        return std::nullopt;
    }
    if (output >= 3 && InOutput(id, 2))
        return MakeFunctionId(output, FunctionNumber(id));
    if (output == 1 && InOutput(id, 0))
        return MakeFunctionId(1, id);
    return std::nullopt;
}

// The name a function gets in output `output`: its own without an output
// suffix it already bears, then " <output>".
QString CloneName(const QString &name, int output)
{
    QString base = name;
    if (base.endsWith(u'>')) {
        const qsizetype suffix =
            base.indexOf(QLatin1StringView(" <"), std::max<qsizetype>(0, base.size() - OutputSuffixReach));
        if (suffix >= 0)
            base.truncate(suffix);
    }
    return base + QString::asprintf(" <%d>", output);
}

// Copies a function of output 1 (or of the Shift source) into work as the
// function target of output `output`. made holds the names of the copies
// this clone has made so far, and gains the new one.
void CloneInto(CSLibrary &work, std::unique_ptr<CLibraryKeyData> copy, int target, int output,
               QSet<QString> &made)
{
    const QString name = CloneName(copy->name, output);
    copy->id = target;
    copy->unchanged = 0;
    if (FunctionNumber(target) != 0) {
        // The record of that number takes the copy: a real function is
        // replaced, a placeholder filled. Without one, nothing is written;
        // nor on a placeholder whose name a function bears too, as the
        // update finds its record by name.
        const CLibraryKeyData *slot = work.FindKeyById(target);
        if (!slot || work.FindKeyByName(slot->name) != slot)
            return;
        copy->name = FunctionSteps::UniqueName(work, name, slot);
        made.insert(copy->name);
        work.UpdateKey(copy.get(), slot);
        return;
    }
    // The custom function of the output goes to the end, in place of a
    // function of the output that bears its name. A copy an earlier clone
    // left there under a copy name gives way only while it holds exactly
    // what the new copy holds, so that running the clone again leaves one
    // copy; whatever differs may be the user's own work (a doubled or
    // pasted function, edited since) and stays. A function of that name
    // anywhere else, the source among them, keeps its place and its name,
    // and so does a copy this clone made: the copy then takes a name no
    // record bears, as a paste does. "Exactly" is as the file writes the
    // records: JSON values hold -0.0 equal to 0.0, and the file does not.
    const std::string content = WriteJsonDocument(copy->ToJson());
    QStringList earlier;
    for (const auto &held : work.Functions()) {
        if (held->id != target || held->IsPlaceholder() || made.contains(held->name))
            continue;
        if (held->name == name ||
            (IsCopyNameOf(held->name, name) && WriteJsonDocument(held->ToJson()) == content))
            earlier.append(held->name);
    }
    for (const QString &held : earlier)
        work.RemoveKey(held, false);
    copy->name = FunctionSteps::UniqueName(work, name, nullptr);
    made.insert(copy->name);
    work.AddKey(copy->name, copy.get(), -1);
}

} // namespace

std::unique_ptr<CUndoStep> ChangeSettings(CSLibrary &library, UndoOperation operation,
                                          const std::function<void(CSLibrary &)> &change)
{
    auto step = std::make_unique<CUndoStep>(operation, UndoObjectKind::Library);
    step->AddObject(&library);
    std::unique_ptr<CSLibrary> after = library.CloneSettings();
    change(*after);
    step->AddAfter(std::move(after));
    return step;
}

std::unique_ptr<CUndoStep> CloneOutput(CSLibrary &library, int output, bool shift)
{
    if (output < 1)
        return nullptr;
    // The copy holds what the library holds, exactly: a trip through JSON
    // would leave out the functions of outputs the library no longer has, and
    // give a function named like a standard function its number again.
    std::unique_ptr<CSLibrary> work = library.CloneWhole();
    if (!work)
        return nullptr;
    // Only real functions are copied: a placeholder copied over a real
    // function of the output would take its place and lose it.
    QSet<QString> made;
    for (const auto &function : library.Functions()) {
        if (function->IsPlaceholder())
            continue;
        const std::optional<int> target = CloneTarget(function->id, output, shift);
        if (!target)
            continue;
        if (std::unique_ptr<CLibraryKeyData> copy = library.CloneKey(function->name))
            CloneInto(*work, std::move(copy), *target, output, made);
    }
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Library);
    step->AddObject(&library);
    step->AddAfter(std::move(work));
    return step;
}

} // namespace LibrarySteps
