/*
 * Reads the locale variables and sets up the data folder. It collects the command-line choice, the
 * TECLORA_DATA_DIR variable, the program folder, XDG_DATA_HOME and HOME, resolves them into one
 * folder, and then prepares that folder.
 */
#include "platform/environment.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "core/foundation/data_folder.h"

namespace teclora {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable reads as an empty string, the same as one set to nothing.
    return v ? std::string(v) : std::string();
}

}  // namespace

LocaleEnvironment currentLocaleEnvironment() {
    return {env("LC_ALL"), env("LC_MESSAGES"), env("LANG")};
}

bool setUpDataFolder(const QStringList& arguments, std::string& folder, std::string& error) {
    std::vector<std::string> args;
    // Index 0, the program's own name, is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments.at(i).toStdString());
    error = dataDirArgumentError(args);
    // A bad data-folder argument stops here, before any folder is resolved or prepared.
    if (!error.empty()) return false;
    DataFolderInputs in;
    in.commandLine = dataDirArgument(args).value_or(std::string());
    in.environment = env("TECLORA_DATA_DIR");
    in.programFolder = QCoreApplication::applicationDirPath().toStdString();
    in.xdgDataHome = env("XDG_DATA_HOME");
    in.home = env("HOME");
    folder = resolveDataFolder(in);
    return prepareDataFolder(folder, error);
}

}  // namespace teclora
