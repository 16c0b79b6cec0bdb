/*
 * Sets up the document reader's hooks around a word-processor conversion. makeDocumentReader
 * installs hooks that only show the wait cursor. showConversionNotices replaces both hooks and
 * adds a waiting hook that drives the notice window, so it must run after the reader is made.
 */
#include "gui/app/documents.h"

#include <QApplication>

#include "gui/exams/tf_generando_html.h"

namespace teclora {

std::unique_ptr<LazyDocumentReader> makeDocumentReader(const Modes& modes) {
    auto reader = std::make_unique<LazyDocumentReader>(modes.test(Mode::Turbo) || modes.test(Mode::SubZero));
    // The word processor takes a moment: show the hourglass meanwhile.
    reader->beforeConversion = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    reader->afterConversion = [] { QApplication::restoreOverrideCursor(); };
    return reader;
}

// `notice` is called inside each hook, so the notice window is reached only when a conversion
// actually runs.
void showConversionNotices(LazyDocumentReader& reader, std::function<TFGenerandoHTML&()> notice) {
    reader.beforeConversion = [notice] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        notice().showConversionNotice();
    };
    reader.afterConversion = [notice] {
        notice().hideNotice();
        QApplication::restoreOverrideCursor();
    };
    reader.whileConverting = [notice] { return notice().keepWaiting(); };
}

}  // namespace teclora
