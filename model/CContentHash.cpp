#include "model/CContentHash.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>

namespace
{

using Key = std::array<unsigned char, 16>;

// Drawn once for the process. Should the draw fail the key stays all zeros,
// which still tells every change that is not made on purpose.
const Key &ProcessKey()
{
    static const Key key = [] {
        Key drawn{};
        if (RAND_bytes(drawn.data(), int(drawn.size())) != 1)
            drawn.fill(0);
        return drawn;
    }();
    return key;
}

// One nonce for every hash: the tag is then a function of the bytes alone,
// as a hash must be. The nonce guards secrets of a message, and no message
// is kept secret here.
constexpr std::array<unsigned char, 12> kNonce{};
constexpr int kTagSize = 16;

} // namespace

CContentHash::CContentHash()
{
    m_context = EVP_CIPHER_CTX_new();
    Start();
}

CContentHash::~CContentHash()
{
    EVP_CIPHER_CTX_free(m_context);
}

void CContentHash::Start()
{
    m_size = 0;
    m_failed = !m_context || EVP_EncryptInit_ex(m_context, EVP_aes_128_gcm(), nullptr, ProcessKey().data(),
                                                kNonce.data()) != 1;
}

void CContentHash::Add(const char *data, std::size_t size)
{
    m_size += size;
    // With no output the bytes are taken as authenticated data only: they
    // are hashed and not enciphered.
    while (!m_failed && size > 0) {
        const int piece = int(std::min<std::size_t>(size, INT_MAX / 2));
        const auto *bytes = reinterpret_cast<const unsigned char *>(data);
        int ignored = 0;
        m_failed = EVP_EncryptUpdate(m_context, nullptr, &ignored, bytes, piece) != 1;
        data += piece;
        size -= std::size_t(piece);
    }
}

QByteArray CContentHash::Result()
{
    QByteArray tag(kTagSize, '\0');
    unsigned char none[1];
    int ignored = 0;
    if (m_failed || EVP_EncryptFinal_ex(m_context, none, &ignored) != 1 ||
        EVP_CIPHER_CTX_ctrl(m_context, EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()) != 1)
        tag.clear();
    Start();
    return tag;
}
