#pragma once
// The program's document reader, loaded from the document module on first use.

#include <functional>
#include <memory>

#include "core/content/external_document.h"

namespace teclora {

class LazyDocumentReader : public DocumentReader {
  public:
    // skipWordProcessor: the Turbo and SubZero modes never start the word processor.
    explicit LazyDocumentReader(bool skipWordProcessor) : skipWordProcessor_(skipWordProcessor) {}
    ~LazyDocumentReader() override;

    bool IsWordAvailable() override;
    DocumentText ReadWordDocument(const std::string& path) override;

    // Around every run of the word processor (a notice, the hourglass).
    std::function<void()> beforeConversion;
    std::function<void()> afterConversion;
    // While the word processor runs: keeps the windows painting; false cancels the conversion.
    std::function<bool()> whileConverting;

  private:
    DocumentReader* reader();

    bool skipWordProcessor_;
    bool tried_ = false;
    std::unique_ptr<DocumentReader> reader_;
};

}  // namespace teclora
