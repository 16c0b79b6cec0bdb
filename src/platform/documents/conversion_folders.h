// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The temporary folders of the word processor's conversions. Each holds a document's text while
// it is converted and is removed when the conversion ends; a program that crashed meanwhile
// leaves its folder behind. The folder's name carries the process id, so a later start can tell
// such leftovers from the folders of conversions still running.

#include <filesystem>
#include <functional>
#include <string>

namespace teclora {

// "<temporary folder>/teclora-convert-<this process id>-XXXXXX", a template for a new folder.
std::string conversionFolderTemplate(const std::filesystem::path& temporaryFolder);

// Whether the process `pid` is running (or belongs to someone else, so cannot be asked).
bool processRuns(long pid);

// Removes this user's conversion folders in `temporaryFolder` whose process no longer runs.
// Anything else (other names, files, links, other users' folders) is left alone. Returns how many
// folders were removed.
int removeStaleConversionFolders(const std::filesystem::path& temporaryFolder,
                                 const std::function<bool(long pid)>& runs = processRuns);
// The same in the system's temporary folder; for the start of the program.
int removeStaleConversionFolders();

}  // namespace teclora
