#include "model/CLibraryChangeLog.h"
#include "model/CSLibrary.h"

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
    const auto count = static_cast<int>(source.functions.size());
    // Last first, so that the list only ever shrinks at its end.
    for (auto index = static_cast<int>(functions.size()); index-- > count;)
        EraseAt(index);
    for (int index = 0; index < count; ++index) {
        const CLibraryKeyData &record = *source.functions[index];
        const QString &name = source.functionNames.at(index);
        if (index >= static_cast<int>(functions.size()))
            InsertAt(index, name, std::make_unique<CLibraryKeyData>(record));
        else if (!(*functions[index] == record) || functionNames.at(index) != name)
            ReplaceAt(index, name, record);
    }
    ContentFields(*this) = ContentFields(source);
}
