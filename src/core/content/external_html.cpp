/*
 * Converts an HTML file's bytes to plain lesson text. htmlToText decodes the bytes with
 * decodeTextFile, then an HtmlReader walks the page once from front to back, sending each "<" to
 * readMarkup and every other character to readText. A tag may break a paragraph, change
 * preformatted mode, or, for script, style and similar elements, skip the whole element. In text,
 * runs of white space fold into one pending space and character references become CP1252 bytes.
 * Paragraph breaks come out as a bare CR, with no LF.
 */
#include "core/content/external_html.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "core/content/text_file.h"
#include "core/foundation/cp1252.h"

namespace teclora {

namespace {

struct NamedEntity {
    std::string_view name;
    char32_t codePoint;
};

// The Latin-1 entities and the few others whose characters CP1252 holds.
constexpr NamedEntity kEntities[] = {
    {"amp", '&'},       {"lt", '<'},        {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
    {"nbsp", 0xA0},     {"iexcl", 0xA1},    {"cent", 0xA2},     {"pound", 0xA3},    {"curren", 0xA4},
    {"yen", 0xA5},      {"brvbar", 0xA6},   {"sect", 0xA7},     {"uml", 0xA8},      {"copy", 0xA9},
    {"ordf", 0xAA},     {"laquo", 0xAB},    {"not", 0xAC},      {"shy", 0xAD},      {"reg", 0xAE},
    {"macr", 0xAF},     {"deg", 0xB0},      {"plusmn", 0xB1},   {"sup2", 0xB2},     {"sup3", 0xB3},
    {"acute", 0xB4},    {"micro", 0xB5},    {"para", 0xB6},     {"middot", 0xB7},   {"cedil", 0xB8},
    {"sup1", 0xB9},     {"ordm", 0xBA},     {"raquo", 0xBB},    {"frac14", 0xBC},   {"frac12", 0xBD},
    {"frac34", 0xBE},   {"iquest", 0xBF},   {"Agrave", 0xC0},   {"Aacute", 0xC1},   {"Acirc", 0xC2},
    {"Atilde", 0xC3},   {"Auml", 0xC4},     {"Aring", 0xC5},    {"AElig", 0xC6},    {"Ccedil", 0xC7},
    {"Egrave", 0xC8},   {"Eacute", 0xC9},   {"Ecirc", 0xCA},    {"Euml", 0xCB},     {"Igrave", 0xCC},
    {"Iacute", 0xCD},   {"Icirc", 0xCE},    {"Iuml", 0xCF},     {"ETH", 0xD0},      {"Ntilde", 0xD1},
    {"Ograve", 0xD2},   {"Oacute", 0xD3},   {"Ocirc", 0xD4},    {"Otilde", 0xD5},   {"Ouml", 0xD6},
    {"times", 0xD7},    {"Oslash", 0xD8},   {"Ugrave", 0xD9},   {"Uacute", 0xDA},   {"Ucirc", 0xDB},
    {"Uuml", 0xDC},     {"Yacute", 0xDD},   {"THORN", 0xDE},    {"szlig", 0xDF},    {"agrave", 0xE0},
    {"aacute", 0xE1},   {"acirc", 0xE2},    {"atilde", 0xE3},   {"auml", 0xE4},     {"aring", 0xE5},
    {"aelig", 0xE6},    {"ccedil", 0xE7},   {"egrave", 0xE8},   {"eacute", 0xE9},   {"ecirc", 0xEA},
    {"euml", 0xEB},     {"igrave", 0xEC},   {"iacute", 0xED},   {"icirc", 0xEE},    {"iuml", 0xEF},
    {"eth", 0xF0},      {"ntilde", 0xF1},   {"ograve", 0xF2},   {"oacute", 0xF3},   {"ocirc", 0xF4},
    {"otilde", 0xF5},   {"ouml", 0xF6},     {"divide", 0xF7},   {"oslash", 0xF8},   {"ugrave", 0xF9},
    {"uacute", 0xFA},   {"ucirc", 0xFB},    {"uuml", 0xFC},     {"yacute", 0xFD},   {"thorn", 0xFE},
    {"yuml", 0xFF},     {"euro", 0x20AC},   {"sbquo", 0x201A},  {"fnof", 0x0192},   {"bdquo", 0x201E},
    {"hellip", 0x2026}, {"dagger", 0x2020}, {"Dagger", 0x2021}, {"circ", 0x02C6},   {"permil", 0x2030},
    {"Scaron", 0x0160}, {"lsaquo", 0x2039}, {"OElig", 0x0152},  {"lsquo", 0x2018},  {"rsquo", 0x2019},
    {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bull", 0x2022},   {"ndash", 0x2013},  {"mdash", 0x2014},
    {"tilde", 0x02DC},  {"trade", 0x2122},  {"scaron", 0x0161}, {"rsaquo", 0x203A}, {"oelig", 0x0153},
    {"Yuml", 0x0178},
};

// HTML white space; inside <pre> these characters are copied instead of folded.
bool isSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f';
}

// Only ASCII letters and digits, so a name such as my-tag is read as "my"; pastTag still skips the
// rest of the tag.
bool isNameChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char ch = text[at + i];
        // Only the text side is lowered, so prefix must already be lower case.
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch != prefix[i]) return false;
    }
    return true;
}

