// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/keyboard_course.h"

#include <algorithm>
#include <cstdio>

#include "core/foundation/cp1252.h"
#include "core/foundation/text_table.h"

namespace teclora {
namespace {

// Shown for each Tema that is finished or passed over; only the fixed Spanish parts go through cp,
// because the number from std::to_string is plain digits.
std::string temaFinishedMessage(int tema) {
    return cp("          Ha finalizado el tema ") + std::to_string(tema) + "\n\r" +
           cp("Pulse el botón para pasar a la lección siguiente");
}

std::string lastTemaMessage() {
    return cp(" Ha finalizado el último tema del curso\n\rPulse el botón para pasar a la primera lección");
}

std::string ownTextFinishedMessage() {
    return cp("       Ha finalizado su propio tema \n\rPulse el botón para pasar a la primera lección");
}

// The tail shared by ownFileExplanation and generatedThemeExplanation, saying what the line count
// before it includes; its line ends are CR LF like theirs.
std::string closingSentences() {
    return cp(
        "En ese número están contabilizadas las líneas cuya longitud permite "
        "escribirlas como una sola línea,\r\n"
        "las líneas en blanco, aunque estas no tenga que escribirlas\r\n"
        " y aquellas que por ser excesivamente largas se hayan desdoblado en varias líneas.");
}

}  // namespace

// Space, Enter, Backspace and Escape get a word and -1 a question mark; any other code, Tab (9)
// included, comes back as that one byte, so a CP1252 value from 128 to 255 is narrowed back to its
// byte.
std::string keyboardCourseKeyName(int ch) {
    switch (ch) {
        case ' ':
            return "ESPACIO";
        case 13:
            return "ENTER";
        case 8:
            return "RETROCESO";
        case 27:
            return "ESCAPE";
        case -1:
            return "?";  // a character the code page lacks
        default:
            return std::string(1, static_cast<char>(ch));
    }
}

std::string ownFileExplanation(const std::string& path, int lineCount) {
    return cp("Está practicando con el archivo ") + path + "\r\n" +
           cp("El número total de líneas que tiene este archivo es ") + std::to_string(lineCount) + "\r\n" +
           closingSentences();
}

std::string generatedThemeExplanation(int lineCount) {
    return cp("Está practicando con el Tema que acaba de generar\r\nEl número total de líneas que tiene este "
              "tema es ") +
           std::to_string(lineCount) + "\r\n" + closingSentences();
}

// Both fields are zero-padded to two digits, so 9 and 5 give "Son las  09 horas 05 minutos";
// snprintf cuts anything past the 40-byte buffer.
std::string spokenClock(int hour, int minute) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "Son las  %02d horas %02d minutos", hour, minute);
    return buf;
}

KeyboardCourse::KeyboardCourse(Lessons lessons) : lessons_(std::move(lessons)) {}

// lessons_ is called on every use, so the count follows a change of lesson set without rebuilding
// the course.
int KeyboardCourse::lessonCount() const {
    return LessonCount(lessons_());
}

// Clears only what one text counts: tema_, text_, model_, explanation_, lineCount_ and errorText_
// are left to the caller, and a stale error text stays hidden because errorShown_ goes false.
void KeyboardCourse::resetCounters() {
    clockRunning_ = false;
    lineNumber_ = hits_ = errors_ = seconds_ = 0;
    typed_.clear();
    errorShown_ = false;
}

std::vector<std::string> KeyboardCourse::nextTema() {
    std::vector<std::string> messages;
    const int count = lessonCount();
    // A loop, not a recursion: Temas with nothing to type are passed over, and a set in which no Tema
    // has a line stops after one round instead of going round for ever.
    bool wrapped = false;
    // Each round starts the Tema's counters from zero. Example with three Temas, tema_ at 3 and
    // Tema 1 typeable: tema_ becomes 4, the last-Tema message is queued, tema_ goes to 0, the next
    // round loads Tema 1, and the result holds just that one message. A Tema with no typeable line
    // adds its finished message and the loop tries the next one.
    while (true) {
        resetCounters();
        ++tema_;
        if (tema_ > count) {
            messages.push_back(lastTemaMessage());
            tema_ = 0;
            if (wrapped) break;
            wrapped = true;
            continue;
        }
        if (loadTema()) return messages;
        messages.push_back(temaFinishedMessage(tema_));
    }
    // Reached only when a whole round found no line: the course is left empty, with tema_ 0 and no
    // model line, so keyPress ignores every key until another text starts.
    tema_ = 0;
    text_ = {};
    ++textVersion_;
    model_.clear();
    explanation_.clear();
    return messages;
}

