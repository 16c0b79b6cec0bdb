#include "core/content/external_rtf.h"

#include <algorithm>
#include <vector>

#include "core/foundation/cp1252.h"

namespace teclora {

namespace {

// Deeper nesting than this is not a document a person wrote.
constexpr std::size_t kMaxDepth = 512;

// Groups whose text is not part of the document's body.
bool isSkippedDestination(std::string_view word) {
    static constexpr std::string_view kSkipped[] = {
        "fonttbl",
        "colortbl",
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "fldinst",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "xmlnstbl",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "generator",
        "revtbl",
        "filetbl",
        "bkmkstart",
        "bkmkend",
        "xe",
        "tc",
        "annotation",
        "atnid",
        "atnauthor",
        "template",
        "userprops",
        "docvar",
        "nonshppict",
        "private",
        "pgdsctbl",
        "mmathPr",
        "listtext",
        "pntext",
        "pntxta",
        "pntxtb",
        "stylesheet",
    };
    for (std::string_view skipped : kSkipped)
        if (word == skipped) return true;
    return false;
}

struct GroupState {
    bool skip = false;
    int unicodeFallback = 1;  // \ucN: characters that follow a \uN for readers without Unicode
};

int hexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool isLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

}  // namespace

LoadStatus rtfToText(std::string_view bytes, std::string& text) {
    text.clear();
    if (bytes.substr(0, 5) != "{\\rtf") return LoadStatus::Corrupt;

    std::string out;
    out.reserve(bytes.size() / 4);
    std::vector<GroupState> stack;
    GroupState state;
    int fallbackToSkip = 0;      // characters of a \uN fallback still to drop
    bool ignorableNext = false;  // "\*": the next destination may be skipped when unknown
    bool closed = false;

    auto emit = [&](char ch) {
        if (fallbackToSkip > 0) {
            --fallbackToSkip;
            return;
        }
        if (!state.skip) out.push_back(ch);
    };

    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n && !closed) {
        const char ch = bytes[i];
        if (ch == '{') {
            if (stack.size() >= kMaxDepth) return LoadStatus::Corrupt;
            stack.push_back(state);
            fallbackToSkip = 0;
            ++i;
            continue;
        }
        if (ch == '}') {
            if (stack.empty()) return LoadStatus::Corrupt;
            state = stack.back();
            stack.pop_back();
            fallbackToSkip = 0;
            ignorableNext = false;
            closed = stack.empty();
            ++i;
            continue;
        }
        if (ch == '\r' || ch == '\n') {
            ++i;
            continue;
        }
        if (ch != '\\') {
            emit(ch);
            ++i;
            continue;
        }
        // A control symbol or a control word.
        if (i + 1 >= n) break;
        const char next = bytes[i + 1];
        if (!isLetter(next)) {
            i += 2;
            switch (next) {
                case '\\':
                case '{':
                case '}':
                    emit(next);
                    break;
                case '~':
                    emit(' ');
                    break;
                case '_':
                    emit('-');
                    break;
                case '\r':
                case '\n':
                    if (!state.skip) out.push_back('\r');
                    break;
                case '*':
                    ignorableNext = true;
                    break;
                case '\'': {
                    if (i + 1 < n && hexValue(bytes[i]) >= 0 && hexValue(bytes[i + 1]) >= 0) {
                        emit(static_cast<char>(hexValue(bytes[i]) * 16 + hexValue(bytes[i + 1])));
                        i += 2;
                    }
                    break;
                }
                default:
                    break;  // "\-" optional hyphen, "\|", "\:" and the rest: nothing to show
            }
            continue;
        }
        std::size_t j = i + 1;
        while (j < n && isLetter(bytes[j])) ++j;
        const std::string_view word = bytes.substr(i + 1, j - i - 1);
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        if (j < n && bytes[j] == '-') {
            negative = true;
            ++j;
        }
        while (j < n && bytes[j] >= '0' && bytes[j] <= '9') {
            hasParam = true;
            if (param < 100000000) param = param * 10 + (bytes[j] - '0');
            ++j;
        }
        if (negative) param = -param;
        if (j < n && bytes[j] == ' ') ++j;  // the delimiting space belongs to the word
        i = j;

        const bool ignorable = ignorableNext;
        ignorableNext = false;
        if (ignorable || isSkippedDestination(word)) {
            // An unknown "\*" destination, or a known one without body text.
            state.skip = true;
            continue;
        }
        if (word == "bin") {
            i += static_cast<std::size_t>(
                hasParam && param > 0 ? std::min<long>(param, static_cast<long>(n - i)) : 0);
            continue;
        }
        if (word == "uc") {
            state.unicodeFallback = hasParam && param >= 0 ? static_cast<int>(param) : 1;
            continue;
        }
        if (word == "u") {
            long code = param < 0 ? param + 65536 : param;
            fallbackToSkip = 0;
            if (!state.skip) {
                const int byte = unicodeToCp1252(static_cast<char32_t>(code));
                out.push_back(byte < 0 || code == 0 ? kCp1252DefaultChar : static_cast<char>(byte));
            }
            fallbackToSkip = state.unicodeFallback;
            continue;
        }
        if (state.skip) continue;
        if (word == "par" || word == "line" || word == "cell" || word == "sect" || word == "page") {
            out.push_back('\r');
        } else if (word == "tab") {
            out.push_back('\t');
        } else if (word == "emdash") {
            out.push_back('\x97');
        } else if (word == "endash") {
            out.push_back('\x96');
        } else if (word == "lquote") {
            out.push_back('\x91');
        } else if (word == "rquote") {
            out.push_back('\x92');
        } else if (word == "ldblquote") {
            out.push_back('\x93');
        } else if (word == "rdblquote") {
            out.push_back('\x94');
        } else if (word == "bullet") {
            out.push_back('\x95');
        }
    }
    if (!closed) return LoadStatus::Corrupt;
    text = std::move(out);
    return LoadStatus::Ok;
}

}  // namespace teclora
