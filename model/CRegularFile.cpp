/*
 * Opens and reads a path only when it holds a regular file, telling apart a missing path, another
 * kind of file and a system failure. OpenForReading checks the kind with stat, opens without
 * blocking, then checks again with fstat on the descriptor. The object owns that descriptor until
 * Release hands it over. ReadWhole builds on this to read a small file whole, and the static
 * helpers phrase the reasons given back.
 */
#include "model/CRegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{

struct KindName {
    mode_t type;
    const char *name;
};
// Kinds matched against the type bits of a mode. Character and block devices both read as a
// device, and an unlisted kind stays "something else".
constexpr KindName kOtherKinds[] = {
    {S_IFDIR, "a folder"}, {S_IFIFO, "a named pipe"}, {S_IFSOCK, "a socket"},
    {S_IFCHR, "a device"}, {S_IFBLK, "a device"},
};

} // namespace

CRegularFile::~CRegularFile()
{
    Close();
}

void CRegularFile::Close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    // Reset after closing, so that the destructor after Release, or a second Close, touches no
    // descriptor.
    m_descriptor = -1;
}

int CRegularFile::Release()
{
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    return descriptor;
}

// Every failure after the open goes through here, so a refused file never leaves its descriptor
// open.
CRegularFile::Opened CRegularFile::Fail(Opened result, const QString &reason)
{
    Close();
    m_error = reason;
    return result;
}

CRegularFile::Opened CRegularFile::Look(const QString &path, struct stat &status, QString *error)
{
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int reason = errno;
        if (error)
            *error = SystemReason(reason);
        // Only ENOENT counts as Missing; any other stat failure, a denied permission for one, is
        // Failed with the system's text.
        return reason == ENOENT ? Opened::Missing : Opened::Failed;
    }
    if (S_ISREG(status.st_mode))
        return Opened::Yes;
    if (error)
        *error = Refusal(status.st_mode);
    return Opened::NotRegular;
}

CRegularFile::Opened CRegularFile::OpenForReading(const QString &path)
{
    Close();
    m_error.clear();
    // The kind is known before the open, which for a device may do
    // something, and again after it, in case the file was replaced between.
    // O_NONBLOCK lets a pipe that came in between be opened without a writer.
    const Opened looked = Look(path, m_status, &m_error);
    if (looked != Opened::Yes)
        return looked;
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_descriptor < 0) {
        const int error = errno;
        return Fail(error == ENOENT ? Opened::Missing : Opened::Failed, SystemReason(error));
    }
    // The descriptor's own status, not the path's, so a file swapped in after the stat is judged
    // by what was actually opened.
    if (::fstat(m_descriptor, &m_status) != 0)
        return Fail(Opened::Failed, SystemReason(errno));
    if (!S_ISREG(m_status.st_mode))
        return Fail(Opened::NotRegular, Refusal(m_status.st_mode));
    return Opened::Yes;
}

CRegularFile::Contents CRegularFile::ReadWhole(const QString &path, qint64 limit)
{
    using Found = Contents::Found;
    CRegularFile regular;
    switch (regular.OpenForReading(path)) {
    case Opened::Yes:
        break;
    case Opened::Missing:
        return {Found::Missing, {}, {}};
    default:
        return {Found::Unusable, {}, regular.Error()};
    }
    // Refused from its status alone: with a limit of 1048576, a file of 1048577 bytes is never
    // read.
    if (regular.Status().st_size > limit)
        return {Found::Unusable, {}, TooLarge(regular.Status().st_size, limit)};
    QFile in;
    // From here the QFile owns and closes the descriptor; regular no longer does.
    if (!in.open(regular.Release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {Found::Unusable, {}, in.errorString()};
    // One byte more than the limit tells a file that grew since its size
    // was taken, without reading the rest of it.
    QByteArray bytes;
    while (bytes.size() <= limit) {
        // Asks only for what fills limit + 1 bytes. With limit 10 and a file grown to 15 bytes,
        // reading stops at 11, and the size reported is the larger of 11 and what QFile finds.
        const QByteArray more = in.read(limit + 1 - bytes.size());
        if (in.error() != QFileDevice::NoError)
            return {Found::Unusable, {}, in.errorString()};
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (bytes.size() > limit)
        return {Found::Unusable, {}, TooLarge(qMax<qint64>(bytes.size(), in.size()), limit)};
    return {Found::Whole, std::move(bytes), {}};
}

QString CRegularFile::TooLarge(qint64 size, qint64 limit)
{
    return QStringLiteral("It is %1 bytes long, more than the %2 bytes this file is ever written with: it "
                          "was not read, and is kept as it is.")
        .arg(size)
        .arg(limit);
}

QString CRegularFile::TooLargeToWrite(qint64 size, qint64 limit)
{
    return QStringLiteral("Written, it would be %1 bytes long, more than the %2 bytes it is read with at the "
                          "start: it was not written, and is kept as it is.")
        .arg(size)
        .arg(limit);
}

bool CRegularFile::MayReplace(const QString &path, QString *error)
{
    struct stat status {
    };
    // Whatever else keeps the path from being looked at keeps the save from
    // writing there too, which then gives its own reason.
    return Look(path, status, error) != Opened::NotRegular;
}

QString CRegularFile::Refusal(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    const char *name = "something else";
    for (const KindName &kind : kOtherKinds)
        if ((mode & S_IFMT) == kind.type)
            name = kind.name;
    return QStringLiteral("It is %1, not a regular file.").arg(QString::fromLatin1(name));
}

QString CRegularFile::SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
