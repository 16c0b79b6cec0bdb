/*
 * Two helpers for document input: one spots binary data to refuse, and one trims a document's text
 * and fixes its line ends.
 */
#include "core/content/external_document.h"

#include "core/foundation/cp1252.h"

namespace teclora {

bool isBinaryNonDocument(std::string_view head) {
    if (head.starts_with("PK\x03\x04") || head.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return false;
    return head.find('\0') != std::string_view::npos;
}

std::string finishDocumentText(std::string_view text) {
    text = trimBlanks(text);
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        // Trimming runs first; then each lone CR gains an LF, so "a\rb" becomes "a\r\nb" while an
        // existing CR LF is copied unchanged.
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) out.push_back('\n');
    }
    return out;
}

}  // namespace teclora