enum class TagKind { Other, Block, Cell, Pre, Skipped };

TagKind kindOf(std::string_view name) {
    static constexpr std::string_view kBlocks[] = {
        "p",       "div",     "br",     "li",     "ul",         "ol",    "h1",         "h2",
        "h3",      "h4",      "h5",     "h6",     "tr",         "table", "blockquote", "hr",
        "section", "article", "header", "footer", "dd",         "dt",    "dl",         "address",
        "form",    "nav",     "aside",  "figure", "figcaption", "main",  "center",     "caption",
        "body",    "html",    "tbody",  "thead",  "tfoot"};
    static constexpr std::string_view kSkipped[] = {"script",   "style",    "head",  "title",
                                                    "noscript", "template", "object"};
    // Cells are checked first. A name in neither list, including the empty name of <!DOCTYPE> or
    // <?xml?>, is Other and has no effect.
    if (name == "td" || name == "th") return TagKind::Cell;
    if (name == "pre") return TagKind::Pre;
    for (std::string_view block : kBlocks)
        if (name == block) return TagKind::Block;
    for (std::string_view skipped : kSkipped)
        if (name == skipped) return TagKind::Skipped;
    return TagKind::Other;
}

void appendCodePoint(std::string& out, char32_t codePoint) {
    // A no-break space is stored as an ordinary space.
    if (codePoint == 0xA0) codePoint = ' ';
    const int byte = unicodeToCp1252(codePoint);
    // Characters CP1252 lacks, and code point 0, both become kCp1252DefaultChar.
    out.push_back(byte < 0 || codePoint == 0 ? kCp1252DefaultChar : static_cast<char>(byte));
}

// Decodes the entity at text[at] == '&'; returns the characters consumed (0: not an entity).
std::size_t decodeEntity(std::string_view text, std::size_t at, std::string& out) {
    // An entity ends at most 12 characters after its "&": looking no further keeps a page with many
    // "&" and no ";" linear.
    constexpr std::size_t kLongestEntity = 12;
    // For "&amp;" the ';' is at 3 in the window, so end is at+4, body is "amp" and 5 characters
    // are consumed. With no ';' in the window, the '&' is left to readText as plain text.
    const std::size_t semicolon = text.substr(at + 1, kLongestEntity).find(';');
    if (semicolon == std::string_view::npos) return 0;
    const std::size_t end = at + 1 + semicolon;
    const std::string_view body = text.substr(at + 1, end - at - 1);
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string digits(body.substr(hex ? 2 : 1));
        // Rejects "&#;" and "&#x;", so the '&' stays as text.
        if (digits.empty()) return 0;
        char* stop = nullptr;
        const unsigned long value = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
        // Any character strtoul does not take, as in "&#12a;", leaves the reference undecoded.
        if (*stop != '\0') return 0;
        // Values beyond the Unicode range are passed on as U+FFFD.
        appendCodePoint(out, value > 0x10FFFF ? 0xFFFD : static_cast<char32_t>(value));
        return end - at + 1;
    }
    for (const NamedEntity& entity : kEntities) {
        if (entity.name == body) {
            appendCodePoint(out, entity.codePoint);
            return end - at + 1;
        }
    }
    // Names match case-sensitively, so "&AMP;" is not decoded.
    return 0;
}

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Reads a decoded page front to back: markup (comments, tags, skipped elements) and text
// (white space folded outside <pre>, entities decoded).
class HtmlReader {
  public:
    // read moves out_ away, so each reader produces its text once.
    explicit HtmlReader(std::string_view page) : page_(page) { out_.reserve(page.size() / 2); }

    std::string read() {
        while (pos_ < page_.size()) {
            if (page_[pos_] == '<') {
                readMarkup();
            } else {
                readText();
            }
        }
        return std::move(out_);
    }

  private:
    void readMarkup();
    std::size_t pastTag(std::size_t from) const;
    void skipElement(const std::string& name);
    void applyTag(TagKind kind, bool closing);
    void readText();

    void putPendingSpace() {
        if (pendingSpace_) out_.push_back(' ');
        pendingSpace_ = false;
    }
    void breakParagraph() {
        out_.push_back('\r');
        pendingSpace_ = false;
    }

    std::string_view page_;
    std::size_t pos_ = 0;
    std::string out_;
    int preDepth_ = 0;
    bool pendingSpace_ = false;
};

