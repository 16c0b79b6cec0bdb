// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/desktop_shortcut.h"

#include <filesystem>

#include "core/foundation/cp1252.h"
#include "core/foundation/external_lessons_argument.h"
#include "core/foundation/file_system.h"

namespace teclora {
namespace {

// The characters that force an Exec argument into double quotes; the string_view over the literal
// ends at its terminating null, so the null itself is not counted as reserved.
bool isReserved(char c) {
    return std::string_view(" \t\n\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos;
}

}  // namespace

std::string shortcutTarget(const Modes& modes, std::string_view runningProgram) {
    if (auto path = externalLessonsPath(modes.arguments())) return *path;
    return std::string(runningProgram);
}

std::string shortcutFileName(LauncherOption option) {
    return std::string("Teclora ") + launcherOption(option).shortcutName + ".desktop";
}

// An empty argument is quoted too, giving "" so the argument is not lost. For example, /home/a
// b/teclora becomes "/home/a b/teclora", and 50% becomes 50%% with no quotes. A % is always
// doubled, never backslash-escaped, even inside quotes.
std::string desktopExecArgument(std::string_view argument) {
    bool quote = argument.empty();
    for (char c : argument) quote = quote || isReserved(c);
    std::string out;
    if (quote) out += '"';
    for (char c : argument) {
        if (c == '%') {
            out += "%%";
            continue;
        }
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        out += c;
    }
    if (quote) out += '"';
    return out;
}

// It runs after desktopExecArgument, so its backslashes are doubled again: a$b in a quoted
// argument becomes "a\$b" and then "a\\$b" in the file. Only a space at index 0 becomes \s; later
// spaces stay as they are.
std::string desktopStringValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

std::string shortcutEntryText(LauncherOption option, std::string_view target, std::string_view dataFolder) {
    const LauncherOptionInfo& o = launcherOption(option);
    // A target with no directory part has an empty parent_path, which leaves the Path line empty.
    const std::string folder = std::filesystem::path(std::string(target)).parent_path().string();
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.4\n";
    text += std::string("Name=Teclora ") + o.shortcutName + "\n";
    text += std::string("Comment=Arrancar la opción de Teclora \"") + o.messageName + "\"\n";
    // The option's switch is appended without quoting; only the target and the data folder go
    // through desktopExecArgument.
    std::string exec = desktopExecArgument(target) + " " + o.shortcutSwitch;
    if (!dataFolder.empty()) exec += " --data-dir " + desktopExecArgument(dataFolder);
    text += "Exec=" + desktopStringValue(exec) + "\n";
    text += "Path=" + desktopStringValue(folder) + "\n";
    text += "Icon=teclora\n";
    text += "Terminal=false\n";
    return text;
}

bool writeShortcut(std::string_view folder, LauncherOption option, std::string_view target,
                   std::string* written, std::string_view dataFolder) {
    // The path is stored in `written` before the write is tried, so the caller has it even when
    // the function returns false.
    const std::string path = (std::filesystem::path(std::string(folder)) / shortcutFileName(option)).string();
    if (written) *written = path;
    return writeFileAtomically(path, shortcutEntryText(option, target, dataFolder), nullptr, 0755);
}

std::string shortcutCreatedMessage(std::string_view folder, LauncherOption option) {
    // The fixed pieces go through cp, while the UTF-8 folder and option name are converted with
    // utf8ToCp1252; "\r" breaks the line inside the message.
    return cp("Se ha creado un acceso directo en \"") + utf8ToCp1252(folder) + "\" \r" +
           cp("para arrancar la opción \"") + utf8ToCp1252(launcherOption(option).messageName) +
           cp("\" sin tener que pasar por esta ventana de elección.");
}

std::string shortcutFailedMessage() {
    return cp(
        "No se ha podido crear el acceso directo. Compruebe que la carpeta del programa tiene permiso "
        "de escritura.");
}

std::string shortcutNotCreatedMessage() {
    return cp("No se ha creado el acceso directo.");
}

std::string shortcutFolderTitle() {
    return cp("Elija la carpeta donde desea crear el acceso directo");
}

}  // namespace teclora
