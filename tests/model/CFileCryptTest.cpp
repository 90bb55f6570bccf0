/*
 * Checks the enciphered container format end to end. CFileCrypt writes it either in one WriteFile
 * call or as BeginWrite, any number of Append calls, then CommitWrite. The file is a 4-byte magic
 * for the kind, 4 salt bytes, and a CFB-enciphered body of payload, 'Z' padding to a whole 16-byte
 * block and a 16-byte length block. ReadFile returns the payload and padding with a zero byte
 * after them. The tests also cover plain files, damaged files, refused kinds, failed or declined
 * writes that keep the old file, and paths that are not regular files.
 */
#include "model/CFileCrypt.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

class CFileCryptTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so each test gets its own empty temporary folder.
    QString PathOf(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, so a missing file compares like an
        // empty one rather than stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteRaw(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // A fatal assertion in a void helper returns only from the helper; the calling test goes
        // on and reports the failure at the end.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// Cycles through the lowercase letters, e.g. size 28 gives "abc…zab". It has no zero bytes, so
// searching the file for a slice of it is meaningful.
std::string Payload(std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text += char('a' + i % 26);
    return text;
}

TEST_F(CFileCryptTest, FileSizeLayoutAndRoundTripByPayloadLength)
{
    struct Case {
        std::size_t payload;
        qint64 fileSize;
        bool readable;
    };
    // File size is the 8-byte header plus the payload rounded up to 16 plus the 16-byte length
    // block: 0 → 24, 1 and 16 → 40, 17 → 8+32+16 = 56, 1000 → 8+1008+16 = 1032. A 24-byte
    // container is written but not read back.
    const Case cases[] = {{0, 24, false}, {1, 40, true}, {16, 40, true}, {17, 56, true}, {1000, 1032, true}};
    // A fixed seed makes the salt, and so the whole file, repeat from run to run.
    std::srand(7);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payload);
        const QString path = PathOf("lib_IR.lib");
        const std::string payload = Payload(c.payload);
        CFileCrypt writer;
        if (!writer.WriteFile(CFileCrypt::kLibrary, payload.data(), payload.size(), path)) {
            ADD_FAILURE() << "not written";
            continue;
        }
        const QByteArray raw = ReadAll(path);
        EXPECT_EQ(raw.size(), c.fileSize);
        EXPECT_EQ(raw.left(4), "LIBI");
        // Salt words are 15-bit values whatever range rand() has.
        if (raw.size() >= 8) {
            // Bytes 5 and 7 are the high bytes of the two little-endian salt words.
            EXPECT_EQ(raw[5] & 0x80, 0);
            EXPECT_EQ(raw[7] & 0x80, 0);
        }
        if (c.payload > 0) {
            // The first eight payload bytes must not appear in clear, so the body is enciphered.
            EXPECT_EQ(raw.indexOf(QByteArray::fromStdString(payload.substr(0, 8))), -1);
        }

        CFileCrypt reader;
        // The buffer and length start with junk so that a failed read is seen to clear them.
        std::vector<char> buffer{'x'};
        std::uint64_t length = 99;
        const bool read = reader.ReadFile(path, buffer, length);
        EXPECT_EQ(read, c.readable);
        if (!c.readable) {
            EXPECT_EQ(length, 0u);
            EXPECT_TRUE(buffer.empty());
            continue;
        }
        // EXPECT does not stop the test, so these guards keep the indexing below from running on a
        // failed or short read.
        if (!read)
            continue;
        EXPECT_EQ(length, c.payload);
        // Size is the body after the header plus one. For 17 bytes that is 56 − 8 + 1 = 49:
        // payload 17, padding 15, then the zero byte at index 32.
        EXPECT_EQ(buffer.size(), std::size_t(c.fileSize - 8 + 1));
        if (length != c.payload || buffer.size() != std::size_t(c.fileSize - 8 + 1))
            continue;
        EXPECT_EQ(std::string(buffer.data(), length), payload);
        // Padding brings the payload to a whole block, e.g. 17 → 15 and 16 → 0.
        const std::size_t padding = c.payload % 16 == 0 ? 0 : 16 - c.payload % 16;
        EXPECT_EQ(std::string(buffer.data() + length, padding), std::string(padding, 'Z'));
        EXPECT_EQ(buffer[length + padding], '\0');
    }
}

