// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A course window's options file. One that cannot be used is named in a warning and its defaults stand;
// one that cannot be written is named in an error message and left as it was.

#include <functional>
#include <string>

#include "core/foundation/ini_file.h"

namespace teclora {

class Dialogs;

// The file at `path`, opened for reading (the warning already shown when it has a problem).
IniFile openCourseSettings(const std::string& path, Dialogs& dialogs, int language);
// Writes the file through `write`; false, after the message, when that failed.
bool saveCourseSettings(const std::string& path, Dialogs& dialogs, int language,
                        const std::function<bool(IniFile&)>& write);

}  // namespace teclora
