// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_message.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace teclora::pastimes {
namespace {

// The stream opens with these four bytes and the version byte; readHeader turns away any picture
// whose first hidden bytes differ, which is how a picture with nothing in it reads as Nothing.
constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'c', 'L', 'm'};
constexpr std::uint8_t kVersion = 1;
constexpr std::uint8_t kFlagLocked = 1;
constexpr std::size_t kSaltBytes = crypto_pwhash_SALTBYTES;
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
static_assert(kSaltBytes + kNonceBytes + crypto_secretbox_MACBYTES == kLockBytes);

// A picture counts only when rgba holds exactly width × height × 4 bytes, which every reader and
// writer below relies on when indexing.
bool validPicture(const PixelBuffer& p) {
    return p.width > 0 && p.height > 0 &&
           p.rgba.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
}

// CRC-32 without a table: each byte is folded into the low bits, then each of eight shifts XORs
// the constant in only when the bit shifted out was 1, since 0u - 1 is all ones and 0u - 0 is
// zero. An empty body gives 0.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t getBig32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The channel bytes that carry bits: red, green and blue of every pixel, in order.
std::size_t channelIndex(std::size_t bit) {
    // Three bits per pixel with alpha skipped: bits 0, 1, 2 land in bytes 0, 1, 2, bit 3 in byte
    // 4, and bit 7 in byte 2 × 4 + 1 = 9.
    return bit / 3 * 4 + bit % 3;
}

// Each byte goes most significant bit first, replacing only a channel's lowest bit; callers check
// beforehand that the stream fits in pictureCapacity.
void writeBits(PixelBuffer& picture, const std::vector<std::uint8_t>& bytes) {
    std::size_t bit = 0;
    for (std::uint8_t byte : bytes)
        for (int k = 7; k >= 0; --k, ++bit) {
            std::uint8_t& channel = picture.rgba[channelIndex(bit)];
            channel = static_cast<std::uint8_t>((channel & 0xFE) | ((byte >> k) & 1));
        }
}

// `count` bytes starting at byte `first` of the hidden stream.
std::vector<std::uint8_t> readBytes(const PixelBuffer& picture, std::size_t first, std::size_t count) {
    std::vector<std::uint8_t> out(count, 0);
    // Byte `first` starts at bit first × 8, so a body after the 16-byte header starts at bit 128.
    std::size_t bit = first * 8;
    for (std::size_t i = 0; i < count; ++i)
        for (int k = 7; k >= 0; --k, ++bit)
            out[i] |= static_cast<std::uint8_t>((picture.rgba[channelIndex(bit)] & 1) << k);
    return out;
}

// A file's name length goes first as two big-endian bytes; hideContent has already held the name
// to kLongestFileName, so it fits.
std::vector<std::uint8_t> plainBody(const HiddenContent& content) {
    std::vector<std::uint8_t> body;
    if (content.kind == HiddenKind::File) {
        const std::size_t n = content.fileName.size();
        body.push_back(static_cast<std::uint8_t>(n >> 8));
        body.push_back(static_cast<std::uint8_t>(n & 0xFF));
        body.insert(body.end(), content.fileName.begin(), content.fileName.end());
    }
    body.insert(body.end(), content.data.begin(), content.data.end());
    return body;
}

// `out` is reset first, so a failed parse leaves only the kind set. A zero name length counts as
// damage, as hideContent never writes an empty name.
bool parseBody(HiddenKind kind, const std::vector<std::uint8_t>& body, HiddenContent& out) {
    out = HiddenContent{};
    out.kind = kind;
    std::size_t at = 0;
    if (kind == HiddenKind::File) {
        if (body.size() < 2) return false;
        const std::size_t n = (std::size_t(body[0]) << 8) | body[1];
        if (n == 0 || n > kLongestFileName || body.size() < 2 + n) return false;
        out.fileName.assign(body.begin() + 2, body.begin() + 2 + static_cast<std::ptrdiff_t>(n));
        at = 2 + n;
    }
    out.data.assign(body.begin() + static_cast<std::ptrdiff_t>(at), body.end());
    return true;
}

