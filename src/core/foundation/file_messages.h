// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the learner is told when a file cannot be read or written: the file and the reason (disk
// full, permission, read-only...), in the program's language.

#include <string>

#include "core/foundation/file_system.h"
#include "core/foundation/text_table.h"

namespace teclora {

// The reason in the learner's language (CP1252), e.g. "el disco está lleno".
std::string fileErrorReason(const FileError& error, int language);

// The table text `id` with "%1" replaced by `file` and "%2" by the reason (CP1252).
std::string fileMessage(Txt id, const std::string& file, const FileError& error, int language);

// A settings file (INI) that cannot be read, or saved (`reading` false); `path` as the system
// names it.
std::string settingsFileMessage(bool reading, const std::string& path, const FileError& error, int language);

// A table text with "%1" replaced by `value` (and "%2" by `second`).
std::string fillIn(const std::string& text, const std::string& value, const std::string& second = {});

}  // namespace teclora
