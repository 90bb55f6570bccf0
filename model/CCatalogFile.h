#pragma once

#include "model/CFileStamp.h"
#include "model/ContainerKeys.h"
#include "model/SaveFile.h"

#include <QString>
#include <json/value.h>

class CSLibraryManager;

// A catalog's way to and from its library file: the container around the
// catalog's JSON text. Opening is two steps so that the caller can keep what
// it has open until the file is known to be good: Load reads and parses,
// ReadInto then fills a catalog and frees the document.
class CCatalogFile
{
public:
    enum class LoadResult {
        Loaded,     // the document is ready for ReadInto
        Unreadable, // the file could not be read (missing, not a regular file, no access)
        Damaged,    // the file was read, but the container was refused (short, damaged)
        Malformed,  // not JSON, or JSON that is no catalog document
    };

    explicit CCatalogFile(const ContainerKeys &keys = ContainerKeys());
    ~CCatalogFile();
    CCatalogFile(const CCatalogFile &) = delete;
    CCatalogFile &operator=(const CCatalogFile &) = delete;

    // On failure error (when given) receives the reason.
    LoadResult Load(const QString &path, QString *error = nullptr);
    // The loaded document into catalog, which is cleared first; the
    // document is gone afterwards. False when nothing was loaded.
    bool ReadInto(CSLibraryManager &catalog, const QString &catalogName);

    // The whole catalog, stamped with today's date, as a library container.
    // On failure, or when check declines once the new file is whole, the
    // file that was there stays whole and error receives the reason.
    bool Save(CSLibraryManager &catalog, const QString &path, QString *error = nullptr,
              const SaveFile::ReplaceCheck &check = {});

    // The file as the last successful Load read it or the last successful
    // Save wrote it.
    const CFileStamp &Stamp() const { return m_stamp; }

private:
    ContainerKeys m_keys;
    CFileStamp m_stamp;
    Json::Value m_document;
    bool m_loaded = false;
};
