// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The users file's deciphered format: its lines, and how the program knows a file of its own
// (the check line, or an older file's well-formed sections). The format is described in ini_store.h.

#include <cstddef>
#include <string>
#include <string_view>

namespace teclora::store {

inline constexpr char kSeparator = '\x81';
inline constexpr size_t kMaxLine = 255;
inline constexpr size_t kMaxValue = 131072;

// The check line up to the content's check: "Teclora" 0x81 "1;" + check of the phrase + ";".
std::string checkLinePrefix(std::string_view phrase);

enum class Trust { Ours, NotOurs, Damaged };
struct Recognised {
    Trust trust;
    size_t contentStart = 0;  // past the check line
};

// Deciphers the file in place and tells whether it is one of the program's own.
Recognised decipherAndRecognise(char* data, size_t size, std::string_view phrase);

inline std::string cut(std::string line, size_t limit = kMaxLine) {
    if (line.size() > limit) line.resize(limit);
    return line;
}
inline std::string headerLine(const std::string& section) {
    return cut("~" + section + "|");
}
// A header cut at 255 characters: its closing "|" is gone.
inline bool isCutHeader(std::string_view header) {
    return header.size() == kMaxLine && header.back() != '|';
}

// A line without the separator is no entry: it has no key, so no key finds it.
inline std::string_view keyPart(std::string_view entry) {
    const size_t p = entry.find(kSeparator);
    return p == std::string_view::npos ? std::string_view() : entry.substr(0, p);
}

// The first line of `rest`, which then starts after its line break: CR LF, a CR alone or an LF.
inline std::string_view nextLine(std::string_view& rest) {
    size_t end = 0;
    while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n') ++end;
    const std::string_view line = rest.substr(0, end);
    if (end < rest.size()) end += rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1;
    rest.remove_prefix(end);
    return line;
}

inline bool endsWithBreak(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

}  // namespace teclora::store
