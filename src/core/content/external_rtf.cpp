#include "core/content/external_rtf.h"

#include <algorithm>
#include <utility>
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

// Control words that stand for one character of the text.
struct CharacterWord {
    std::string_view word;
    char ch;
};
constexpr CharacterWord kCharacterWords[] = {
    {"par", '\r'},         {"line", '\r'},        {"cell", '\r'},     {"sect", '\r'},     {"page", '\r'},
    {"tab", '\t'},         {"emdash", '\x97'},    {"endash", '\x96'}, {"lquote", '\x91'}, {"rquote", '\x92'},
    {"ldblquote", '\x93'}, {"rdblquote", '\x94'}, {"bullet", '\x95'},
};

struct GroupState {
    bool skip = false;
    int unicodeFallback = 1;  // \ucN: characters that follow a \uN for readers without Unicode
};

struct ControlWord {
    std::string_view word;
    bool hasParam = false;
    long param = 0;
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

// Reads a document front to back, one member per kind of token: groups, control symbols, code-page
// escapes, control words (destinations, Unicode characters, characters by name) and plain text.
class RtfReader {
  public:
    explicit RtfReader(std::string_view bytes) : bytes_(bytes) { out_.reserve(bytes.size() / 4); }

    // False when the document nests too deeply or ends inside an open group.
    bool read();
    std::string takeText() { return std::move(out_); }

  private:
    bool openGroup();
    bool closeGroup();
    bool readControl();
    void controlSymbol(char symbol);
    void codePageEscape();
    ControlWord scanControlWord();
    void controlWord(const ControlWord& word);
    void skipBinary(const ControlWord& word);
    void unicodeCharacter(long param);
    void characterWord(std::string_view word);
    // A character of the text, unless it belongs to a \uN fallback or a skipped group.
    void emit(char ch);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::string out_;
    std::vector<GroupState> stack_;
    GroupState state_;
    int fallbackToSkip_ = 0;      // characters of a \uN fallback still to drop
    bool ignorableNext_ = false;  // "\*": the next destination may be skipped when unknown
    bool closed_ = false;
};

bool RtfReader::read() {
    while (pos_ < bytes_.size() && !closed_) {
        const char ch = bytes_[pos_];
        if (ch == '{') {
            if (!openGroup()) return false;
        } else if (ch == '}') {
            if (!closeGroup()) return false;
        } else if (ch == '\\') {
            if (!readControl()) return false;
        } else {
            if (ch != '\r' && ch != '\n') emit(ch);
            ++pos_;
        }
    }
    return closed_;
}

bool RtfReader::openGroup() {
    if (stack_.size() >= kMaxDepth) return false;
    stack_.push_back(state_);
    fallbackToSkip_ = 0;
    ++pos_;
    return true;
}

bool RtfReader::closeGroup() {
    if (stack_.empty()) return false;
    state_ = stack_.back();
    stack_.pop_back();
    fallbackToSkip_ = 0;
    ignorableNext_ = false;
    closed_ = stack_.empty();
    ++pos_;
    return true;
}

// At a backslash: false when it is the document's last byte.
bool RtfReader::readControl() {
    if (pos_ + 1 >= bytes_.size()) return false;
    const char next = bytes_[pos_ + 1];
    if (isLetter(next)) {
        controlWord(scanControlWord());
    } else {
        pos_ += 2;
        controlSymbol(next);
    }
    return true;
}

void RtfReader::controlSymbol(char symbol) {
    switch (symbol) {
        case '\\':
        case '{':
        case '}':
            emit(symbol);
            break;
        case '~':
            emit(' ');
            break;
        case '_':
            emit('-');
            break;
        case '\r':
        case '\n':
            if (!state_.skip) out_.push_back('\r');
            break;
        case '*':
            ignorableNext_ = true;
            break;
        case '\'':
            codePageEscape();
            break;
        default:
            break;  // "\-" optional hyphen, "\|", "\:" and the rest: nothing to show
    }
}

// "\'hh": one byte of the document's code page; an incomplete escape shows nothing.
void RtfReader::codePageEscape() {
    if (pos_ + 1 >= bytes_.size()) return;
    const int high = hexValue(bytes_[pos_]);
    const int low = hexValue(bytes_[pos_ + 1]);
    if (high < 0 || low < 0) return;
    emit(static_cast<char>(high * 16 + low));
    pos_ += 2;
}

// A backslash, letters, an optional signed number and the space that ends the word.
ControlWord RtfReader::scanControlWord() {
    const std::size_t n = bytes_.size();
    std::size_t j = pos_ + 1;
    while (j < n && isLetter(bytes_[j])) ++j;
    ControlWord result;
    result.word = bytes_.substr(pos_ + 1, j - pos_ - 1);
    bool negative = false;
    if (j < n && bytes_[j] == '-') {
        negative = true;
        ++j;
    }
    while (j < n && bytes_[j] >= '0' && bytes_[j] <= '9') {
        result.hasParam = true;
        if (result.param < 100000000) result.param = result.param * 10 + (bytes_[j] - '0');
        ++j;
    }
    if (negative) result.param = -result.param;
    if (j < n && bytes_[j] == ' ') ++j;  // the delimiting space belongs to the word
    pos_ = j;
    return result;
}

void RtfReader::controlWord(const ControlWord& word) {
    const bool ignorable = std::exchange(ignorableNext_, false);
    if (ignorable || isSkippedDestination(word.word)) {
        // An unknown "\*" destination, or a known one without body text.
        state_.skip = true;
    } else if (word.word == "bin") {
        skipBinary(word);
    } else if (word.word == "uc") {
        state_.unicodeFallback = word.hasParam && word.param >= 0 ? static_cast<int>(word.param) : 1;
    } else if (word.word == "u") {
        unicodeCharacter(word.param);
    } else if (!state_.skip) {
        characterWord(word.word);
    }
}

// "\binN": N raw bytes that are no text.
void RtfReader::skipBinary(const ControlWord& word) {
    if (!word.hasParam || word.param <= 0) return;
    pos_ += static_cast<std::size_t>(std::min<long>(word.param, static_cast<long>(bytes_.size() - pos_)));
}

// "\uN": N is a signed 16-bit number; the \ucN characters after it are the fallback, dropped.
void RtfReader::unicodeCharacter(long param) {
    const long code = param < 0 ? param + 65536 : param;
    if (!state_.skip) {
        const int byte = unicodeToCp1252(static_cast<char32_t>(code));
        out_.push_back(byte < 0 || code == 0 ? kCp1252DefaultChar : static_cast<char>(byte));
    }
    fallbackToSkip_ = state_.unicodeFallback;
}

void RtfReader::characterWord(std::string_view word) {
    for (const CharacterWord& entry : kCharacterWords) {
        if (entry.word == word) {
            out_.push_back(entry.ch);
            return;
        }
    }
}

void RtfReader::emit(char ch) {
    if (fallbackToSkip_ > 0) {
        --fallbackToSkip_;
        return;
    }
    if (!state_.skip) out_.push_back(ch);
}

}  // namespace

LoadStatus rtfToText(std::string_view bytes, std::string& text) {
    text.clear();
    if (bytes.substr(0, 5) != "{\\rtf") return LoadStatus::Corrupt;
    RtfReader reader(bytes);
    if (!reader.read()) return LoadStatus::Corrupt;
    text = reader.takeText();
    return LoadStatus::Ok;
}

}  // namespace teclora
