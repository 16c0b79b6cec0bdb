#pragma once
// The course-material files, embedded into the program at build time as their raw UTF-8 bytes.

#include <span>
#include <string_view>

namespace teclora {

struct EmbeddedFile {
    std::string_view name;   // file name without folder, e.g. "set0_es.txt"
    std::string_view bytes;  // the file exactly as written (UTF-8, LF line ends)
};

// Every embedded file, sorted by name.
std::span<const EmbeddedFile> embeddedMaterialFiles();

}  // namespace teclora
