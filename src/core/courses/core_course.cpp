// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/core_course.h"

#include <algorithm>
#include <cstdint>

#include "core/classic/grade.h"
#include "core/content/course_material.h"
#include "core/content/external_lesson.h"
#include "core/content/external_paths.h"
#include "core/content/external_types.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/ini_file.h"
#include "core/foundation/number_parse.h"

namespace teclora {
namespace {

// Numbers give ASCII digits, so the results join CP1252 text without conversion.
std::string n(long long value) {
    return std::to_string(value);
}

// The text is converted once and starts with "\r\n", so when appended to an explanation it begins
// on a new line.
const std::string& examNotesCore() {
    static const std::string notes =
        cp("\r\nDebe procurar que la nota final de los exámenes sea superior a 75 puntos.\r\n"
           "Durante la realización de los exámenes, no se producirán interrupciones de la escritura al "
           "cometer errores");
    return notes;
}

}  // namespace

// rawLines keeps the unprepared text for the line limit, and workingLines is a copy. The copy must
// come before PrepareLines, which edits workingLines in place.
void coreSetLines(CoreText& t, std::string_view text, bool useEnter) {
    t.rawLines = splitLines(text);
    t.workingLines = t.rawLines;
    PrepareLines(t.workingLines, useEnter, false);
}

// `index` is 0-based and is shown 1-based: course 3, index 0 as an exam gives `Examen Lec. 1
// "Curso 3"`.
std::string coreLessonTitle(int course, int index, bool exam) {
    return cp(exam ? "Examen Lec. " : "Lección ") + n(index + 1) + " \"Curso " + n(course) + "\"";
}

std::string coreExamExplanation(int course, int index) {
    return cp("\rEstá realizando el examen de la Lección nº ") + n(index + 1) + cp(" del \"Curso nº ") +
           n(course) + "\"" + examNotesCore();
}

std::string coreFinalExamExplanation(int number) {
    return cp("Está realizando el examen Final nº ") + n(number) + examNotesCore();
}

// The extension is compared exactly, so ".LEC" gets the own-file texts.
std::string coreFileExplanation(std::string_view extension, bool exam) {
    // A document opened from the menus gets the own-file texts: it was chosen by the learner too.
    const bool external = extension == ".lec";
    if (exam) {
        return cp(external ? "Está realizando un examen de una lección externa."
                           : "Está realizando un examen con un archivo elegido por usted.") +
               examNotesCore();
    }
    return cp(external ? "Está realizando una lección externa."
                       : "Está realizando una lección con un archivo elegido por usted.");
}

// `course` is 1-based and lessonSet takes it 0-based. An exam types the same practice lines as the
// lesson and only swaps the explanation. Only course kCoreNumericCourse sets keypad.
CoreText coreCourseText(const CourseMaterial& material, int language, int course, int index, bool exam,
                        bool useEnter) {
    CoreText t;
    t.exam = exam;
    t.course = course;
    t.lesson = index;
    t.keypad = course == kCoreNumericCourse;
    const Lesson lesson = lessonAt(material.lessonSet(course - 1, language), index);
    coreSetLines(t, lesson.practice, useEnter);
    t.explanation = exam ? coreExamExplanation(course, index) : lesson.explanation;
    t.title = coreLessonTitle(course, index, exam);
    return t;
}

// Final exams are numbered from 1, and material.exam takes the number 0-based. course and lesson
// stay 0.
CoreText coreFinalExam(const CourseMaterial& material, int number, bool useEnter) {
    CoreText t;
    t.exam = true;
    coreSetLines(t, material.exam(number - 1), useEnter);
    t.explanation = coreFinalExamExplanation(number);
    t.title = cp("Examen Final nº ") + n(number);
    return t;
}

// The load status is kept even on failure and the lines are set from whatever text came back;
// coreTextUsable decides later. The path is UTF-8, so its file name is converted before it becomes
// the CP1252 title.
CoreText coreFileText(const std::string& path, bool exam, bool useEnter, DocumentReader* reader) {
    CoreText t;
    t.exam = exam;
    ExternalText text = readExternalText(path, reader);
    t.status = text.status;
    coreSetLines(t, text.text, useEnter);
    if (std::optional<std::string> explanation = readExplanationFile(path)) {
        t.explanation = std::move(*explanation);
    } else {
        t.explanation = coreFileExplanation(fileExtension(path), exam);
    }
    t.title = utf8ToCp1252(fileNameOf(path));
    return t;
}

std::optional<std::string> coreDropRefusal(const std::vector<std::string>& paths, bool wordAvailable) {
    // This refuses both an empty drop and a drop of several files.
    if (paths.size() != 1) return cp("Arrastre un solo documento al mismo tiempo");
    const std::string_view extension = fileExtension(paths.front());
    // The extension only has to occur somewhere in the accepted-types text. The empty check is
    // needed because find on an empty string returns 0, not npos, so a file without an extension
    // would otherwise pass.
    if (!extension.empty() && coreAcceptedTypes(wordAvailable).find(extension) != std::string::npos) {
        return std::nullopt;
    }
    return cp("Tipo de documento \"") + utf8ToCp1252(extension) + cp("\" no soportado");
}

int coreLineLimitNumber(std::string_view answer) {
    // Text that is not a number gives 0, and so do values below 0 or above one million. This keeps
    // the cast within int, and coreLimitLines then refuses the 0 (count < 1).
    const long long v = intOr(answer, 0, {.blanksAround = true});
    return v < 0 || v > 1'000'000 ? 0 : static_cast<int>(v);
}

std::optional<std::vector<std::string>> coreLimitLines(const std::vector<std::string>& preparedLines,
                                                       int count, int currentLine) {
    // The result is refused when count < currentLine, so the line being typed always remains among
    // the new lines.
    if (preparedLines.empty() || count < 1 || count > kCoreMaxLines || count < currentLine)
        return std::nullopt;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    // The lines are taken modulo the prepared count: with 3 prepared lines and count 7, the
    // indices are 0, 1, 2, 0, 1, 2, 0.
    for (int i = 0; i < count; ++i)
        lines.push_back(preparedLines[static_cast<std::size_t>(i) % preparedLines.size()]);
    return lines;
}

CoreStats coreStats(const StatsSnapshot& s, int total) {
    CoreStats d;
    d.labelProgresoTotal = "Total:";
    d.labelProgresoLinea = cp("Línea:");
    // Line number 0 gives the fixed zero captions and puts the total bar at 0, leaving grade and
    // face empty.
    if (s.lineNumber == 0) {
        d.labelTiempo = "Tiempo: 0 m. 0 sg.";
        d.labelPPM = "Pulsaciones/minuto: 0";
        d.labelPalabrasM = "Palabras/minuto: 0";
        d.labelNPalabras = cp("Nº de palabras: 0");
        d.labelNErrores = cp("Nº de errores: 0 (0%)");
        d.labelNAciertos = cp("Nº de aciertos: 0 (0%)");
        d.labelNota = "Nota: 0 (sobre 100)";
        d.labelNLinea = cp("Línea nº 0 de 0");
        d.totalPosition = 0;
        return d;
    }
    const LessonStats& st = s.stats;
    const int k = KeystrokesPerMinute(st.hits, st.seconds);
    const int e = ErrorPercent(st.hits, st.errors);
    const int g = Grade(e, k, s.lessonNumber);
    // For 125 seconds this gives "Tiempo: 2 m. 5 sg.".
    d.labelTiempo = "Tiempo: " + n(st.seconds / 60) + " m. " + n(st.seconds % 60) + " sg.";
    d.labelPPM = "Pulsaciones/minuto: " + n(k);
    d.labelPalabrasM = "Palabras/minuto: " + n(WordsPerMinute(st.words, st.seconds));
    d.labelNPalabras = cp("Nº de palabras: ") + n(st.words);
    d.labelNErrores = cp("Nº de errores: ") + n(st.errors) + " (" + n(e) + "%)";
    d.labelNAciertos = cp("Nº de aciertos: ") + n(st.hits) + " (" + n(HitPercent(st.hits, st.errors)) + "%)";
    d.labelNota = "Nota: ";
    // The sum is taken in 64 bits so that large counts cannot overflow. With no keystrokes the
    // caption stays "Nota: " while grade is still set.
    if (static_cast<std::int64_t>(st.hits) + st.errors > 0) d.labelNota += n(g) + " (sobre 100)";
    Face face;
    // face is set only when FaceForGrade succeeds.
    if (FaceForGrade(g, face)) d.face = face;
    d.grade = g;
    d.labelNLinea = cp("Línea nº ") + n(s.lineNumber) + " de " + n(total);
    d.totalMax = std::max(total, 1);
    if (s.lineNumber < s.lineCount) d.totalPosition = s.lineNumber - 1;
    d.lineMax = std::max(s.lineLength, 1);
    d.linePosition = std::clamp(s.position, 0, d.lineMax);
    return d;
}

void clampCoreGeometry(CoreSettings& s, CoreScreen screen) {
    // With the top panel hidden, the minimum height drops by its height: 560 − 113 = 447.
    const int minHeight = s.verPanelSuperior ? kCoreMinHeight : kCoreMinHeight - kCoreTopPanelHeight;
    // Each upper bound is at least the minimum, so std::clamp's lower bound never exceeds its
    // upper bound, even on a screen smaller than the minimum.
    s.width = std::clamp(s.width, kCoreMinWidth, std::max(kCoreMinWidth, screen.width));
    s.height = std::clamp(s.height, minHeight, std::max(minHeight, screen.height));
    // The position is kept so the window fits on screen: a 700-wide window on a 1280-wide screen
    // gets left in 0..580.
    s.left = std::clamp(s.left, 0, std::max(0, screen.width - s.width));
    s.top = std::clamp(s.top, 0, std::max(0, screen.height - s.height));
}

// Each value falls back to its default when the file does not give it. The geometry is clamped
// only at the end, after all four values are read.
CoreSettings readCoreSettings(const IniFile& f, CoreScreen screen) {
    CoreSettings s;
    s.verResultados = f.readBool("opciones", "VerResultados", true);
    s.verPanelSuperior = f.readBool("opciones", "VerPanelSuperior", true);
    s.verExplicaciones = f.readBool("opciones", "VerExplicaciones", true);
    s.verTeclado = f.readBool("opciones", "VerTeclado", true);
    s.verManos = f.readBool("opciones", "VerManos", true);
    s.tecladoColorines = f.readBool("opciones", "TecladoColorines", true);
    s.sonidoTeclas = f.readBool("opciones", "SonidoTeclas", true);
    s.sonidoErrores = f.readBool("opciones", "SonidoErrores", true);
    // A colour outside 0..0xFFFFFF is not a colour: the default.
    const auto colour = [&f](const char* key, int def) {
        const int v = f.readInteger("colores", key, def);
        return v < 0 || v > 0xFFFFFF ? def : v;
    };
    s.fondo = colour("fondo", kCoreWhite);
    s.texto = colour("texto", kCoreTextColour);
    s.width = f.readInteger("size", "width", screen.width - 20);
    s.height = f.readInteger("size", "height", kCoreMinHeight);
    // Centring uses the clamped width. On a 1280 screen the default width of 1260 gives left = 10,
    // and a stored width wider than the screen cannot make the default negative.
    const int width = std::clamp(s.width, kCoreMinWidth, std::max(kCoreMinWidth, screen.width));
    s.left = f.readInteger("pos", "left", (screen.width - width) / 2);
    s.top = f.readInteger("pos", "top", 10);
    clampCoreGeometry(s, screen);
    return s;
}

bool writeCoreSettings(IniFile& f, const CoreSettings& s) {
    // `&=` keeps every write running after a failure, and the result is false if any write failed.
    bool ok = true;
    ok &= f.writeBool("opciones", "VerResultados", s.verResultados);
    ok &= f.writeBool("opciones", "VerPanelSuperior", s.verPanelSuperior);
    ok &= f.writeBool("opciones", "VerExplicaciones", s.verExplicaciones);
    ok &= f.writeBool("opciones", "VerTeclado", s.verTeclado);
    ok &= f.writeBool("opciones", "VerManos", s.verManos);
    ok &= f.writeBool("opciones", "TecladoColorines", s.tecladoColorines);
    ok &= f.writeBool("opciones", "SonidoTeclas", s.sonidoTeclas);
    ok &= f.writeBool("opciones", "SonidoErrores", s.sonidoErrores);
    ok &= f.writeInteger("colores", "fondo", s.fondo);
    ok &= f.writeInteger("colores", "texto", s.texto);
    ok &= f.writeInteger("size", "width", s.width);
    ok &= f.writeInteger("size", "height", s.height);
    ok &= f.writeInteger("pos", "left", s.left);
    ok &= f.writeInteger("pos", "top", s.top);
    return ok;
}

}  // namespace teclora
