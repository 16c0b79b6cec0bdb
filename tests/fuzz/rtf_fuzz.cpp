// SPDX-License-Identifier: GPL-3.0-or-later
// Rich-text documents from anywhere.
#include <string>

#include "core/content/external_rtf.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

TECLORA_FUZZ_HARNESS(rtf) {
    std::string text;
    const LoadStatus status = rtfToText(input, text);
    require(status == LoadStatus::Ok || (status == LoadStatus::Corrupt && text.empty()),
            "a refused RTF document still gives text");
    // Every character of the text comes from at least one byte of the document.
    require(text.size() <= input.size(), "RTF text longer than its document");
}
