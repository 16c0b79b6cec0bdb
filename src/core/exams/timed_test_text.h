#pragma once
// The text of a timed test: read as every external text is (readExternalText: ".txt" and ".lec" as
// text files, anything else through the word processor), its lines prepared with the Enter mark.

#include <string>
#include <vector>

#include "core/content/external_document.h"
#include "core/content/external_status.h"

namespace teclora {

LoadStatus loadTimedTestLines(const std::string& path, DocumentReader& documents,
                              std::vector<std::string>& lines);

// True when the prepared lines hold at least one character to type besides the end-of-line marks.
bool hasLineToType(const std::vector<std::string>& lines);

}  // namespace teclora