// The password and salt give a secretbox key; false when crypto_pwhash reports failure, which both
// callers treat as an error.
bool deriveKey(const std::string& password, const std::uint8_t* salt, std::uint8_t* key) {
    return crypto_pwhash(key, crypto_secretbox_KEYBYTES, password.data(), password.size(), salt,
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

struct Header {
    HiddenKind kind;
    bool locked;
    std::uint32_t length;
    std::uint32_t crc;
};

// The header, when the picture starts with one whose body fits in it.
bool readHeader(const PixelBuffer& picture, Header& header) {
    // Checking the capacity first keeps the subtraction in the last line from wrapping around.
    if (!validPicture(picture) || pictureCapacity(picture) < kHeaderBytes) return false;
    const std::vector<std::uint8_t> h = readBytes(picture, 0, kHeaderBytes);
    // Byte 5 is the kind and may only be 0 or 1; byte 7 must be the zero padding hideContent
    // writes.
    if (!std::equal(kMagic.begin(), kMagic.end(), h.begin()) || h[4] != kVersion || h[5] > 1 || h[7] != 0)
        return false;
    header.kind = static_cast<HiddenKind>(h[5]);
    header.locked = (h[6] & kFlagLocked) != 0;
    header.length = getBig32(&h[8]);
    header.crc = getBig32(&h[12]);
    // A length that would read past the picture is refused: a 10 × 10 picture holds 100 × 3 / 8 =
    // 37 bytes, so at most 21 body bytes.
    return header.length <= pictureCapacity(picture) - kHeaderBytes;
}

}  // namespace

std::size_t pictureCapacity(const PixelBuffer& picture) {
    if (!validPicture(picture)) return 0;
    return static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3 / 8;
}

std::size_t storedSize(const HiddenContent& content, bool locked) {
    std::size_t body = content.data.size();
    if (content.kind == HiddenKind::File) body += 2 + content.fileName.size();
    // For example, a locked file with a 5-byte name and 100 bytes of data takes 16 + 2 + 5 + 100 +
    // 56 = 179 bytes.
    return kHeaderBytes + body + (locked ? kLockBytes : 0);
}

std::size_t largestContent(const PixelBuffer& picture, HiddenKind kind, std::size_t fileNameBytes,
                           bool locked) {
    const std::size_t overhead =
        kHeaderBytes + (kind == HiddenKind::File ? 2 + fileNameBytes : 0) + (locked ? kLockBytes : 0);
    const std::size_t capacity = pictureCapacity(picture);
    // A 37-byte picture leaves 37 − 16 = 21 bytes for an unlocked message; overhead at or above
    // the capacity gives 0.
    return capacity > overhead ? capacity - overhead : 0;
}

HideResult hideContent(PixelBuffer& picture, const HiddenContent& content, const std::string& password) {
    if (!validPicture(picture)) return HideResult::BadPicture;
    if (content.kind == HiddenKind::File &&
        (content.fileName.empty() || content.fileName.size() > kLongestFileName))
        return HideResult::NameTooLong;
    const bool locked = !password.empty();
    // Every check returns before writeBits, which is why a failure leaves the picture unchanged.
    if (storedSize(content, locked) > pictureCapacity(picture)) return HideResult::TooSmall;
    if (sodium_init() < 0) return HideResult::BadPicture;

    std::vector<std::uint8_t> body = plainBody(content);
    if (locked) {
        // Sealed layout: salt, nonce, then the MAC and ciphertext that crypto_secretbox_easy
        // writes together just after the nonce; a fresh random salt and nonce are drawn on each
        // hide.
        std::vector<std::uint8_t> sealed(kSaltBytes + kNonceBytes + crypto_secretbox_MACBYTES + body.size());
        std::uint8_t* salt = sealed.data();
        std::uint8_t* nonce = salt + kSaltBytes;
        randombytes_buf(salt, kSaltBytes);
        randombytes_buf(nonce, kNonceBytes);
        std::array<std::uint8_t, crypto_secretbox_KEYBYTES> key{};
        if (!deriveKey(password, salt, key.data())) return HideResult::BadPicture;
        crypto_secretbox_easy(nonce + kNonceBytes, body.data(), body.size(), nonce, key.data());
        // Key and plain body are wiped before the plain body is replaced by the sealed one.
        sodium_memzero(key.data(), key.size());
        sodium_memzero(body.data(), body.size());
        body = std::move(sealed);
    }
    std::vector<std::uint8_t> stream(kMagic.begin(), kMagic.end());
    stream.push_back(kVersion);
    stream.push_back(static_cast<std::uint8_t>(content.kind));
    stream.push_back(locked ? kFlagLocked : 0);
    stream.push_back(0);
    putBig32(stream, static_cast<std::uint32_t>(body.size()));
    // The CRC covers the body as stored, sealed when locked, so peekContent can check it without
    // the password.
    putBig32(stream, crc32(body.data(), body.size()));
    stream.insert(stream.end(), body.begin(), body.end());
    writeBits(picture, stream);
    return HideResult::Hidden;
}

RevealResult peekContent(const PixelBuffer& picture) {
    RevealResult r;
    Header header{};
    if (!readHeader(picture, header)) return r;
    r.locked = header.locked;
    r.content.kind = header.kind;
    const std::vector<std::uint8_t> body = readBytes(picture, kHeaderBytes, header.length);
    // Checked before the lock flag, so a damaged locked body is reported without asking for a
    // password.
    if (crc32(body.data(), body.size()) != header.crc) {
        r.status = RevealStatus::Damaged;
        return r;
    }
    if (header.locked) {
        // A locked body shorter than salt, nonce and MAC cannot be opened, so it counts as
        // damaged.
        r.status = header.length >= kLockBytes ? RevealStatus::NeedsPassword : RevealStatus::Damaged;
        return r;
    }
    r.status = parseBody(header.kind, body, r.content) ? RevealStatus::Found : RevealStatus::Damaged;
    return r;
}

RevealResult revealContent(const PixelBuffer& picture, const std::string& password) {
    RevealResult r = peekContent(picture);
    // Goes further only when peekContent found an intact locked body and a password was given;
    // otherwise its result is returned unchanged.
    if (r.status != RevealStatus::NeedsPassword || password.empty()) return r;
    if (sodium_init() < 0) return r;
    Header header{};
    // peekContent has just read this header successfully, and its length is at least kLockBytes,
    // which keeps boxSize at least the MAC size.
    readHeader(picture, header);
    const std::vector<std::uint8_t> sealed = readBytes(picture, kHeaderBytes, header.length);
    const std::uint8_t* salt = sealed.data();
    const std::uint8_t* nonce = salt + kSaltBytes;
    const std::uint8_t* box = nonce + kNonceBytes;
    const std::size_t boxSize = sealed.size() - kSaltBytes - kNonceBytes;
    std::array<std::uint8_t, crypto_secretbox_KEYBYTES> key{};
    if (!deriveKey(password, salt, key.data())) return r;
    std::vector<std::uint8_t> body(boxSize - crypto_secretbox_MACBYTES);
    const bool opened = crypto_secretbox_open_easy(body.data(), box, boxSize, nonce, key.data()) == 0;
    sodium_memzero(key.data(), key.size());
    // The CRC already matched, so a failed open is reported as a wrong password rather than
    // damage.
    if (!opened) {
        r.status = RevealStatus::WrongPassword;
        return r;
    }
    r.status = parseBody(header.kind, body, r.content) ? RevealStatus::Found : RevealStatus::Damaged;
    sodium_memzero(body.data(), body.size());
    return r;
}

}  // namespace teclora::pastimes
