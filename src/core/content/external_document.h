#pragma once
// Word-processor documents as the lesson loader sees them: a reader that the platform provides, and
// the clean-up every document text gets.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/content/external_status.h"

namespace teclora {

// Larger documents are refused before any reading or conversion starts.
inline constexpr std::uint64_t kMaxDocumentBytes = 64ull << 20;
// Nor is a part inside a document package unpacked beyond this size.
inline constexpr std::uint64_t kMaxDocumentPartBytes = 256ull << 20;

struct DocumentText {
    LoadStatus status = LoadStatus::Ok;
    std::string text;  // CP1252
};

// Reads documents (.doc, .docx, .odt, .rtf, .html...). Implemented in the platform layer.
class DocumentReader {
  public:
    virtual ~DocumentReader() = default;
    // Whether the word processor can be started; decided once per run.
    virtual bool IsWordAvailable() = 0;
    // The document's text (finished with finishDocumentText), or a failure status.
    virtual DocumentText ReadWordDocument(const std::string& path) = 0;
};

// True when the first bytes of a file are binary data (NUL bytes) without the signature of an office
// package (zip) or compound file: the word processor would only turn them into garbage text.
bool isBinaryNonDocument(std::string_view head);

// The clean-up of a document's text: every CR not followed by LF becomes CR LF, then spaces and
// control characters are trimmed from both ends of the whole text.
std::string finishDocumentText(std::string_view text);

}  // namespace teclora
