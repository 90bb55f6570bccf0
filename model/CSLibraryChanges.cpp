#include "model/CLibraryChangeLog.h"
#include "model/CSLibrary.h"

#include <QHash>
#include <QHashFunctions>

#include <algorithm>

// The changes an undo step makes to a library's records, recorded so that
// its undo takes back exactly them. Every change of the three lists goes
// through RawInsert and RawErase, and every one made while a step runs is
// logged at the index it was made at; taken back newest first, each finds
// the lists as it left them.

void CSLibrary::RawInsert(int index, const QString &name, std::unique_ptr<CLibraryKeyData> record) const
{
    functionNames.insert(index, name);
    functionItems.insert(functionItems.begin() + index, nullptr);
    functions.insert(functions.begin() + index, std::move(record));
}

std::unique_ptr<CLibraryKeyData> CSLibrary::RawErase(int index) const
{
    std::unique_ptr<CLibraryKeyData> record = std::move(functions[index]);
    functionNames.removeAt(index);
    functionItems.erase(functionItems.begin() + index);
    functions.erase(functions.begin() + index);
    return record;
}

void CSLibrary::LogInserted(int index) const
{
    if (m_changeLog)
        m_changeLog->m_entries.push_back({CLibraryChangeLog::Change::Inserted, index, QString(), nullptr});
}

// The record goes into the log, the very object, and leaves an empty slot.
void CSLibrary::LogErased(int index) const
{
    if (m_changeLog)
        m_changeLog->m_entries.push_back(
            {CLibraryChangeLog::Change::Erased, index, functionNames.at(index), std::move(functions[index])});
}

void CSLibrary::LogChanged(int index) const
{
    if (m_changeLog)
        m_changeLog->m_entries.push_back({CLibraryChangeLog::Change::Changed, index, functionNames.at(index),
                                          std::make_unique<CLibraryKeyData>(*functions[index])});
}

std::unique_ptr<CSLibrary> CSLibrary::CloneFields() const
{
    auto fields = std::make_unique<CSLibrary>();
    ContentFields(*fields) = ContentFields(*this);
    return fields;
}

void CSLibrary::BeginChanges(CLibraryChangeLog &log)
{
    EnsurePlaceholders();
    log.Clear();
    log.m_fields = CloneFields();
    m_changeLog = &log;
}

void CSLibrary::EndChanges()
{
    if (m_changeLog)
        m_changeLog->m_after = RecordsFingerprint();
    m_changeLog = nullptr;
}

std::size_t CSLibrary::RecordsFingerprint() const
{
    std::size_t seed = qHash(functions.size());
    for (std::size_t i = 0; i < functions.size(); ++i)
        seed = qHashMulti(seed, functions[i].get(), functionNames.at(qsizetype(i)));
    return seed;
}

bool CSLibrary::RevertChanges(CLibraryChangeLog &log)
{
    // Something other than undo steps changed the records since: the change
    // is no longer the library's last.
    if (m_changeLog || !log.IsRecorded() || m_pendingPlaceholders || RecordsFingerprint() != log.m_after)
        return false;
    // Every entry must fit the lists it is taken back into, or none is.
    auto size = static_cast<std::ptrdiff_t>(functions.size());
    for (auto entry = log.m_entries.rbegin(); entry != log.m_entries.rend(); ++entry) {
        const bool fits = entry->change == CLibraryChangeLog::Change::Erased
                              ? entry->record && entry->index >= 0 && entry->index <= size
                              : entry->index >= 0 && entry->index < size &&
                                    (entry->change == CLibraryChangeLog::Change::Inserted || entry->record);
        if (!fits)
            return false;
        if (entry->change == CLibraryChangeLog::Change::Inserted)
            --size;
        else if (entry->change == CLibraryChangeLog::Change::Erased)
            ++size;
    }
    for (auto entry = log.m_entries.rbegin(); entry != log.m_entries.rend(); ++entry) {
        switch (entry->change) {
        case CLibraryChangeLog::Change::Inserted:
            RawErase(entry->index);
            break;
        case CLibraryChangeLog::Change::Erased:
            RawInsert(entry->index, entry->name, std::move(entry->record));
            break;
        case CLibraryChangeLog::Change::Changed: {
            // The row of the list that shows the record is the list's to keep.
            CLibraryKeyData &record = *functions[entry->index];
            const int listRow = record.listRow;
            record = *entry->record;
            record.listRow = listRow;
            functionNames[entry->index] = entry->name;
            break;
        }
        }
    }
    ContentFields(*this) = ContentFields(*log.m_fields);
    log.Clear();
    return true;
}

void CSLibrary::AssignContent(const CSLibrary &source)
{
    if (&source == this)
        return;
    EnsurePlaceholders();
    source.EnsurePlaceholders();
    // Names are unique in a library, so they tell which records the two
    // share: those stay, and a record that went or came ahead of many others
    // (a copy that gives way to a new one at the end, say) is all the change
    // log holds, not every record behind it. Whatever the names, the walk
    // leaves here what source holds, in its order: the records before `at`
    // are always those of source, and `passed` counts the records this
    // library had before the walk that lie behind `at` or went.
    const auto count = static_cast<int>(source.functions.size());
    QHash<QString, int> sourceIndex;
    sourceIndex.reserve(count);
    for (int i = 0; i < count; ++i)
        sourceIndex.insert(source.functionNames.at(i), i);
    QHash<QString, int> ownIndex;
    ownIndex.reserve(functionNames.size());
    for (int i = 0; i < static_cast<int>(functionNames.size()); ++i)
        ownIndex.insert(functionNames.at(i), i);

    int at = 0;
    int passed = 0;
    while (at < count && at < static_cast<int>(functions.size())) {
        const CLibraryKeyData &record = *source.functions[at];
        const QString &name = source.functionNames.at(at);
        const QString &held = functionNames.at(at);
        if (held == name) {
            if (!(*functions[at] == record))
                ReplaceAt(at, name, record);
            ++at;
            ++passed;
            continue;
        }
        // How far ahead source wants the record held here, and how far ahead
        // here the record source wants lies; 0 or less: nowhere.
        const int heldLater = sourceIndex.value(held, -1) - at;
        const int wantedLater = ownIndex.value(name, -1) - passed;
        if (heldLater <= 0 && wantedLater <= 0) {
            ReplaceAt(at, name, record);
            ++at;
            ++passed;
        } else if (wantedLater > 0 && (heldLater <= 0 || wantedLater <= heldLater)) {
            EraseAt(at);
            ++passed;
        } else {
            InsertAt(at, name, std::make_unique<CLibraryKeyData>(record));
            ++at;
        }
    }
    // Last first, so that the list only ever shrinks at its end.
    for (auto index = static_cast<int>(functions.size()); index-- > at;)
        EraseAt(index);
    for (; at < count; ++at)
        InsertAt(at, source.functionNames.at(at), std::make_unique<CLibraryKeyData>(*source.functions[at]));
    ContentFields(*this) = ContentFields(source);
}
