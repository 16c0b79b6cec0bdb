// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// At start-up: the temporary files that saves cut short (a crash, a kill, a power cut) left beside
// the users file and the settings files in the data folder are removed, each only when no running
// program holds that file's lock (a program that does is saving, and its temporary file is live).

#include <string>

namespace teclora {

// Returns how many files were removed.
int removeInterruptedSaves(const std::string& dataFolder, const std::string& usersFileName);

}  // namespace teclora
