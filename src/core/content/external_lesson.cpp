/*
 * Turns a file path into a lesson start: readExternalText chooses the text by extension, and
 * LoadExternalFile splits it into raw lines and prepared working lines. The explanation comes from
 * readExplanationFile's ".exp" companion when there is one, otherwise from the table texts chosen
 * by the exam flag.
 */
#include "core/content/external_lesson.h"

#include "core/content/external_paths.h"
#include "core/content/prepare_lines.h"
#include "core/content/text_file.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/text_table.h"

namespace teclora {

ExternalText readExternalText(const std::string& path, DocumentReader* reader) {
    ExternalText result;
    const std::string_view extension = fileExtension(path);
    // The extension is compared exactly as written, so "NOTAS.TXT" (extension ".TXT") goes to the
    // document reader, not here.
    if (extension == ".txt" || extension == ".lec") {
        FileBytes file = readFileBytes(path);
        result.status = file.status;
        // Decoding runs only after a successful read; otherwise the read status is kept and the
        // text stays empty.
        if (file.status == LoadStatus::Ok) result.status = decodeTextFile(file.bytes, result.text);
        return result;
    }
    if (reader == nullptr) {
        result.status = LoadStatus::Unavailable;
        return result;
    }
    DocumentText document = reader->ReadWordDocument(path);
    result.status = document.status;
    // On any failure the text stays empty and only the reader's status is passed on.
    if (document.status == LoadStatus::Ok) result.text = std::move(document.text);
    return result;
}

std::optional<std::string> readExplanationFile(const std::string& path) {
    FileBytes file = readFileBytes(replaceExtension(path, ".exp"));
    if (file.status != LoadStatus::Ok) return std::nullopt;
    std::string text;
    if (decodeTextFile(file.bytes, text) != LoadStatus::Ok) return std::nullopt;
    return normalizeToCrLf(text);
}

ExternalLesson LoadExternalFile(const std::string& path, bool exam, bool useEnter, int language,
                                DocumentReader* reader) {
    ExternalLesson lesson;
    lesson.path = path;
    lesson.start.examMode = exam;

    ExternalText text = readExternalText(path, reader);
    // The lines are built even when the status is not Ok; the caller checks failed() before using
    // them.
    lesson.status = text.status;
    lesson.start.rawLines = splitLines(text.text);
    // The raw lines are copied before PrepareLines works on workingLines, so they keep the text as
    // it was read.
    lesson.start.workingLines = lesson.start.rawLines;
    PrepareLines(lesson.start.workingLines, useEnter, false);

    // Paths are UTF-8 and the explanation is CP1252, so the name is converted before it is joined
    // to the table texts.
    const std::string fileName = utf8ToCp1252(fileNameOf(path));
    // A ".exp" file takes precedence over the exam flag, so an exam with a companion gets no exam
    // notes.
    if (std::optional<std::string> explanation = readExplanationFile(path)) {
        lesson.start.explanation = std::move(*explanation);
    } else if (exam) {
        lesson.start.explanation =
            tableText(Txt::MsgDoingFileTestExam, language) + fileName + examNotes(language);
    } else {
        lesson.start.explanation = tableText(Txt::MsgWorkingWithFile, language) + fileName;
    }
    lesson.start.label = utf8ToCp1252(fileTitleOf(path));
    return lesson;
}

}  // namespace teclora
