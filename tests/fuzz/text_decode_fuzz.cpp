// SPDX-License-Identifier: GPL-3.0-or-later
// Text files in any encoding, and the CP1252 codec under them.
#include <string>

#include "core/content/text_file.h"
#include "core/foundation/cp1252.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

TECLORA_FUZZ_HARNESS(text_decode) {
    std::string text;
    const LoadStatus status = decodeTextFile(input, text);
    require(status == LoadStatus::Ok || text.empty(), "a refused text file still gives text");
    const std::string crlf = normalizeToCrLf(text);
    for (size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r') require(i + 1 < crlf.size() && crlf[i + 1] == '\n', "a CR without its LF");
        if (crlf[i] == '\n') require(i > 0 && crlf[i - 1] == '\r', "an LF without its CR");
    }
    require(normalizeToCrLf(crlf) == crlf, "normalising twice changes the text");

    // Every CP1252 text has a UTF-8 form that converts back to the same bytes.
    const std::string utf8 = cp1252ToUtf8(input);
    require(isValidUtf8(utf8), "CP1252 converted to malformed UTF-8");
    bool lossy = true;
    require(utf8ToCp1252(utf8, &lossy) == input && !lossy, "CP1252 -> UTF-8 -> CP1252 changes the text");
    // Any bytes decode to CP1252 without growing: one byte per character at most.
    const std::string decoded = DecodeUtf8Text(input);
    require(decoded.size() <= input.size(), "decoding made the text longer");
    if (isValidUtf8(input)) {
        utf8ToCp1252(input, &lossy);
        // (a byte-order mark makes the conversion lossy, so none is here)
        if (!lossy) require(cp1252ToUtf8(decoded) == input, "UTF-8 -> CP1252 -> UTF-8 changes the text");
    }
}
