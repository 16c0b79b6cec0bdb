#pragma once
// Turning a text into the working lines the typing engine goes through.

#include <string>
#include <string_view>
#include <vector>

namespace teclora {

// The end-of-line mark: the Enter key inside working lines (CP1252 "¶").
inline constexpr char kEndOfLineMark = static_cast<char>(0xB6);

// Splits CP1252 text into lines at CR LF, CR or LF. A final line break does not open an empty line;
// empty text gives no lines.
std::vector<std::string> splitLines(std::string_view text);

// Upper case as lessons are typed when case is not distinguished: a-z, and ñ á é í ó ú to Ñ Á É Í Ó Ú.
// Every other character (ü, à, ç, œ...) stays as written, so a line and the keys typed against it are
// capitalised alike.
unsigned char lessonUpper(unsigned char ch);
std::string lessonUpper(std::string_view text);

// Prepares lines in place, from the last to the first: trims blanks and control characters, drops
// a final "¶", deletes lines left empty, turns TAB into a space and then either (upperCase off)
// deletes the bytes 0xC2, 0xC3, 0xE2 and fixes 0x87 -> 0xC7 and 0x82 -> 0x80 (stray UTF-8 bytes of
// a text that was not decoded), or (upperCase on) upper-cases every character with lessonUpper; finally
// appends "¶" when useEnter is set, else one space.
void PrepareLines(std::vector<std::string>& lines, bool useEnter, bool upperCase);

}  // namespace teclora
