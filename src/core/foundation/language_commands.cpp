/*
 * Carries out the language menu commands. Each is refused once a user is signed up; otherwise it
 * settles the mixed-mode flags and sets the Language, which reloads lessons and windows. It then
 * fills the menu state the window renders and asks the host to lay out the titles and rebuild the
 * menus.
 */
#include "core/foundation/language_commands.h"

namespace teclora {

const char* languageItemName(LanguageItem item) {
    switch (item) {
        case LanguageItem::Espanol:
            return "mnuIdiomaEspanol";
        case LanguageItem::Ingles:
            return "mnuIdiomaIngles";
        case LanguageItem::EspanolConLeccionesIngles:
            return "mnuIdiomaXEspanolConLeccionesIngles";
        case LanguageItem::InglesConLeccionesEspanol:
            return "mnuIdiomaXInglesConLeccionesEspanol";
        case LanguageItem::Window:
            return "Form1";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

bool LanguageCommands::refused() {
    // With no user signed up the change goes ahead; otherwise the warning is shown and the command
    // stops.
    if (host_.currentUserName().empty()) return false;
    host_.showWarning(language_.text(Txt::MsgCannotChangeLanguageAfterSignUp));
    return true;
}

void LanguageCommands::finish() {
    host_.layoutTitleLabels();
    host_.rebuildMenusAndSelectFirstLesson();
}

void LanguageCommands::spanish(LanguageItem source) {
    if (refused()) return;
    // Only the plain Español item clears the mixed modes. "mnuIdiomaXEspanolConLeccionesIngles"
    // does not contain "mnuIdiomaEspanol" because of the X, and "Form1" does not either, so those
    // keep them.
    if (std::string(languageItemName(source)).find("mnuIdiomaEspanol") != std::string::npos) {
        language_.spanishWithEnglishLessons = false;
        language_.englishWithSpanishLessons = false;
    }
    language_.setLanguage(kSpanish);
    // Exactly one Spanish item ends up checked: the mixed one when its mode is on, the plain one
    // otherwise.
    menu_.espanolChecked = !language_.spanishWithEnglishLessons;
    menu_.inglesChecked = false;
    menu_.espanolConLeccionesInglesChecked = language_.spanishWithEnglishLessons;
    menu_.inglesConLeccionesEspanolChecked = false;
    const LanguageModes modes = host_.modes();
    menu_.methodTwoThreeAndSpeedVisible = true;
    menu_.noCheckSpecialLettersVisible = !modes.subZero;
    // Special symbols show only outside the basic, turbo and sub-zero modes, which are read from
    // the host at this moment.
    menu_.specialSymbolsVisible = !(modes.basic || modes.turbo || modes.subZero);
    finish();
}

void LanguageCommands::english(LanguageItem source) {
    if (refused()) return;
    if (std::string(languageItemName(source)).find("mnuIdiomaIngles") != std::string::npos) {
        language_.spanishWithEnglishLessons = false;
        language_.englishWithSpanishLessons = false;
    }
    language_.setLanguage(kEnglish);
    menu_.inglesChecked = !language_.englishWithSpanishLessons;
    menu_.espanolChecked = false;
    menu_.inglesConLeccionesEspanolChecked = language_.englishWithSpanishLessons;
    menu_.espanolConLeccionesInglesChecked = false;
    // English hides all three groups, whatever the modes.
    menu_.methodTwoThreeAndSpeedVisible = false;
    menu_.noCheckSpecialLettersVisible = false;
    menu_.specialSymbolsVisible = false;
    finish();
}

void LanguageCommands::spanishWithEnglishLessons() {
    if (refused()) return;
    // The flags are set before spanish so setLanguage already reloads English lessons. spanish
    // checks refused again.
    language_.spanishWithEnglishLessons = true;
    language_.englishWithSpanishLessons = false;
    spanish(LanguageItem::EspanolConLeccionesIngles);
}

void LanguageCommands::englishWithSpanishLessons() {
    if (refused()) return;
    language_.englishWithSpanishLessons = true;
    language_.spanishWithEnglishLessons = false;
    english(LanguageItem::InglesConLeccionesEspanol);
}

void LanguageCommands::chooseFromSystem(const LocaleEnvironment& env) {
    // The source names the mixed item that is on, so the command keeps that mode instead of
    // clearing it.
    const auto source = [this] {
        if (language_.spanishWithEnglishLessons) return LanguageItem::EspanolConLeccionesIngles;
        if (language_.englishWithSpanishLessons) return LanguageItem::InglesConLeccionesEspanol;
        return LanguageItem::Window;
    };
    if (systemLanguageIsEnglish(env)) english(source());
    if (systemLanguageIsSpanish(env)) spanish(source());
}

}  // namespace teclora
