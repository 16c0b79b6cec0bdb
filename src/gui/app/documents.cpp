#include "gui/app/documents.h"

#include <QApplication>

#include "platform/documents/lazy_document_reader.h"

namespace teclora {

std::unique_ptr<DocumentReader> makeDocumentReader(const Modes& modes) {
    auto reader = std::make_unique<LazyDocumentReader>(modes.test(Mode::Turbo) || modes.test(Mode::SubZero));
    // The word processor takes a moment: show the hourglass meanwhile.
    reader->beforeConversion = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    reader->afterConversion = [] { QApplication::restoreOverrideCursor(); };
    return reader;
}

}  // namespace teclora
