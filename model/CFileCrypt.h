#pragma once

#include "model/CAesCipher.h"
#include "model/CContentHash.h"
#include "model/CFileStamp.h"
#include "model/ContainerKeys.h"
#include "model/SaveFile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QSaveFile;

// The container of library files: a magic, a salt, then the payload, its
// padding and its length under one AES-128 CFB stream keyed by the kind's key
// part and the salt. Files that start with no magic are read as plain text.
class CFileCrypt
{
public:
    enum Kind {
        kLibrary = 1, // "LIBI", the only kind the program writes
        kPicture = 2, // "PICL"
        kProject = 3, // "PRJF"
    };
    // Pieces of a payload are enciphered, hashed and written this many bytes
    // at a time: a whole number of blocks, small enough to stay in the cache.
    static constexpr std::size_t kWriteChunk = 256 * 1024;

    explicit CFileCrypt(const ContainerKeys &keys = ContainerKeys());
    ~CFileCrypt();
    CFileCrypt(const CFileCrypt &) = delete;
    CFileCrypt &operator=(const CFileCrypt &) = delete;

    // Replaces the file atomically: on any failure the old file stays whole.
    // The salt words come from the C runtime's rand(), which the caller seeds.
    // On failure error (when given) receives the reason, as the system gave it
    // where it gave one. Only a regular file, or none, is replaced.
    bool WriteFile(int kind, const char *payload, std::uint64_t length, const QString &path,
                   QString *error = nullptr);
    // On success buffer holds the payload, any padding of its last block and a
    // terminating NUL; length is the payload's length. Only a regular file is
    // read.
    bool ReadFile(const QString &path, std::vector<char> &buffer, std::uint64_t &length,
                  QString *error = nullptr);
    // After a ReadFile that failed: true when the file was read and what it
    // holds is no container this reader takes (too short, damaged), false
    // when it could not be read at all.
    bool ContentRefused() const { return m_contentRefused; }
    // The same write with the payload given in pieces, so that no copy of
    // the whole file is ever held: BeginWrite opens the file and draws the
    // salt, Append enciphers and writes as its pieces fill whole blocks,
    // CommitWrite writes the tail and replaces the file, unless check
    // declines once the new file is whole. Until CommitWrite succeeds the old
    // file stays whole; after a failure Append does nothing and CommitWrite
    // reports it.
    bool BeginWrite(int kind, const QString &path, QString *error = nullptr);
    void Append(const char *data, std::size_t length);
    bool CommitWrite(QString *error = nullptr, const SaveFile::ReplaceCheck &check = {});

    // The file as the last successful read read it or the last successful
    // write wrote it, made from the bytes that passed.
    const CFileStamp &Stamp() const { return m_stamp; }

    // Deciphers with the key of the last file read; 0 when refused.
    std::size_t DecryptInPlace(char *buffer, std::size_t length);

private:
    bool SelectKind(int kind);
    void BuildKey();
    // Enciphers and writes the whole blocks gathered so far.
    void Flush();
    // Writes bytes of the file under way, hashing them as they go.
    bool WriteOut(const char *data, std::size_t length);

    ContainerKeys m_keys;
    CAesCipher m_cipher;
    std::array<std::uint8_t, 4> m_salt{};
    ContainerKeys::KeyPart m_keyPart{};
    std::array<std::uint8_t, 16> m_key{};
    // The write under way: the file, the payload's length so far and the
    // bytes not yet enciphered.
    std::unique_ptr<QSaveFile> m_out;
    std::uint64_t m_written = 0;
    std::vector<char> m_pending;
    std::size_t m_pendingSize = 0;
    QString m_failure; // why the write under way stopped
    CContentHash m_hash; // of the bytes read or written so far
    CFileStamp m_stamp;
    bool m_contentRefused = false;
};
