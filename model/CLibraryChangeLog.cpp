/*
 * Counts the removed and changed records a step's log holds, and empties the log so it records
 * nothing.
 */
#include "model/CLibraryChangeLog.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"

#include <algorithm>

CLibraryChangeLog::CLibraryChangeLog() = default;

CLibraryChangeLog::~CLibraryChangeLog() = default;

std::size_t CLibraryChangeLog::HeldRecords() const
{
    return static_cast<std::size_t>(std::count_if(
        m_entries.begin(), m_entries.end(), [](const Entry &entry) { return entry.record != nullptr; }));
}

void CLibraryChangeLog::Clear()
{
    m_entries.clear();
    // Dropping the copy of the settings is what makes IsRecorded false.
    m_fields.reset();
    m_after = 0;
}
