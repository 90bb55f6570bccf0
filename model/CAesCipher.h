#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// AES-128 with 16-byte blocks, used only forward: CFB needs nothing else. The
// block function comes from OpenSSL; the chaining is ours, so the stream keeps
// the exact layout of the container files whatever OpenSSL's CFB does.
class CAesCipher
{
public:
    static constexpr std::size_t kBlockSize = 16;
    static constexpr std::size_t kKeyLength = 16;
    static constexpr int kRounds = 10;
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit CAesCipher(const Block &initialChain = Block{});
    ~CAesCipher();
    CAesCipher(const CAesCipher &) = delete;
    CAesCipher &operator=(const CAesCipher &) = delete;

    // Expands the key and restarts the chain at its initial value.
    void MakeKey(const std::uint8_t *key);
    bool IsKeyReady() const { return m_keyReady; }

    // Both do nothing until a key is set.
    void EncryptBlock(const std::uint8_t *in, std::uint8_t *out);
    // Whole blocks only: a length of 0 or not a multiple of 16 does nothing.
    // Input and output may be the same buffer.
    void EncryptCFB(const std::uint8_t *in, std::uint8_t *out, std::size_t length);
    void DecryptCFB(const std::uint8_t *in, std::uint8_t *out, std::size_t length);

    // block ^= other. Throws std::logic_error "Object not Initialized" before a key
    // is set, so a misuse cannot pass for output.
    void Xor(std::uint8_t *block, const std::uint8_t *other) const;

private:
    void EncryptBlocks(const std::uint8_t *in, std::uint8_t *out, std::size_t blocks);

    bool m_keyReady = false;
    EVP_CIPHER_CTX *m_context = nullptr;
    Block m_initialChain;
    Block m_chain{};
};
