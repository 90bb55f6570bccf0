#pragma once

#include <QByteArray>
#include <QString>

// What a file held when a window last read or wrote it, to tell later
// whether another program has written it since. The size alone misses an
// edit that keeps it, and the modification time one made within its
// granularity (a second on some file systems), so the bytes are hashed too.
class CFileStamp
{
public:
    // Of no file: nothing is ever found changed.
    CFileStamp() = default;
    // The file at path as it is now; a file that cannot be read gives the
    // stamp of a missing one.
    static CFileStamp Take(const QString &path);

    const QString &Path() const { return m_path; }
    // The file at Path() holds other bytes than when the stamp was taken,
    // or was made since. A file gone since is not changed: nothing of
    // anyone's is lost by writing it again.
    bool ChangedOnDisk() const;

private:
    QString m_path;
    bool m_exists = false;
    qint64 m_size = 0;
    QByteArray m_hash;
};
