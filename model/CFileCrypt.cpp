#include "model/CFileCrypt.h"

#include <QFile>
#include <QSaveFile>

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

bool CFileCrypt::WriteFile(int kind, const char *payload, std::uint64_t length, const QString &path,
                           QString *error)
{
    // A bad kind must not cost the user the file that is already there.
    if (!SelectKind(kind) || (length > 0 && !payload))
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

    const std::uint64_t whole = length - length % kBlock;
    const std::uint64_t rest = length - whole;
    const std::size_t tailSize = rest == 0 ? kBlock : 2 * kBlock;

    std::vector<char> file(kHeaderSize + whole + tailSize, kPadding);
    std::memcpy(file.data(), kMagics[kind - 1], kMagicSize);
    std::memcpy(file.data() + kMagicSize, m_salt.data(), m_salt.size());
    if (length > 0)
        std::memcpy(file.data() + kHeaderSize, payload, length);
    PutLittleEndian64(length, file.data() + file.size() - kBlock);
    // The padding bytes stay 0x5A: the vector was filled with them.
    m_cipher.EncryptCFB(Bytes(file.data()) + kHeaderSize, Bytes(file.data()) + kHeaderSize,
                        file.size() - kHeaderSize);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return Fail(error, out.errorString());
    if (out.write(file.data(), qint64(file.size())) != qint64(file.size())) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return Fail(error, reason);
    }
    if (!out.commit())
        return Fail(error, out.errorString());
    return true;
}

bool CFileCrypt::ReadFile(const QString &path, std::vector<char> &buffer, std::uint64_t &length,
                          QString *error)
{
    length = 0;
    buffer.clear();
    QFile in(path);
    // Unbuffered: the body is read straight into the buffer, with no second
    // copy of a file that may be tens of megabytes.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Fail(error, in.errorString());
    const qint64 size = in.size();
    if (size < kMinimumFileSize)
        return Fail(error, QStringLiteral("The file is too short."));

    char header[kHeaderSize];
    if (in.read(header, kHeaderSize) != qint64(kHeaderSize))
        return Fail(error, in.errorString());
    const int kind = KindOfMagic(header);
    if (kind == 0) {
        std::vector<char> text(std::size_t(size) + 1, '\0');
        std::memcpy(text.data(), header, kHeaderSize);
        const qint64 rest = size - qint64(kHeaderSize);
        if (in.read(text.data() + kHeaderSize, rest) != rest)
            return Fail(error, in.errorString());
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
    if (DecryptInPlace(data.data(), body) == 0)
        return Fail(error, QStringLiteral("The container is damaged."));

    char *lengthBlock = data.data() + body - kBlock;
    const std::uint64_t payloadLength = GetLittleEndian64(lengthBlock);
    lengthBlock[0] = '\0';
    if (payloadLength > body - kBlock)
        return Fail(error, QStringLiteral("The container is damaged."));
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
