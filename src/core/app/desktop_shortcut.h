// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's desktop shortcuts: a freedesktop launcher file "Teclora <name>.desktop" that starts the
// program with an option's switch, and the three messages that report how making one went.

#include <string>
#include <string_view>

#include "core/app/launcher_options.h"

namespace teclora {

// What a shortcut runs: the path given with "/rutacarpetaleccionesexternas:" when there is one,
// else the running program file.
std::string shortcutTarget(const Modes& modes, std::string_view runningProgram);

// "Teclora " + the option's name part + ".desktop" ("Teclora Basic.desktop").
std::string shortcutFileName(LauncherOption option);

// One Exec argument, quoted as the Desktop Entry format requires: an argument holding a reserved
// character (space, quotes, backslash, $, `, ; and so on) goes between double quotes with ", `, $ and
// \ escaped; a literal % is written %%. The result is the argument before the string escapes below.
std::string desktopExecArgument(std::string_view argument);

// A string value with the Desktop Entry escapes: \\ for a backslash, \n \t \r for control
// characters, \s for a leading space.
std::string desktopStringValue(std::string_view value);

// The whole file (UTF-8): runs `target` with the option's switch in the target's folder. A program
// told its data folder passes it on (`dataFolder` not empty: "--data-dir" and the folder), so the
// shortcut's program finds the same users and settings.
std::string shortcutEntryText(LauncherOption option, std::string_view target,
                              std::string_view dataFolder = {});

// Writes the shortcut into `folder` (mode 0755) in one step; false when it cannot be written. The
// path written is stored in `written` when given.
bool writeShortcut(std::string_view folder, LauncherOption option, std::string_view target,
                   std::string* written = nullptr, std::string_view dataFolder = {});

// The messages, in Spanish whatever the language (CP1252). `folder` is UTF-8, with its trailing slash.
std::string shortcutCreatedMessage(std::string_view folder, LauncherOption option);
std::string shortcutFailedMessage();
std::string shortcutNotCreatedMessage();
// The folder chooser's title.
std::string shortcutFolderTitle();

}  // namespace teclora
