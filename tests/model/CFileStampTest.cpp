#include "model/CFileCrypt.h"
#include "model/CFileStamp.h"
#include "tests/support/AtReplace.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/PlainUser.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace
{

using Disk = CFileStamp::Disk;

// A catalog as plain text, long enough for the container reader to take it.
const QByteArray kOriginal = R"({"libraryName": "Hall_IR.lib", "libraries": []})";

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

timespec TimeOf(const QString &path)
{
    struct stat status{};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

// To the nanosecond, which Qt's file times do not reach.
bool SetTime(const QString &path, const timespec &time)
{
    const timespec times[2] = {time, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Another program's write that keeps the file's size and time, to the
// nanosecond: only the bytes tell it.
bool WriteKeepingTime(const QString &path, const QByteArray &bytes)
{
    const timespec time = TimeOf(path);
    return Write(path, bytes) && SetTime(path, time);
}

QByteArray OtherBytesOfTheSameSize()
{
    QByteArray other = kOriginal;
    other.replace("Hall", "Door");
    return other;
}

// The stamp of the file as the window reads it.
CFileStamp StampAsRead(const QString &path)
{
    CFileCrypt crypt;
    std::vector<char> buffer;
    std::uint64_t length = 0;
    EXPECT_TRUE(crypt.ReadFile(path, buffer, length));
    return crypt.Stamp();
}

// Another program's write, and how the file then stands against the stamp
// taken before it.
struct WriteCase {
    const char *name;
    std::function<bool()> write;
    Disk disk;
    QString reason;
};

class FileStamp : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString PathOf(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

// Another program's write, as seen by a window that read the file: its size
// tells it, and where the size is kept, its bytes, whatever its time says (a
// touch or a rewrite of the same bytes changes nothing). Only a file that is
// not there counts as gone; one that is no regular file is told as such,
// without waiting on it.
TEST_F(FileStamp, TellsAnotherWriteBySizeAndBytes)
{
    const QString path = PathOf("Hall_IR.lib");
    const auto later = [&] {
        timespec time = TimeOf(path);
        ++time.tv_sec;
        return time;
    };
    const WriteCase cases[] = {
        {"untouched", [] { return true; }, Disk::Same, {}},
        {"the same bytes, size and time", [&] { return WriteKeepingTime(path, kOriginal); }, Disk::Same, {}},
        {"touched to a later time", [&] { return SetTime(path, later()); }, Disk::Same, {}},
        {"the same bytes at a later time",
         [&] {
             const timespec time = later();
             return Write(path, kOriginal) && SetTime(path, time);
         },
         Disk::Same,
         {}},
        {"other bytes of the same size at a later time",
         [&] {
             const timespec time = later();
             return Write(path, OtherBytesOfTheSameSize()) && SetTime(path, time);
         },
         Disk::Changed,
         {}},
        {"other bytes of the same size and time",
         [&] { return WriteKeepingTime(path, OtherBytesOfTheSameSize()); }, Disk::Changed, {}},
        {"another size", [&] { return Write(path, kOriginal + " "); }, Disk::Changed, {}},
        {"deleted", [&] { return QFile::remove(path); }, Disk::Gone, {}},
        {"a folder in its place", [&] { return QFile::remove(path) && QDir().mkdir(path); }, Disk::NotRegular,
         "It is a folder, not a regular file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        QDir().rmdir(path);
        if (!Write(path, kOriginal)) {
            ADD_FAILURE() << "not written";
            continue;
        }
        const CFileStamp stamp = StampAsRead(path);
        EXPECT_EQ(stamp.Path(), path);
        if (!c.write()) {
            ADD_FAILURE() << "not changed";
            continue;
        }
        const CFileStamp::Comparison now = stamp.CompareWithDisk();
        EXPECT_EQ(now.disk, c.disk);
        EXPECT_EQ(now.reason, c.reason);
    }
    EXPECT_EQ(CFileStamp().CompareWithDisk().disk, Disk::Same);
}

TEST_F(FileStamp, APipeInTheFilesPlaceIsToldAtOnce)
{
    const QString path = PathOf("Hall_IR.lib");
    ASSERT_TRUE(Write(path, kOriginal));
    const CFileStamp stamp = StampAsRead(path);
    ASSERT_TRUE(QFile::remove(path));
    NamedPipe pipe(path);
    ASSERT_TRUE(pipe.Made());
    CFileStamp::Comparison now;
    EXPECT_TRUE(pipe.ReturnsUnaided([&] { now = stamp.CompareWithDisk(); }));
    EXPECT_EQ(now.disk, Disk::NotRegular);
    EXPECT_EQ(now.reason, "It is a named pipe, not a regular file.");
}

// A file the user may write but not read (mode 200): a change of its size
// or time shows without a read; where both are kept, nothing can tell that
// its bytes are, so the reason it cannot be read is given.
TEST_F(FileStamp, AFileThatCannotBeReadGivesTheReason)
{
    const QString path = PathOf("Hall_IR.lib");
    const WriteCase cases[] = {
        {"untouched", [] { return true; }, Disk::Unreadable, QString::fromLocal8Bit(std::strerror(EACCES))},
        {"other bytes of the same size and time",
         [&] { return WriteKeepingTime(path, OtherBytesOfTheSameSize()); }, Disk::Unreadable,
         QString::fromLocal8Bit(std::strerror(EACCES))},
        {"another size", [&] { return Write(path, kOriginal + " "); }, Disk::Changed, {}},
    };
    ASSERT_TRUE(PlainUser::Own(m_dir.path()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!Write(path, kOriginal)) {
            ADD_FAILURE() << "not written";
            continue;
        }
        const CFileStamp stamp = StampAsRead(path);
        if (!c.write() || !PlainUser::Own(path) ||
            !QFile::setPermissions(path, QFileDevice::WriteOwner)) {
            ADD_FAILURE() << "not changed";
            continue;
        }
        CFileStamp::Comparison now;
        {
            const PlainUser plain;
            if (!plain.Holds())
                GTEST_SKIP() << "run as root, and the thread may not make its file accesses as another user";
            now = stamp.CompareWithDisk();
        }
        EXPECT_EQ(now.disk, c.disk);
        EXPECT_EQ(now.reason, c.reason);
        QFile::remove(path);
    }
}

// A written file's stamp is made from the bytes written: another program's
// write just after the file took its place is not taken for them.
TEST_F(FileStamp, AWrittenFilesStampIsOfTheBytesWritten)
{
    const QString path = PathOf("Hall_IR.lib");
    // Written in pieces of its own, read back in others, and whole.
    std::string payload(600 * 1000, 'p');
    for (std::size_t i = 0; i < payload.size(); i += 997)
        payload[i] = char('a' + i % 26);
    CFileCrypt crypt;
    ASSERT_TRUE(crypt.WriteFile(CFileCrypt::kLibrary, payload.data(), payload.size(), path));
    EXPECT_EQ(crypt.Stamp().Path(), path);
    EXPECT_EQ(crypt.Stamp().CompareWithDisk().disk, Disk::Same);
    EXPECT_EQ(StampAsRead(path).CompareWithDisk().disk, Disk::Same);

    const QByteArray other(QFile(path).size(), 'o');
    const AtReplace otherProgram(path, AtReplace::Moment::After, [&] { WriteKeepingTime(path, other); });
    ASSERT_TRUE(crypt.WriteFile(CFileCrypt::kLibrary, payload.data(), payload.size(), path));
    EXPECT_TRUE(otherProgram.Done());
    EXPECT_EQ(crypt.Stamp().CompareWithDisk().disk, Disk::Changed);
}

} // namespace
