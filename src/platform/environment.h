#pragma once
// What the program learns from the operating system at start-up.

#include <QStringList>
#include <string>

#include "core/foundation/language.h"

namespace teclora {

// LC_ALL, LC_MESSAGES and LANG of this process.
LocaleEnvironment currentLocaleEnvironment();

// Resolves and prepares the data folder from the arguments and the environment. On failure returns
// false with a message for the user in `error`.
bool setUpDataFolder(const QStringList& arguments, std::string& folder, std::string& error);

}  // namespace teclora