// At a "<": a comment, a tag, or a lone "<" that is text.
void HtmlReader::readMarkup() {
    const std::size_t n = page_.size();
    if (page_.compare(pos_, 4, "<!--") == 0) {
        const std::size_t close = page_.find("-->", pos_ + 4);
        // An unclosed comment hides the rest of the page.
        pos_ = close == std::string_view::npos ? n : close + 3;
        return;
    }
    std::size_t j = pos_ + 1;
    const bool closing = j < n && page_[j] == '/';
    if (closing) ++j;
    const std::size_t nameStart = j;
    while (j < n && isNameChar(page_[j])) ++j;
    // A '<' followed by neither a name character nor '!' or '?', as in "a < b", is kept as text,
    // after any pending space.
    if (j == nameStart && !(j < n && (page_[j] == '!' || page_[j] == '?'))) {
        putPendingSpace();
        out_.push_back('<');
        ++pos_;
        return;
    }
    const std::string name = lowerCase(page_.substr(nameStart, j - nameStart));
    pos_ = pastTag(j);
    const TagKind kind = kindOf(name);
    // A closing tag of a skipped kind goes to applyTag, which ignores it. skipElement stops at the
    // start of that end tag, so this is how the end tag is consumed.
    if (kind == TagKind::Skipped && !closing) {
        skipElement(name);
    } else {
        applyTag(kind, closing);
    }
}

// Past the tag's ">" (a quoted attribute value may hold one), or the end of the page.
std::size_t HtmlReader::pastTag(std::size_t from) const {
    const std::size_t n = page_.size();
    std::size_t j = from;
    char quote = 0;
    // A '>' inside a single- or double-quoted attribute value does not end the tag, as in <a
    // title="x>y">.
    while (j < n && (quote || page_[j] != '>')) {
        if (quote && page_[j] == quote)
            quote = 0;
        else if (!quote && (page_[j] == '"' || page_[j] == '\''))
            quote = page_[j];
        ++j;
    }
    // An unterminated tag consumes the rest of the page.
    return j < n ? j + 1 : n;
}

// Everything up to the matching end tag (for the head, the body's start will do).
void HtmlReader::skipElement(const std::string& name) {
    const std::size_t n = page_.size();
    std::size_t stop = n;
    for (std::size_t k = pos_; k < n; ++k) {
        if (page_[k] != '<') continue;
        // The end-tag match is a case-insensitive prefix test on the name. A head also ends at a
        // "<body" tag, since its end tag may be left out.
        if ((page_.compare(k, 2, "</") == 0 && startsWithNoCase(page_, k + 2, name)) ||
            (name == "head" && startsWithNoCase(page_, k + 1, "body"))) {
            stop = k;
            break;
        }
    }
    // With no match, stop stays at the page end and the rest of the page is dropped.
    pos_ = stop;
    // Only for head is the end tag consumed here. When a "<body" start stopped the search, that
    // tag is left for readMarkup, so its Block break still applies.
    if (name == "head" && pos_ < n && page_.compare(pos_, 2, "</") == 0) {
        const std::size_t close = page_.find('>', pos_);
        pos_ = close == std::string_view::npos ? n : close + 1;
    }
}

// Blocks start and end paragraphs, a cell ends one, <pre> keeps its white space.
void HtmlReader::applyTag(TagKind kind, bool closing) {
    if (kind == TagKind::Block) {
        // Opening and closing block tags both push a CR, so "<p>a</p><p>b</p>" gives CR a CR CR b
        // CR.
        breakParagraph();
    } else if (kind == TagKind::Cell) {
        // Only the end of a cell breaks, so the cells of one row come out one per line.
        if (closing) breakParagraph();
    } else if (kind == TagKind::Pre) {
        breakParagraph();
        // A stray </pre> cannot drive the depth below zero, and nested <pre> elements need as many
        // closing tags.
        preDepth_ += closing ? (preDepth_ > 0 ? -1 : 0) : 1;
    }
}

// One character of text, or an entity.
void HtmlReader::readText() {
    const char ch = page_[pos_];
    if (preDepth_ == 0 && isSpace(ch)) {
        // Each white space character sets the flag again, so the last one decides. A space is
        // pending only after text, so leading white space and white space right after a CR or tab
        // are dropped; "a \n b" gives "a b".
        pendingSpace_ = !out_.empty() && out_.back() != '\r' && out_.back() != '\t';
        ++pos_;
        return;
    }
    putPendingSpace();
    // The pending space is written before an entity too, so "a &amp; b" keeps both spaces.
    if (ch == '&') {
        const std::size_t used = decodeEntity(page_, pos_, out_);
        if (used > 0) {
            pos_ += used;
            return;
        }
    }
    // Inside <pre>, LF and CR LF each become one CR, matching the paragraph breaks.
    if (preDepth_ > 0 && ch == '\n') {
        out_.push_back('\r');
    } else if (preDepth_ > 0 && ch == '\r') {
        out_.push_back('\r');
        if (pos_ + 1 < page_.size() && page_[pos_ + 1] == '\n') ++pos_;
    } else {
        // A 0xA0 byte becomes a space too, inside <pre> or not.
        out_.push_back(static_cast<unsigned char>(ch) == 0xA0 ? ' ' : ch);
    }
    ++pos_;
}

}  // namespace

LoadStatus htmlToText(std::string_view bytes, std::string& text) {
    // Cleared first, so a decoding failure returns its status with text empty.
    text.clear();
    std::string page;
    const LoadStatus decoded = decodeTextFile(bytes, page);
    if (decoded != LoadStatus::Ok) return decoded;
    text = HtmlReader(page).read();
    return LoadStatus::Ok;
}

}  // namespace teclora
