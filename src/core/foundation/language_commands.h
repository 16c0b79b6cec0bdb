#pragma once
// The main window's four language commands ("Español", "English" and the two mixed courses) and
// the automatic choice at its first show. The window renders the resulting menu state.

#include <functional>
#include <string>

#include "core/foundation/language.h"

namespace teclora {

// The menu item (or the window itself) on whose behalf a command runs.
enum class LanguageItem {
    Espanol,                    // mnuIdiomaEspanol
    Ingles,                     // mnuIdiomaIngles
    EspanolConLeccionesIngles,  // mnuIdiomaXEspanolConLeccionesIngles
    InglesConLeccionesEspanol,  // mnuIdiomaXInglesConLeccionesEspanol
    Window,                     // TForm1
};

// Component name of an item, as the commands compare it.
const char* languageItemName(LanguageItem item);

// What the main window shows after a language command.
struct LanguageMenuState {
    bool espanolChecked = true;
    bool inglesChecked = false;
    bool espanolConLeccionesInglesChecked = false;
    bool inglesConLeccionesEspanolChecked = false;
    bool methodTwoThreeAndSpeedVisible = true;  // lesson-set items of methods 2 and 3 and the speed texts
    bool noCheckSpecialLettersVisible = true;   // "No c&hequear la letra " ñ " ni las vocales acentuadas"
    bool specialSymbolsVisible = true;          // "Aprender a usar los Símbolos Especiales"
};

// The modes that hide items (read at the moment of the command).
struct LanguageModes {
    bool basic = false;
    bool turbo = false;
    bool subZero = false;
};

class LanguageCommandHost {
  public:
    virtual ~LanguageCommandHost() = default;
    virtual std::string currentUserName() const = 0;
    virtual LanguageModes modes() const = 0;
    virtual void showWarning(const std::string& text) = 0;  // message box kind 0
    virtual void layoutTitleLabels() = 0;                   // sign-up / log-in labels, 5 px apart
    virtual void rebuildMenusAndSelectFirstLesson() = 0;    // lessons menu, exams menu, lesson 1
};

class LanguageCommands {
  public:
    LanguageCommands(Language& language, LanguageCommandHost& host) : language_(language), host_(host) {}

    void spanish(LanguageItem source);
    void english(LanguageItem source);
    void spanishWithEnglishLessons();
    void englishWithSpanishLessons();

    // The first show of the main window: the system language decides, on behalf of the mixed-mode
    // item that is on, so the mixed modes survive.
    void chooseFromSystem(const LocaleEnvironment& env);

    const LanguageMenuState& menu() const { return menu_; }

  private:
    bool refused();
    void finish();

    Language& language_;
    LanguageCommandHost& host_;
    LanguageMenuState menu_;
};

}  // namespace teclora
