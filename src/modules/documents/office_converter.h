#pragma once
// The word processor: LibreOffice run headless to turn any document it can open into plain text.
// Every run gets an argument list (never a shell), its own profile folder and output folder inside one
// temporary folder, and a time-out; the whole process group is killed and the folder removed whatever
// happens, so no office process and no temporary file outlives the call.

#include <QString>
#include <functional>

#include "core/content/external_document.h"

namespace teclora {

class OfficeConverter {
  public:
    // `program`: the office program, found on the PATH when it has no folder ("soffice").
    explicit OfficeConverter(QString program = QStringLiteral("soffice"), int timeoutMs = 60000);

    // True when the program starts and answers with its version within the probe time-out.
    bool probe(int timeoutMs = 20000) const;

    // The document's text: converted to UTF-8 text by the office program, decoded to CP1252 and finished
    // (finishDocumentText). TimedOut, ConversionFailed (no output), Unavailable (no program).
    DocumentText convertToText(const QString& documentPath) const;

    const QString& program() const { return program_; }

    // Called every few milliseconds while a conversion runs; answering false cancels it (Cancelled).
    std::function<bool()> keepWaiting;

  private:
    QString program_;
    int timeoutMs_;
};

}  // namespace teclora
