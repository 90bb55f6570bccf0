#include "model/CFileStamp.h"

#include "model/CContentHash.h"
#include "model/CRegularFile.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace
{

// Pieces of a file are hashed this many bytes at a time: large enough that
// the calls cost nothing beside the hashing, small enough for the cache.
constexpr std::size_t kReadChunk = 256 * 1024;

// The hash of everything the descriptor reads to its end; false, with the
// system's reason, when a read fails.
bool HashAll(int descriptor, CContentHash &hash, QString &reason)
{
    std::vector<char> buffer(kReadChunk);
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            reason = CRegularFile::SystemReason(errno);
            return false;
        }
        hash.Add(buffer.data(), std::size_t(got));
    }
}

} // namespace

CFileStamp CFileStamp::Of(const QString &path, CContentHash &hash)
{
    CFileStamp stamp;
    stamp.m_path = path;
    stamp.m_size = hash.Size();
    stamp.m_hash = hash.Result();
    return stamp;
}

CFileStamp::Comparison CFileStamp::CompareWithDisk() const
{
    if (m_path.isEmpty())
        return {Disk::Same, QString()};
    const auto other = [](CRegularFile::Opened opened, const QString &reason) -> Comparison {
        switch (opened) {
        case CRegularFile::Opened::Missing:
            return {Disk::Gone, QString()};
        case CRegularFile::Opened::NotRegular:
            return {Disk::NotRegular, reason};
        default:
            return {Disk::Unreadable, reason};
        }
    };
    const auto differs = [this](const struct stat &status) {
        return std::uint64_t(status.st_size) != m_size || m_hash.isEmpty();
    };
    // A look first: a file that cannot be read may still tell its change.
    struct stat status{};
    QString reason;
    const CRegularFile::Opened looked = CRegularFile::Look(m_path, status, &reason);
    if (looked != CRegularFile::Opened::Yes)
        return other(looked, reason);
    if (differs(status))
        return {Disk::Changed, QString()};

    CRegularFile file;
    const CRegularFile::Opened opened = file.OpenForReading(m_path);
    if (opened != CRegularFile::Opened::Yes)
        return other(opened, file.Error());
    if (differs(file.Status()))
        return {Disk::Changed, QString()};
    CContentHash hash;
    if (!HashAll(file.Descriptor(), hash, reason))
        return {Disk::Unreadable, reason};
    const std::uint64_t size = hash.Size();
    const QByteArray now = hash.Result();
    if (now.isEmpty())
        return {Disk::Unreadable, QStringLiteral("Its bytes could not be hashed.")};
    return {size == m_size && now == m_hash ? Disk::Same : Disk::Changed, QString()};
}
