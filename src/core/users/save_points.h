// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard course's named save points in "CursoTeclora.Teclado.ini", chosen in the small
// save/load dialog. Its three messages are Spanish in both languages.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/ini_file.h"

namespace teclora {

inline constexpr const char* kSavePointsFile = "CursoTeclora.Teclado.ini";
// One section of a few lines per name: room for tens of thousands of names.
inline constexpr std::uint64_t kSavePointsFileLimit = 16 << 20;

struct SavePoint {
    int tema = 0;         // Tema: lesson number
    int linea = 0;        // Línea
    int aciertos = 0;     // Aciertos
    int errores = 0;      // Errores
    int segundos = 0;     // Segundos
    std::string escrito;  // Escrito: the text typed on the current line
    int posicion = 0;     // Posición: position in the lesson text

    bool operator==(const SavePoint&) const = default;
};

// The names the dialog lists, sorted.
std::vector<std::string> savePointNames(const IniFile& file);

// Why a name cannot be used for saving, or nothing. Empty: "Debe escribir un nombre de usuario para
// guardar"; a name that cannot be a section name ("[", "]", "=", line breaks, control characters)
// is refused too, since it would read back as another section or none. `language` for that message.
std::optional<std::string> savePointNameRefusal(const std::string& name, int language);

// False when the file cannot be written.
bool writeSavePoint(IniFile& file, const std::string& name, const SavePoint& point);

// The stored values, the current ones where missing; nothing with the refusal message when the
// name is empty or nothing is saved under it (line 0).
struct SavePointLoad {
    std::optional<SavePoint> point;
    std::string refusal;  // CP1252
};
SavePointLoad readSavePoint(const IniFile& file, const std::string& name, const SavePoint& current);

}  // namespace teclora
