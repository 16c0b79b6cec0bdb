/*
 * Decides where the program keeps its data and checks that the folder can be used.
 * resolveDataFolder picks the folder in a fixed order of preference. Three functions read the
 * --data-dir option, report it when it lacks a folder, and strip it from the arguments, and all
 * three accept the same two spellings.
 */
#include "core/foundation/data_folder.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/foundation/file_system.h"

namespace teclora {

namespace fs = std::filesystem;

std::string resolveDataFolder(const DataFolderInputs& in) {
    if (!in.commandLine.empty()) return in.commandLine;
    if (!in.environment.empty()) return in.environment;
    // The program's own folder is used only when access() reports it writable.
    if (!in.programFolder.empty() && ::access(in.programFolder.c_str(), W_OK) == 0) return in.programFolder;
    // A relative XDG_DATA_HOME is ignored, falling back to .local/share under the home folder, or
    // under /tmp when home is empty.
    if (!in.xdgDataHome.empty() && in.xdgDataHome.front() == '/')
        return (fs::path(in.xdgDataHome) / "teclora").string();
    const std::string home = in.home.empty() ? std::string("/tmp") : in.home;
    return (fs::path(home) / ".local" / "share" / "teclora").string();
}

bool prepareDataFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The is_directory check also refuses a path that exists but is not a folder.
    if (ec || !fs::is_directory(folder, ec)) {
        error = "No se puede crear la carpeta de datos / Cannot create the data folder:\n" + folder +
                (ec ? "\n(" + ec.message() + ")" : "");
        return false;
    }
    if (!canCreateFileIn(folder)) {
        error = "No se puede escribir en la carpeta de datos / Cannot write to the data folder:\n" + folder;
        return false;
    }
    return true;
}

std::optional<std::string> dataDirArgument(const std::vector<std::string>& args) {
    const std::string flag = "--data-dir";
    // The first occurrence wins, in either the two-word form or the "=" form.
    for (size_t i = 0; i < args.size(); ++i) {
        // Given without a folder, the value is empty: an error for the caller to report.
        if (args[i] == flag) return i + 1 < args.size() ? args[i + 1] : std::string();
        if (args[i].rfind(flag + "=", 0) == 0) return args[i].substr(flag.size() + 1);
    }
    return std::nullopt;
}

std::string dataDirArgumentError(const std::vector<std::string>& args) {
    const auto value = dataDirArgument(args);
    if (!value || !value->empty()) return {};
    return "Falta la carpeta tras --data-dir / The option --data-dir needs a folder after it";
}

std::vector<std::string> withoutDataDirArgument(const std::vector<std::string>& args) {
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            // When the flag is the last argument, this step takes i past the end and the loop
            // stops.
            ++i;  // and its folder
            continue;
        }
        if (args[i].rfind("--data-dir=", 0) == 0) continue;
        out.push_back(args[i]);
    }
    return out;
}

std::string chooseUsersFileName(const std::string& dataFolder) {
    std::error_code ec;
    // An error while checking the file counts as absent, so the second name is chosen.
    if (fs::is_regular_file(fs::path(dataFolder) / "Teclora.dat", ec)) return "Teclora.dat";
    return "CursoTeclora.dat";
}

}  // namespace teclora
