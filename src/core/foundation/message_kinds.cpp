/*
 * Maps the numbers 0..3 to message kinds and gives each kind its title from the text table, in the
 * chosen language.
 */
#include "core/foundation/message_kinds.h"

#include "core/foundation/text_table.h"

namespace teclora {

std::optional<MessageKind> messageKindFromNumber(int kind) {
    // Numbers outside 0..3 give no kind, so the cast below only ever sees the enum's own values.
    if (kind < 0 || kind > 3) return std::nullopt;
    return static_cast<MessageKind>(kind);
}

std::string messageTitle(MessageKind kind, int language) {
    switch (kind) {
        case MessageKind::Warning:
            return tableText(Txt::TitleWarning, language);
        case MessageKind::Error:
            return tableText(Txt::TitleError, language);
        case MessageKind::Information:
            return tableText(Txt::TitleInformation, language);
        case MessageKind::Confirmation:
            return tableText(Txt::TitleConfirmation, language);
    }
    return {};
}

}  // namespace teclora
