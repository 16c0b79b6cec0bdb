// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard course: the learner types the lessons of the current lesson set one by one ("Tema 1"
// on), or an own file or a generated theme, line by line. Hits move the position, every wrong key
// counts, a finished line starts the next at once, a finished Tema the next Tema, and the last Tema
// wraps to the first. A position can be saved under a name and continued later.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/content/lesson_set.h"
#include "core/courses/keyboard_course_text.h"
#include "core/users/save_points.h"

namespace teclora {

inline constexpr int kKeyboardCourseTemaItems = 20;
// The magnifier line shows at most this many typed characters.
inline constexpr int kMagnifierTypedChars = 21;
// The line count shown before any file is opened.
inline constexpr int kKeyboardCourseDefaultLineCount = 27;

// The statistics of the header, ready to show (CP1252).
struct KeyboardCourseStats {
    std::string tema;           // LabelInformacionTemax
    std::string hits;           // LabelNAciertosX
    std::string errors;         // LabelNErroresX
    std::string errorPercent;   // LabelPorcentajeErroresX
    std::string lessonPercent;  // LabelPorcentajeLeccionX
    int errorPct = 0;
    int lessonPct = 0;
    bool smiling = true;  // ImgCaraX
};

struct KeyboardCourseKey {
    bool hit = false;
    bool missed = false;                // a wrong key (counted)
    bool newLine = false;               // the line was completed: another line (or text) is shown
    std::vector<std::string> messages;  // to show, in order (CP1252)
};

class KeyboardCourse {
  public:
    // The current lesson set's tables, asked at each Tema start.
    using Lessons = std::function<const LessonSetTables&()>;
    explicit KeyboardCourse(Lessons lessons);

    // The next Tema (after the last one, Tema 1 again). Returns the messages to show.
    std::vector<std::string> nextTema();
    // A "Tema n" menu item.
    std::vector<std::string> selectTema(int n);
    // An own file or a generated theme: its lines wrapped once to the typing line, and the explanation.
    std::vector<std::string> startText(const std::vector<std::string>& wrappedLines, std::string explanation);

    // A typed character (CP1252; 13 Enter, 8 Backspace, 27 Escape, 9 Tab; -1 for one the code page lacks).
    KeyboardCourseKey keyPress(int ch);
    // The seconds timer.
    void tick() { ++seconds_; }

    // The position to save; only meaningful while a Tema is typed.
    SavePoint position() const;
    // Continues from a stored position; the refusal message (CP1252) when a value does not fit the
    // course (the Tema, the line, the typed text or the offset), changing nothing.
    std::optional<std::string> restore(const SavePoint& point, int language);

    // The seconds timer runs from the first key of a text until a new text starts or it is stopped.
    bool clockRunning() const { return clockRunning_; }
    void stopClock() { clockRunning_ = false; }
    void startClock() { clockRunning_ = true; }

    int tema() const { return tema_; }
    int lineNumber() const { return lineNumber_; }
    int hits() const { return hits_; }
    int errors() const { return errors_; }
    int seconds() const { return seconds_; }
    // The index in the full text of the next character.
    int offset() const;
    bool typingTema() const { return tema_ > 0; }  // MnuGuardar is shown
    bool hasLine() const { return !model_.empty(); }
    // The lessons of the current set.
    int lessonCount() const;

    const KeyboardCourseText& text() const { return text_; }
    // Changes whenever another text (a Tema, a file, a restored position's Tema) is loaded.
    int textVersion() const { return textVersion_; }
    const std::string& explanation() const { return explanation_; }
    const std::string& modelLine() const { return model_; }  // LabelACopiar
    const std::string& typed() const { return typed_; }      // EditEscrito
    // The character after the typed part; nothing at the end of the line.
    std::optional<unsigned char> nextCharacter() const;
    // The magnifier line: the last typed characters (LabelI), the next letter (LabelC), the rest (LabelD).
    std::string magnifierTyped() const;
    std::string magnifierLetter() const;
    std::string magnifierRest() const;
    // LabelLetraResaltada: the next letter, or its name for the space and three punctuation marks.
    std::string pointerText() const;
    // LabelErrorX, shown from a wrong key to the next hit.
    const std::string& errorText() const { return errorText_; }
    bool errorShown() const { return errorShown_; }
    // The magnifier letter blinks while a miss stands.
    bool blinking() const { return errorShown_; }

    KeyboardCourseStats stats() const;
    std::string speedText() const;  // "Pulsaciones por minuto: "
    std::string timeText() const;   // "Tiempo de esta lección: "

  private:
    void resetCounters();
    // Loads Tema `tema_`; false when it has no line to type.
    bool loadTema();
    // The next typeable line of the text; false past the last one.
    bool advanceLine();
    void showLine(int index);
    void finishText(std::vector<std::string>& messages);

    Lessons lessons_;
    KeyboardCourseText text_;
    std::string explanation_;
    int tema_ = 0;
    int lineNumber_ = 0;
    int hits_ = 0;
    int errors_ = 0;
    int seconds_ = 0;
    int lineCount_ = kKeyboardCourseDefaultLineCount;  // of a file text
    int textVersion_ = 0;
    std::string model_;
    std::string typed_;
    std::string errorText_;
    bool errorShown_ = false;
    bool clockRunning_ = false;
};

// The name of a key in the error message: "ESPACIO", "ENTER", "RETROCESO", "ESCAPE" or the character.
std::string keyboardCourseKeyName(int ch);
// The explanations of an own file and of a generated theme.
std::string ownFileExplanation(const std::string& path, int lineCount);
std::string generatedThemeExplanation(int lineCount);
// The status bar's clock, as the format "Son las " hh "horas" nn "minutos" writes it (the spaces
// between the quoted parts are literal too).
std::string spokenClock(int hour, int minute);

}  // namespace teclora
