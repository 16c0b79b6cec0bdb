#pragma once
// The program's text is Windows-1252: in the core a std::string holds CP1252 bytes.
// This codec converts between those bytes and Unicode (UTF-8 or code points).

#include <cstdint>
#include <string>
#include <string_view>

namespace teclora {

// The code page's default character, used for anything CP1252 cannot hold.
inline constexpr char kCp1252DefaultChar = '?';

// Unicode code point of a CP1252 byte. The five bytes without a character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows maps them.
char32_t cp1252ToUnicode(unsigned char byte);

// CP1252 byte of a code point, or -1 when the code page has no such character.
int unicodeToCp1252(char32_t codePoint);

// CP1252 bytes -> UTF-8.
std::string cp1252ToUtf8(std::string_view cp1252);

// UTF-8 -> CP1252 bytes; characters the code page lacks and malformed sequences become
// the default character. `lossy` (optional) is set when that happened.
std::string utf8ToCp1252(std::string_view utf8, bool* lossy = nullptr);

// True when `text` is well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view text);

// Literal helper for tables written as UTF-8 in the source: converted once, at table build time.
inline std::string cp(std::string_view utf8) {
    return utf8ToCp1252(utf8);
}

// Upper and lower case of a CP1252 byte (Western European letters, as the ANSI code page folds them).
unsigned char cp1252Upper(unsigned char c);
unsigned char cp1252Lower(unsigned char c);

// The text without its leading and trailing blanks: every byte up to and including the space (so
// control characters too), as the program has always trimmed lines and answers.
std::string_view trimBlanks(std::string_view text);

}  // namespace teclora
