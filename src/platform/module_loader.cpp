#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QLibrary>

namespace teclora {

void* resolveModuleFunction(const QString& baseName, const char* symbol) {
    QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef TECLORA_MODULE_DIR
    // Test programs and benchmarks run from other build folders.
    folders << QStringLiteral(TECLORA_MODULE_DIR);
#endif
    for (const QString& folder : folders) {
        QLibrary library(folder + "/lib" + baseName);
        if (!library.load()) continue;
        // Modules stay loaded for the rest of the run.
        if (void* f = reinterpret_cast<void*>(library.resolve(symbol))) return f;
    }
    return nullptr;
}

}  // namespace teclora
