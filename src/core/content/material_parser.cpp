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

// Calls visit(number, line) for each line of `text` (numbered from 1, without its CR LF or LF); the
// text's final line break starts no line of its own.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        pos = end + 1;
        if (lastLine && line.empty()) return;  // the file's final line break
        visit(number, line);
    }
}

// Reads a material file line by line into its records, noting each fault with its line.
class MaterialReader {
  public:
    MaterialReader(std::string_view fileName, ParsedMaterialFile& result)
        : fileName_(fileName), result_(result) {}

    void readLine(int number, std::string_view line) {
        if (line.starts_with("@@")) {
            finishRecord();
            openRecord(number, line);
        } else if (inRecord_) {
            body_.push_back(line);
        } else if (!skipping_ && !isBlank(line) && !reportedPreamble_) {
            fault(number, "text before the first marker");
            reportedPreamble_ = true;
        }
    }

    // The record being read, its blank lines at both ends left out, joined with CR LF.
    void finishRecord() {
        if (!inRecord_) return;
        size_t first = 0;
        size_t last = body_.size();
        while (first < last && isBlank(body_[first])) ++first;
        while (last > first && isBlank(body_[last - 1])) --last;
        std::string joined;
        for (size_t i = first; i < last; ++i) {
            if (i > first) joined += "\r\n";
            joined += body_[i];
        }
        bool lossy = false;
        current_.text = utf8ToCp1252(joined, &lossy);
        if (lossy) {
            fault(current_.line, "record " + current_.kind + " " + std::to_string(current_.number) +
                                     " holds a character that Windows-1252 cannot represent (or bad UTF-8)");
        }
        result_.records.push_back(std::move(current_));
        current_ = MaterialRecord{};
        body_.clear();
        inRecord_ = false;
    }

  private:
    // A marker line: a bad or repeated marker's lines are skipped (the first record of a kind and
    // number stands).
    void openRecord(int number, std::string_view line) {
        const Marker m = parseMarker(line);
        if (!m.ok) {
            fault(number, m.problem);
            skipping_ = true;
            return;
        }
        skipping_ = false;
        if (!seen_.insert({m.kind, m.number}).second) {
            fault(number, "duplicate record " + m.kind + " " + std::to_string(m.number));
            skipping_ = true;
            return;
        }
        current_.kind = m.kind;
        current_.number = m.number;
        current_.line = number;
        inRecord_ = true;
    }

    void fault(int line, const std::string& what) {
        result_.errors.push_back(std::string(fileName_) + ":" + std::to_string(line) + ": " + what);
    }

    std::string_view fileName_;
    ParsedMaterialFile& result_;
    std::set<std::pair<std::string, int>> seen_;
    std::vector<std::string_view> body_;  // lines of the record being read
    MaterialRecord current_;
    bool inRecord_ = false;  // a valid marker opened the current record
    bool skipping_ = false;  // a bad marker: its lines are ignored
    bool reportedPreamble_ = false;
};

}  // namespace

ParsedMaterialFile parseMaterialFile(std::string_view fileName, std::string_view utf8) {
    ParsedMaterialFile result;
    MaterialReader reader(fileName, result);
    forEachLine(utf8, [&reader](int number, std::string_view line) { reader.readLine(number, line); });
    reader.finishRecord();
    return result;
}

}  // namespace teclora
