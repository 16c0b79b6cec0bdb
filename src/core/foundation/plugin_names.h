#pragma once
// The program's optional outside libraries: their names, their exports and the argument types those
// exports take. Each library is looked for beside the program and may be absent.

#include <array>
#include <string>
#include <string_view>

namespace teclora {

enum class PluginLibrary { Pastimes, Sounds, LetterReading };

// The base name ("PasTeclora", "SonTeclora", "SonLetTeclora").
std::string_view pluginBaseName(PluginLibrary library);
// The file name on this system: "libPasTeclora.so" on Linux, "PasTeclora.dll" on Windows.
std::string pluginFileName(PluginLibrary library, bool windows);
std::string pluginFileName(PluginLibrary library);  // for the system the program was built for

// The pastime windows of the pastimes library, one export each.
enum class Pastime { Adivina, BuscaMinas, Tetris, MsgIn, Memoria, Serpiente };
inline constexpr std::array<Pastime, 6> kAllPastimes = {Pastime::Adivina, Pastime::BuscaMinas,
                                                        Pastime::Tetris,  Pastime::MsgIn,
                                                        Pastime::Memoria, Pastime::Serpiente};
// "MostrarFAdivina", "MostrarFBuscaMinas", "MostrarFTetris", "MostrarFMsgIn", "MostrarFMemoria",
// "MostrarFSerpiente".
const char* pastimeExport(Pastime pastime);

// The pastimes library's optional setup, called before each pastime: the Language (0 Spanish,
// 1 English), the data folder where the pastimes keep their best scores, and which entry was chosen
// where one export serves two (MostrarFMsgIn: a message or a file).
inline constexpr const char* kPastimeSetupExport = "PrepararPasatiempo";
inline constexpr int kPastimeVariantMessage = 0;
inline constexpr int kPastimeVariantFile = 1;

// Exports of the other two libraries.
inline constexpr const char* kSoundLookupExport = "BuscarSonido";  // sounds library
inline constexpr const char* kReadLetterExport = "SonarLetra";     // letter-reading library
inline constexpr const char* kSetLanguageExport = "FijarIdioma";   // letter-reading library, optional

// The exports' signatures (C linkage).
// Shows a pastime window and returns when it closes. `soundsModule` is the file of the module that
// holds the sounds (the sounds library, or the program itself); `soundsOn` is 1 when the key sound or
// the error sound option is on.
using PastimeFunction = void (*)(const char* soundsModule, int soundsOn);
// Tells the pastimes library what the next pastime call needs (see kPastimeSetupExport).
using PastimeSetupFunction = void (*)(int language, const char* dataFolder, int variant);
// WAVE data of the sound called `name` (e.g. "ACIERTO"), or null; `size` receives its length.
using SoundLookupFunction = const unsigned char* (*)(const char* name, unsigned long* size);
// Reads aloud one character, a CP1252 byte.
using ReadLetterFunction = void (*)(unsigned char character);
// Tells the letter reader the Language (0 Spanish, 1 English).
using SetLanguageFunction = void (*)(int language);

}  // namespace teclora
