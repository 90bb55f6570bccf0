#pragma once

#include <QString>

#include <memory>
#include <vector>

class CLibraryKeyData;
class CSLibrary;

// What one undo step did to a device library, recorded while the step ran
// (CSLibrary::BeginChanges), so that its undo takes back exactly that and
// nothing else: the records it inserted, the records it removed (held here
// whole, the very objects), the records it changed (their contents before),
// each at its index and in the order made, and the library's settings and
// selection before. Taking them back leaves the library as it was, placeholders
// and order included, so that every older step finds the library as it left it.
class CLibraryChangeLog
{
public:
    CLibraryChangeLog();
    ~CLibraryChangeLog();
    CLibraryChangeLog(const CLibraryChangeLog &) = delete;
    CLibraryChangeLog &operator=(const CLibraryChangeLog &) = delete;

    // Whether a change was recorded that has not been taken back.
    bool IsRecorded() const { return m_fields != nullptr; }
    // The records removed and the contents of records changed that the log
    // holds: the cost of keeping the step.
    std::size_t HeldRecords() const;

private:
    friend class CSLibrary;

    enum class Change {
        Inserted, // a record went in at index
        Erased,   // record, named name, came out of index
        Changed,  // the record at index had record's contents and name
    };
    struct Entry {
        Change change;
        int index;
        QString name;
        std::unique_ptr<CLibraryKeyData> record;
    };

    void Clear();

    std::vector<Entry> m_entries;
    std::unique_ptr<CSLibrary> m_fields; // settings and selection before
    // Which records the library held after the change, and by which names:
    // only from there can the change be taken back.
    std::size_t m_after = 0;
};
