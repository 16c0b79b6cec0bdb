#include "gui/app/documents.h"

#include <QApplication>

#include "platform/documents/document_reader.h"

namespace teclora {

std::unique_ptr<DocumentReader> makeDocumentReader(const Modes& modes) {
    WordDocumentReader::Options options;
    options.skipWordProcessor = modes.test(Mode::Turbo) || modes.test(Mode::SubZero);
    auto reader = std::make_unique<WordDocumentReader>(options);
    // The word processor takes a moment: show the hourglass meanwhile.
    reader->beforeConversion = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    reader->afterConversion = [] { QApplication::restoreOverrideCursor(); };
    return reader;
}

}  // namespace teclora
