#include "model/CFileCrypt.h"

#include "model/CRegularFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr std::size_t kMagicSize = 4;
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kBlock = CAesCipher::kBlockSize;
// Header, at least one payload block and the length block: anything shorter
// holds no payload and is refused.
constexpr qint64 kMinimumFileSize = 40;
constexpr char kPadding = 0x5A;
static_assert(CFileCrypt::kWriteChunk % CAesCipher::kBlockSize == 0);

constexpr const char *kMagics[] = {"LIBI", "PICL", "PRJF"};

int KindOfMagic(const char *header)
{
    for (int i = 0; i < 3; ++i) {
        if (std::memcmp(header, kMagics[i], kMagicSize) == 0)
            return i + 1;
    }
    return 0;
}

void PutLittleEndian64(std::uint64_t value, char *out)
{
    for (int i = 0; i < 8; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
}

std::uint64_t GetLittleEndian64(const char *in)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | std::uint8_t(in[i]);
    return value;
}

std::uint16_t SaltWord()
{
    // rand() may reach 2^31 - 1 here; the file format keeps 15 bits per word.
    return std::uint16_t(std::rand() & 0x7FFF);
}

std::uint8_t *Bytes(char *data)
{
    return reinterpret_cast<std::uint8_t *>(data);
}

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

CFileCrypt::CFileCrypt(const ContainerKeys &keys) : m_keys(keys), m_cipher(keys.initialChain) {}

bool CFileCrypt::SelectKind(int kind)
{
    switch (kind) {
    case kLibrary:
        m_keyPart = m_keys.libraryKey;
        return true;
    case kPicture:
        m_keyPart = m_keys.pictureKey;
        return true;
    case kProject:
        m_keyPart = m_keys.projectKey;
        return true;
    default:
        return false;
    }
}

void CFileCrypt::BuildKey()
{
    std::copy(m_keyPart.begin(), m_keyPart.end(), m_key.begin());
    std::copy(m_salt.begin(), m_salt.end(), m_key.begin() + m_keyPart.size());
}

CFileCrypt::~CFileCrypt() = default;

bool CFileCrypt::WriteFile(int kind, const char *payload, std::uint64_t length, const QString &path,
                           QString *error)
{
    // A bad kind must not cost the user the file that is already there.
    if (!SelectKind(kind) || (length > 0 && !payload))
        return Fail(error, QStringLiteral("Nothing to write."));
    if (!BeginWrite(kind, path, error))
        return false;
    Append(payload, std::size_t(length));
    return CommitWrite(error);
}

bool CFileCrypt::BeginWrite(int kind, const QString &path, QString *error)
{
    m_out.reset();
    m_failure.clear();
    if (!SelectKind(kind))
        return Fail(error, QStringLiteral("Nothing to write."));

    const std::uint16_t first = SaltWord();
    const std::uint16_t second = SaltWord();
    m_salt = {std::uint8_t(first & 0xFF), std::uint8_t(first >> 8), std::uint8_t(second & 0xFF),
              std::uint8_t(second >> 8)};
    BuildKey();
    m_cipher.MakeKey(m_key.data());
    // Without a working cipher the payload would go to disk in the clear.
    if (!m_cipher.IsKeyReady())
        return Fail(error, QStringLiteral("The cipher cannot be set up."));

    m_out = std::make_unique<QSaveFile>(path);
    if (!SaveFile::Open(*m_out, error)) {
        m_out.reset();
        return false;
    }
    m_hash.Result(); // starts the hash again
    char header[kHeaderSize];
    std::memcpy(header, kMagics[kind - 1], kMagicSize);
    std::memcpy(header + kMagicSize, m_salt.data(), m_salt.size());
    // A file that is not committed is removed with its QSaveFile.
    if (!WriteOut(header, kHeaderSize))
        return Fail(error, m_failure);
    m_written = 0;
    m_pending.resize(kWriteChunk);
    m_pendingSize = 0;
    return true;
}

void CFileCrypt::Append(const char *data, std::size_t length)
{
    if (!m_out)
        return;
    m_written += length;
    while (length > 0) {
        const std::size_t taken = std::min(length, m_pending.size() - m_pendingSize);
        std::memcpy(m_pending.data() + m_pendingSize, data, taken);
        m_pendingSize += taken;
        data += taken;
        length -= taken;
        if (m_pendingSize == m_pending.size())
            Flush();
    }
}

void CFileCrypt::Flush()
{
    const std::size_t whole = m_pendingSize - m_pendingSize % kBlock;
    if (!m_out || whole == 0)
        return;
    m_cipher.EncryptCFB(Bytes(m_pending.data()), Bytes(m_pending.data()), whole);
    // After a failed write the rest goes nowhere and the old file stays;
    // CommitWrite reports the reason.
    if (!WriteOut(m_pending.data(), whole)) {
        m_pendingSize = 0;
        return;
    }
    std::memmove(m_pending.data(), m_pending.data() + whole, m_pendingSize - whole);
    m_pendingSize -= whole;
}

