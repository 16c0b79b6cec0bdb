#pragma once
// The front-end modes. A window learns in which mode it runs only through these tests: true when
// the first command-line parameter, upper-cased, is one of the mode's switches, or when the
// launcher has set the mode's flag.

#include <array>
#include <string>
#include <vector>

namespace teclora {

enum class Mode : int {
    Core,
    PersonalTrainer,
    Infantil,
    Classic,
    Crono,  // the timed test
    Generar,
    Teclado,
    Lluvia,
    Navegante,
    Escurridiza,
    Basic,
    BasicFullScreen,
    Lite,
    Turbo,
    SubZero,
    Count_
};
inline constexpr int kModeCount = static_cast<int>(Mode::Count_);

class Modes {
  public:
    // args excludes the program name. timedTestEdition makes the timed-test test always true.
    Modes(std::vector<std::string> args, bool timedTestEdition);

    bool test(Mode mode) const;
    // The launcher sets a flag when it starts an option; flags are never cleared.
    void setFlag(Mode mode) { flags_[static_cast<size_t>(mode)] = true; }

    // Basic Full Screen and Lite both true: the Lite mode proper.
    bool liteProper() const { return test(Mode::BasicFullScreen) && test(Mode::Lite); }

    bool timedTestEdition() const { return timedTestEdition_; }
    const std::vector<std::string>& arguments() const { return args_; }
    // The first parameter upper-cased, or empty.
    const std::string& firstSwitch() const { return firstUpper_; }
    // No parameter, or only the external-lessons parameter: the launcher waits for a choice.
    bool hasNoSwitch() const;
    // The path given with "/rutacarpetaleccionesexternas:", as written (the target of the
    // launcher's shortcuts; the lessons folder is its folder part, see lessonsFolder()), or empty.
    std::string externalLessonsPath() const;

    // The name of the requested mode shown by the splash: the last true test wins.
    std::string splashModeName() const;

  private:
    std::vector<std::string> args_;
    std::string firstUpper_;
    bool timedTestEdition_;
    std::array<bool, kModeCount> flags_{};
};

// The switches of each mode, upper case (for help texts and shortcuts).
const std::vector<std::string>& modeSwitches(Mode mode);

}  // namespace teclora
