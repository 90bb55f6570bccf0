#include "model/CFileStamp.h"

#include <QCryptographicHash>
#include <QFile>

namespace
{

// The size and the hash of the file's bytes; false when it cannot be read.
bool ReadStamp(const QString &path, qint64 &size, QByteArray &hash)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hasher(QCryptographicHash::Sha256);
    if (!hasher.addData(&file))
        return false;
    size = file.size();
    hash = hasher.result();
    return true;
}

} // namespace

CFileStamp CFileStamp::Take(const QString &path)
{
    CFileStamp stamp;
    stamp.m_path = path;
    stamp.m_exists = ReadStamp(path, stamp.m_size, stamp.m_hash);
    return stamp;
}

bool CFileStamp::ChangedOnDisk() const
{
    if (m_path.isEmpty())
        return false;
    const CFileStamp now = Take(m_path);
    if (!now.m_exists)
        return false;
    return !m_exists || now.m_size != m_size || now.m_hash != m_hash;
}
