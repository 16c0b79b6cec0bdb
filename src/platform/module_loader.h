#pragma once
// Finds a function in one of the program's own modules (shared libraries built beside it).

#include <QString>

namespace teclora {

// The address of `symbol` in module `baseName` (e.g. "teclora-sound"), looked for in the program's
// folder and then in the build's program folder; null when not found.
void* resolveModuleFunction(const QString& baseName, const char* symbol);

}  // namespace teclora
