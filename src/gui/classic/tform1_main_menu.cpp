// SPDX-License-Identifier: GPL-3.0-or-later
// The classic course window's main menu panel: opening and closing it, and what its entries do.

#include "core/app/modes.h"
#include "core/games/pastime_entries.h"
#include "gui/app/window_services.h"
#include "gui/classic/main_menu_on_demand.h"
#include "gui/classic/main_menu_panel.h"
#include "gui/classic/tform1.h"
#include "platform/plugins/plugin_libraries.h"

namespace teclora {

namespace {

// Linear search over the pastime entries by panel name. It returns null when none matches, so
// runPanelEntry can fall through to the next entries.
const PastimeEntry* panelPastime(const std::string& panelName) {
    for (const PastimeEntry& entry : pastimeEntries())
        if (panelName == entry.panelName) return &entry;
    return nullptr;
}

}  // namespace

void TForm1::wireMainMenu(MainMenuPanel& panel) {
    panel.onClose = [this] { CloseMainMenuPanel(); };
    panel.onLesson = [this](int n) {
        // Every handler does nothing while a fade is running, so a second click cannot start
        // another transition.
        if (fading()) return;
        // The panel numbers lessons from 1. Lesson 3 becomes index 2 below.
        engine_.noteLessonChosen(n);
        // With interrupt-on-errors on, the lesson is chosen as practice. Otherwise it starts as a
        // lesson exam.
        if (engine_.interruptOnErrors()) {
            SelectLesson(n - 1);
        } else {
            startLesson(content_->startLessonExam(n - 1));
        }
        CloseMainMenuPanel();
    };
    panel.onEntry = [this](const std::string& entry) {
        if (fading()) return;
        // Exit is checked first and calls close(), so closeEvent's unsaved-work question still
        // applies.
        if (entry == "PanelMenuExitProgram") {
            close();
        } else if (runPanelEntry(entry)) {
            CloseMainMenuPanel();
        } else if (entry == "PanelMenuInterruptOnErrors") {
            const InterruptRestart r = engine_.toggleInterruptOnErrors();
            startLesson(r.practice ? content_->selectLesson(r.index) : content_->startLessonExam(r.index));
            CloseMainMenuPanel();
        }
        // The other commands come with the menus' commands.
    };
    panel.onCornerSwitch = [this](int corner) {
        // When flip reports no change, the title layout stays as it is.
        if (!titleSwitches_.flip(corner)) return;
        // Only the second title can end up shown. If either title was shown both are hidden, and
        // if neither was, the second one is shown.
        const bool neither = !titleShown_ && !title2Shown_;
        titleShown_ = false;
        title2Shown_ = neither;
        layoutWindow();
    };
}

void TForm1::OpenMainMenuPanel() {
    // Opening twice, or during a fade, is ignored. Timers stop while the panel covers the lesson.
    if (fading() || mainMenuOpen()) return;
    engine_.stopTimers();
    PanelOptions o;
    // The panel's options are a snapshot of the menu checks and engine options. Sound counts as on
    // when either sound switch is checked.
    o.sound = optionAction(ClassicOption::ConSonidoTeclas)->isChecked() ||
              optionAction(ClassicOption::ConSonidoErrores)->isChecked();
    o.letterReading = engine_.options.readLetters;
    o.hands = optionAction(ClassicOption::Manos)->isChecked();
    o.keyboard = optionAction(ClassicOption::Teclado)->isChecked();
    o.matchCase = optionAction(ClassicOption::Diferenciar)->isChecked();
    o.interruptOnErrors = engine_.interruptOnErrors();
    o.backspaceInExams = engine_.options.allowBackspace;
    o.enterKey = engine_.options.useEnter;
    // A non-empty user label stands for a logged-in user.
    o.userLoggedIn = !services_.context.userLabel.empty();
    MainMenuPanel& panel = mainMenu_->panel();
    panel.refreshOptions(o);
    // The pastimes need their library; the Basic Full Screen mode keeps its menu without them.
    panel.setPastimesVisible(services_.plugins && services_.plugins->hasPastimes() &&
                             !services_.modes.test(Mode::BasicFullScreen));
    fadeThen([this, &panel] {
        // The panel is sized to the whole window inside the fade, and the guides are hidden only
        // then, at the same moment it appears.
        panel.setGeometry(rect());
        panel.raise();
        panel.show();
        guides_->setHandsVisible(false);
        guides_->setKeyboardVisible(false);
    });
}

void TForm1::CloseMainMenuPanel() {
    if (fading() || !mainMenuOpen()) return;
    fadeThen([this] {
        mainMenu_->panel().hide();
        // The guides come back from the menu checks, so options changed in the panel take effect
        // as the panel closes.
        guides_->setHandsVisible(optionAction(ClassicOption::Manos)->isChecked());
        guides_->setKeyboardVisible(optionAction(ClassicOption::Teclado)->isChecked());
        // Focus returns to the window so typing goes to the lesson again.
        setFocus();
    });
}

bool TForm1::runPanelEntry(const std::string& entry) {
    // The action's check is flipped first because toggleOption reads the new state from it.
    const auto flip = [this](ClassicOption o) {
        optionAction(o)->toggle();
        toggleOption(o);
    };
    // Returns false only for entries it does not know, and the caller then tries the remaining
    // ones. Both login entries share one command.
    if (entry == "PanelMenuLogIn" || entry == "PanelMenuLogOut") {
        command([this] { session_->logInOrOut(); });
    } else if (entry == "PanelMenuSaveWork") {
        command([this] { session_->save(); });
    } else if (entry == "PanelMenuCourseReport") {
        command([this] { session_->reports(); });
    } else if (entry == "PanelMenuAddUser") {
        command([this] { session_->registerUser(); });
    } else if (entry == "PanelMenuUnsubscribeUser") {
        command([this] { session_->deleteUser(); });
    } else if (entry == "PanelMenuPracticeWithFile") {
        command([this] { openDocument(false); });
    } else if (entry == "PanelMenuLessonGenerator") {
        command([this] { mnuGenerarClick(); });
    } else if (const PastimeEntry* pastime = panelPastime(entry)) {
        // No command() wrapper is needed here: runPastime wraps its own work and restores the
        // timers.
        runPastime(pastime->pastime, pastime->variant);
    } else if (entry == "PanelMenuLetterRainGame") {
        command([this] { openGame(0); });
    } else if (entry == "PanelMenuSailingLetterGame") {
        command([this] { openGame(1); });
    } else if (entry == "PanelMenuSlipperyLetterGame") {
        command([this] { openGame(2); });
    } else if (entry == "PanelMenuSounds") {
        // Both to the same state: when they differ the key sounds go first.
        if (optionAction(ClassicOption::ConSonidoTeclas)->isChecked() !=
            optionAction(ClassicOption::ConSonidoErrores)->isChecked())
            flip(ClassicOption::ConSonidoTeclas);
        flip(ClassicOption::ConSonidoTeclas);
        flip(ClassicOption::ConSonidoErrores);
    } else if (entry == "MenuSpeakNextLetter") {
        flip(ClassicOption::SonidosLetras);
    } else if (entry == "PanelMenuSeeHands") {
        flip(ClassicOption::Manos);
    } else if (entry == "PanelMenuSeeKeyboard") {
        flip(ClassicOption::Teclado);
    } else if (entry == "PanelMenuMatchCase") {
        flip(ClassicOption::Diferenciar);
    } else if (entry == "PanelMenuAllowErrorErasure") {
        flip(ClassicOption::PermitirRetroceso);
    } else if (entry == "PanelMenuUseEnterKey") {
        flip(ClassicOption::UtilizarIntro);
    } else if (entry == "PanelMenuFont") {
        command([this] { mnuTipoLetraClick(); });
    } else if (entry == "PanelMenuLineCount") {
        command([this] { mnuLimitarLineasClick(); });
    } else {
        return false;
    }
    return true;
}

}  // namespace teclora
