#include "core/foundation/message_kinds.h"

#include "core/foundation/cp1252.h"

namespace teclora {

std::optional<MessageKind> messageKindFromNumber(int kind) {
    if (kind < 0 || kind > 3) return std::nullopt;
    return static_cast<MessageKind>(kind);
}

std::string messageTitle(MessageKind kind, int language) {
    // TODO(texttable): the four titles belong in the TextTable ("Aviso"/"Warning", "Error",
    // "Información"/"Information", "Confirmación"/"Confirmation"); read from there once it has them.
    const bool english = language == 1;
    switch (kind) {
        case MessageKind::Warning:
            return english ? "Warning" : "Aviso";
        case MessageKind::Error:
            return "Error";
        case MessageKind::Information:
            return english ? "Information" : cp("Información");
        case MessageKind::Confirmation:
            return english ? "Confirmation" : cp("Confirmación");
    }
    return {};
}

}  // namespace teclora
