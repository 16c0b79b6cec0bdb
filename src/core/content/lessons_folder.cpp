/*
 * Finds the external-lessons folder from the command-line arguments and scans it recursively into
 * a sorted tree of lesson files and non-empty sub-folders. One WordQuestion is shared by the whole
 * scan, so document extensions are checked against the supplied function at most once. A set of
 * canonical paths on the current descent keeps directory links from looping.
 */
#include "core/content/lessons_folder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "core/foundation/cp1252.h"
#include "core/foundation/external_lessons_argument.h"

namespace teclora {
namespace fs = std::filesystem;

fs::path lessonsFolder(std::span<const std::string> arguments, const fs::path& dataFolder) {
    std::optional<std::string> path = externalLessonsPath(arguments);
    if (!path) return dataFolder;
    // A value of "C:\x\tema.lec" becomes "C:/x/". A value with no separator, such as "lecciones",
    // gives an empty path, which scanLessonsFolder turns into no items.
    std::replace(path->begin(), path->end(), '\\', '/');
    const size_t slash = path->rfind('/');
    if (slash == std::string::npos) return {};
    return fs::path(path->substr(0, slash + 1));
}

namespace {

constexpr std::array<std::string_view, 2> kTextExtensions = {".lec", ".txt"};
constexpr std::array<std::string_view, 12> kDocumentExtensions = {
    ".doc", ".docx", ".docm", ".dot", ".dotx", ".dotm", ".rtf", ".htm", ".html", ".mht", ".mhtml", ".odt"};

// Whether the word processor runs, asked once and only when a document is met: the question starts it.
class WordQuestion {
  public:
    // Only a reference to the function is kept, so it must outlive the question; both overloads
    // keep it alive for the whole scan.
    explicit WordQuestion(const std::function<bool()>& ask) : ask_(ask) {}
    bool operator()() {
        // An empty function counts as false. The answer is cached in known_, false included, so
        // the function is never asked twice.
        if (!known_) known_ = ask_ && ask_();
        return *known_;
    }

  private:
    const std::function<bool()>& ask_;
    std::optional<bool> known_;
};

bool isLessonFile(const fs::path& path, WordQuestion& word) {
    const std::string ext = path.extension().string();
    // Extensions are compared exactly: ".LEC" or ".Txt" do not count. Text extensions are tested
    // first, so they never start the question.
    if (std::find(kTextExtensions.begin(), kTextExtensions.end(), ext) != kTextExtensions.end()) return true;
    // Because of the && order, word() is only asked once a document extension has matched.
    return std::find(kDocumentExtensions.begin(), kDocumentExtensions.end(), ext) !=
               kDocumentExtensions.end() &&
           word();
}

std::string folded(const std::string& name) {
    std::string f = name;
    // Folding goes byte by byte through cp1252Lower, because captions are CP1252.
    for (char& c : f) c = static_cast<char>(cp1252Lower(static_cast<unsigned char>(c)));
    return f;
}

std::vector<LessonFolderEntry> scan(const fs::path& folder, WordQuestion& word,
                                    std::set<fs::path>& ancestors) {
    std::vector<LessonFolderEntry> entries;
    std::error_code ec;
    const fs::path canonical = fs::canonical(folder, ec);
    // Canonical paths resolve links, so a link back to a folder already on the way down is met in
    // the set and gives nothing. A path that fails to resolve also gives nothing.
    if (ec || !ancestors.insert(canonical).second) return entries;  // unreadable, or a link back up

    // An error while iterating ends the loop but keeps the entries found so far.
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // A failed type check counts as neither a folder nor a file, so the entry is skipped.
        if (entry.is_directory(typeError)) {
            if (name.starts_with(".")) continue;
            LessonFolderEntry sub{utf8ToCp1252(name), entry.path(), true,
                                  scan(entry.path(), word, ancestors)};
            if (!sub.children.empty()) entries.push_back(std::move(sub));
        } else if (entry.is_regular_file(typeError) && isLessonFile(entry.path(), word)) {
            entries.push_back({utf8ToCp1252(name), entry.path(), false, {}});
        }
    }
    // The folder leaves the set on the way back up, so one folder reached through two sibling
    // links is scanned both times; only real cycles are cut.
    ancestors.erase(canonical);
    std::sort(entries.begin(), entries.end(), [](const LessonFolderEntry& a, const LessonFolderEntry& b) {
        const std::string fa = folded(a.caption), fb = folded(b.caption);
        // Folded names decide first, and an exact byte comparison breaks ties: "ABC" sorts before
        // "abc", since 'A' < 'a'. Folders and files are mixed in one order.
        return fa != fb ? fa < fb : a.caption < b.caption;
    });
    return entries;
}

}  // namespace

std::vector<LessonFolderEntry> scanLessonsFolder(const fs::path& folder,
                                                 const std::function<bool()>& wordProcessorAvailable) {
    // An empty path returns before the function could be asked anything.
    if (folder.empty()) return {};
    std::set<fs::path> ancestors;
    WordQuestion word(wordProcessorAvailable);
    return scan(folder, word, ancestors);
}

std::vector<LessonFolderEntry> scanLessonsFolder(const fs::path& folder, bool wordProcessorAvailable) {
    // The captured bool answers the question, so this overload never asks anything.
    return scanLessonsFolder(folder, [wordProcessorAvailable] { return wordProcessorAvailable; });
}

}  // namespace teclora
