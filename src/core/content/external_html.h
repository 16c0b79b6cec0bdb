#pragma once
// The text of a web page (.htm, .html) without a word processor: the body's text, one paragraph per
// block element and per table cell, white space collapsed outside <pre>, entities decoded,
// scripts, styles and the head left out.

#include <string>
#include <string_view>

#include "core/content/external_status.h"

namespace teclora {

// `bytes` as read from the file (UTF-8, UTF-16 with a byte-order mark, or CP1252). The text is CP1252
// with paragraphs ended by CR.
LoadStatus htmlToText(std::string_view bytes, std::string& text);

}  // namespace teclora
