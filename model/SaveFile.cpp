#include "model/SaveFile.h"

#include "model/CRegularFile.h"

#include <QByteArray>
#include <QSaveFile>

#include <utility>

namespace
{

SaveFile::ReplaceSeam &Seam()
{
    static SaveFile::ReplaceSeam seam;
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

bool SaveFile::Commit(QSaveFile &file, QString *error, const BeforeReplace &beforeReplace)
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
    // Something else may have taken the target's place while it was written.
    QString refusal;
    if (!CRegularFile::MayReplace(target, &refusal))
        return Discard(file, error, refusal);
    if (beforeReplace && !beforeReplace(&refusal))
        return Discard(file, error, refusal);
    if (!file.commit())
        return Fail(error, file.errorString());
    Call(Seam().afterReplace, target);
    return true;
}

SaveFile::ReplaceSeam SaveFile::SetReplaceSeam(ReplaceSeam seam)
{
    std::swap(seam, Seam());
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
