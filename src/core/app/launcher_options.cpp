// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/launcher_options.h"

#include <algorithm>
#include <array>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

using O = LauncherOption;
using T = LauncherTarget;
using P = LauncherPreparation;

// Count_ lies past every real mode, so it fills the unused slots of an option's two-slot mode
// list. The number after that list tells how many slots are used: 0 for Nuevo and Crono, 2 only
// for Lite, which lists BasicFullScreen and Lite.
constexpr Mode kNoFlag = Mode::Count_;

// clang-format off
constexpr std::array<LauncherOptionInfo, kLauncherOptionCount> kOptions = {{
    {O::Nuevo, "\r1m", std::nullopt, {kNoFlag, kNoFlag}, 0, T::MainWindow, P::ShowExtraMenus,
     "/Nuevo", "Nuevo", "Nuevo",
     Txt::LauncherNewTitle, Txt::LauncherNewDescription, Txt::LauncherNewHint, Txt::LauncherBoardNew, nullptr},
    {O::Classic, "2a", Mode::Classic, {Mode::Classic, kNoFlag}, 1, T::MainWindow, P::Classic,
     "/Classic", "Classic", "Classic",
     Txt::LauncherClassicTitle, Txt::LauncherClassicDescription, Txt::LauncherClassicHint, std::nullopt,
     "Teclora.Classic"},
    {O::Core, "3c", Mode::Core, {Mode::Core, kNoFlag}, 1, T::CoreWindow, P::CoreTitle,
     "/Core", "Core", "Core",
     Txt::LauncherCoreTitle, Txt::LauncherCoreDescription, Txt::LauncherCoreHint, std::nullopt, "Teclora.Core"},
    {O::PersonalTrainer, "", Mode::PersonalTrainer, {Mode::PersonalTrainer, kNoFlag}, 1, T::CoreWindow,
     P::TrainerTitle, "/CoreA", "Personal Trainer", "Personal Trainer",
     Txt::LauncherTrainerTitle, Txt::LauncherTrainerDescription, Txt::LauncherTrainerHint, std::nullopt,
     "Personal Trainer"},
    {O::Infantil, "4n", Mode::Infantil, {Mode::Infantil, kNoFlag}, 1, T::ChildrenCourse, P::None,
     "/Infantil", "Infantil", "Infantil",
     Txt::LauncherChildrenTitle, Txt::LauncherChildrenDescription, Txt::LauncherChildrenHint,
     Txt::LauncherBoardChildren, nullptr},
    {O::Teclado, "5t", Mode::Teclado, {Mode::Teclado, kNoFlag}, 1, T::KeyboardCourse, P::None,
     "/Teclado", "Teclado", "Teclado",
     Txt::LauncherKeyboardTitle, Txt::LauncherKeyboardDescription, Txt::LauncherKeyboardHint,
     Txt::LauncherBoardKeyboard, nullptr},
    {O::Crono, "6e", Mode::Crono, {kNoFlag, kNoFlag}, 0, T::TimedTest, P::None,
     "/Crono", "Crono", "Examen Cronometrado",
     Txt::LauncherTimedTestTitle, Txt::LauncherTimedTestDescription, Txt::LauncherTimedTestHint,
     Txt::LauncherTimedTestTitle, nullptr},
    {O::Lluvia, "7j", Mode::Lluvia, {Mode::Lluvia, kNoFlag}, 1, T::LetterRain, P::None,
     "/Lluvia", "Lluvia", "Juego Lluvia de letras",
     Txt::LauncherGamesTitle, Txt::LauncherGamesDescription, Txt::LauncherLetterRainHint,
     Txt::LauncherBoardLetterRain, nullptr},
    {O::Navegante, "", Mode::Navegante, {Mode::Navegante, kNoFlag}, 1, T::NavigatingLetter, P::None,
     "/Navegante", "Navegante", "Navegante",
     Txt::LauncherGamesTitle, Txt::LauncherGamesDescription, Txt::LauncherNavigatingLetterHint,
     Txt::LauncherBoardNavigatingLetter, nullptr},
    {O::Escurridiza, "", Mode::Escurridiza, {Mode::Escurridiza, kNoFlag}, 1, T::SlipperyLetter, P::None,
     "/Escurridiza", "Escurridiza", "Escurridiza",
     Txt::LauncherGamesTitle, Txt::LauncherGamesDescription, Txt::LauncherSlipperyLetterHint,
     Txt::LauncherBoardSlipperyLetter, nullptr},
    {O::Generar, "8g", Mode::Generar, {Mode::Generar, kNoFlag}, 1, T::Generator, P::None,
     "/Generar", "Generar", "Generar Examen",
     Txt::LauncherGenerateTitle, Txt::LauncherGenerateDescription, Txt::LauncherGenerateHint,
     Txt::LauncherGenerateTitle, nullptr},
    {O::Basic, "9b", Mode::Basic, {Mode::Basic, kNoFlag}, 1, T::MainWindow, P::Basic,
     "/Simple", "Basic", "Basic",
     Txt::LauncherBasicTitle, Txt::LauncherBasicDescription, Txt::LauncherBasicHint, std::nullopt,
     "Teclora.Basic"},
    {O::BasicFullScreen, "0f", Mode::BasicFullScreen, {Mode::BasicFullScreen, kNoFlag}, 1, T::MainWindow,
     P::BasicFullScreen, "/Basic_FS", "Basic_FS", "Full Screen",
     Txt::LauncherBasicTitle, Txt::LauncherBasicFullScreenDescription, Txt::LauncherBasicFullScreenHint,
     std::nullopt, "Teclora.Basic Full Screen"},
    {O::Lite, "l", Mode::Lite, {Mode::BasicFullScreen, Mode::Lite}, 2, T::MainWindow, P::BasicFullScreen,
     "/Lite", "Lite", "Lite",
     Txt::LauncherBasicTitle, Txt::LauncherLiteDescription, Txt::LauncherLiteHint, std::nullopt,
     "Teclora.Lite"},
    {O::Turbo, "r", Mode::Turbo, {Mode::Turbo, kNoFlag}, 1, T::MainWindow, P::Turbo,
     "/Turbo", "Turbo", "Turbo",
     Txt::LauncherBasicTitle, Txt::LauncherTurboDescription, Txt::LauncherTurboHint, std::nullopt,
     "Teclora.Turbo"},
    {O::SubZero, "s", Mode::SubZero, {Mode::SubZero, kNoFlag}, 1, T::MainWindow, P::SubZero,
     "/SubZero", "SubZero", "SubZero",
     Txt::LauncherBasicTitle, Txt::LauncherSubZeroDescription, Txt::LauncherSubZeroHint, std::nullopt,
     "Teclora.SubZero"},
}};
// clang-format on

