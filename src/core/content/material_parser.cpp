#include "core/content/material_parser.h"

#include <array>
#include <charconv>
#include <set>
#include <utility>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

constexpr std::array<std::string_view, 5> kKinds = {"practice", "explanation", "explanation_en", "exam",
                                                    "pool"};

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos;
}

struct Marker {
    bool ok = false;
    std::string kind;
    int number = 0;
    std::string problem;
};

// "@@ <kind> <number>", single spaces, nothing else on the line.
Marker parseMarker(std::string_view line) {
    Marker m;
    const std::string_view rest = line.substr(2);
    if (rest.empty() || rest[0] != ' ') {
        m.problem = "malformed marker (expected \"@@ <kind> <number>\")";
        return m;
    }
    const std::string_view body = rest.substr(1);
    const size_t space = body.find(' ');
    if (space == std::string_view::npos) {
        m.problem = "malformed marker (expected \"@@ <kind> <number>\")";
        return m;
    }
    const std::string_view kind = body.substr(0, space);
    const std::string_view digits = body.substr(space + 1);
    bool known = false;
    for (auto k : kKinds) known = known || k == kind;
    if (!known) {
        m.problem = "unknown record kind \"" + std::string(kind) + "\"";
        return m;
    }
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || number <= 0 ||
        digits[0] == '0') {
        m.problem = "malformed record number \"" + std::string(digits) + "\"";
        return m;
    }
    m.ok = true;
    m.kind = std::string(kind);
    m.number = number;
    return m;
}

}  // namespace

ParsedMaterialFile parseMaterialFile(std::string_view fileName, std::string_view utf8) {
    ParsedMaterialFile result;
    const auto fault = [&](int line, const std::string& what) {
        result.errors.push_back(std::string(fileName) + ":" + std::to_string(line) + ": " + what);
    };

    std::set<std::pair<std::string, int>> seen;
    std::vector<std::string_view> body;  // lines of the record being read
    MaterialRecord current;
    bool inRecord = false;  // a valid marker opened the current record
    bool skipping = false;  // a bad marker: its lines are ignored

    const auto finish = [&] {
        if (!inRecord) return;
        size_t first = 0;
        size_t last = body.size();
        while (first < last && isBlank(body[first])) ++first;
        while (last > first && isBlank(body[last - 1])) --last;
        std::string joined;
        for (size_t i = first; i < last; ++i) {
            if (i > first) joined += "\r\n";
            joined += body[i];
        }
        bool lossy = false;
        current.text = utf8ToCp1252(joined, &lossy);
        if (lossy) {
            fault(current.line, "record " + current.kind + " " + std::to_string(current.number) +
                                    " holds a character that Windows-1252 cannot represent (or bad UTF-8)");
        }
        result.records.push_back(std::move(current));
        current = MaterialRecord{};
        body.clear();
        inRecord = false;
    };

    int lineNumber = 0;
    size_t pos = 0;
    bool reportedPreamble = false;
    while (pos <= utf8.size()) {
        size_t end = utf8.find('\n', pos);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) end = utf8.size();
        std::string_view line = utf8.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber;
        pos = end + 1;
        if (lastLine && line.empty()) break;  // the file's final line break

        if (line.starts_with("@@")) {
            finish();
            const Marker m = parseMarker(line);
            if (!m.ok) {
                fault(lineNumber, m.problem);
                skipping = true;
                continue;
            }
            skipping = false;
            if (!seen.insert({m.kind, m.number}).second) {
                fault(lineNumber, "duplicate record " + m.kind + " " + std::to_string(m.number));
                skipping = true;  // the first one stands
                continue;
            }
            current.kind = m.kind;
            current.number = m.number;
            current.line = lineNumber;
            inRecord = true;
            continue;
        }
        if (inRecord) {
            body.push_back(line);
        } else if (!skipping && !isBlank(line) && !reportedPreamble) {
            fault(lineNumber, "text before the first marker");
            reportedPreamble = true;
        }
        if (lastLine) break;
    }
    finish();
    return result;
}

}  // namespace teclora
