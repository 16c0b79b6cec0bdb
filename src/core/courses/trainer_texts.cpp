/*
 * Builds the Personal Trainer's fixed Spanish texts, converted through cp(): the caption and
 * prompt of the free-letters input box, the message shown when too few letters are given, and the
 * explanation and title labels. The labels are chosen by lesson number, exam flag and the
 * short-title switch.
 */
#include "core/courses/trainer_texts.h"

#include "core/foundation/cp1252.h"

namespace teclora {

TrainerInputBox trainerFreeLettersBox(bool exam) {
    if (exam)
        return {cp("Examen \"Entrenador Personal\""),
                cp("Escriba las letras con las que desea realizar el examen:")};
    return {cp("Lección \"Entrenador Personal\""),
            cp("Escriba las letras con las que desea realizar la lección:")};
}

const std::string& trainerTooFewLettersMessage() {
    // This is a function-local static, built on the first call, and every call returns a reference
    // to the same string.
    static const std::string message =
        cp("Se requiere un mínimo de 4 letras distintas para practicar con el \"Entrenador Personal\".");
    return message;
}

TrainerLabels trainerLabels(int lesson, bool exam, bool coreaSwitch, std::string_view lessonExplanation,
                            std::string_view freeLetters) {
    const std::string n = std::to_string(lesson);
    TrainerLabels labels;
    // The free-letters text appends the letters themselves to a fixed explanation. Numbered exams
    // get a built explanation, and numbered lessons take the caller's explanation unchanged.
    if (lesson == kTrainerFreeLetters) {
        if (exam) {
            labels.explanation =
                cp("Está realizando un examen en modo \"Personal Trainer\" utilizando las letras: ");
            // coreaSwitch picks the short title; otherwise the adaptive title is used.
            labels.title = coreaSwitch ? "Examen libre" : "Examen Adaptativo libre";
        } else {
            labels.explanation =
                cp("Está realizando una lección en modo \"Personal Trainer\" utilizando las letras: ");
            labels.title = coreaSwitch ? cp("Lección libre") : cp("Lección Adaptativa libre");
        }
        labels.explanation += freeLetters;
    } else if (exam) {
        // The explanation starts with a CR. For lesson 3 without the switch the title reads
        // "Examen Adaptativo nº 3".
        labels.explanation = cp("\rEstá realizando el examen de la Lección nº ") + n +
                             " del \"CursoTeclora Personal Trainer\"";
        labels.title = (coreaSwitch ? cp("Examen nº ") : cp("Examen Adaptativo nº ")) + n;
    } else {
        labels.explanation = std::string(lessonExplanation);
        labels.title = (coreaSwitch ? cp("Lección nº ") : cp("Lección Adaptativa nº ")) + n;
    }
    return labels;
}

}  // namespace teclora
