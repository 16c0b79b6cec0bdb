/*
 * Splits paths on the last '/' only: the name starts after that slash, and the extension starts at
 * the last dot, but only when that dot falls inside the name.
 */
#include "core/content/external_paths.h"

namespace teclora {

namespace {

std::size_t nameStart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t extensionStart(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    // A dot in a folder name is ignored: for "dir.v2/notes" the dot lies before the name, so the
    // extension is empty.
    if (dot == std::string_view::npos || dot < nameStart(path)) return path.size();
    return dot;
}

}  // namespace

std::string_view fileExtension(std::string_view path) {
    return path.substr(extensionStart(path));
}

std::string_view fileNameOf(std::string_view path) {
    return path.substr(nameStart(path));
}

std::string_view fileTitleOf(std::string_view path) {
    const std::size_t start = nameStart(path);
    // For "a/b.txt", start is 2 and the extension starts at 3, which gives "b".
    return path.substr(start, extensionStart(path) - start);
}

std::string replaceExtension(std::string_view path, std::string_view extension) {
    std::string result(path.substr(0, extensionStart(path)));
    result += extension;
    return result;
}

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return lower;
}

}  // namespace teclora
