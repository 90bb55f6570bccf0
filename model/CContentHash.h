#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// The hash a file's stamp keeps of its bytes, taken as they pass to or from
// the file, in whatever pieces they come. It is GHASH under a key drawn for
// the process (AES-GCM's tag over the bytes as data it authenticates, by
// OpenSSL): 128 bits at several gigabytes a second on the processor's
// carry-less multiply, a few times the speed of SHA-256. Two different
// files share a hash by chance with odds below 2^-100, and on purpose only
// for one who knows the key, which never leaves the process; hashes are
// compared only within it.
class CContentHash
{
public:
    CContentHash();
    ~CContentHash();
    CContentHash(const CContentHash &) = delete;
    CContentHash &operator=(const CContentHash &) = delete;

    void Add(const char *data, std::size_t size);
    // The number of bytes added since the start.
    std::uint64_t Size() const { return m_size; }
    // The hash of every byte added; empty when it could not be made. The
    // hash starts again afterwards.
    QByteArray Result();

private:
    void Start();

    EVP_CIPHER_CTX *m_context = nullptr;
    std::uint64_t m_size = 0;
    bool m_failed = false;
};
