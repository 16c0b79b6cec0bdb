// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/store_cipher.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/foundation/ini_store.h"

namespace teclora {
namespace store {
namespace {

// The compiled phrase; a setting (TECLORA_STORE_KEY) may replace it.
constexpr std::string_view kDefaultKeyPhrase = "Mecanografia;Teclora&Curso#2024!";
// The phrase length fixes the key period: only the first 31 of these 32 bytes take part, so the
// stream repeats every 31 bytes.
static_assert(kDefaultKeyPhrase.size() == 32);

// Fixed byte steps of the cipher (after the phrase has been added).
constexpr unsigned char kXor = 0x5A;
// Both bit positions and the rotation count are shared by encipherChunk and decipherChunk, which
// must undo each other exactly.
constexpr int kSwapBitA = 1;
constexpr int kSwapBitB = 6;
constexpr int kRotate = 3;

#if defined(__GNUC__) && !defined(__clang__)
// With GCC, builds the byte loops at O3 in an AVX2 and a default version, and the running
// processor picks between them.
#define TECLORA_VECTORIZE __attribute__((optimize("O3"), target_clones("avx2", "default")))
#else
#define TECLORA_VECTORIZE
#endif

// The key stream repeats every (phrase length - 1) bytes; a buffer of whole periods lets the
// byte steps run as straight, vectorisable loops.
std::string keyStream(std::string_view phrase) {
    // Needs a phrase of at least two characters, as effectivePhrase guarantees. A 32-byte phrase
    // gives 256 copies of its first 31 bytes, 7936 bytes.
    const size_t period = phrase.size() - 1;
    std::string keys;
    keys.reserve(period * 256);
    for (int rep = 0; rep < 256; ++rep) keys.append(phrase.substr(0, period));
    return keys;
}

TECLORA_VECTORIZE void encipherChunk(unsigned char* d, const unsigned char* key, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        // Per byte: add the key byte, XOR with the constant and invert, swap bits 1 and 6 (both
        // flip only when they differ), then rotate right by three.
        unsigned char b = static_cast<unsigned char>(d[i] + key[i]);
        b = static_cast<unsigned char>(~(b ^ kXor));
        const unsigned char diff = static_cast<unsigned char>(((b >> kSwapBitA) ^ (b >> kSwapBitB)) & 1);
        b ^= static_cast<unsigned char>((diff << kSwapBitA) | (diff << kSwapBitB));
        d[i] = static_cast<unsigned char>((b >> kRotate) | (b << (8 - kRotate)));
    }
}

TECLORA_VECTORIZE void decipherChunk(unsigned char* d, const unsigned char* key, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        // The encipher steps backwards: rotate left by three, swap bits 1 and 6 again, since a
        // swap undoes itself, undo the invert and XOR, then subtract the key byte.
        unsigned char b = static_cast<unsigned char>((d[i] << kRotate) | (d[i] >> (8 - kRotate)));
        const unsigned char diff = static_cast<unsigned char>(((b >> kSwapBitA) ^ (b >> kSwapBitB)) & 1);
        b ^= static_cast<unsigned char>((diff << kSwapBitA) | (diff << kSwapBitB));
        b = static_cast<unsigned char>(~b ^ kXor);
        d[i] = static_cast<unsigned char>(b - key[i]);
    }
}

// `data` is the part of the whole text that starts at byte `offset`.
template <typename Step>
void applyCipher(char* data, size_t size, std::string_view phrase, Step step, size_t offset = 0) {
    const std::string keys = keyStream(phrase);
    const size_t period = phrase.size() - 1;
    // Starts at offset modulo the period, so a piece starting at byte 100 with a 31-byte period
    // begins at key 7, as the whole text would.
    const auto* k = reinterpret_cast<const unsigned char*>(keys.data()) + offset % period;
    // Whole periods from the first key position, so the stream stays in step across pieces.
    const size_t run = keys.size() - period;
    auto* p = reinterpret_cast<unsigned char*>(data);
    for (size_t done = 0; done < size; done += run) step(p + done, k, std::min(run, size - done));
}

// The check's primes and steps.
constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ULL;

constexpr std::uint64_t rotl(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}
// Little-endian whatever the machine, so a file checks the same everywhere.
inline std::uint64_t word64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}
// One lane step: multiply the word by kP2, add it to the lane, rotate left by 31 and multiply by
// kP1.
inline std::uint64_t mixRound(std::uint64_t acc, std::uint64_t input) {
    return rotl(acc + input * kP2, 31) * kP1;
}
inline std::uint64_t mergeLane(std::uint64_t h, std::uint64_t lane) {
    return (h ^ mixRound(0, lane)) * kP1 + kP4;
}

}  // namespace

