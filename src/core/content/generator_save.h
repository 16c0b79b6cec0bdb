#pragma once
// Saving a generated theme: always a ".txt" file, one CP1252 line per memo line, each ended by CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace teclora {

// The chosen name with its extension replaced by ".txt" (added when it has none): "tema.doc" ->
// "tema.txt". Only the last path component is looked at.
std::string generatorSavePath(std::string_view chosen);

// The save dialog confirms the name chosen, which is not always the file written ("tema.doc" is saved
// as "tema.txt"): true when that other file already exists, so the user is asked before it is replaced.
bool generatorSaveReplacesUnconfirmed(std::string_view chosen);

// The bytes written: every line followed by CR LF.
std::string generatorFileText(const std::vector<std::string>& lines);

// Writes the lines to generatorSavePath(chosen). Returns false when the file cannot be written; the
// path actually written is stored in `written` when given.
bool saveGeneratedTheme(std::string_view chosen, const std::vector<std::string>& lines,
                        std::string* written = nullptr);

}  // namespace teclora
