#pragma once
// What the typing engine hands over when a text ends: the lesson-result record that the users file
// stores, the figures of the exam results window, and what the window must do next.

#include <optional>
#include <string>

#include "core/classic/error_tally.h"
#include "core/classic/grade.h"
#include "core/classic/result_dates.h"

namespace teclora {

// One stored lesson result. The window, font, sound and option keys stored beside these are the
// window's own state at that moment and are added by the code that writes the section.
struct LessonResult {
    int nLineas = 0;                 // NLineas: working lines of the lesson
    int nLeccion = 0;                // NLeccion
    std::string fechaHora;           // Fecha_Hora: "Realizado el " + the long date form
    std::string fecha;               // Fecha: "yy.mm.dd hh:nn:ss"
    int nota = 0;                    // Nota
    int nAciertos = 0;               // NAciertos
    int nErrores = 0;                // NErrores
    int nSegundos = 0;               // NSegundos
    int nPalabras = 0;               // NPalabras
    int nCurso = 0;                  // NCurso: lesson-set index
    std::string nErroresCaracteres;  // NErrores_Caracteres: the tally text
    bool utilizarIntro = false;      // UtilizarIntro
};

// The figures the exam results window receives from a course window.
struct ExamHandOver {
    int hits = 0;
    int errors = 0;
    int seconds = 0;
    std::string modelText;  // the model lines
    std::string marksText;  // the typed lines with "<C:red>" / "<C:lime>" marks, each ended by "</>"
    // Captions of the course window's statistics labels at the end.
    std::string labelNPalabras, labelPalabrasM, labelPPM, labelTiempo, labelNErrores, labelNAciertos,
        labelNota;
    std::string labelNLineas;    // "Nº de líneas: " + number of working lines
    std::string labelRetroceso;  // "Retroceso permitido: SI" / "NO"
    ErrorTally tally;            // for the per-letter listing
    std::string lessonLabel;
    bool useEnter = false;  // the "Enter" key option of the course window
    bool fromCore = false;  // the Core course window's results
};

enum class AfterLesson {
    Reset,             // the session is reset: keys are ignored until a new choice
    SelectNextLesson,  // select lesson `nextLessonIndex` (0-based) of the set and save the user's progress
};

struct LessonEnd {
    bool exam = false;
    LessonStats stats;
    int lineCount = 0;
    int lessonNumber = 0;
    int setIndex = 0;
    int grade = 0;
    ErrorTally tally;
    std::string lessonLabel;
    LocalDateTime finishedAt;
    std::string doneOn;    // "Realizado el " + long date form, in the current language
    std::string dateText;  // short date-time form
    bool useEnter = false;

    // Present when the result is to be stored (a lesson of the set finished by a logged-in user).
    std::optional<LessonResult> result;
    // Present for an exam.
    std::optional<ExamHandOver> examResults;

    AfterLesson next = AfterLesson::Reset;
    int nextLessonIndex = -1;
    bool lastLessonOfSet = false;  // the stored lesson was the set's last one
};

}  // namespace teclora
