// SPDX-License-Identifier: GPL-3.0-or-later
// Web pages from anywhere.
#include <string>

#include "core/content/external_html.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

TECLORA_FUZZ_HARNESS(html) {
    std::string text;
    const LoadStatus status = htmlToText(input, text);
    require(status == LoadStatus::Ok || text.empty(), "a refused page still gives text");
    // Every character of the text comes from at least one byte of the page.
    require(text.size() <= input.size(), "page text longer than its page");
}
