/*
 * Tests CAesCipher against fixed known-answer hex vectors for single-block encryption and for CFB
 * streaming in both directions, and checks that it refuses work before MakeKey. The cipher keeps
 * its CFB chaining state between calls. The tests therefore call MakeKey again before decrypting,
 * relying on it to start the chain over from the IV, and they may split a stream into 16-byte
 * pieces across calls.
 */
#include "model/CAesCipher.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{

// Decodes a hex string to bytes. QByteArray::fromHex skips characters that are not hex digits.
std::vector<std::uint8_t> FromHex(const char *hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The string must hold at most one block of bytes. If it holds fewer, the remaining bytes stay
// zero.
CAesCipher::Block BlockFromHex(const char *hex)
{
    CAesCipher::Block block{};
    const auto bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

TEST(CAesCipher, EncryptsTheStandardBlockVector)
{
    CAesCipher cipher;
    cipher.MakeKey(FromHex("000102030405060708090a0b0c0d0e0f").data());
    const auto plain = FromHex("00112233445566778899aabbccddeeff");
    // Sized for exactly one 16-byte block, the amount EncryptBlock writes.
    std::vector<std::uint8_t> out(16);
    cipher.EncryptBlock(plain.data(), out.data());
    EXPECT_EQ(out, FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
}

constexpr const char *kCfbKey = "2b7e151628aed2a6abf7158809cf4f3c";
constexpr const char *kCfbIv = "000102030405060708090a0b0c0d0e0f";
constexpr const char *kCfbPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                  "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char *kCfbCipher = "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                                   "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6";

TEST(CAesCipher, CfbMatchesTheStandardStreamVectorBothWays)
{
    CAesCipher cipher(BlockFromHex(kCfbIv));
    cipher.MakeKey(FromHex(kCfbKey).data());
    auto data = FromHex(kCfbPlain);
    // Input and output are the same buffer, so this also checks in-place operation.
    cipher.EncryptCFB(data.data(), data.data(), data.size());
    EXPECT_EQ(data, FromHex(kCfbCipher));

    // The chain continues across calls: deciphering in two pieces gives the same.
    cipher.MakeKey(FromHex(kCfbKey).data());
    cipher.DecryptCFB(data.data(), data.data(), 16);
    cipher.DecryptCFB(data.data() + 16, data.data() + 16, data.size() - 16);
    EXPECT_EQ(data, FromHex(kCfbPlain));
}

TEST(CAesCipher, LongStreamsRoundTripAcrossDecipherRuns)
{
    const auto key = FromHex(kCfbKey);
    // 600 blocks of varying bytes. Byte 17, for example, is 17 * 7 + 1 = 120.
    std::vector<std::uint8_t> plain(16 * 600);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = std::uint8_t(i * 7 + i / 16);

    CAesCipher encoder(BlockFromHex(kCfbIv));
    encoder.MakeKey(key.data());
    std::vector<std::uint8_t> streamed(plain.size());
    encoder.EncryptCFB(plain.data(), streamed.data(), plain.size());

    // Block by block the decoder cannot use its batched path.
    CAesCipher decoder(BlockFromHex(kCfbIv));
    decoder.MakeKey(key.data());
    std::vector<std::uint8_t> oneByOne(plain.size());
    for (std::size_t offset = 0; offset < plain.size(); offset += 16)
        decoder.DecryptCFB(streamed.data() + offset, oneByOne.data() + offset, 16);
    EXPECT_EQ(oneByOne, plain);

    // Calling MakeKey again restarts the chain, so the whole stream can then be decrypted in one
    // in-place call.
    decoder.MakeKey(key.data());
    decoder.DecryptCFB(streamed.data(), streamed.data(), streamed.size());
    EXPECT_EQ(streamed, plain);
}

TEST(CAesCipher, RefusesUseBeforeKeyAndPartialBlocks)
{
    CAesCipher cipher;
    std::vector<std::uint8_t> data(32, 0xAB);
    const auto original = data;
    std::vector<std::uint8_t> out(32, 0);
    // Before MakeKey these calls change nothing: data keeps its 0xAB bytes and out stays zero.
    cipher.EncryptBlock(data.data(), out.data());
    cipher.EncryptCFB(data.data(), data.data(), data.size());
    cipher.DecryptCFB(data.data(), data.data(), data.size());
    EXPECT_EQ(data, original);
    EXPECT_EQ(out, std::vector<std::uint8_t>(32, 0));
    try {
        // Xor, unlike the calls above, throws std::logic_error with this message.
        cipher.Xor(data.data(), out.data());
        FAIL() << "Xor before a key must throw";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "Object not Initialized");
    }

    cipher.MakeKey(FromHex(kCfbKey).data());
    // Even with a key set, a 15-byte length and a zero length both leave the data untouched.
    cipher.EncryptCFB(data.data(), data.data(), 15);
    cipher.EncryptCFB(data.data(), data.data(), 0);
    EXPECT_EQ(data, original);
}

} // namespace
