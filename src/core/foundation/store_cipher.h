// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The users file's cipher and the check of its content, for the store's reading and writing.
// Public entry points (encipherStore, storeKeyPhrase...) are declared in ini_store.h.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace teclora::store {

// The phrase the cipher runs with: `phrase`, or the compiled one when it has under two characters.
std::string_view effectivePhrase(std::string_view phrase);

// The cipher in place, byte for byte; `data` is the part of the whole text that starts at byte
// `offset`, so a text can go through it piece by piece.
void encipherInPlace(char* data, size_t size, std::string_view phrase, size_t offset = 0);
void decipherInPlace(char* data, size_t size, std::string_view phrase, size_t offset = 0);

// A 64-bit check of a text (in the manner of xxHash64: four lanes of 8-byte words, then the
// rest): fast enough to run over a school's file at every save, and any change shows.
// Fed piece by piece (the content of a rewrite is never in one buffer), the same as in one go.
class Check64 {
  public:
    explicit Check64(std::uint64_t seed);
    void add(std::string_view piece);
    std::uint64_t value() const;

  private:
    void stripe(const unsigned char* p);

    std::uint64_t v_[4];
    std::uint64_t seed_;
    std::uint64_t total_ = 0;
    unsigned char buffer_[32];
    size_t buffered_ = 0;
};

std::uint64_t check64(std::string_view text, std::uint64_t seed);
// Sixteen upper-case hexadecimal digits.
std::string hex16(std::uint64_t v);

}  // namespace teclora::store
