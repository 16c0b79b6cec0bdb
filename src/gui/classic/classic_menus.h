// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MainMenu1: the classic window's menu bar. Sesión, Lecciones, Exámenes, Juegos, Opciones, Ayuda and
// PAUSA, with their items' names, captions in the current language, checks and visibility per
// start-up variant. What an item does is the window's: the menus call the commands they are given.

#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "core/app/launcher_options.h"
#include "core/classic/classic_options.h"
#include "core/classic/window_variants.h"
#include "core/content/lesson_menus.h"
#include "core/foundation/language.h"
#include "core/foundation/language_commands.h"
#include "core/foundation/plugin_names.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace teclora {

class Dialogs;

// The window's side of the menus.
struct ClassicMenuCommands {
    // Runs a command the window's way: its clocks stopped and any failure shown.
    std::function<void(const std::function<void()>& work)> run;
    // Opening a menu stops the typing clock.
    std::function<void()> stopClock;
    std::function<bool()> loggedIn;
    // Sesión.
    std::function<void()> logInOrOut, registerUser, deleteUser, reports, save, saveAsOther, exit;
    // Lecciones and Exámenes: before either opens, and one of their items chosen.
    std::function<void()> lessonMenuOpening;
    std::function<void(const MenuAction& action)> lessonAction;
    // Juegos.
    std::function<void(int game)> openGame;
    std::function<void(Pastime pastime, int variant)> runPastime;
    // Opciones.
    std::function<void()> chooseFont, limitLines;
    std::function<void(ClassicOption option)> toggleOption;
    std::function<void(LauncherTarget target)> openOtherCourse;
    std::function<void(void (*choose)(LanguageCommands&))> chooseLanguage;
    // Ayuda and PAUSA.
    std::function<void()> generalTips, shortHelp, about, pause;
};

class ClassicMenus : public QObject {
  public:
    // `gamesShown`: the Juegos menu (the launcher's extra menus); `pastimes`: the pastimes library is
    // there.
    ClassicMenus(QWidget& window, const Language& language, Dialogs& dialogs, ClassicMenuCommands commands,
                 bool gamesShown, bool pastimes);

    QMenuBar* bar() const { return bar_; }
    // In the order of the title strip's labels: Sesión, Lecciones, Exámenes, Juegos, Opciones, Ayuda.
    std::vector<QMenu*> titleMenus() const;
    QMenu* lessons() const { return mnuLecciones_; }
    QAction& pause() const { return *mnuPausa_; }
    QAction* option(ClassicOption option) const { return options_[static_cast<size_t>(option)]; }

    void applyLanguage(bool loggedIn, bool letterPlugin);
    void setLogInText(const QString& text);
    // The language submenu's checks; the no-special-letters option where the language offers it.
    void showLanguageMenu(const LanguageMenuState& state, bool noSpecialLettersAllowed);
    // What the start-up variant shows of the menus; switches the no-break option once for Classic.
    void applyVariant(ClassicVariant variant);
    // The lessons and exams menus from their models.
    void setLessonMenus(const std::vector<MenuItem>& lessons, const std::vector<MenuItem>& exams);

  private:
    void buildBar();
    void buildSessionMenu();
    void buildGamesMenu(bool pastimes);
    void buildOptionsMenu();
    void buildLanguageMenu();
    void buildHelpMenu(QWidget& owner, Dialogs& dialogs);
    // A menu item, captioned with the other texts, that runs `work` as a command.
    QAction* addCommand(QMenu* menu, const char* name, std::function<void()> work);
    void addLessonItems(QMenu* menu, const std::vector<MenuItem>& items);
    void showOnly(QMenu* menu, std::initializer_list<const char*> names, bool visible);

    const Language& language_;
    ClassicMenuCommands commands_;
    bool reportsInOptions_ = true;
    QMenuBar* bar_ = nullptr;
    QMenu* mnuUsuario_ = nullptr;
    QMenu* mnuLecciones_ = nullptr;
    QMenu* mnuExamenes_ = nullptr;
    QMenu* mnuJuegos_ = nullptr;
    QMenu* mnuOpciones_ = nullptr;
    QMenu* mnuAyuda_ = nullptr;
    QMenu* mnuIdioma_ = nullptr;
    QMenu* mnuPasatiempos_ = nullptr;
    QAction* mnuPausa_ = nullptr;
    QAction* mnuAbrirUsuario_ = nullptr;
    QAction* mnuVerInformes_ = nullptr;
    std::array<QAction*, kClassicOptionCount> options_{};
    std::array<QAction*, 4> languageItems_{};
};

}  // namespace teclora
