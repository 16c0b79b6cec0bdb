// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's options as data: the keys that start each one, the mode flags it sets, the window it
// opens and how that window is prepared, the switch its desktop shortcut passes, and its names.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/app/modes.h"
#include "core/foundation/plugin_names.h"
#include "core/foundation/text_table.h"

namespace teclora {

enum class LauncherOption : int {
    Nuevo,
    Classic,
    Core,
    PersonalTrainer,
    Infantil,
    Teclado,
    Crono,  // the timed test
    Lluvia,
    Navegante,
    Escurridiza,
    Generar,
    Basic,
    BasicFullScreen,
    Lite,
    Turbo,
    SubZero,
    Count_
};
inline constexpr int kLauncherOptionCount = static_cast<int>(LauncherOption::Count_);

// The front-end window an option opens modally.
enum class LauncherTarget : int {
    MainWindow,
    CoreWindow,
    ChildrenCourse,
    KeyboardCourse,
    TimedTest,
    LetterRain,
    NavigatingLetter,
    SlipperyLetter,
    Generator,
    Count_
};
inline constexpr int kLauncherTargetCount = static_cast<int>(LauncherTarget::Count_);

// What is done to the target window before it opens.
enum class LauncherPreparation {
    None,
    ShowExtraMenus,  // Nuevo: the games, generator and timed-test menus of the main window
    Classic,
    Basic,
    BasicFullScreen,  // Basic Full Screen and Lite
    Turbo,
    SubZero,
    CoreTitle,
    TrainerTitle,
};

struct LauncherOptionInfo {
    LauncherOption option;
    // The case-sensitive characters that start the option; '\r' stands for Enter.
    std::string_view keys;
    // The mode whose command-line switches go straight to the option (none for Nuevo).
    std::optional<Mode> mode;
    // The flags set when the option starts (none for Nuevo and the timed test; two for Lite).
    Mode flags[2];
    int flagCount;
    LauncherTarget target;
    LauncherPreparation preparation;
    // Desktop shortcut: the switch it passes, the name part of its file, the name in its messages.
    const char* shortcutSwitch;
    const char* shortcutName;
    const char* messageName;  // UTF-8
    // Card texts; the board shows `boardText`, or `boardName` where the name is the same in both
    // languages.
    Txt title;
    Txt description;
    Txt hint;
    std::optional<Txt> boardText;
    const char* boardName;
};

// The sixteen options in the launcher's order. Every option is listed and shown on the board; the
// launcher finds the window that an option opens in the window registry, and an option whose
// window the registry does not hold is shown inactive, its hint saying so.
std::span<const LauncherOptionInfo> launcherOptions();
const LauncherOptionInfo& launcherOption(LauncherOption option);

// The option a key starts (13 is Enter), or none.
std::optional<LauncherOption> launcherOptionForKey(int ch);

// The option a command line goes straight to: the first parameter, upper-cased, is "/NUEVO" or one
// of a mode's switches. None without a switch (no parameter, or only the external-lessons one).
std::optional<LauncherOption> launcherOptionForCommandLine(const Modes& modes);

// Whether closing the option's window also closes the on-screen hands and keyboard.
bool launcherClosesGuides(LauncherTarget target);

// The hint of the launcher's title label: the switches it understands (CP1252).
std::string launcherSwitchesHelp();

// The board's pastime entries, in order; their names are the same in both languages.
struct LauncherPastime {
    const char* name;  // UTF-8
    Pastime pastime;
};
std::span<const LauncherPastime> launcherPastimes();

}  // namespace teclora
