#pragma once
// The text of a rich-text document (.rtf) without a word processor: paragraphs and table cells ended
// by CR, tabs as TAB, "\'hh" and "\uN" characters decoded, tables of fonts, colours and styles,
// pictures, fields' instructions, headers, footers and footnotes left out.

#include <string>
#include <string_view>

#include "core/content/external_status.h"

namespace teclora {

// Corrupt when the bytes do not start as RTF, nest too deeply or end inside an open group.
LoadStatus rtfToText(std::string_view bytes, std::string& text);

}  // namespace teclora
