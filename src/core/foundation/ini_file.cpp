/*
 * Reads and changes an INI file as a vector of lines, with no cache. Each query reads the whole
 * file again through readLines and scans it. Each change goes through beginChange, which takes the
 * lock, checks the file and reads its lines; the change then edits the vector, and writeLines
 * replaces the file atomically. findSection turns a section name into a span of line indices, and
 * sectionOf and keyOf parse single lines. Lines that are neither headers nor keys are carried
 * through as they are.
 */
#include "core/foundation/ini_file.h"

#include "core/foundation/cp1252.h"
#include "core/foundation/file_system.h"
#include "core/foundation/number_parse.h"

namespace teclora {
namespace {

// Only spaces and tabs are stripped; other whitespace stays part of the text.
std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

// Compares byte by byte after CP1252 lowering, so "Ä" matches "ä"; texts of different lengths
// never match.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (cp1252Lower(static_cast<unsigned char>(a[i])) != cp1252Lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The section name of a "[name]" line, or false.
bool sectionOf(const std::string& line, std::string& name) {
    const std::string t = trim(line);
    // The name is what lies between '[' and the first ']', trimmed; text after ']' is ignored, and
    // "[]" gives an empty name.
    if (t.size() < 2 || t.front() != '[') return false;
    const size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = trim(std::string_view(t).substr(1, close - 1));
    return true;
}

// The key of a "key=value" line, or false (comments and unknown lines).
bool keyOf(const std::string& line, std::string& key, std::string* value = nullptr) {
    const std::string t = trim(line);
    // The key is everything before the first '=', so "a=b=c" gives key "a" and value "b=c".
    if (t.empty() || t[0] == ';' || t[0] == '[') return false;
    const size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(std::string_view(t).substr(0, eq));
    if (value) *value = trim(std::string_view(t).substr(eq + 1));
    return true;
}

struct Span {
    long header = -1;  // index of the "[section]" line
    long end = -1;     // one past its last line
};

// Only the first header whose name matches counts, and its span ends at the next header of any
// name. For "[A]", "x=1", "[B]" and section "a", this gives header 0 and end 2.
Span findSection(const std::vector<std::string>& lines, const std::string& section) {
    Span span;
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!sectionOf(lines[i], name)) continue;
        if (span.header >= 0) {
            span.end = static_cast<long>(i);
            return span;
        }
        if (sameText(name, section)) span.header = static_cast<long>(i);
    }
    if (span.header >= 0) span.end = static_cast<long>(lines.size());
    return span;
}

}  // namespace

std::optional<FileError> IniFile::problem() const {
    return readableFileProblem(path_, maxSize_);
}

std::vector<std::string> IniFile::readLines() const {
    std::vector<std::string> lines;
    // A missing, unreadable or oversized file reads as no lines, so every read answers its
    // default.
    const std::string text = readWholeFile(path_, std::nullopt, nullptr, maxSize_).value_or(std::string());
    size_t pos = 0;
    while (pos < text.size()) {
        // CR, LF and CR LF each end one line, so "a\r\nb\nc" gives "a", "b", "c"; a final break
        // adds no empty line.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size()) {
            if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
            ++pos;
        }
    }
    return lines;
}

bool IniFile::writeLines(const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its CR LF too; on failure lastError_ takes the writer's reason.
    for (const auto& l : lines) text.append(l).append("\r\n");
    return writeFileAtomically(path_, text, &lastError_);
}

bool IniFile::beginChange(std::optional<FileLock>& lock, std::vector<std::string>& lines) {
    // The caller's optional keeps the lock until the rewrite is done, so no other writer can come
    // between the read and the write.
    lock.emplace(path_);
    if (!lock->held()) {
        lastError_ = lock->failure();
        return false;
    }
    // A file that reads as empty because it cannot be read is not replaced by the few lines
    // written now.
    if (const auto p = problem()) {
        lastError_ = *p;
        return false;
    }
    lines = readLines();
    return true;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const auto lines = readLines();
    const Span span = findSection(lines, section);
    std::string k, v;
    // A missing section (header -1) skips the loop; the first matching key wins.
    for (long i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        if (keyOf(lines[static_cast<size_t>(i)], k, &v) && sameText(k, key)) return v;
    }
    return def;
}

int IniFile::readInteger(const std::string& section, const std::string& key, int def) const {
    // With no such key the string is empty and the default comes back.
    return intOr(readString(section, key, ""), def, {.hex = true});
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

std::vector<std::string> IniFile::readSections() const {
    std::vector<std::string> out;
    std::string name;
    for (const auto& l : readLines()) {
        if (sectionOf(l, name)) out.push_back(name);
    }
    return out;
}

bool IniFile::sectionExists(const std::string& section) const {
    return findSection(readLines(), section).header >= 0;
}

bool IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    std::optional<FileLock> lock;
    std::vector<std::string> lines;
    if (!beginChange(lock, lines)) return false;
    const std::string entry = key + "=" + value;
    Span span = findSection(lines, section);
    if (span.header < 0) {
        // A blank line separates the new section unless the file is empty or already ends in a
        // blank line.
        if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
        return writeLines(lines);
    }
    std::string k;
    for (long i = span.header + 1; i < span.end; ++i) {
        if (keyOf(lines[static_cast<size_t>(i)], k) && sameText(k, key)) {
            // Only the first matching key is replaced; later duplicates stay.
            lines[static_cast<size_t>(i)] = entry;
            return writeLines(lines);
        }
    }
    // After the section's last non-blank line.
    long at = span.end;
    while (at > span.header + 1 && trim(lines[static_cast<size_t>(at - 1)]).empty()) --at;
    lines.insert(lines.begin() + at, entry);
    return writeLines(lines);
}

bool IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    return writeString(section, key, std::to_string(value));
}

bool IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    return writeString(section, key, value ? "1" : "0");
}

bool IniFile::eraseSection(const std::string& section) {
    std::optional<FileLock> lock;
    std::vector<std::string> lines;
    if (!beginChange(lock, lines)) return false;
    // A hand-edited file may hold the section twice: every copy goes, or the next one would answer
    // with the old values.
    bool erased = false;
    // The search starts over after each erase because the indices of later lines shift.
    for (Span span = findSection(lines, section); span.header >= 0; span = findSection(lines, section)) {
        lines.erase(lines.begin() + span.header, lines.begin() + span.end);
        erased = true;
    }
    // When no copy was found the file is not rewritten, and the call still succeeds.
    return !erased || writeLines(lines);
}

}  // namespace teclora
