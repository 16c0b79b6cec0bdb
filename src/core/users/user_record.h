// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A learner's account in the users file: one section named after the user, holding the progress
// and the window, font, sound and option values the learner worked with. The lesson results of
// the same user are sections of their own (see lesson_results.h).

#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/ini_store.h"

namespace teclora {

// Between a user name and a lesson number, the name of a result section.
inline constexpr std::string_view kResultsMarker = "_Estos_son_los_resultados_de_la_leccion_";

// The users file keeps whole tallies and long paths: its entry lines may be this long.
inline constexpr size_t kUsersFileEntryLimit = 131072;

// The window, font, sound and option values stored with a user and with each result.
struct UserLook {
    int form1Left = 0, form1Top = 0, form1Width = 0, form1Height = 0;
    int tecladoLeft = 0, tecladoTop = 0;
    int manosLeft = 0, manosTop = 0;
    bool tecladoVisible = false;
    bool manosVisible = false;
    bool menuCorcho = false;
    std::string fontName;
    int fontSize = 0;
    int fontColor = 0;
    bool fontStrikeOut = false, fontItalic = false, fontUnderline = false, fontBold = false;
    bool sonidoTeclas = false;
    bool sonidoErrores = false;
    bool verResultados = false;  // the option check marks at the moment of writing
    bool utilizarIntro = false;

    bool operator==(const UserLook&) const = default;
};

struct UserRecord {
    std::string name;  // the section name
    // pwd: the password's Argon2id hash; a file from an older build may hold it in clear.
    std::string pwd;
    int nLeccion = 0;
    int nAciertos = 0;
    int nErrores = 0;
    int nSegundos = 0;
    int nPalabras = 0;
    int nLinea = 0;
    int posEnLinea = 0;
    int nCurso = 0;
    std::string nErroresCaracteres;
    std::string rutaFile;
    UserLook look;
    int idioma = 0;
    int nLineas = 0;
    bool espanolConLeccionesIngles = false;
    bool inglesConLeccionesEspanol = false;

    bool operator==(const UserRecord&) const = default;
};

// The store settings for the users file: the program's, with the longer entry lines.
IniStoreConfig usersFileConfig(IniStoreConfig base);

// True for the name of a lesson-result section.
bool isResultSection(std::string_view section);

// Writes the user's section in the fixed key order (a new section lists the keys in reverse).
void writeUserRecord(IniStore& store, const UserRecord& record);
// Reads the user's section; missing keys take 0 / empty, or the values of `current` for the window,
// font, sound and option keys (UtilizarIntro excepted, which is off).
UserRecord readUserRecord(const IniStore& store, const std::string& name, const UserLook& current);

// The look keys, written or read in their order.
void writeUserLook(IniStore& store, const std::string& section, const UserLook& look);
UserLook readUserLook(const IniStore& store, const std::string& section, const UserLook& current);

}  // namespace teclora
