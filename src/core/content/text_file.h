#pragma once
// Reading text files and decoding their bytes into the program's CP1252 text.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/content/external_status.h"

namespace teclora {

// Larger files are refused: nobody types 64 MB, and reading one must not stall the program.
inline constexpr std::uint64_t kMaxTextFileBytes = 64ull << 20;

struct FileBytes {
    LoadStatus status = LoadStatus::Ok;
    std::string bytes;
};

// The whole file, read-only. Missing, not a regular file (a folder, a pipe that would block),
// larger than `maxBytes`, or a read error give an empty text and that status.
FileBytes readFileBytes(const std::string& path, std::uint64_t maxBytes = kMaxTextFileBytes);

// The whole file as bytes; empty when it does not exist or cannot be read.
std::string ReadTextFile(const std::string& path);

// Drops a UTF-8 byte-order mark; valid UTF-8 (strictly) is converted to CP1252, characters CP1252
// lacks becoming "?"; anything else is taken to be CP1252 already and returned unchanged.
std::string DecodeUtf8Text(std::string_view bytes);

// The text of a plain text file as lessons read it: UTF-16 with a byte-order mark is converted,
// everything else goes through DecodeUtf8Text. Bytes with NUL characters are not text: `text` is
// left empty and the status is Binary.
LoadStatus decodeTextFile(std::string_view bytes, std::string& text);

// Text with every line break (CR, LF or CR LF) as CR LF, the last line included; "" stays "".
std::string normalizeToCrLf(std::string_view text);

}  // namespace teclora
