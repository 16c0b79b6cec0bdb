#pragma once
// The Language (0 Spanish, 1 English), the two mixed course modes and the refresh that follows
// every language change: the lesson tables first, then every window's ApplyLanguage in a fixed order.

#include <array>
#include <functional>
#include <string>

#include "core/foundation/text_table.h"

namespace teclora {

inline constexpr int kSpanish = 0;
inline constexpr int kEnglish = 1;

// The windows that rewrite their captions on a language change, in the order they are refreshed.
enum class LanguageWindow : int {
    TFTeclado,
    TfManos,
    TForm1,
    TFUsuarios,
    TFResultados,
    TFResultadosExamen,
    TFJuegoAgua,
    TFLetraNavegante,
    TFLetraEscurridiza,
    TFAcercaAzul,
    TFGenerar,
    TFRapitest,
    TFLanzador,
    Count_
};
inline constexpr int kLanguageWindowCount = static_cast<int>(LanguageWindow::Count_);

class Language {
  public:
    int value() const { return language_; }
    bool isEnglish() const { return language_ == kEnglish; }

    // The entry of the TextTable in the current language.
    const std::string& text(Txt id) const { return tableText(id, language_); }
    // The same entry in UTF-8, for the windows' convenience in tests and logs.
    std::string textUtf8(Txt id) const;

    // Sets the Language (Spanish for a number outside 0..1), reloads the lesson tables, calls every
    // registered ApplyLanguage in order. Returns whether the number was valid.
    bool setLanguage(int n);

    // Mixed course modes: at most one is kept on by the language commands.
    bool spanishWithEnglishLessons = false;  // Espanol_Con_Lecciones_Ingles
    bool englishWithSpanishLessons = false;  // Ingles_Con_Lecciones_Espanol

    // The language whose lesson tables are active: the interface language unless a mixed mode is on.
    int lessonLanguage() const;

    // A window registers its ApplyLanguage once, when it is created; a later registration replaces it.
    void registerWindow(LanguageWindow window, std::function<void()> applyLanguage);
    void unregisterWindow(LanguageWindow window);

    // The seam through which the lesson tables are reloaded (argument: the lesson language).
    void setLessonTablesReloader(std::function<void(int)> reload) { reloadLessons_ = std::move(reload); }
    // The seam through which the toolkit's own texts (its standard dialogs) follow the Language; it is
    // called before the windows refresh, with the new Language.
    void setSystemTextsSwitch(std::function<void(int)> apply) { systemTexts_ = std::move(apply); }

  private:
    int language_ = kSpanish;
    std::array<std::function<void()>, kLanguageWindowCount> windows_{};
    std::function<void(int)> reloadLessons_;
    std::function<void(int)> systemTexts_;
};

// The system's interface language, from the locale variables (LC_ALL, then LC_MESSAGES, then LANG:
// the first one that is set and not empty decides). "en..." is English, "es..." Spanish.
struct LocaleEnvironment {
    std::string lcAll, lcMessages, lang;
};
bool systemLanguageIsEnglish(const LocaleEnvironment& env);
bool systemLanguageIsSpanish(const LocaleEnvironment& env);

// The automatic choice made by the launcher and the keyboard course window each time they show:
// English on an English system, Spanish on a Spanish one, otherwise no change.
void chooseLanguageFromSystem(Language& language, const LocaleEnvironment& env);

}  // namespace teclora
