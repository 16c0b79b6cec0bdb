// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/users/user_record.h"

namespace teclora {

// Changes only the entry-line limit of the program's settings and keeps every other setting of
// `base`, so whole tallies and long paths fit in one entry.
IniStoreConfig usersFileConfig(IniStoreConfig base) {
    base.maxEntryLine = kUsersFileEntryLimit;
    return base;
}

// The marker may appear anywhere in the name, so any section whose name contains it counts as a
// result section.
bool isResultSection(std::string_view section) {
    return section.find(kResultsMarker) != std::string_view::npos;
}

// Writes 22 keys into `section`, which may be a user's section or a result's. The key names must
// match those in readUserLook, or a saved value reads back as its default.
void writeUserLook(IniStore& s, const std::string& section, const UserLook& l) {
    s.writeInteger(section, "Form1_Left", l.form1Left);
    s.writeInteger(section, "Form1_Top", l.form1Top);
    s.writeInteger(section, "Form1_Width", l.form1Width);
    s.writeInteger(section, "Form1_Height", l.form1Height);
    s.writeInteger(section, "FTeclado_Left", l.tecladoLeft);
    s.writeInteger(section, "FTeclado_Top", l.tecladoTop);
    s.writeInteger(section, "FManos_Left", l.manosLeft);
    s.writeInteger(section, "FManos_Top", l.manosTop);
    s.writeBool(section, "FTeclado_visible", l.tecladoVisible);
    s.writeBool(section, "FManos_visible", l.manosVisible);
    s.writeBool(section, "Menu_Corcho", l.menuCorcho);
    s.writeString(section, "Font_Name", l.fontName);
    s.writeInteger(section, "Font_Size", l.fontSize);
    s.writeInteger(section, "Font_Color", l.fontColor);
    s.writeBool(section, "Font_fsStrikeOut", l.fontStrikeOut);
    s.writeBool(section, "Font_fsItalic", l.fontItalic);
    s.writeBool(section, "Font_fsUnderline", l.fontUnderline);
    s.writeBool(section, "Font_fsBold", l.fontBold);
    s.writeBool(section, "ConSonido_Teclas", l.sonidoTeclas);
    s.writeBool(section, "ConSonido_Errores", l.sonidoErrores);
    s.writeBool(section, "VerResultados", l.verResultados);
    s.writeBool(section, "UtilizarIntro", l.utilizarIntro);
}

// A key missing from the section takes its value in `c`, the window's current look. An older
// record that lacks a key therefore restores what is on screen, not zero: with no Font_Size key
// and a current size of 12, the result is 12.
UserLook readUserLook(const IniStore& s, const std::string& section, const UserLook& c) {
    UserLook l;
    l.form1Left = s.readInteger(section, "Form1_Left", c.form1Left);
    l.form1Top = s.readInteger(section, "Form1_Top", c.form1Top);
    l.form1Width = s.readInteger(section, "Form1_Width", c.form1Width);
    l.form1Height = s.readInteger(section, "Form1_Height", c.form1Height);
    l.tecladoLeft = s.readInteger(section, "FTeclado_Left", c.tecladoLeft);
    l.tecladoTop = s.readInteger(section, "FTeclado_Top", c.tecladoTop);
    l.manosLeft = s.readInteger(section, "FManos_Left", c.manosLeft);
    l.manosTop = s.readInteger(section, "FManos_Top", c.manosTop);
    l.tecladoVisible = s.readBool(section, "FTeclado_visible", c.tecladoVisible);
    l.manosVisible = s.readBool(section, "FManos_visible", c.manosVisible);
    l.menuCorcho = s.readBool(section, "Menu_Corcho", c.menuCorcho);
    l.fontName = s.readString(section, "Font_Name", c.fontName);
    l.fontSize = s.readInteger(section, "Font_Size", c.fontSize);
    l.fontColor = s.readInteger(section, "Font_Color", c.fontColor);
    l.fontStrikeOut = s.readBool(section, "Font_fsStrikeOut", c.fontStrikeOut);
    l.fontItalic = s.readBool(section, "Font_fsItalic", c.fontItalic);
    l.fontUnderline = s.readBool(section, "Font_fsUnderline", c.fontUnderline);
    l.fontBold = s.readBool(section, "Font_fsBold", c.fontBold);
    l.sonidoTeclas = s.readBool(section, "ConSonido_Teclas", c.sonidoTeclas);
    l.sonidoErrores = s.readBool(section, "ConSonido_Errores", c.sonidoErrores);
    l.verResultados = s.readBool(section, "VerResultados", c.verResultados);
    // This key alone falls back to off instead of `c`, so a record without it never picks up the
    // current Enter setting.
    l.utilizarIntro = s.readBool(section, "UtilizarIntro", false);
    return l;
}

// Everything goes under the section named `r.name`. `r.pwd` is written as given, with no hashing
// here, so the caller passes the stored form. The look keys follow the progress keys in the same
// section.
void writeUserRecord(IniStore& s, const UserRecord& r) {
    const std::string& n = r.name;
    s.writeInteger(n, "NLineas", r.nLineas);
    s.writeInteger(n, "Idioma", r.idioma);
    s.writeBool(n, "Espanol_Con_Lecciones_Ingles", r.espanolConLeccionesIngles);
    s.writeBool(n, "Ingles_Con_Lecciones_Espanol", r.inglesConLeccionesEspanol);
    s.writeString(n, "pwd", r.pwd);
    s.writeInteger(n, "NLeccion", r.nLeccion);
    s.writeInteger(n, "NAciertos", r.nAciertos);
    s.writeInteger(n, "NErrores", r.nErrores);
    s.writeInteger(n, "NSegundos", r.nSegundos);
    s.writeInteger(n, "NPalabras", r.nPalabras);
    s.writeInteger(n, "NLinea", r.nLinea);
    s.writeInteger(n, "PosEnLinea", r.posEnLinea);
    s.writeInteger(n, "NCurso", r.nCurso);
    // The tally and the path are free-length strings; they rely on the longer entry lines that
    // usersFileConfig allows.
    s.writeString(n, "NErrores_Caracteres", r.nErroresCaracteres);
    s.writeString(n, "RutaFile", r.rutaFile);
    writeUserLook(s, n, r.look);
}

// The name comes from the argument, not from the file, so a missing section still gives a usable
// record: counters 0, strings empty, look from `current` with UtilizarIntro off.
UserRecord readUserRecord(const IniStore& s, const std::string& name, const UserLook& current) {
    UserRecord r;
    r.name = name;
    // A missing key and an empty stored value both give an empty pwd; the two cannot be told apart
    // here.
    r.pwd = s.readString(name, "pwd", "");
    r.nLeccion = s.readInteger(name, "NLeccion", 0);
    r.nAciertos = s.readInteger(name, "NAciertos", 0);
    r.nErrores = s.readInteger(name, "NErrores", 0);
    r.nSegundos = s.readInteger(name, "NSegundos", 0);
    r.nPalabras = s.readInteger(name, "NPalabras", 0);
    r.nLinea = s.readInteger(name, "NLinea", 0);
    r.posEnLinea = s.readInteger(name, "PosEnLinea", 0);
    r.nCurso = s.readInteger(name, "NCurso", 0);
    r.nErroresCaracteres = s.readString(name, "NErrores_Caracteres", "");
    r.rutaFile = s.readString(name, "RutaFile", "");
    r.look = readUserLook(s, name, current);
    // Unlike the look, the language, the working lines and the two language switches do not fall
    // back to the current window; they default to 0 and false.
    r.idioma = s.readInteger(name, "Idioma", 0);
    r.nLineas = s.readInteger(name, "NLineas", 0);
    r.espanolConLeccionesIngles = s.readBool(name, "Espanol_Con_Lecciones_Ingles", false);
    r.inglesConLeccionesEspanol = s.readBool(name, "Ingles_Con_Lecciones_Espanol", false);
    return r;
}

}  // namespace teclora
