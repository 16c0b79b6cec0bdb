#pragma once
// The Personal Trainer's own texts: the free-letters input box, its refusal, and the explanation and
// title of each kind of text. They are Spanish in both languages.

#include <string>
#include <string_view>

namespace teclora {

// The number of the free-letters text.
inline constexpr int kTrainerFreeLetters = -1;

struct TrainerInputBox {
    std::string caption;
    std::string prompt;
};

// The input box that asks for the free letters of a lesson or an exam.
TrainerInputBox trainerFreeLettersBox(bool exam);

// "Se requiere un mínimo de 4 letras distintas ..."
const std::string& trainerTooFewLettersMessage();

struct TrainerLabels {
    std::string explanation;  // LabelExplica
    std::string title;        // LabelArchivo
};

// The labels of Personal Trainer lesson or exam `lesson` (1..11, or kTrainerFreeLetters). The short
// titles are used when the program was started with the "/COREA" switch. `lessonExplanation` is the
// built-in explanation of the lesson (used for lessons 1..11 only).
TrainerLabels trainerLabels(int lesson, bool exam, bool coreaSwitch, std::string_view lessonExplanation,
                            std::string_view freeLetters);

}  // namespace teclora
