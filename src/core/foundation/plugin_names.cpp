/*
 * Turns the plug-in identifiers into the names the loader needs: a library's base name, its file
 * name with the system's prefix and extension, and each pastime's export symbol.
 */
#include "core/foundation/plugin_names.h"

namespace teclora {

std::string_view pluginBaseName(PluginLibrary library) {
    switch (library) {
        case PluginLibrary::Pastimes:
            return "PasTeclora";
        case PluginLibrary::Sounds:
            return "SonTeclora";
        case PluginLibrary::LetterReading:
            return "SonLetTeclora";
    }
    return {};
}

std::string pluginFileName(PluginLibrary library, bool windows) {
    const std::string base(pluginBaseName(library));
    // Windows gets the bare base with ".dll"; any other system gets the "lib" prefix and ".so",
    // e.g. Sounds gives "libSonTeclora.so".
    return windows ? base + ".dll" : "lib" + base + ".so";
}

std::string pluginFileName(PluginLibrary library) {
#ifdef _WIN32
    return pluginFileName(library, true);
#else
    return pluginFileName(library, false);
#endif
}

const char* pastimeExport(Pastime pastime) {
    switch (pastime) {
        case Pastime::Adivina:
            return "MostrarFAdivina";
        case Pastime::BuscaMinas:
            return "MostrarFBuscaMinas";
        case Pastime::Tetris:
            return "MostrarFTetris";
        case Pastime::MsgIn:
            return "MostrarFMsgIn";
        case Pastime::Memoria:
            return "MostrarFMemoria";
        case Pastime::Serpiente:
            return "MostrarFSerpiente";
    }
    // An empty name for a value outside the enum.
    return "";
}

}  // namespace teclora
