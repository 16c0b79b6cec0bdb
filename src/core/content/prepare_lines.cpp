#include "core/content/prepare_lines.h"

#include "core/foundation/cp1252.h"

namespace teclora {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

unsigned char lessonUpper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0xF1:
            return 0xD1;  // ñ
        case 0xE1:
            return 0xC1;  // á
        case 0xE9:
            return 0xC9;  // é
        case 0xED:
            return 0xCD;  // í
        case 0xF3:
            return 0xD3;  // ó
        case 0xFA:
            return 0xDA;  // ú
        default:
            return c;
    }
}

std::string lessonUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(lessonUpper(static_cast<unsigned char>(c)));
    return out;
}

namespace {

void trim(std::string& line) {
    const std::string_view kept = trimBlanks(line);
    const auto first = static_cast<size_t>(kept.data() - line.data());
    line.resize(first + kept.size());
    line.erase(0, first);
}

// TAB becomes a space; the bytes 0xC2, 0xC3 and 0xE2 (lead bytes of UTF-8 that was not decoded) are
// dropped and the bytes 0x87 and 0x82 become "Ç" and "€". One pass with a write index:
// deleting byte by byte made a long line take quadratic time. The result is that of the old scan
// from the last byte to the first, because a byte that slides into a scanned position was already
// cleaned and can no longer be a lead byte, 0x87 or 0x82.
void cleanStrayBytes(std::string& line) {
    size_t w = 0;
    for (const char c : line) {
        switch (static_cast<unsigned char>(c)) {
            case 0xC2:
            case 0xC3:
            case 0xE2:
                break;
            case '\t':
                line[w++] = ' ';
                break;
            case 0x87:
                line[w++] = static_cast<char>(0xC7);
                break;
            case 0x82:
                line[w++] = static_cast<char>(0x80);
                break;
            default:
                line[w++] = c;
                break;
        }
    }
    line.resize(w);
}

void upperCaseBytes(std::string& line) {
    for (char& c : line) c = c == '\t' ? ' ' : static_cast<char>(lessonUpper(static_cast<unsigned char>(c)));
}

}  // namespace

void PrepareLines(std::vector<std::string>& lines, bool useEnter, bool upperCase) {
    // Lines left empty are dropped in one pass at the end: erasing them one by one made a long
    // text with many blank lines take quadratic time.
    bool anyEmpty = false;
    for (size_t n = lines.size(); n-- > 0;) {
        std::string& line = lines[n];
        trim(line);
        if (!line.empty() && line.back() == kEndOfLineMark) line.pop_back();
        if (line.empty()) {
            anyEmpty = true;
            continue;
        }
        if (upperCase) {
            upperCaseBytes(line);
        } else {
            cleanStrayBytes(line);
        }
        line += useEnter ? kEndOfLineMark : ' ';
    }
    // Every kept line now ends with its end-of-line character, so only dropped lines are empty.
    if (anyEmpty) std::erase_if(lines, [](const std::string& line) { return line.empty(); });
}

}  // namespace teclora