// Starting one below n lets nextTema's increment land on n; an n past the last Tema wraps to Tema
// 1 with the last-Tema message, and an n with nothing to type moves on to the next Tema that has
// something.
std::vector<std::string> KeyboardCourse::selectTema(int n) {
    tema_ = n - 1;
    return nextTema();
}

// Tema numbers are 1-based while lessonAt takes an index, hence tema_ - 1; lineNumber_ goes to 0
// so advanceLine starts from the first line.
bool KeyboardCourse::loadTema() {
    const Lesson lesson = lessonAt(lessons_(), tema_ - 1);
    explanation_ = lesson.explanation;
    text_ = KeyboardCourseText::fromPractice(lesson.practice);
    ++textVersion_;
    lineNumber_ = 0;
    return advanceLine();
}

bool KeyboardCourse::advanceLine() {
    typed_.clear();
    while (lineNumber_ < static_cast<int>(text_.lines.size())) {
        ++lineNumber_;
        if (text_.typeable(lineNumber_ - 1)) {
            model_ = text_.lines[static_cast<size_t>(lineNumber_ - 1)];
            return true;
        }
    }
    model_.clear();
    return false;
}

// tema_ 0 marks a text that is not a Tema: typingTema is false, and stats measures progress
// against lineCount_, which counts every wrapped line, blank ones too.
std::vector<std::string> KeyboardCourse::startText(const std::vector<std::string>& wrappedLines,
                                                   std::string explanation) {
    resetCounters();
    tema_ = 0;
    text_ = KeyboardCourseText::fromWrapped(wrappedLines);
    ++textVersion_;
    lineCount_ = static_cast<int>(text_.lines.size());
    explanation_ = std::move(explanation);
    std::vector<std::string> messages;
    // A text with no typeable line ends at once, and nextTema takes over from Tema 1.
    if (!advanceLine()) finishText(messages);
    return messages;
}

// After a Tema, nextTema loads the following one; after an own text tema_ is 0, so nextTema loads
// Tema 1, as the message announces.
void KeyboardCourse::finishText(std::vector<std::string>& messages) {
    if (tema_ > 0) {
        messages.push_back(temaFinishedMessage(tema_));
    } else {
        messages.push_back(ownTextFinishedMessage());
        tema_ = 0;
    }
    for (std::string& m : nextTema()) messages.push_back(std::move(m));
}

// Without a model line every key is ignored and the clock stays as it was. A line is never left
// complete, because advanceLine clears typed_ or the model at once, so typed_.size() stays below
// model_.size() and the index into model_ is in range. The expected character is read as 0..255,
// so -1 never matches. A miss leaves typed_ unchanged, so the same character is asked again.
KeyboardCourseKey KeyboardCourse::keyPress(int ch) {
    KeyboardCourseKey k;
    if (model_.empty()) return k;
    clockRunning_ = true;
    const auto expected = static_cast<unsigned char>(model_[typed_.size()]);
    if (ch == expected) {
        k.hit = true;
        ++hits_;
        errorShown_ = false;
        typed_ += static_cast<char>(ch);
        if (typed_.size() == model_.size()) {
            k.newLine = true;
            // With the text used up, finishText appends its messages and loads the next Tema
            // before the result is returned.
            if (!advanceLine()) finishText(k.messages);
        }
    } else {
        k.missed = true;
        ++errors_;
        errorText_ = "ERROR: Ha pulsado: " + keyboardCourseKeyName(ch) +
                     "     Pulse: " + keyboardCourseKeyName(expected);
        errorShown_ = true;
    }
    return k;
}

// The start of the current line in the full text plus what has been typed on it.
int KeyboardCourse::offset() const {
    if (model_.empty()) return 0;
    return text_.lineStart(lineNumber_ - 1) + static_cast<int>(typed_.size());
}

std::optional<unsigned char> KeyboardCourse::nextCharacter() const {
    if (typed_.size() >= model_.size()) return std::nullopt;
    return static_cast<unsigned char>(model_[typed_.size()]);
}

// Keeps only the tail: with 25 characters typed it returns characters 4 to 24, the last 21.
std::string KeyboardCourse::magnifierTyped() const {
    return typed_.size() > kMagnifierTypedChars ? typed_.substr(typed_.size() - kMagnifierTypedChars)
                                                : typed_;
}

std::string KeyboardCourse::magnifierLetter() const {
    return typed_.size() < model_.size() ? model_.substr(typed_.size(), 1) : std::string();
}

// Everything after the next letter; empty when that letter is the last one or there is none.
std::string KeyboardCourse::magnifierRest() const {
    return typed_.size() + 1 < model_.size() ? model_.substr(typed_.size() + 1) : std::string();
}

std::string KeyboardCourse::pointerText() const {
    const auto next = nextCharacter();
    if (!next) return {};
    switch (*next) {
        case ' ':
            return "Espacio";
        case ',':
            return "Coma";
        case '.':
            return "Punto";
        case ';':
            return "Punto y Coma";
        default:
            return std::string(1, static_cast<char>(*next));
    }
}

