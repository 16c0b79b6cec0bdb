/*
 * Converts between CP1252 bytes and Unicode. A 32-entry table covers 0x80 to 0x9F, the only range
 * where byte and code point differ. appendUtf8 writes the UTF-8 output, and decodeOne reads UTF-8
 * input for both the lossy conversion and the validity check. Case folding and trimming work on
 * the bytes directly.
 */
#include "core/foundation/cp1252.h"

#include <array>

namespace teclora {
namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cpnt) {
    // The code point's range picks the sequence length: U+00E9 becomes C3 A9, U+0800 becomes E0 A0
    // 80, and values from 0x10000 take four bytes.
    if (cpnt < 0x80) {
        out.push_back(static_cast<char>(cpnt));
    } else if (cpnt < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cpnt >> 6)));
        out.push_back(static_cast<char>(0x80 | (cpnt & 0x3F)));
    } else if (cpnt < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cpnt >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cpnt >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cpnt & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cpnt >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cpnt >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cpnt >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cpnt & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns false (and advances one byte) when malformed.
bool decodeOne(std::string_view s, size_t& pos, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        out = b0;
        ++pos;
        return true;
    }
    int len = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, out = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, out = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, out = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return false;
    }
    // A sequence cut off by the end of the text fails before any continuation byte is read.
    if (pos + len > s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        out = (out << 6) | (b & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogates fail here. The overlong pair C0 80
    // decodes to 0, below its minimum of 0x80. Advancing one byte then leaves a lone 80, which
    // fails as a lead byte, so the pair yields two default characters.
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += len;
    return true;
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    // Only a code point held by some table entry maps into 0x80..0x9F; the search is linear over
    // the 32 entries.
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == codePoint) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    // The extra eighth is headroom for bytes that take more than one UTF-8 byte.
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, bool* lossy) {
    std::string out;
    out.reserve(utf8.size());
    bool lost = false;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cpnt = 0;
        // decodeOne has already moved past one byte, so each malformed byte becomes one default
        // character.
        if (!decodeOne(utf8, pos, cpnt)) {
            out.push_back(kCp1252DefaultChar);
            lost = true;
            continue;
        }
        const int byte = unicodeToCp1252(cpnt);
        if (byte < 0) {
            out.push_back(kCp1252DefaultChar);
            lost = true;
        } else {
            out.push_back(static_cast<char>(byte));
        }
    }
    // lossy is written only when given, and is set to false when nothing was lost.
    if (lossy) *lossy = lost;
    return out;
}

bool isValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cpnt = 0;
        if (!decodeOne(text, pos, cpnt)) return false;
    }
    return true;
}

unsigned char cp1252Upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);  // š œ ž
    if (c == 0xFF) return 0x9F;                                                          // ÿ
    // From 0xE0 the upper case lies 32 below, so 0xE9 gives 0xC9; 0xF7 stays as it is, and 0xFF
    // was handled above because its pair lies outside this block.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}

unsigned char cp1252Lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

std::string_view trimBlanks(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    // A text made only of blanks gives an empty view; the result points into `text`, which must
    // outlive it.
    return text.substr(b, e - b);
}

}  // namespace teclora
