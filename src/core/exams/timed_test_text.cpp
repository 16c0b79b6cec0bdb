#include "core/exams/timed_test_text.h"

#include "core/content/prepare_lines.h"
#include "core/content/text_file.h"

namespace teclora {
namespace {

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

LoadStatus loadTimedTestLines(const std::string& path, DocumentReader& documents,
                              std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    if (endsWith(path, ".txt") || endsWith(path, ".lec")) {
        FileBytes file = readFileBytes(path);
        if (file.status != LoadStatus::Ok) return file.status;
        const LoadStatus decoded = decodeTextFile(file.bytes, text);
        if (decoded != LoadStatus::Ok) return decoded;
    } else {
        DocumentText doc = documents.ReadWordDocument(path);
        if (doc.status != LoadStatus::Ok) return doc.status;
        text = std::move(doc.text);
    }
    lines = splitLines(text);
    PrepareLines(lines, /*useEnter=*/true, /*upperCase=*/false);
    return LoadStatus::Ok;
}

bool hasLineToType(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if (u > ' ' && u != 0xB6) return true;
        }
    }
    return false;
}

}  // namespace teclora
