// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/store_format.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/foundation/ini_store.h"
#include "core/foundation/store_cipher.h"

namespace teclora {
namespace store {
namespace {

constexpr std::string_view kCheckKey = "Teclora\x81";
constexpr std::string_view kCheckVersion = "1;";

// An older file, written before the check line: trusted when it reads as the program writes,
// a header first, then header and entry lines, each ended by CR LF, with no other control byte.
bool wellFormedSections(std::string_view text) {
    if (text.front() != '~' || !text.ends_with("\r\n")) return false;
    size_t lineStart = 0;
    bool entry = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == static_cast<unsigned char>(kSeparator)) {
            entry = entry || i > lineStart;  // a key before the separator
            continue;
        }
        if (c >= 0x20 || c == '\t') continue;
        if (c != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') return false;
        if (text[lineStart] != '~' && !entry) return false;
        ++i;
        lineStart = i + 1;
        entry = false;
    }
    return true;
}

// `contentCheck`: the check of what follows the check line, when the caller has it already.
Recognised recognise(std::string_view text, std::string_view phrase,
                     std::optional<std::uint64_t> contentCheck = std::nullopt) {
    if (text.empty()) return {Trust::Ours};
    if (text.starts_with(kCheckKey)) {
        const size_t end = text.find("\r\n");
        if (end == std::string_view::npos) return {Trust::Damaged};
        const std::string_view line = text.substr(0, end);
        const std::uint64_t check = contentCheck ? *contentCheck : check64(text.substr(end + 2), 0);
        if (line == checkLinePrefix(phrase) + hex16(check)) return {Trust::Ours, end + 2};
        // Which check failed tells another phrase from a changed content.
        return {line.starts_with(checkLinePrefix(phrase)) ? Trust::Damaged : Trust::NotOurs};
    }
    if (wellFormedSections(text)) return {Trust::Ours};
    // Deciphered with the right phrase, a file starts with a header; garbage seldom does.
    return {text.front() == '~' ? Trust::Damaged : Trust::NotOurs};
}

}  // namespace

std::string checkLinePrefix(std::string_view phrase) {
    // The phrase's last character never takes part in the cipher: phrases that differ only there
    // encipher alike, and are one phrase here too.
    return std::string(kCheckKey) + std::string(kCheckVersion) +
           hex16(check64(phrase.substr(0, phrase.size() - 1), 1)) + ";";
}

// Deciphers the file in place a slice at a time, checking the content behind a check line while
// the slice is still in the processor's cache, then recognises it.
Recognised decipherAndRecognise(char* data, size_t size, std::string_view phrase) {
    constexpr size_t kSlice = 256 << 10;
    const size_t head = std::min(size, kSlice);
    decipherInPlace(data, head, phrase);
    const std::string_view start(data, head);
    size_t contentStart = std::string_view::npos;
    if (start.starts_with(kCheckKey)) {
        const size_t end = start.find("\r\n");
        if (end != std::string_view::npos) contentStart = end + 2;
    }
    Check64 check(0);
    if (contentStart != std::string_view::npos) check.add(start.substr(contentStart));
    for (size_t done = head; done < size; done += kSlice) {
        const size_t n = std::min(kSlice, size - done);
        decipherInPlace(data + done, n, phrase, done);
        if (contentStart != std::string_view::npos) check.add(std::string_view(data + done, n));
    }
    std::optional<std::uint64_t> contentCheck;
    if (contentStart != std::string_view::npos) contentCheck = check.value();
    return recognise(std::string_view(data, size), phrase, contentCheck);
}

}  // namespace store

std::string storeCheckLine(std::string_view content, std::string_view keyPhrase) {
    return store::checkLinePrefix(store::effectivePhrase(keyPhrase)) +
           store::hex16(store::check64(content, 0));
}

}  // namespace teclora
