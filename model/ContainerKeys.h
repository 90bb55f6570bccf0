#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>

// The secret constants of the library container: one 12-byte key part per kind
// and one initial chain value for all. They are settings so that an installation
// can use its own; files are readable only with the values they were written
// with, so the built-in defaults must never change.
struct ContainerKeys {
    using KeyPart = std::array<std::uint8_t, 12>;
    using Chain = std::array<std::uint8_t, 16>;

    KeyPart libraryKey{0xeb, 0xe4, 0x97, 0x5c, 0xdd, 0x1d, 0xf5, 0x6f, 0xed, 0xc0, 0x06, 0x0f};
    KeyPart pictureKey{0x4d, 0xdb, 0x14, 0x9d, 0xf2, 0xb9, 0x41, 0x1e, 0xe9, 0xfb, 0x03, 0x3a};
    KeyPart projectKey{0x30, 0xa7, 0x87, 0x90, 0xa9, 0xdd, 0x86, 0x93, 0x52, 0xf5, 0x40, 0x65};
    Chain initialChain{0x80, 0xe6, 0xa6, 0x4c, 0x61, 0x1b, 0xbc, 0x3e,
                       0xc1, 0x3e, 0xd7, 0xb2, 0xb6, 0x21, 0x44, 0x84};

    // Takes a value written as hexadecimal text (blanks ignored) when it has
    // exactly the field's size; anything else leaves the field as it was.
    static bool AssignHex(std::span<std::uint8_t> field, const QString &hex);
    static QString ToHex(std::span<const std::uint8_t> field);
};
