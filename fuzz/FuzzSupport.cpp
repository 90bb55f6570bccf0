#include "fuzz/FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport
{

void Check(bool holds, const char *reason)
{
    if (holds)
        return;
    std::fprintf(stderr, "Fuzz check failed: %s\n", reason);
    std::fflush(stderr);
    std::abort();
}

QString ScratchPath(const QString &fileName)
{
    // One folder for the whole run: libFuzzer calls a target millions of
    // times, and parallel jobs are separate processes with folders of their own.
    static QTemporaryDir folder;
    Check(folder.isValid(), "the scratch folder can be made");
    return folder.filePath(fileName);
}

bool WriteScratch(const QString &path, const char *data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data, qint64(size)) == qint64(size);
}

QString Latin1Text(const std::uint8_t *data, std::size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString TypedText(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace FuzzSupport