// The container enciphered in one run over the whole body, as the format
// describes it: payload, padding to a whole block, then the length block.
QByteArray ExpectedContainer(const std::string &payload, const QByteArray &header)
{
    // Rebuilds the file independently of the writer. The key is the 12 library-key bytes followed
    // by the 4 salt bytes of the given header, and the cipher starts from initialChain.
    const ContainerKeys keys;
    std::string body = payload;
    // The outer % 16 gives no padding when the size is already a whole number of blocks.
    body.append((16 - body.size() % 16) % 16, 'Z');
    std::string lengthBlock(16, 'Z');
    for (int i = 0; i < 8; ++i)
        lengthBlock[i] = char((std::uint64_t(payload.size()) >> (8 * i)) & 0xFF);
    body += lengthBlock;
    std::uint8_t key[16];
    std::copy(keys.libraryKey.begin(), keys.libraryKey.end(), key);
    // Header bytes 4–7 are the salt. They fill the last four key bytes, so each file's key differs
    // with its salt.
    std::copy(header.begin() + 4, header.begin() + 8, key + 12);
    CAesCipher cipher(keys.initialChain);
    cipher.MakeKey(key);
    auto *bytes = reinterpret_cast<std::uint8_t *>(body.data());
    // A single CFB run over the whole body, enciphered in place.
    cipher.EncryptCFB(bytes, bytes, body.size());
    // The header is taken from the written file itself, because the salt is random.
    return header.left(8) + QByteArray::fromStdString(body);
}

