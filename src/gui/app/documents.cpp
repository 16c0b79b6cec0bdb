#include "gui/app/documents.h"

namespace teclora {
namespace {

// Until the platform's readers are wired in: plain text only.
class PlainTextOnly : public DocumentReader {
  public:
    bool IsWordAvailable() override { return false; }
    DocumentText ReadWordDocument(const std::string&) override { return {LoadStatus::Unavailable, {}}; }
};

}  // namespace

std::unique_ptr<DocumentReader> makeDocumentReader(const Modes&) {
    return std::make_unique<PlainTextOnly>();
}

}  // namespace teclora
