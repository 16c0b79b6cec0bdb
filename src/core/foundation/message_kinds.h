#pragma once
// The kinds of the program's message box, their titles, and the answers of a question.

#include <optional>
#include <string>

namespace teclora {

enum class MessageKind : int { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

// A kind given as its number 0..3; nothing for any other number.
std::optional<MessageKind> messageKindFromNumber(int kind);

// The title of a kind ("Aviso", "Error", "Información", "Confirmación" and their English twins),
// in CP1252, for language 0 (Spanish) or 1 (English).
std::string messageTitle(MessageKind kind, int language);

// The answers of AskYesNoCancel. A question closed in any other way than its buttons answers Cancel.
enum MessageAnswer : int { kAnswerCancel = 0, kAnswerYes = 1, kAnswerNo = 2 };

}  // namespace teclora
