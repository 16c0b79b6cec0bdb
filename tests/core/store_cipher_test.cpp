// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/store_cipher.h"

#include <gtest/gtest.h>

#include <string>

#include "core/foundation/ini_store.h"

namespace teclora::store {
namespace {

std::string sampleText(size_t size) {
    std::string text;
    for (size_t i = 0; i < size; ++i) text.push_back(static_cast<char>((i * 131 + 7) % 256));
    return text;
}

// The rewrite checks its content chunk by chunk: any way of cutting it must check the same.
TEST(StoreCheck, PiecesOfAnySizeCheckAsTheWholeText) {
    const std::string text = sampleText(300);
    const std::uint64_t whole = check64(text, 0);
    EXPECT_NE(whole, check64(text.substr(1), 0));
    EXPECT_NE(whole, check64(text, 1));
    for (size_t piece = 1; piece <= 70; ++piece) {
        Check64 check(0);
        for (size_t at = 0; at < text.size(); at += piece)
            check.add(std::string_view(text).substr(at, piece));
        EXPECT_EQ(check.value(), whole) << "pieces of " << piece;
    }
    // A first piece of every length, then the rest.
    for (size_t first = 0; first <= text.size(); ++first) {
        Check64 check(0);
        check.add(std::string_view(text).substr(0, first));
        check.add(std::string_view(text).substr(first));
        EXPECT_EQ(check.value(), whole) << "cut at " << first;
    }
}

// The file is enciphered and deciphered a slice at a time, each at its offset in the file.
TEST(StoreCipherInPlace, PiecesAtTheirOffsetsGiveTheWholeText) {
    const std::string phrase = "0123456789abcdefghijklmnopqrstuv";
    // Longer than the key stream's buffer (31 x 255 bytes), so the pieces cross its end too.
    const std::string text = sampleText(20000);
    const std::string whole = encipherStore(text, phrase);
    for (size_t piece : {1u, 30u, 31u, 32u, 4096u, 7905u, 7906u, 12345u}) {
        std::string enciphered = text;
        for (size_t at = 0; at < text.size(); at += piece)
            encipherInPlace(enciphered.data() + at, std::min(piece, text.size() - at), phrase, at);
        EXPECT_EQ(enciphered, whole) << "pieces of " << piece;
        for (size_t at = 0; at < text.size(); at += piece)
            decipherInPlace(enciphered.data() + at, std::min(piece, text.size() - at), phrase, at);
        EXPECT_EQ(enciphered, text) << "pieces of " << piece;
    }
}

TEST(StoreCipherInPlace, AShortPhraseMeansTheCompiledOne) {
    EXPECT_EQ(effectivePhrase("ab"), "ab");
    EXPECT_EQ(effectivePhrase("a"), effectivePhrase(""));
    EXPECT_EQ(encipherStore("texto", "a"), encipherStore("texto", std::string(effectivePhrase(""))));
}

}  // namespace
}  // namespace teclora::store
