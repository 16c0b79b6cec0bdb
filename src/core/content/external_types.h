#pragma once
// Which files a window accepts when they are dropped on it or named on the command line, and the
// question asked about a document named on the command line. Paths are file-system names (UTF-8);
// texts are CP1252.

#include <optional>
#include <string>
#include <string_view>

namespace teclora {

// The classic window's accepted-types text: the plain-text filter, or the full filter with the
// word-processor documents and external lessons when the word processor is available.
std::string classicAcceptedTypes(int language, bool wordAvailable);

// The Core window's accepted-types text (Spanish in both languages): plain text files, followed by
// the word-processor documents when the word processor is available.
std::string coreAcceptedTypes(bool wordAvailable);

// True when the file's extension, with its dot and as written, occurs in `acceptedTypes`
// (case-sensitive: "NOTAS.TXT" is refused). A file without extension is refused.
bool isAcceptedType(std::string_view path, std::string_view acceptedTypes);

// "Tipo de documento "<ext>" no soportado" in `language`.
std::string notSupportedMessage(std::string_view path, int language);

// The document named on the command line when the classic window is first shown.
enum class CommandLineDocumentAction {
    None,          // no argument, or it does not name an existing file: start normally
    NotSupported,  // show `message` (error kind) and load nothing
    Ask,           // ask `message` with Yes / No / Cancel, then examFlagForAnswer()
};
struct CommandLineDocument {
    CommandLineDocumentAction action = CommandLineDocumentAction::None;
    std::string path;
    std::string message;
};
CommandLineDocument commandLineDocument(std::string_view firstArgument, std::string_view acceptedTypes,
                                        int language);

// The answer of the Yes / No / Cancel question (1 Yes, 2 No, 0 Cancel): the exam flag to load the
// document with, or nothing to load.
std::optional<bool> examFlagForAnswer(int answer);

}  // namespace teclora
