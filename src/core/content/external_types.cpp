/*
 * Decides which files a window accepts. The accepted-types strings are built here or taken from
 * the text table, and isAcceptedType searches them for a file's extension. commandLineDocument
 * applies that test to the first argument and chooses between doing nothing, an unsupported
 * message or the exam question; examFlagForAnswer turns the answer into the exam flag.
 */
#include "core/content/external_types.h"

#include <filesystem>

#include "core/content/external_paths.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/text_table.h"

namespace teclora {

std::string classicAcceptedTypes(int language, bool wordAvailable) {
    return tableText(wordAvailable ? Txt::FilterAllTextDocumentsAndLessons : Txt::FilterPlainText, language);
}

std::string coreAcceptedTypes(bool wordAvailable) {
    std::string text = "Archivos de texto sin formato (*.txt)|*.txt";
    if (wordAvailable)
        text +=
            "|Documentos de Word (*.doc; *.docx; *.docm; *.dot; *.dotx; *.dotm; *.rtf; *.htm; *.html; *.mht; "
            "*.mhtml; *.xml; *.odt)|*.doc; *.docx; *.docm; *.dot; *.dotx; *.dotm; *.rtf; *.htm; *.html; "
            "*.mht; "
            "*.mhtml; *.xml; *.odt";
    return text;
}

bool isAcceptedType(std::string_view path, std::string_view acceptedTypes) {
    const std::string_view extension = fileExtension(path);
    // This is a plain, case-sensitive substring search; the empty check is needed because an empty
    // extension would be found in any string.
    return !extension.empty() && acceptedTypes.find(extension) != std::string_view::npos;
}

std::string notSupportedMessage(std::string_view path, int language) {
    return tableText(Txt::MsgDocumentTypePrefix, language) + utf8ToCp1252(fileExtension(path)) +
           tableText(Txt::MsgNotSupportedSuffix, language);
}

CommandLineDocument commandLineDocument(std::string_view firstArgument, std::string_view acceptedTypes,
                                        int language) {
    CommandLineDocument document;
    if (firstArgument.empty()) return document;
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing,
    // so folders and missing files both give None.
    if (!std::filesystem::is_regular_file(std::filesystem::path(firstArgument), ec)) return document;
    // The path is recorded for both NotSupported and Ask.
    document.path = std::string(firstArgument);
    if (!isAcceptedType(firstArgument, acceptedTypes)) {
        document.action = CommandLineDocumentAction::NotSupported;
        document.message = notSupportedMessage(firstArgument, language);
    } else {
        document.action = CommandLineDocumentAction::Ask;
        document.message = tableText(Txt::AskExamWithDocument, language);
    }
    return document;
}

std::optional<bool> examFlagForAnswer(int answer) {
    // 1 loads the document as an exam and 2 as a normal lesson; 0 and every other value load
    // nothing.
    if (answer == 1) return true;
    if (answer == 2) return false;
    return std::nullopt;
}

}  // namespace teclora
