/*
 * Answers which front-end mode the program runs in. The constructor upper-cases the first
 * parameter once, and test() then checks three things in turn: the timed-test edition, a flag the
 * launcher set, and the mode's row of the switch table. splashModeName runs the tests in a fixed
 * order and keeps the last one that is true.
 */
#include "core/app/modes.h"

#include <algorithm>

#include "core/foundation/cp1252.h"
#include "core/foundation/external_lessons_argument.h"

namespace teclora {
namespace {

std::string upper(std::string s) {
    // Upper-casing byte by byte through the CP1252 mapping lets a switch typed in any case match
    // the upper-case table.
    for (char& c : s) c = static_cast<char>(cp1252Upper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const std::vector<std::string>& modeSwitches(Mode mode) {
    // Row i serves the Mode whose value is i, so the rows must follow the enum's order. A mode may
    // have several spellings, and any one of them selects it.
    static const std::array<std::vector<std::string>, kModeCount> table = {{
        {"/CORE"},
        {"/COREA", "/PERSONALTRAINER"},
        {"/INFANTIL"},
        {"/CLASSIC"},
        {"/CRONO"},
        {"/GENERAR", "/GENERADOR"},
        {"/TECLADO"},
        {"/LLUVIA"},
        {"/NAVEGANTE"},
        {"/ESCURRIDIZA"},
        {"/SIMPLE", "/BASIC"},
        {"/SIMPLEFS", "/BASICFS", "/BASIC_FS"},
        {"/SIMPLEFS2", "/BASICFS2", "/LITE"},
        {"/TURBO"},
        {"/SUBZERO"},
    }};
    // at() throws std::out_of_range for Mode::Count_ or any value past the table instead of
    // reading beyond it.
    return table.at(static_cast<size_t>(mode));
}

Modes::Modes(std::vector<std::string> args, bool timedTestEdition)
    : args_(std::move(args)), timedTestEdition_(timedTestEdition) {
    // Only the first parameter is ever compared. With no parameters firstUpper_ stays empty and
    // test() never reaches the table.
    if (!args_.empty()) firstUpper_ = upper(args_.front());
}

bool Modes::test(Mode mode) const {
    // The timed-test edition answers true for Crono whatever the command line holds, before flags
    // and switches are looked at.
    if (mode == Mode::Crono && timedTestEdition_) return true;
    if (flags_[static_cast<size_t>(mode)]) return true;
    if (firstUpper_.empty()) return false;
    const auto& switches = modeSwitches(mode);
    // The match is exact, so "/BASICFS2" selects only Lite and not BasicFullScreen, whose row
    // holds "/BASICFS".
    return std::find(switches.begin(), switches.end(), firstUpper_) != switches.end();
}

bool Modes::hasNoSwitch() const {
    if (args_.empty()) return true;
    // A lone external-lessons argument still counts as no switch. That argument together with any
    // other, or any other single argument, counts as a switch.
    return args_.size() == 1 && isExternalLessonsArgument(args_.front());
}

std::string Modes::externalLessonsPath() const {
    // An absent path comes back as an empty string.
    return teclora::externalLessonsPath(args_).value_or(std::string());
}

std::string Modes::splashModeName() const {
    std::string name;
    // Each later true test overwrites name, so the order of the calls below sets the priority:
    // with both Core and SubZero true, the splash shows "SubZero".
    const auto check = [&](bool on, const char* text) {
        if (on) name = text;
    };
    check(test(Mode::Core), "\"Core\"");
    check(test(Mode::PersonalTrainer), "\"Personal Trainer\"");
    check(test(Mode::Infantil), "\"Infantil\"");
    check(test(Mode::Classic), "\"Classic\"");
    check(test(Mode::Crono), "\"Examen Cronometrado\"");
    check(test(Mode::Lluvia), "\"Lluvia de Letras\"");
    check(test(Mode::Navegante), "\"Letra Navegante\"");
    check(test(Mode::Escurridiza), "\"Letra Escurridiza\"");
    check(test(Mode::Generar), "\"Generador de lecciones\"");
    check(test(Mode::Teclado), "\"Teclado\"");
    check(test(Mode::Basic), "\"Basic\"");
    // When both BasicFullScreen and Lite are true (Lite proper), the Basic Full Screen name is
    // skipped and the Lite line names the mode.
    check(test(Mode::BasicFullScreen) && !liteProper(), "\"Basic Full Screen\"");
    check(test(Mode::Lite), "\"Lite\"");
    check(test(Mode::Turbo), "\"Turbo\"");
    check(test(Mode::SubZero), "\"SubZero\"");
    return name;
}

}  // namespace teclora
