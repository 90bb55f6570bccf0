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
    m_descriptor = -1;
}

int CRegularFile::Release()
{
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    return descriptor;
}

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
    if (::fstat(m_descriptor, &m_status) != 0)
        return Fail(Opened::Failed, SystemReason(errno));
    if (!S_ISREG(m_status.st_mode))
        return Fail(Opened::NotRegular, Refusal(m_status.st_mode));
    return Opened::Yes;
}

std::optional<QByteArray> CRegularFile::ReadWhole(const QString &path)
{
    CRegularFile regular;
    if (regular.OpenForReading(path) != Opened::Yes)
        return std::nullopt;
    QFile in;
    if (!in.open(regular.Release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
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
