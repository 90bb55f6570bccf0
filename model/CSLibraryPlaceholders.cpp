#include "model/CSLibrary.h"

#include "model/FunctionNames.h"
#include "model/RemMode.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

// Placeholders keep the standard numbers and inputs that no real function
// takes present in a library. A library read from a file does not make them
// at once: a catalog may hold many libraries of 256 outputs and inputs, each
// worth some 72,000 placeholders, of which only the libraries shown or edited
// need theirs. Until then every record a library holds is a real function,
// and making the placeholders only appends records, so the records held keep
// their indexes and the selection its record.

namespace
{

int PlaceholderPorts(int count)
{
    return std::clamp(count, 0, CSLibrary::kMaxSwitchPorts);
}

int InputId(int output, int input)
{
    return MakeFunctionId(output, kInputNumberBase + input);
}

} // namespace

const std::vector<std::unique_ptr<CLibraryKeyData>> &CSLibrary::Functions() const
{
    EnsurePlaceholders();
    return functions;
}

const QStringList &CSLibrary::FunctionNames() const
{
    EnsurePlaceholders();
    return functionNames;
}

// The same steps, in the same order, as making them at the read and at each
// change of the ports would have taken.
void CSLibrary::EnsurePlaceholders() const
{
    if (!m_pendingPlaceholders)
        return;
    const PendingPlaceholders pending = std::move(*m_pendingPlaceholders);
    m_pendingPlaceholders.reset();
    // Making them changes nothing a caller can tell: no change log records it.
    CLibraryChangeLog *const log = std::exchange(m_changeLog, nullptr);
    const auto logAgain = qScopeGuard([this, log] { m_changeLog = log; });
    AddMissingPlaceholders(pending.remoteOrder, pending.read);
    EraseMarked(PlaceholdersNamedLikeFunctions());
    for (const auto &[from, to] : pending.portChanges) {
        EraseMarked(AdaptPlaceholdersToPorts(from, to));
        EraseMarked(PlaceholdersNamedLikeFunctions());
    }
}

// Whether a further object can be merged in while the placeholders wait:
// merging would make them with the mode and ports of now, so these must be
// the ones they are to be made with.
bool CSLibrary::PendingPlaceholdersFit() const
{
    if (!m_pendingPlaceholders)
        return false;
    const PendingPlaceholders &pending = *m_pendingPlaceholders;
    const PortCounts latest = pending.portChanges.empty() ? pending.read : pending.portChanges.back().second;
    return pending.remoteOrder == RemMode && latest == PortCounts{swout, swin};
}

void CSLibrary::AddMissingPlaceholders(bool remoteOrder, PortCounts ports) const
{
    // Standard numbers of output 0 that real functions hold.
    NumberFlags used(kFunctionNameCount, false);
    for (const auto &record : functions) {
        if (!record->IsPlaceholder() && record->id >= 0 && record->id <= kStandardFunctionCount)
            used[record->id] = true;
    }
    IdSet held = HeldIds();
    if (remoteOrder) {
        for (int number : g_StandardFunctionOrder) {
            if (number > 0 && !used[number]) {
                used[number] = true;
                AddPlaceholderIfFree(number, held);
            }
        }
    } else {
        for (int number = 1; number <= kStandardFunctionCount; ++number) {
            if (!used[number])
                AddPlaceholderIfFree(number, held);
        }
        for (int input = 1; input <= PlaceholderPorts(ports.inputs); ++input)
            AddPlaceholderIfFree(InputId(0, input), held);
    }
    for (int output = 1; output <= PlaceholderPorts(ports.outputs); ++output)
        AddOutputPlaceholders(output, ports.inputs, held);
}

void CSLibrary::AddOutputPlaceholders(int output, int inputs, IdSet &held) const
{
    for (int number : g_OutputStandardFunctions)
        AddPlaceholderIfFree(MakeFunctionId(output, number), held);
    for (int input = 1; input <= PlaceholderPorts(inputs); ++input)
        AddPlaceholderIfFree(InputId(output, input), held);
}

void CSLibrary::AddPlaceholderIfFree(int id, IdSet &held) const
{
    if (held.contains(id))
        return;
    held.insert(id);
    AppendPlaceholder(id);
}

void CSLibrary::AppendPlaceholder(int id) const
{
    auto record = std::make_unique<CLibraryKeyData>();
    record->name = GetFunctionName(id);
    record->id = id;
    const QString name = record->name;
    RawInsert(static_cast<int>(functions.size()), name, std::move(record));
    LogInserted(static_cast<int>(functions.size()) - 1);
}

