// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/users/save_points.h"

#include <algorithm>

#include "core/foundation/cp1252.h"
#include "core/foundation/text_table.h"

namespace teclora {
namespace {

const std::string& keyLinea() {
    // The accented key is converted to CP1252 once and kept in a static, so every call returns the
    // same object as the file's key.
    static const std::string k = cp("Línea");
    return k;
}
const std::string& keyPosicion() {
    static const std::string k = cp("Posición");
    return k;
}

}  // namespace

std::vector<std::string> savePointNames(const IniFile& file) {
    std::vector<std::string> names = file.readSections();
    // Sorted by plain byte order of the names, not in the order they appear in the file.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> savePointNameRefusal(const std::string& name, int language) {
    if (name.empty()) return cp("Debe escribir un nombre de usuario para guardar");
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x20 and 0x7F are refused; bytes from 0x80 up, the CP1252 letters, pass.
        if (b < 0x20 || b == 0x7F || c == '[' || c == ']' || c == '=') {
            return tableText(Txt::SavePointNameInvalid, language);
        }
    }
    return std::nullopt;
}

bool writeSavePoint(IniFile& f, const std::string& name, const SavePoint& p) {
    // The && chain stops at the first failed write, so keys after it are not attempted and false
    // is returned.
    return f.writeInteger(name, "Tema", p.tema) && f.writeInteger(name, keyLinea(), p.linea) &&
           f.writeInteger(name, "Aciertos", p.aciertos) && f.writeInteger(name, "Errores", p.errores) &&
           f.writeInteger(name, "Segundos", p.segundos) && f.writeString(name, "Escrito", p.escrito) &&
           f.writeInteger(name, keyPosicion(), p.posicion);
}

SavePointLoad readSavePoint(const IniFile& f, const std::string& name, const SavePoint& c) {
    SavePointLoad out;
    if (name.empty()) {
        out.refusal = cp("Debe escribir un nombre de usuario para cargar");
        return out;
    }
    // A name without a section would otherwise "restore" the current values.
    if (!f.sectionExists(name)) {
        out.refusal = cp("Nombre incorrecto. No hay nada guardado con ese nombre.");
        return out;
    }
    SavePoint p;
    // Each key that is missing from the section keeps the caller's current value.
    p.tema = f.readInteger(name, "Tema", c.tema);
    p.linea = f.readInteger(name, keyLinea(), c.linea);
    p.aciertos = f.readInteger(name, "Aciertos", c.aciertos);
    p.errores = f.readInteger(name, "Errores", c.errores);
    p.segundos = f.readInteger(name, "Segundos", c.segundos);
    p.escrito = f.readString(name, "Escrito", c.escrito);
    p.posicion = f.readInteger(name, keyPosicion(), c.posicion);
    // A section whose line is 0 counts as nothing saved, even though the section exists.
    if (p.linea == 0) {
        out.refusal = cp("Nombre incorrecto. No hay nada guardado con ese nombre.");
        return out;
    }
    out.point = p;
    return out;
}

}  // namespace teclora
