#include "core/content/prepare_lines.h"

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

// Trim as the program always did: every byte up to and including the space counts as blank.
bool isBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

void trim(std::string& line) {
    size_t last = line.size();
    while (last > 0 && isBlankByte(line[last - 1])) --last;
    line.resize(last);
    size_t first = 0;
    while (first < line.size() && isBlankByte(line[first])) ++first;
    line.erase(0, first);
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
        for (size_t p = line.size(); p-- > 0;) {
            if (line[p] == '\t') line[p] = ' ';
            if (!upperCase) {
                const auto b = static_cast<unsigned char>(line[p]);
                if (b == 0xC2 || b == 0xC3 || b == 0xE2) {
                    line.erase(p, 1);
                    // The byte that slid into this position is examined too, as the scan always did.
                    if (p >= line.size()) continue;
                }
                const auto c = static_cast<unsigned char>(line[p]);
                if (c == 0x87)
                    line[p] = static_cast<char>(0xC7);
                else if (c == 0x82)
                    line[p] = static_cast<char>(0x80);
            } else {
                line[p] = static_cast<char>(lessonUpper(static_cast<unsigned char>(line[p])));
            }
        }
        line += useEnter ? kEndOfLineMark : ' ';
    }
    // Every kept line now ends with its end-of-line character, so only dropped lines are empty.
    if (anyEmpty) std::erase_if(lines, [](const std::string& line) { return line.empty(); });
}

}  // namespace teclora