// Written whole or in pieces of any size, across the chunks the writer
// enciphers at a time, the file is the same container.
TEST_F(CFileCryptTest, PayloadInPiecesGivesTheContainerOfTheWhole)
{
    const QString path = PathOf("pieces_IR.lib");
    for (const std::size_t size : {std::size_t(1), std::size_t(15), std::size_t(16), std::size_t(17),
                                   std::size_t(262144), std::size_t(600007)}) {
        const std::string payload = Payload(size);
        for (const std::size_t piece : {std::size_t(7), std::size_t(4096), size}) {
            SCOPED_TRACE(std::to_string(size) + " in pieces of " + std::to_string(piece));
            CFileCrypt writer;
            EXPECT_TRUE(writer.BeginWrite(CFileCrypt::kLibrary, path));
            for (std::size_t at = 0; at < size; at += piece)
                writer.Append(payload.data() + at, std::min(piece, size - at));
            EXPECT_TRUE(writer.CommitWrite());
            const QByteArray raw = ReadAll(path);
            // Passing the file as the header lets the expected container use the file's own salt.
            EXPECT_EQ(raw, ExpectedContainer(payload, raw));

            std::vector<char> buffer;
            std::uint64_t length = 0;
            EXPECT_TRUE(CFileCrypt().ReadFile(path, buffer, length));
            EXPECT_EQ(std::string(buffer.data(), std::size_t(length)), payload);
        }
    }
    // An Append with no BeginWrite is tolerated, but the commit fails and gives a reason.
    CFileCrypt unopened;
    unopened.Append("text", 4);
    QString reason;
    EXPECT_FALSE(unopened.CommitWrite(&reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(CFileCryptTest, EveryKindUsesItsMagicAndKeySetting)
{
    const std::string payload = Payload(50);
    const char *magics[] = {"LIBI", "PICL", "PRJF"};
    // Kind 1 gives the same magic as kLibrary earlier in this file.
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(magics[kind - 1]);
        const QString path = PathOf("kind.bin");
        if (!CFileCrypt().WriteFile(kind, payload.data(), payload.size(), path)) {
            ADD_FAILURE() << "not written";
            continue;
        }
        EXPECT_EQ(ReadAll(path).left(4), magics[kind - 1]);
        std::vector<char> buffer;
        std::uint64_t length = 0;
        if (!CFileCrypt().ReadFile(path, buffer, length)) {
            ADD_FAILURE() << "not read back";
            continue;
        }
        EXPECT_EQ(std::string(buffer.data(), length), payload);
    }

    ContainerKeys own;
    // Eight hex digits are too few and "XX" are not hex; each refusal leaves the key as it was.
    EXPECT_FALSE(ContainerKeys::AssignHex(own.libraryKey, "00112233"));
    EXPECT_FALSE(ContainerKeys::AssignHex(own.libraryKey, "00112233445566778899aaXX"));
    EXPECT_EQ(own.libraryKey, ContainerKeys().libraryKey);
    // 24 hex digits make the 12 key bytes. Spaces are skipped and either case is taken, while
    // ToHex writes lowercase.
    ASSERT_TRUE(ContainerKeys::AssignHex(own.libraryKey, "00 11 22 33 44 55 66 77 88 99 aa BB"));
    EXPECT_EQ(ContainerKeys::ToHex(own.libraryKey), "00112233445566778899aabb");

    const QString path = PathOf("own.lib");
    ASSERT_TRUE(CFileCrypt(own).WriteFile(CFileCrypt::kLibrary, payload.data(), payload.size(), path));
    std::vector<char> buffer;
    std::uint64_t length = 0;
    ASSERT_TRUE(CFileCrypt(own).ReadFile(path, buffer, length));
    EXPECT_EQ(std::string(buffer.data(), length), payload);
    const bool readWithDefaults = CFileCrypt().ReadFile(path, buffer, length);
    // Default keys may either fail or decode to other bytes; only a correct decode of the payload
    // counts as a failure here.
    EXPECT_FALSE(readWithDefaults && std::string(buffer.data(), length) == payload);
}

TEST_F(CFileCryptTest, PlainTextIsReadUnchangedFromFortyBytes)
{
    const QByteArray json = R"({"libraryName":"Home","libraries":[],"x":1})";
    // Keeps the sample at or above the 40 bytes the reader needs before it takes a file as plain
    // text.
    ASSERT_GE(json.size(), 40);
    const QString path = PathOf("plain.json");
    WriteRaw(path, json);
    std::vector<char> buffer;
    std::uint64_t length = 0;
    ASSERT_TRUE(CFileCrypt().ReadFile(path, buffer, length));
    EXPECT_EQ(QByteArray(buffer.data(), qsizetype(length)), json);
    EXPECT_EQ(buffer.back(), '\0');

    // 39 bytes is one too few, so the same text is now refused.
    WriteRaw(path, json.left(39));
    EXPECT_FALSE(CFileCrypt().ReadFile(path, buffer, length));
    EXPECT_FALSE(CFileCrypt().ReadFile(PathOf("missing.lib"), buffer, length));
}

TEST_F(CFileCryptTest, RefusesBrokenContainers)
{
    const QString path = PathOf("broken.lib");
    const std::string payload = Payload(17);
    ASSERT_TRUE(CFileCrypt().WriteFile(CFileCrypt::kLibrary, payload.data(), payload.size(), path));
    const QByteArray whole = ReadAll(path);

    std::vector<char> buffer;
    std::uint64_t length = 0;
    // A body that is not whole blocks.
    WriteRaw(path, whole.left(whole.size() - 1));
    EXPECT_FALSE(CFileCrypt().ReadFile(path, buffer, length));
    // Cut after the first block: the "length block" is padded payload whose
    // value is far beyond the body.
    WriteRaw(path, whole.left(40));
    QString reason;
    EXPECT_FALSE(CFileCrypt().ReadFile(path, buffer, length, &reason));
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(reason, "The container is damaged.");
}

// Kinds 0, 4 and −1 are refused before any file is opened: the existing file keeps its bytes and
// no new file appears.
TEST_F(CFileCryptTest, BadKindTouchesNoFile)
{
    const QString existing = PathOf("keep.lib");
    WriteRaw(existing, "old content");
    const std::string payload = Payload(20);
    for (int kind : {0, 4, -1}) {
        EXPECT_FALSE(CFileCrypt().WriteFile(kind, payload.data(), payload.size(), existing));
        EXPECT_FALSE(CFileCrypt().WriteFile(kind, payload.data(), payload.size(), PathOf("new.lib")));
    }
    EXPECT_EQ(ReadAll(existing), "old content");
    EXPECT_FALSE(QFile::exists(PathOf("new.lib")));
}

// A disk that fills up during the write: early in a large file, in the last
// block of a large file, or anywhere in a small one, whose bytes all go out
// only when the file is committed. The old file stays byte for byte and the
// reason is the system's.
TEST_F(CFileCryptTest, FailedWriteKeepsTheOldFile)
{
    const QString path = PathOf("library_IR.lib");
    const std::string oldPayload = Payload(100);
    ASSERT_TRUE(CFileCrypt().WriteFile(CFileCrypt::kLibrary, oldPayload.data(), oldPayload.size(), path));
    const QByteArray before = ReadAll(path);

    // Every byte that fits but the last.
    const auto allButTheLastByte = [this](const std::string &payload) {
        const QString scratch = PathOf("scratch_IR.lib");
        EXPECT_TRUE(CFileCrypt().WriteFile(CFileCrypt::kLibrary, payload.data(), payload.size(), scratch));
        // The scratch file's size less one lets every byte but the last reach the disk, e.g. the
        // 2000-byte payload gives a 2024-byte file and a limit of 2023.
        return rlim_t(QFile(scratch).size() - 1);
    };
    const std::string large = Payload(100000);
    const std::string small = Payload(2000);
    const struct {
        const char *name;
        const std::string &payload;
        rlim_t limit;
    } cases[] = {
        {"large, early block", large, 4096},
        {"large, last block", large, allButTheLastByte(large)},
        {"small", small, 1000},
        {"small, last block", small, allButTheLastByte(small)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        bool written = true;
        {
            const FileSizeLimit full(c.limit);
            // If the limit cannot be set, written stays true and the EXPECT_FALSE below reports
            // it.
            if (full.IsSet())
                written = CFileCrypt().WriteFile(CFileCrypt::kLibrary, c.payload.data(), c.payload.size(),
                                                 path, &reason);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(reason, FileSizeLimit::Reason());
        EXPECT_EQ(ReadAll(path), before);
    }

    QString reason;
    EXPECT_FALSE(CFileCrypt().WriteFile(CFileCrypt::kLibrary, oldPayload.data(), oldPayload.size(),
                                        PathOf("no/such/folder/x.lib"), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// Asked once the new file is whole, the caller may keep the old one: it
// stays byte for byte, the new one is gone, and the reason is the caller's.
TEST_F(CFileCryptTest, ADeclinedReplaceKeepsTheOldFile)
{
    const QString path = PathOf("library_IR.lib");
    const std::string oldPayload = Payload(100);
    ASSERT_TRUE(CFileCrypt().WriteFile(CFileCrypt::kLibrary, oldPayload.data(), oldPayload.size(), path));
    const QByteArray before = ReadAll(path);

    CFileCrypt crypt;
    const std::string payload = Payload(300);
    ASSERT_TRUE(crypt.BeginWrite(CFileCrypt::kLibrary, path));
    crypt.Append(payload.data(), payload.size());
    qint64 sizeWhenAsked = 0;
    QString reason;
    SaveFile::ReplaceCheck check;
    // Runs during CommitWrite after the new file is whole. Refusing with a text makes that text
    // the commit's reason.
    check.compare = [&](QString *refusal) {
        sizeWhenAsked = QFile(path).size();
        *refusal = "kept";
        return SaveFile::Verdict::Refuse;
    };
    EXPECT_FALSE(crypt.CommitWrite(&reason, check));
    EXPECT_EQ(reason, "kept");
    EXPECT_EQ(sizeWhenAsked, before.size()) << "asked before the new file took the old one's place";
    EXPECT_EQ(ReadAll(path), before);
    // Only the old file is left; the new file was removed on refusal.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"library_IR.lib"}));
    EXPECT_TRUE(crypt.Stamp().Path().isEmpty()) << "no stamp of a file never put in place";
}

// Only a regular file is read or replaced. A folder or a named pipe at the
// path is refused with what it is, before anything is read or written, and
// nothing waits on the pipe.
TEST_F(CFileCryptTest, TakesOnlyARegularFile)
{
    const QString pipePath = PathOf("pipe_IR.lib");
    NamedPipe pipe(pipePath);
    ASSERT_TRUE(pipe.Made());
    const QString folderPath = PathOf("folder_IR.lib");
    ASSERT_TRUE(QDir().mkdir(folderPath));
    const std::string payload = Payload(100);
    const struct {
        const char *name;
        const QString &path;
        QString reason;
    } cases[] = {
        {"named pipe", pipePath, "It is a named pipe, not a regular file."},
        {"folder", folderPath, "It is a folder, not a regular file."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString readReason, writeReason;
        bool read = true, written = true;
        // Both calls run inside the check that they return unaided, so a call blocking on the pipe
        // fails the test instead of hanging it.
        EXPECT_TRUE(pipe.ReturnsUnaided([&] {
            std::vector<char> buffer;
            std::uint64_t length = 0;
            read = CFileCrypt().ReadFile(c.path, buffer, length, &readReason);
            written = CFileCrypt().WriteFile(CFileCrypt::kLibrary, payload.data(), payload.size(), c.path,
                                             &writeReason);
        }));
        EXPECT_FALSE(read);
        EXPECT_EQ(readReason, c.reason);
        EXPECT_FALSE(written);
        EXPECT_EQ(writeReason, c.reason);
    }
    EXPECT_TRUE(pipe.StillAPipe());
    EXPECT_TRUE(QFileInfo(folderPath).isDir());
    // QDir::System lists the pipe, and no leftover file sits beside it; the folder is not in the
    // Files list.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System), QStringList({"pipe_IR.lib"}));
}

} // namespace
