#pragma once
// What the voice plug-in says for one character: the key's name for the space, Enter, Backspace and
// Tab, otherwise the character itself.

#include <string>

namespace teclora {

struct SpokenLetter {
    bool isKeyName = false;  // true: `text` is a word to say; false: `text` is one character to name
    std::string text;        // UTF-8
};

// `character` is a CP1252 byte; Enter arrives as 13 or as the end-of-line mark 182 ("¶").
// Nothing (empty text) for the NUL byte and the other control characters.
SpokenLetter spokenLetter(unsigned char character, int language);

}  // namespace teclora