constexpr bool optionsFollowEnumOrder() {
    // launcherOption reads kOptions at the enum's value, so a misplaced row would give back the
    // wrong option. This loop runs at compile time and makes such a row fail the build.
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (static_cast<std::size_t>(kOptions[i].option) != i) return false;
    }
    return true;
}
static_assert(optionsFollowEnumOrder(), "kOptions must list the options in enum order");

// The pastime titles are stored as the UTF-8 literals given, in this order.
constexpr std::array<LauncherPastime, 5> kPastimes = {{
    {"Adivino lo que piensas", Pastime::Adivina},
    {"El BuscaMinas", Pastime::BuscaMinas},
    {"¿Qué tal estás de Memoria?", Pastime::Memoria},
    {"La Serpiente", Pastime::Serpiente},
    {"Tetris", Pastime::Tetris},
}};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and lists the options
// in enum order.
std::span<const LauncherOptionInfo> launcherOptions() {
    return kOptions;
}

const LauncherOptionInfo& launcherOption(LauncherOption option) {
    // at() throws std::out_of_range for a value outside the enum.
    return kOptions.at(static_cast<std::size_t>(option));
}

std::optional<LauncherOption> launcherOptionForKey(int ch) {
    // Non-positive and non-ASCII codes are rejected first, so that the cast to char cannot wrap
    // into a wrong key.
    if (ch <= 0 || ch > 0x7F) return std::nullopt;
    const char key = static_cast<char>(ch);
    // The first row in table order whose keys string holds the character wins, and the search is
    // case-sensitive. '\r' maps to Nuevo and 'l' to Lite, while rows with an empty keys string
    // never match.
    for (const auto& o : kOptions) {
        if (o.keys.find(key) != std::string_view::npos) return o.option;
    }
    return std::nullopt;
}

std::optional<LauncherOption> launcherOptionForCommandLine(const Modes& modes) {
    if (modes.hasNoSwitch()) return std::nullopt;
    const std::string& first = modes.firstSwitch();
    // Nuevo has no mode, so its switch is matched here against this literal, before the loop,
    // which skips options without a mode.
    if (first == "/NUEVO") return LauncherOption::Nuevo;
    for (const auto& o : kOptions) {
        if (!o.mode) continue;
        const auto& switches = modeSwitches(*o.mode);
        // The first option in table order whose mode's switches contain the first switch is
        // returned; a switch that matches none gives nothing.
        if (std::find(switches.begin(), switches.end(), first) != switches.end()) return o.option;
    }
    return std::nullopt;
}

bool launcherClosesGuides(LauncherTarget target) {
    // Only these four targets close the guides; the timed test, the games and the generator leave
    // them open.
    return target == T::MainWindow || target == T::CoreWindow || target == T::ChildrenCourse ||
           target == T::KeyboardCourse;
}

std::string launcherSwitchesHelp() {
    std::string text = cp(
        "Puede arrancar directamente cualquiera\r\nde estas opciones utilizando los\r\nparámetros:\r\n\r\n");
    // This list is fixed here and not taken from kOptions, so a new option does not appear until
    // it is added to this list. Only the introduction goes through cp; the switches are plain
    // ASCII.
    for (const char* s : {"/Nuevo", "/Classic", "/Basic", "/Lite", "/Basic_FS", "/Turbo", "/SubZero", "/Core",
                          "/PersonalTrainer", "/Teclado", "/Infantil", "/Crono", "/Lluvia", "/Navegante",
                          "/Escurridiza", "/Generador"}) {
        text += s;
        text += "\r\n";
    }
    return text;
}

// The span points into the static array of five pastimes, so it stays valid for the whole run.
std::span<const LauncherPastime> launcherPastimes() {
    return kPastimes;
}

}  // namespace teclora
