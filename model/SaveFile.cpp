#include "model/SaveFile.h"

#include "model/CRegularFile.h"
#include "model/CSaveLock.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

SaveFile::ReplaceSeam &Seam()
{
    static SaveFile::ReplaceSeam seam;
    return seam;
}

SaveFile::LockSeam &Locking()
{
    static SaveFile::LockSeam seam;
    return seam;
}

void Call(const std::function<void(const QString &)> &seam, const QString &target)
{
    if (seam)
        seam(target);
}

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Drops the temporary file; the target stays as it is.
bool Discard(QSaveFile &file, QString *error, const QString &reason)
{
    file.cancelWriting();
    file.commit(); // after the cancel this removes the temporary file
    return Fail(error, reason);
}

// Drops the temporary file, keeping the reason the last failure gave.
bool Discard(QSaveFile &file, QString *error)
{
    return Discard(file, error, file.errorString());
}

// Whatever is at a path, as far as its status tells: a replace, a write in
// place or a change of time since shows here.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static Identity Of(const QString &path)
    {
        Identity identity;
        struct stat status{};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return identity;
        identity.exists = true;
        identity.device = status.st_dev;
        identity.inode = status.st_ino;
        identity.size = status.st_size;
        identity.modified = status.st_mtim;
        identity.changed = status.st_ctim;
        return identity;
    }

    bool operator==(const Identity &other) const
    {
        const auto same = [](const timespec &a, const timespec &b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && same(modified, other.modified) && same(changed, other.changed);
    }
};

QString BusyReason()
{
    return QStringLiteral("Another save into its folder did not end within %1 seconds.")
        .arg(double(Locking().wait.count()) / 1000.0);
}

// Takes the lock of a checked save. A folder that cannot be locked is saved
// into unlocked, as it was before saves took turns; false only when another
// save held it for all of the wait.
bool TakeLock(CSaveLock &lock, const QString &target)
{
    const SaveFile::LockSeam &seam = Locking();
    return lock.Take(seam.wait, [&] { Call(seam.busy, target); }) != CSaveLock::Taken::Busy;
}

// True, with the lock held, once the check lets file take its target's
// place; otherwise the temporary file is dropped, with the reason.
bool TakeTurn(QSaveFile &file, CSaveLock &lock, const SaveFile::ReplaceCheck &check, QString *error)
{
    const QString target = file.fileName();
    QString refusal;
    bool answered = false; // the user said yes to the file as it was when asked
    Identity asked;
    for (;;) {
        if (!TakeLock(lock, target))
            return Discard(file, error, BusyReason());
        if (answered && Identity::Of(target) == asked)
            return true;
        if (!CRegularFile::MayReplace(target, &refusal))
            return Discard(file, error, refusal);
        const SaveFile::Verdict verdict = check.compare(&refusal);
        if (verdict == SaveFile::Verdict::Replace)
            return true;
        if (verdict == SaveFile::Verdict::Refuse || !check.ask)
            return Discard(file, error, refusal);
        // Another save, or the user's own box, may take its time meanwhile.
        asked = Identity::Of(target);
        lock.Release();
        if (!check.ask(&refusal))
            return Discard(file, error, refusal);
        answered = true;
    }
}

} // namespace

bool SaveFile::Open(QSaveFile &file, QString *error)
{
    // Renamed over a named pipe, a device or a folder, the new file would
    // take the place of something that is no file of ours.
    if (!CRegularFile::MayReplace(file.fileName(), error))
        return false;
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, file.errorString());
    return true;
}

bool SaveFile::WriteAll(QIODevice &device, const char *data, qint64 size)
{
    // A disk that fills up takes the part of a write that fits and gives no
    // reason; the write of the rest fails with it.
    while (size > 0) {
        const qint64 written = device.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool SaveFile::WriteAll(QIODevice &device, const QByteArray &bytes)
{
    return WriteAll(device, bytes.constData(), bytes.size());
}

bool SaveFile::Commit(QSaveFile &file, QString *error, const ReplaceCheck &check)
{
    // QSaveFile::commit() puts the file in place even when writing out its
    // last buffered bytes fails, and a small file is nothing but buffered
    // bytes until then: they are written out and checked here first. A flush
    // cut short by a full disk gives its reason only when the rest is tried.
    if (file.error() == QFileDevice::NoError && !file.flush())
        file.flush();
    if (file.error() != QFileDevice::NoError)
        return Discard(file, error);
    const QString target = file.fileName();
    Call(Seam().beforeReplace, target);
    CSaveLock lock(target);
    if (check.compare) {
        // The new file goes to disk before the lock is taken: another save
        // waits for the check and the rename only. commit() syncs again, with
        // nothing left to write.
        ::fsync(file.handle());
        if (!TakeTurn(file, lock, check, error))
            return false;
    } else {
        // Something else may have taken the target's place while it was written.
        QString refusal;
        if (!CRegularFile::MayReplace(target, &refusal))
            return Discard(file, error, refusal);
    }
    if (!file.commit())
        return Fail(error, file.errorString());
    lock.Release();
    Call(Seam().afterReplace, target);
    return true;
}

SaveFile::ReplaceSeam SaveFile::SetReplaceSeam(ReplaceSeam seam)
{
    std::swap(seam, Seam());
    return seam;
}

SaveFile::LockSeam SaveFile::SetLockSeam(LockSeam seam)
{
    std::swap(seam, Locking());
    return seam;
}

bool SaveFile::Replace(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    QSaveFile file(path);
    if (!Open(file, error))
        return false;
    if (!write(file))
        return Discard(file, error);
    return Commit(file, error);
}

bool SaveFile::ReplaceKept(const QString &path, const QByteArray &bytes, QString *error)
{
    if (bytes.size() > CRegularFile::KeptFileLimit)
        return Fail(error, CRegularFile::TooLargeToWrite(bytes.size(), CRegularFile::KeptFileLimit));
    return Replace(
        path, [&bytes](QIODevice &file) { return WriteAll(file, bytes); }, error);
}
