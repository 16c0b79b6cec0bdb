#pragma once
// Reader of the course-material data format: a file is a sequence of records, each opened by a
// marker line "@@ <kind> <number>" and running to the next marker or the end of the file.

#include <string>
#include <string_view>
#include <vector>

namespace teclora {

struct MaterialRecord {
    std::string kind;  // practice, explanation, explanation_en, exam or pool
    int number = 0;    // as written, 1-based
    std::string text;  // CP1252, lines joined with CR LF, leading and trailing blank lines dropped
    int line = 0;      // line of the marker in the file, for messages
};

struct ParsedMaterialFile {
    std::vector<MaterialRecord> records;
    std::vector<std::string> errors;  // "file:line: what is wrong"
};

// Parses one file given as UTF-8 bytes. Every fault is reported, none is fatal: text before the
// first marker, a malformed marker, an unknown kind, the same record twice, a character that
// Windows-1252 cannot hold.
ParsedMaterialFile parseMaterialFile(std::string_view fileName, std::string_view utf8);

}  // namespace teclora
