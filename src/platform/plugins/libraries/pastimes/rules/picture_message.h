// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mensaje en un dibujo" / "Archivo en un dibujo": a message or a file hidden in the lowest bit of
// each colour channel (red, green, blue; never alpha) of a picture, read back later from the same,
// losslessly saved picture. No channel changes by more than 1, which the eye cannot see.
//
// What is written, bit by bit from the first pixel on:
//   magic "TcLm", version 1, kind (0 message, 1 file), flags (bit 0: locked by a password), 0,
//   body length (4 bytes, big-endian), CRC-32 of the body (4 bytes, big-endian), then the body.
// The body is [name length (2 bytes) name] content, the name only for a file. Locked, the body is
// salt (16) + nonce (24) + secretbox (MAC 16 + the plain body), with the key drawn from the password by
// Argon2id (libsodium's crypto_pwhash, interactive limits).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace teclora::pastimes {

// A picture's pixels, 4 bytes each (red, green, blue, alpha), row after row.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class HiddenKind : std::uint8_t { Message = 0, File = 1 };

struct HiddenContent {
    HiddenKind kind = HiddenKind::Message;
    std::string fileName;  // a file's own name (UTF-8, no folder), empty for a message
    std::vector<std::uint8_t> data;
    bool operator==(const HiddenContent&) const = default;
};

inline constexpr std::size_t kHeaderBytes = 16;
inline constexpr std::size_t kLockBytes = 16 + 24 + 16;  // salt, nonce, MAC
inline constexpr std::size_t kLongestFileName = 255;

// Bytes the picture can carry, header included.
std::size_t pictureCapacity(const PixelBuffer& picture);
// Bytes `content` takes in a picture, header included.
std::size_t storedSize(const HiddenContent& content, bool locked);
// The largest content (message or file data) that fits, for a message or a file with a name of
// `fileNameBytes`; 0 when not even an empty one fits.
std::size_t largestContent(const PixelBuffer& picture, HiddenKind kind, std::size_t fileNameBytes,
                           bool locked);

enum class HideResult { Hidden, TooSmall, NameTooLong, BadPicture };
// Writes `content` into `picture`, locked when `password` is not empty. Anything but Hidden leaves
// the picture as it was.
HideResult hideContent(PixelBuffer& picture, const HiddenContent& content, const std::string& password);

enum class RevealStatus {
    Found,
    Nothing,        // no hidden content (or a picture saved lossily since)
    NeedsPassword,  // locked and no password given
    WrongPassword,  // locked and the password does not open it
    Damaged,        // a header, but the content does not check
};
struct RevealResult {
    RevealStatus status = RevealStatus::Nothing;
    HiddenContent content;
    bool locked = false;
};
RevealResult revealContent(const PixelBuffer& picture, const std::string& password);

// Whether the picture holds content, and whether it is locked, without a password.
RevealResult peekContent(const PixelBuffer& picture);

}  // namespace teclora::pastimes
