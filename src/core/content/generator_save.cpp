#include "core/content/generator_save.h"

#include "core/content/external_paths.h"
#include "core/foundation/file_system.h"

namespace teclora {

std::string generatorSavePath(std::string_view chosen) {
    return replaceExtension(chosen, ".txt");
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
