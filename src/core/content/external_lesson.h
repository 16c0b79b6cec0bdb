#pragma once
// Opening a text file or a document as a lesson or an exam of the classic window: the text by its
// extension, its lines, the explanation (its ".exp" companion or the standard texts) and the title.

#include <optional>
#include <string>

#include "core/content/course_content.h"
#include "core/content/external_document.h"
#include "core/content/external_status.h"

namespace teclora {

struct ExternalText {
    LoadStatus status = LoadStatus::Ok;
    std::string text;  // CP1252
};

// The text of a file by its extension, compared exactly: ".txt" and ".lec" are read as text files;
// anything else goes to the document reader (Unavailable without one). A missing text file reads as
// an empty text with the status Missing.
ExternalText readExternalText(const std::string& path, DocumentReader* reader);

// The explanation kept beside a lesson file: the file with the same path and the extension ".exp",
// read and decoded like a text file, every line ended by CR LF. Nothing when there is no such file.
std::optional<std::string> readExplanationFile(const std::string& path);

struct ExternalLesson {
    LoadStatus status = LoadStatus::Ok;
    std::string path;   // kept for the saved progress
    LessonStart start;  // working and raw lines, explanation, title (file name without folder and
                        // extension), exam flag
    // Failures are reported as "No se ha podido cargar el documento" by the caller.
    bool failed() const { return status != LoadStatus::Ok; }
};

// LoadExternalFile of the classic window: the text split into lines (raw lines kept), the working
// lines prepared with `useEnter` and upper case off, the explanation in `language`. The window
// resets its session first and starts the lines afterwards. Paths are file-system names (UTF-8).
ExternalLesson LoadExternalFile(const std::string& path, bool exam, bool useEnter, int language,
                                DocumentReader* reader);

}  // namespace teclora
