#pragma once
// Pieces shared by the results pages the program saves.

#include <string>
#include <string_view>

namespace teclora {

// The program's web address, used by the links of the pages and windows. This edition has no web site
// of its own: empty, and the pages and windows then show the program's name without a link and no
// address.
inline constexpr const char* kProgramWebAddress = "";

// Text from outside (names, titles, file names, typed text) made safe to put into a page.
std::string htmlEscape(std::string_view cp1252);

// The page's first part as one script line that writes it: every byte as a "\x" escape inside
// <SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape("..."));</SCRIPT>. Bytes 0x80..0x9F, which
// a script would read as control characters, are written as "\u" escapes of their CP1252 letter.
std::string scriptEncode(std::string_view cp1252);

// Writes a saved page or text: an existing file is overwritten even when it is read-only (its
// permissions are restored afterwards), through a temporary file and a rename. False on failure,
// with the old file untouched.
bool writeExportFile(const std::string& path, const std::string& data);

// The error shown when a page or text cannot be written (CP1252).
std::string exportFailedMessage(int language, const std::string& path);

}  // namespace teclora
