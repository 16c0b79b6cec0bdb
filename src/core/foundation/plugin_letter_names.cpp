/*
 * Gives what the voice plug-in says for a CP1252 byte: a Spanish or English key name for space,
 * Enter, Backspace, Tab and Escape, nothing for the other control bytes, and otherwise the byte as
 * one UTF-8 character.
 */
#include "core/foundation/plugin_letter_names.h"

#include "core/foundation/cp1252.h"

namespace teclora {

SpokenLetter spokenLetter(unsigned char character, int language) {
    const bool english = language == 1;
    switch (character) {
        case ' ':
            return {true, english ? "space" : "espacio"};
        case 13:
        case 182:
            return {true, english ? "enter" : "intro"};
        case 8:
            return {true, english ? "backspace" : "retroceso"};
        case 9:
            return {true, english ? "tab" : "tabulador"};
        case 27:
            return {true, english ? "escape" : "escape"};
        default:
            break;
    }
    if (character < 32 || character == 127) return {};
    return {false, cp1252ToUtf8(std::string(1, static_cast<char>(character)))};
}

}  // namespace teclora
