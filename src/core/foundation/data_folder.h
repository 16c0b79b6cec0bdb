#pragma once
// Where the program keeps the files it reads and writes (users file, INI files, external lessons):
// --data-dir DIR, else TECLORA_DATA_DIR, else the program's own folder when it is writable, else
// $XDG_DATA_HOME/teclora (~/.local/share/teclora).

#include <optional>
#include <string>
#include <vector>

namespace teclora {

struct DataFolderInputs {
    std::string commandLine;  // value of --data-dir, empty when not given
    std::string environment;  // TECLORA_DATA_DIR
    std::string programFolder;
    std::string xdgDataHome;  // XDG_DATA_HOME
    std::string home;         // HOME
};

// The folder to use (not created yet).
std::string resolveDataFolder(const DataFolderInputs& in);

// Creates the folder when it is missing and checks that a file can be written in it. On failure
// returns false and sets `error` to a message for the user naming the folder.
bool prepareDataFolder(const std::string& folder, std::string& error);

// The value of "--data-dir DIR" or "--data-dir=DIR" among the arguments (argv[0] excluded).
std::optional<std::string> dataDirArgument(const std::vector<std::string>& args);

// The message for "--data-dir" given without a folder; empty when the arguments are fine.
std::string dataDirArgumentError(const std::vector<std::string>& args);

// The arguments without "--data-dir DIR" / "--data-dir=DIR": what the mode tests and the rest of the
// command line see.
std::vector<std::string> withoutDataDirArgument(const std::vector<std::string>& args);

// The users file: the older name "Teclora.dat" when such a file exists in the data folder,
// otherwise "CursoTeclora.dat" (which need not exist yet).
std::string chooseUsersFileName(const std::string& dataFolder);

}  // namespace teclora
