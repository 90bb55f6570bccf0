#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <ctime>

class CContentHash;

// What a file held when a window last read or wrote it, to tell later
// whether another program has written it since. The stamp is made from the
// bytes that passed between the window and the file, never by reading the
// file again: what another program writes just after would be taken for
// the window's own.
class CFileStamp
{
public:
    // How the file at the stamp's path stands against the stamp.
    enum class Disk {
        Same,       // it holds the bytes stamped
        Changed,    // it holds others, or was written since
        Gone,       // there is no file: nothing of anyone's is lost by writing it again
        Unreadable, // it cannot be read to tell; the reason says why
        NotRegular, // something other than a regular file took its place
    };
    struct Comparison {
        Disk disk = Disk::Same;
        QString reason; // for Unreadable and NotRegular
    };

    // Of no file: nothing is ever found changed.
    CFileStamp() = default;
    // The file at path, whose bytes hash has taken, all of them, as they
    // were read from it or written to it; modified is the file's time once
    // the last of them was written. The hash starts again.
    static CFileStamp Of(const QString &path, const timespec &modified, CContentHash &hash);

    const QString &Path() const { return m_path; }
    // The file at Path() now. Its size and time tell most changes at the
    // cost of a look at its status; when both agree the bytes are read and
    // hashed, for a write within the time's granularity, or one that set
    // the time back, shows only there. Nothing waits on a pipe.
    Comparison CompareWithDisk() const;

private:
    QString m_path;
    std::uint64_t m_size = 0;
    timespec m_modified{};
    QByteArray m_hash; // empty when it could not be made: every file then differs
};
