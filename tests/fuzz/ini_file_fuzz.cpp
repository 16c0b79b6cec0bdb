// SPDX-License-Identifier: GPL-3.0-or-later
// Plain INI files edited by hand: every section and key reads, and a write changes only its own key.
#include <string>
#include <vector>

#include "core/foundation/ini_file.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

TECLORA_FUZZ_HARNESS(ini_file) {
    // The fuzz input is the settings file's contents, exactly as found on disk.
    IniFile ini(fuzz::writeScratchFile("settings.ini", input));
    const std::vector<std::string> sections = ini.readSections();
    // Reading keys that a section may lack must simply return the defaults. Only existence is
    // checked for the listed names.
    for (const auto& section : sections) {
        require(ini.sectionExists(section), "a listed section does not exist");
        ini.readString(section, "Usuario", "");
        ini.readInteger(section, "Idioma", 0);
        ini.readBool(section, "Sonido", false);
    }
    // Captured before any write so that writes to "Fuzz" can be shown to leave other sections
    // unchanged; "(none)" stands out as the default.
    const std::string before = ini.readString("Otra", "Clave", "(none)");
    require(ini.writeString("Fuzz", "Clave", "valor 1"), "the scratch INI file cannot be written");
    require(ini.readString("Fuzz", "Clave", "") == "valor 1", "a written value does not read back");
    require(ini.readString("Otra", "Clave", "(none)") == before, "a write changed another section");
    require(ini.writeInteger("Fuzz", "Numero", -42) && ini.readInteger("Fuzz", "Numero", 0) == -42,
            "a written number does not read back");
    // The section just written must disappear when erased.
    require(ini.eraseSection("Fuzz") && !ini.sectionExists("Fuzz"), "an erased section is still there");
}
