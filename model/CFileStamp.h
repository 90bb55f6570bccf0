#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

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
        Changed,    // it holds other bytes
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
    // were read from it or written to it. The hash starts again.
    static CFileStamp Of(const QString &path, CContentHash &hash);

    const QString &Path() const { return m_path; }
    // The file at Path() now. Another size tells a change at the cost of a
    // look at its status; when the size agrees the bytes decide, read and
    // hashed: its time is no witness either way, as a touch or a rewrite of
    // the same bytes moves it with nothing changed, and a write within the
    // time's granularity, or one that set the time back, keeps it. Nothing
    // waits on a pipe.
    Comparison CompareWithDisk() const;

private:
    QString m_path;
    std::uint64_t m_size = 0;
    QByteArray m_hash; // empty when it could not be made: every file then differs
};
