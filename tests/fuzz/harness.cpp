// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include <cstdio>

#include "../core/temp_folder.h"

namespace teclora::fuzz {

// A function-local static exists before its first use, so registrars in other translation units
// can add to it during static initialisation in any order.
std::vector<Harness>& harnesses() {
    static std::vector<Harness> all;
    return all;
}

// The piece runs up to the next separator. With none left, the whole rest is the piece and rest_
// becomes empty, so "a\n##\nb" gives "a", then "b", then "" from then on.
std::string_view InputPieces::next() {
    const size_t at = rest_.find(kSeparator);
    const std::string_view piece = rest_.substr(0, at);
    rest_ = at == std::string_view::npos ? std::string_view() : rest_.substr(at + kSeparator.size());
    return piece;
}

// Takes exactly one byte, before any pieces are cut. An empty input gives 0 and takes nothing.
unsigned char InputPieces::flags() {
    if (rest_.empty()) return 0;
    const auto c = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return c;
}

namespace {

// Made on first use and destroyed at program exit.
const TempFolder& scratch() {
    static const TempFolder folder;
    return folder;
}

}  // namespace

std::string scratchPath(const std::string& name) {
    return scratch().path(name);
}

std::string writeScratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = scratchPath(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write the scratch file " + path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked too, because buffered bytes are only written when the file closes and can
    // fail then.
    if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write the scratch file " + path);
    return path;
}

// Linear search: with duplicate names, the first one registered wins.
HarnessFunction findHarness(std::string_view name) {
    for (const Harness& h : harnesses()) {
        if (name == h.name) return h.run;
    }
    return nullptr;
}

}  // namespace teclora::fuzz