bool CFileCrypt::WriteOut(const char *data, std::size_t length)
{
    // The hash is taken while the bytes are in the cache, and from the bytes
    // themselves: the file is never read back.
    m_hash.Add(data, length);
    if (SaveFile::WriteAll(*m_out, data, qint64(length)))
        return true;
    m_failure = m_out->errorString();
    m_out.reset();
    return false;
}

bool CFileCrypt::CommitWrite(QString *error, const SaveFile::ReplaceCheck &check)
{
    if (!m_out)
        return Fail(error, m_failure.isEmpty() ? QStringLiteral("Nothing to write.") : m_failure);
    // The last piece is padded to a whole block, and the length block follows
    // it; the bytes of that block after the length are padding too.
    Flush();
    if (m_out) {
        const std::size_t tail = m_pendingSize == 0 ? kBlock : 2 * kBlock;
        std::fill(m_pending.begin() + std::ptrdiff_t(m_pendingSize), m_pending.begin() + std::ptrdiff_t(tail),
                  kPadding);
        PutLittleEndian64(m_written, m_pending.data() + tail - kBlock);
        m_pendingSize = tail;
        Flush();
    }
    std::vector<char>().swap(m_pending);
    m_pendingSize = 0;
    if (!m_out)
        return Fail(error, m_failure);
    const std::unique_ptr<QSaveFile> out = std::move(m_out);
    CFileStamp written = CFileStamp::Of(out->fileName(), m_hash);
    if (!SaveFile::Commit(*out, error, check))
        return false;
    m_stamp = std::move(written);
    return true;
}

bool CFileCrypt::ReadFile(const QString &path, std::vector<char> &buffer, std::uint64_t &length,
                          QString *error)
{
    length = 0;
    buffer.clear();
    m_contentRefused = false;
    const auto refuse = [this, error](const QString &reason) {
        m_contentRefused = true;
        return Fail(error, reason);
    };
    CRegularFile regular;
    if (regular.OpenForReading(path) != CRegularFile::Opened::Yes)
        return Fail(error, regular.Error());
    QFile in;
    // Unbuffered: the body is read straight into the buffer, with no second
    // copy of a file that may be tens of megabytes.
    if (!in.open(regular.Release(), QIODevice::ReadOnly | QIODevice::Unbuffered,
                 QFileDevice::AutoCloseHandle))
        return Fail(error, in.errorString());
    const qint64 size = in.size();
    if (size < kMinimumFileSize)
        return refuse(QStringLiteral("The file is too short."));

    // The stamp hashes the bytes as read, before they are deciphered.
    m_hash.Result();
    char header[kHeaderSize];
    if (in.read(header, kHeaderSize) != qint64(kHeaderSize))
        return Fail(error, in.errorString());
    m_hash.Add(header, kHeaderSize);
    const int kind = KindOfMagic(header);
    if (kind == 0) {
        std::vector<char> text(std::size_t(size) + 1, '\0');
        std::memcpy(text.data(), header, kHeaderSize);
        const qint64 rest = size - qint64(kHeaderSize);
        if (in.read(text.data() + kHeaderSize, rest) != rest)
            return Fail(error, in.errorString());
        m_hash.Add(text.data() + kHeaderSize, std::size_t(rest));
        m_stamp = CFileStamp::Of(path, m_hash);
        buffer = std::move(text);
        length = std::uint64_t(size);
        return true;
    }

    SelectKind(kind);
    std::memcpy(m_salt.data(), header + kMagicSize, m_salt.size());
    BuildKey();

    const std::size_t body = std::size_t(size) - kHeaderSize;
    std::vector<char> data(body + 1, '\0');
    if (in.read(data.data(), qint64(body)) != qint64(body))
        return Fail(error, in.errorString());
    in.close();
    m_hash.Add(data.data(), body);
    CFileStamp stamp = CFileStamp::Of(path, m_hash);
    if (DecryptInPlace(data.data(), body) == 0)
        return refuse(QStringLiteral("The container is damaged."));

    char *lengthBlock = data.data() + body - kBlock;
    const std::uint64_t payloadLength = GetLittleEndian64(lengthBlock);
    lengthBlock[0] = '\0';
    if (payloadLength > body - kBlock)
        return refuse(QStringLiteral("The container is damaged."));
    m_stamp = std::move(stamp);
    buffer = std::move(data);
    length = payloadLength;
    return true;
}

std::size_t CFileCrypt::DecryptInPlace(char *buffer, std::size_t length)
{
    if (!buffer || length == 0 || length % kBlock != 0)
        return 0;
    m_cipher.MakeKey(m_key.data());
    if (!m_cipher.IsKeyReady())
        return 0;
    m_cipher.DecryptCFB(Bytes(buffer), Bytes(buffer), length);
    return length;
}
