#pragma once
// File-name pieces as the lesson loader sees them. The extension is everything from the last dot of
// the last path component, dot included, exactly as written ("NOTAS.TXT" -> ".TXT"; none -> "").

#include <string>
#include <string_view>

namespace teclora {

std::string_view fileExtension(std::string_view path);
// The last path component.
std::string_view fileNameOf(std::string_view path);
// The last path component without its extension.
std::string_view fileTitleOf(std::string_view path);
// The path with its extension replaced by (or, without one, followed by) `extension`.
std::string replaceExtension(std::string_view path, std::string_view extension);
// Lower-case ASCII copy, for comparing extensions where case does not matter.
std::string asciiLower(std::string_view text);

}  // namespace teclora
