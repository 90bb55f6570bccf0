/*
 * Encrypts and decrypts with AES-128 in full-block CFB mode, using an OpenSSL ECB context only as
 * the block function and doing the chaining itself. MakeKey must run first: it sets up the context
 * and resets m_chain, and until it succeeds every cipher call returns without writing. m_chain
 * carries the last cipher-text block between calls, so consecutive EncryptCFB or DecryptCFB calls
 * continue one stream until MakeKey restarts it.
 */
#include "model/CAesCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace
{
// Deciphering feeds this many blocks at a time through the block function: the
// key stream of every block is known up front, and big runs keep the pipeline full.
constexpr std::size_t kDecryptRunBlocks = 256;
} // namespace

CAesCipher::CAesCipher(const Block &initialChain) : m_initialChain(initialChain) {}

CAesCipher::~CAesCipher()
{
    EVP_CIPHER_CTX_free(m_context);
}

void CAesCipher::MakeKey(const std::uint8_t *key)
{
    // Cleared first, so a failed rekey leaves the object unusable rather than still running on the
    // old key.
    m_keyReady = false;
    if (!m_context)
        m_context = EVP_CIPHER_CTX_new();
    if (!m_context || EVP_EncryptInit_ex(m_context, EVP_aes_128_ecb(), nullptr, key, nullptr) != 1)
        return;
    // Only whole blocks are ever fed and no final call is made, so the context must not pad.
    EVP_CIPHER_CTX_set_padding(m_context, 0);
    m_chain = m_initialChain;
    m_keyReady = true;
}

void CAesCipher::EncryptBlocks(const std::uint8_t *in, std::uint8_t *out, std::size_t blocks)
{
    int written = 0;
    // ECB without padding never fails on whole blocks of an initialised context.
    EVP_EncryptUpdate(m_context, out, &written, in, int(blocks * kBlockSize));
}

void CAesCipher::EncryptBlock(const std::uint8_t *in, std::uint8_t *out)
{
    if (m_keyReady)
        EncryptBlocks(in, out, 1);
}

void CAesCipher::EncryptCFB(const std::uint8_t *in, std::uint8_t *out, std::size_t length)
{
    if (!m_keyReady || length == 0 || length % kBlockSize != 0)
        return;
    for (std::size_t offset = 0; offset < length; offset += kBlockSize) {
        Block stream;
        // Each block's key stream is the encryption of the previous cipher-text block; for 32
        // bytes, block 2 is XORed with E(cipher block 1).
        EncryptBlocks(m_chain.data(), stream.data(), 1);
        Block block;
        std::memcpy(block.data(), in + offset, kBlockSize);
        Xor(block.data(), stream.data());
        std::memcpy(out + offset, block.data(), kBlockSize);
        m_chain = block;
    }
}

void CAesCipher::DecryptCFB(const std::uint8_t *in, std::uint8_t *out, std::size_t length)
{
    if (!m_keyReady || length == 0 || length % kBlockSize != 0)
        return;
    std::array<std::uint8_t, kDecryptRunBlocks * kBlockSize> feed;
    std::array<std::uint8_t, kDecryptRunBlocks * kBlockSize> stream;
    const std::size_t totalBlocks = length / kBlockSize;
    for (std::size_t first = 0; first < totalBlocks; first += kDecryptRunBlocks) {
        // The last run may be shorter: 600 blocks run as 256, 256 and 88.
        const std::size_t blocks = std::min(kDecryptRunBlocks, totalBlocks - first);
        const std::uint8_t *cipherText = in + first * kBlockSize;
        // The chain of each block is the previous cipher-text block.
        std::memcpy(feed.data(), m_chain.data(), kBlockSize);
        std::memcpy(feed.data() + kBlockSize, cipherText, (blocks - 1) * kBlockSize);
        // Saved before any output is written, so decrypting in place still finds this run's last
        // cipher block for the next run or call.
        std::memcpy(m_chain.data(), cipherText + (blocks - 1) * kBlockSize, kBlockSize);
        EncryptBlocks(feed.data(), stream.data(), blocks);
        std::uint8_t *plainText = out + first * kBlockSize;
        for (std::size_t i = 0; i < blocks * kBlockSize; ++i)
            plainText[i] = cipherText[i] ^ stream[i];
    }
}

void CAesCipher::Xor(std::uint8_t *block, const std::uint8_t *other) const
{
    if (!m_keyReady)
        throw std::logic_error("Object not Initialized");
    for (std::size_t i = 0; i < kBlockSize; ++i)
        block[i] ^= other[i];
}
