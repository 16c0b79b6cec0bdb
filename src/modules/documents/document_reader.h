#pragma once
// The program's document reader: .docx, .odt, .rtf and .html are read natively, so they load without
// a word processor; every other document (.doc, .dot, .mht, .xml, ...) and any native read that fails
// on something the word processor might still open goes through LibreOffice when it is available.

#include <QString>
#include <functional>
#include <optional>

#include "core/content/external_document.h"
#include "modules/documents/office_converter.h"
#include "platform/documents/office_program.h"

namespace teclora {

class WordDocumentReader : public DocumentReader {
  public:
    struct Options {
        // The Turbo and SubZero modes never start the word processor.
        bool skipWordProcessor = false;
        QString officeProgram = officeProgramName();
        int timeoutMs = 60000;
    };

    WordDocumentReader() : WordDocumentReader(Options{}) {}
    explicit WordDocumentReader(Options options);

    // Decided by the first call (the office program starts and answers), then remembered.
    bool IsWordAvailable() override;

    // `path` is a UTF-8 file name.
    DocumentText ReadWordDocument(const std::string& path) override;

    // Around every run of the word processor, for the "Cargando el documento de Word..." notice and
    // the hourglass cursor. The second one runs whatever the outcome.
    std::function<void()> beforeConversion;
    std::function<void()> afterConversion;
    // Called every few milliseconds while the word processor runs, to keep the windows painting;
    // answering false cancels the conversion (LoadStatus::Cancelled).
    std::function<bool()> whileConverting;

    // The two roads separately (for the benchmark and the tests).
    DocumentText readNatively(const QString& path) const;
    DocumentText readWithWordProcessor(const QString& path);

    // Whether `path` has an extension the native readers handle (case does not matter).
    static bool isNativeFormat(const QString& path);

  private:
    Options options_;
    OfficeConverter converter_;
    std::optional<bool> available_;
};

}  // namespace teclora
