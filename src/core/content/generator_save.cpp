/*
 * Maps the chosen save name to a ".txt" path and checks whether that differs from the confirmed
 * name and already exists. It then writes the lines, each ended by CR LF, through
 * writeFileAtomically.
 */
#include "core/content/generator_save.h"

#include <filesystem>

#include "core/content/external_paths.h"
#include "core/foundation/file_system.h"

namespace teclora {

std::string generatorSavePath(std::string_view chosen) {
    return replaceExtension(chosen, ".txt");
}

bool generatorSaveReplacesUnconfirmed(std::string_view chosen) {
    const std::string path = generatorSavePath(chosen);
    std::error_code ec;
    // Existence is only checked when the extension changed. An error from exists() counts as the
    // file not existing.
    return path != chosen && std::filesystem::exists(path, ec);
}

std::string generatorFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool saveGeneratedTheme(std::string_view chosen, const std::vector<std::string>& lines,
                        std::string* written) {
    const std::string path = generatorSavePath(chosen);
    if (written) *written = path;
    return writeFileAtomically(path, generatorFileText(lines));
}

}  // namespace teclora
