#include "model/CFileStamp.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace
{

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Another program's write, as seen by a window that stamped the file: only
// a change of its bytes counts, whatever its size and time say.
TEST(FileStamp, TellsAnotherWriteByTheBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Hall_IR.lib");
    const QByteArray original = "LIBI one catalog";
    const struct {
        const char *name;
        bool existedBefore;
        std::function<bool()> write;
        bool changed;
    } cases[] = {
        {"untouched", true, [] { return true; }, false},
        {"the same bytes again", true, [&] { return Write(path, original); }, false},
        {"same size and time, other bytes", true,
         [&] {
             QFile file(path);
             const QDateTime time = file.fileTime(QFileDevice::FileModificationTime);
             return Write(path, "LIBI two catalog") && file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(time, QFileDevice::FileModificationTime);
         },
         true},
        {"other size", true, [&] { return Write(path, original + "s"); }, true},
        {"deleted", true, [&] { return QFile::remove(path); }, false},
        {"made since", false, [&] { return Write(path, original); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.existedBefore && !Write(path, original)) {
            ADD_FAILURE() << "not written";
            continue;
        }
        const CFileStamp stamp = CFileStamp::Take(path);
        EXPECT_EQ(stamp.Path(), path);
        if (!c.write()) {
            ADD_FAILURE() << "not changed";
            continue;
        }
        EXPECT_EQ(stamp.ChangedOnDisk(), c.changed);
    }
    EXPECT_FALSE(CFileStamp().ChangedOnDisk());
}

} // namespace