std::string_view effectivePhrase(std::string_view phrase) {
    return phrase.size() >= 2 ? phrase : kDefaultKeyPhrase;
}

void encipherInPlace(char* data, size_t size, std::string_view phrase, size_t offset) {
    applyCipher(data, size, phrase, encipherChunk, offset);
}

void decipherInPlace(char* data, size_t size, std::string_view phrase, size_t offset) {
    applyCipher(data, size, phrase, decipherChunk, offset);
}

// The four lanes start from the seed with different offsets; seed_ is kept for texts shorter than
// one 32-byte stripe.
Check64::Check64(std::uint64_t seed) : v_{seed + kP1 + kP2, seed + kP2, seed, seed - kP1}, seed_(seed) {}

void Check64::add(std::string_view piece) {
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    size_t n = piece.size();
    total_ += n;
    // Tops up a partly filled buffer first; if the piece still leaves it short, its bytes wait
    // there for the next add.
    if (buffered_ > 0) {
        const size_t take = std::min(n, sizeof buffer_ - buffered_);
        std::memcpy(buffer_ + buffered_, p, take);
        buffered_ += take;
        p += take;
        n -= take;
        if (buffered_ < sizeof buffer_) return;
        stripe(buffer_);
        buffered_ = 0;
    }
    // Whole stripes go straight from the piece and 0 to 31 bytes wait in the buffer, so adding 40
    // and then 24 bytes stripes as one add of 64.
    for (; n >= 32; p += 32, n -= 32) stripe(p);
    std::memcpy(buffer_, p, n);
    buffered_ = n;
}

std::uint64_t Check64::value() const {
    std::uint64_t h;
    // The lanes count only once a full stripe has gone through; shorter texts start from the seed
    // alone.
    if (total_ >= 32) {
        h = rotl(v_[0], 1) + rotl(v_[1], 7) + rotl(v_[2], 12) + rotl(v_[3], 18);
        for (std::uint64_t lane : v_) h = mergeLane(h, lane);
    } else {
        h = seed_ + kP5;
    }
    // Then the total length and the buffered tail: 8-byte words first, then single bytes; e.g. 45
    // bytes leave 13, which is one word and five bytes.
    h += total_;
    const unsigned char* p = buffer_;
    size_t n = buffered_;
    for (; n >= 8; p += 8, n -= 8) h = rotl(h ^ mixRound(0, word64(p)), 27) * kP1 + kP4;
    for (; n > 0; ++p, --n) h = rotl(h ^ (*p * kP5), 11) * kP1;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

void Check64::stripe(const unsigned char* p) {
    for (int lane = 0; lane < 4; ++lane) v_[lane] = mixRound(v_[lane], word64(p + 8 * lane));
}

std::uint64_t check64(std::string_view text, std::uint64_t seed) {
    Check64 check(seed);
    check.add(text);
    return check.value();
}

std::string hex16(std::uint64_t v) {
    char buf[17];
    // Zero-padded to sixteen digits, so the check line has a fixed width.
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(v));
    return buf;
}

}  // namespace store

std::string storeKeyPhrase() {
    // A variable shorter than two characters is ignored, the same rule as in effectivePhrase.
    const char* env = std::getenv("TECLORA_STORE_KEY");
    if (env && std::strlen(env) >= 2) return env;
    return std::string(store::kDefaultKeyPhrase);
}

std::string encipherStore(std::string_view plain, std::string_view keyPhrase) {
    std::string out(plain);
    store::encipherInPlace(out.data(), out.size(), store::effectivePhrase(keyPhrase));
    return out;
}

std::string decipherStore(std::string_view enciphered, std::string_view keyPhrase) {
    std::string out(enciphered);
    store::decipherInPlace(out.data(), out.size(), store::effectivePhrase(keyPhrase));
    return out;
}

}  // namespace teclora