void CSLibrary::ChangePorts(PortCounts to)
{
    const PortCounts from{swout, swin};
    swout = to.outputs;
    swin = to.inputs;
    // Placeholders still to come are made for these ports when needed.
    if (m_pendingPlaceholders) {
        if (to != from)
            m_pendingPlaceholders->portChanges.emplace_back(from, to);
        return;
    }
    EraseRecords(AdaptPlaceholdersToPorts(from, to));
    EraseRecords(PlaceholdersNamedLikeFunctions());
}

// New outputs get their placeholders with the inputs the library had; then
// every output up to the new count gains or loses input placeholders. The
// placeholders of outputs that go away stay, like their functions. Returns
// the placeholders of the inputs that go away; a function on such an input
// stays.
CSLibrary::RecordFlags CSLibrary::AdaptPlaceholdersToPorts(PortCounts from, PortCounts to) const
{
    IdSet held = HeldIds();
    for (int output = PlaceholderPorts(from.outputs) + 1; output <= PlaceholderPorts(to.outputs); ++output)
        AddOutputPlaceholders(output, from.inputs, held);

    const int outputs = PlaceholderPorts(to.outputs);
    const int oldInputs = PlaceholderPorts(from.inputs);
    const int newInputs = PlaceholderPorts(to.inputs);
    for (int output = 0; output <= outputs; ++output) {
        for (int input = oldInputs + 1; input <= newInputs; ++input)
            AddPlaceholderIfFree(InputId(output, input), held);
    }

    RecordFlags erase(functions.size(), false);
    if (newInputs >= oldInputs)
        return erase;
    // Only the first record of an id counts, as a lookup by id finds it.
    QHash<int, int> firstIndexOfId;
    for (int i = static_cast<int>(functions.size()) - 1; i >= 0; --i)
        firstIndexOfId.insert(functions[i]->id, i);
    for (int output = 0; output <= outputs; ++output) {
        for (int input = newInputs + 1; input <= oldInputs; ++input) {
            const int index = firstIndexOfId.value(InputId(output, input), -1);
            if (index >= 0 && functions[index]->IsPlaceholder())
                erase[index] = true;
        }
    }
    return erase;
}

// Names stay unique in a library, as the undo steps and the views find
// functions by name: a function that bears the standard name of a number it
// does not hold (moved to a custom number) keeps the name, and that number
// goes without a placeholder.
CSLibrary::RecordFlags CSLibrary::PlaceholdersNamedLikeFunctions() const
{
    QSet<QString> names;
    for (const auto &record : functions) {
        if (!record->IsPlaceholder())
            names.insert(record->name);
    }
    RecordFlags erase(functions.size(), false);
    for (size_t i = 0; i < functions.size(); ++i)
        erase[i] = functions[i]->IsPlaceholder() && names.contains(functionNames.at(qsizetype(i)));
    return erase;
}

CSLibrary::IdSet CSLibrary::HeldIds() const
{
    IdSet ids;
    ids.reserve(static_cast<qsizetype>(functions.size()));
    for (const auto &record : functions)
        ids.insert(record->id);
    return ids;
}

// Takes out the marked records in one pass; the lists stay parallel.
void CSLibrary::EraseMarked(const RecordFlags &erase) const
{
    if (std::find(erase.begin(), erase.end(), true) == erase.end())
        return;
    // Last first, so that each record's index is the one it had: taken back
    // in the other order, each goes in where it stood.
    if (m_changeLog) {
        for (std::size_t i = std::min(erase.size(), functions.size()); i-- > 0;) {
            if (erase[i])
                LogErased(static_cast<int>(i));
        }
    }
    QStringList names;
    names.reserve(functionNames.size());
    size_t kept = 0;
    for (size_t i = 0; i < functions.size(); ++i) {
        if (i < erase.size() && erase[i])
            continue;
        names.append(functionNames.at(qsizetype(i)));
        functionItems[kept] = functionItems[i];
        functions[kept] = std::move(functions[i]);
        ++kept;
    }
    functionNames = std::move(names);
    functionItems.resize(kept);
    functions.resize(kept);
}

// The selection keeps following its function while others go.
void CSLibrary::EraseRecords(const RecordFlags &erase)
{
    if (selectedIndex >= 0) {
        const auto selected = static_cast<size_t>(selectedIndex);
        if (selected < erase.size() && erase[selected]) {
            selectedIndex = -1;
            selectedName.clear();
        } else {
            const auto before = erase.begin() + static_cast<std::ptrdiff_t>(std::min(selected, erase.size()));
            selectedIndex -= static_cast<int>(std::count(erase.begin(), before, true));
        }
    }
    EraseMarked(erase);
}