// The clock state is not part of the position; restore brings the course back with the clock
// stopped.
SavePoint KeyboardCourse::position() const {
    return SavePoint{tema_, lineNumber_, hits_, errors_, seconds_, typed_, offset()};
}

// Everything is checked against a text built afresh from the lesson before any member changes, so
// a refused position leaves the course as it was. The offset arithmetic is in long long, so an odd
// stored offset cannot wrap.
std::optional<std::string> KeyboardCourse::restore(const SavePoint& p, int language) {
    const std::string refusal = tableText(Txt::KeyboardCoursePositionInvalid, language);
    if (p.tema < 1 || p.tema > lessonCount() || p.aciertos < 0 || p.errores < 0 || p.segundos < 0)
        return refusal;
    const Lesson lesson = lessonAt(lessons_(), p.tema - 1);
    KeyboardCourseText text = KeyboardCourseText::fromPractice(lesson.practice);
    if (p.linea < 1 || p.linea > static_cast<int>(text.lines.size()) || !text.typeable(p.linea - 1))
        return refusal;
    const std::string& line = text.lines[static_cast<size_t>(p.linea - 1)];
    std::string typed = p.escrito;
    // The positions file trims its values: spaces typed last come back from the line, as far as the
    // offset says.
    const long long wanted = static_cast<long long>(p.posicion) - text.lineStart(p.linea - 1);
    // Spaces are restored only when every character from the end of the stored text up to the
    // offset is a space. Example: line "ab  cd", stored "ab", offset lineStart + 4: wanted is 4,
    // the first non-space from 2 is at 4, so typed becomes "ab  ".
    if (wanted > static_cast<long long>(typed.size()) && wanted < static_cast<long long>(line.size()) &&
        line.find_first_not_of(' ', typed.size()) >= static_cast<size_t>(wanted)) {
        typed = line.substr(0, static_cast<size_t>(wanted));
    }
    // The typed text is a proper prefix of its line (a complete line would have moved on), and the
    // offset is where it ends in the full text.
    if (typed.size() >= line.size() || line.compare(0, typed.size(), typed) != 0) return refusal;
    if (wanted != static_cast<long long>(typed.size())) return refusal;

    // resetCounters stops the clock and hides any error; the saved counters then replace its
    // zeros.
    resetCounters();
    tema_ = p.tema;
    explanation_ = lesson.explanation;
    model_ = line;
    text_ = std::move(text);
    ++textVersion_;
    lineNumber_ = p.linea;
    hits_ = p.aciertos;
    errors_ = p.errores;
    seconds_ = p.segundos;
    typed_ = std::move(typed);
    return std::nullopt;
}

KeyboardCourseStats KeyboardCourse::stats() const {
    KeyboardCourseStats s;
    s.tema = "Tema: " + std::to_string(tema_) + cp(" Línea: ") + std::to_string(lineNumber_);
    s.hits = cp("Nº de aciertos: ") + std::to_string(hits_);
    s.errors = cp("Nº de errores:  ") + std::to_string(errors_);
    const long long keys = static_cast<long long>(hits_) + errors_;
    // Integer division rounds down: 91 hits and 9 errors give 9 %, which already loses the smile,
    // since the smile needs less than 9. The 100LL keeps errors * 100 from overflowing int.
    s.errorPct = keys == 0 ? 0 : static_cast<int>(errors_ * 100LL / keys);
    s.errorPercent = "Porcentaje de errores: " + std::to_string(s.errorPct) + "%";
    s.smiling = s.errorPct < 9;
    // A Tema is measured against its own lines, an own text against lineCount_, which is 27 until
    // a file is opened.
    const int lines = tema_ > 0 ? static_cast<int>(text_.lines.size()) : lineCount_;
    // An empty text has no progress rather than a division by zero.
    s.lessonPct = lines <= 0 ? 0 : std::max(0, lineNumber_ - 1) * 100 / lines;
    s.lessonPercent = cp("Porcentaje de la lección: ") + std::to_string(s.lessonPct) + "%";
    return s;
}

std::string KeyboardCourse::speedText() const {
    // Only hits count: 150 hits in 90 seconds give 100.
    const long long speed = seconds_ > 0 ? hits_ * 60LL / seconds_ : 0;
    return "Pulsaciones por minuto: " + std::to_string(speed);
}

// 125 seconds read "2 min. 5 seg.".
std::string KeyboardCourse::timeText() const {
    return cp("Tiempo de esta lección: ") + std::to_string(seconds_ / 60) + " min. " +
           std::to_string(seconds_ % 60) + " seg.";
}

}  // namespace teclora
