// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Core course window's rules: the texts it starts (course lessons and lesson exams, final exams,
// files), the files it accepts when dropped, its line limit, its statistics captions (Spanish in both
// languages) and its options file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classic/stats_display.h"
#include "core/content/external_document.h"
#include "core/content/external_status.h"

namespace teclora {

class CourseMaterial;
class IniFile;

inline constexpr int kCoreCourseCount = 5;
inline constexpr int kCoreNumericCourse = 2;  // the numeric-keypad course
inline constexpr int kCoreMaxLines = 1000;

// A text the window types: its prepared working lines, the raw lines the line limit works on, and
// what the explanation panel and the title label show.
struct CoreText {
    LoadStatus status = LoadStatus::Ok;
    std::vector<std::string> workingLines;
    std::vector<std::string> rawLines;
    std::string explanation;  // LabelExplica
    std::string title;        // LabelArchivo
    bool exam = false;
    int course = 0;       // 1..5 for a course text, 0 for final exams and files
    int lesson = 0;       // 0-based lesson index of a course text, 0 otherwise
    bool keypad = false;  // the guides show the numeric keypad and the right hand
};

// The lines of `text`, raw and prepared (upper case off).
void coreSetLines(CoreText& t, std::string_view text, bool useEnter);

// Lesson or lesson exam `index` (0-based) of course 1..5, in the lesson language `language`.
CoreText coreCourseText(const CourseMaterial& material, int language, int course, int index, bool exam,
                        bool useEnter);
// Final exam 1..15.
CoreText coreFinalExam(const CourseMaterial& material, int number, bool useEnter);
// A file as a lesson or an exam: ".txt" and ".lec" (compared exactly) read as text files, anything
// else through the document reader; the explanation from its ".exp" companion or the standard texts.
CoreText coreFileText(const std::string& path, bool exam, bool useEnter, DocumentReader* reader);
// Whether a loaded text can be typed: a failed or empty text is "No se ha podido cargar el documento".
inline bool coreTextUsable(const CoreText& t) {
    return t.status == LoadStatus::Ok && !t.workingLines.empty();
}

// Files dropped on the window: the message refusing them, or nothing when the one file is opened
// as an exam (its extension, as written, occurs in the accepted-types text).
std::optional<std::string> coreDropRefusal(const std::vector<std::string>& paths, bool wordAvailable);
// Files the external-lessons menus list, and their order, are those of scanLessonsFolder.

// The line-limit answer read as a whole number (anything else, a range included, is 0).
int coreLineLimitNumber(std::string_view answer);
// The working lines for a line-limit answer `count` on a file or course text: the prepared lines
// repeated whole, then the first ones, `count` lines in all; nothing when `count` is outside
// 1..1000 or below the current line. Prepared lines (never blank raw ones) are repeated, so every
// working line holds something a key can match.
std::optional<std::vector<std::string>> coreLimitLines(const std::vector<std::string>& preparedLines,
                                                       int count, int currentLine);

// The statistics panel. `total` is the Personal Trainer line count for its texts, else the number
// of working lines.
struct CoreStats {
    std::string labelTiempo, labelPPM, labelPalabrasM, labelNPalabras, labelNErrores, labelNAciertos,
        labelNota, labelNLinea, labelProgresoTotal, labelProgresoLinea;
    int totalMax = 1;
    std::optional<int> totalPosition;  // absent: the bar stays where it is
    int lineMax = 1;                   // never 0 (a bar without range shows a busy animation)
    int linePosition = 0;
    std::optional<int> grade;
    std::optional<Face> face;
};
CoreStats coreStats(const StatsSnapshot& snapshot, int total);

// CursoTeclora.Core.ini.
inline constexpr const char* kCoreSettingsFile = "CursoTeclora.Core.ini";
inline constexpr int kCoreMinWidth = 652;
inline constexpr int kCoreMinHeight = 560;
inline constexpr int kCoreTopPanelHeight = 113;
inline constexpr int kCoreTextColour = 13661981;
inline constexpr int kCoreWhite = 0xFFFFFF;

struct CoreSettings {
    bool verResultados = true;
    bool verPanelSuperior = true;
    bool verExplicaciones = true;
    bool verTeclado = true;
    bool verManos = true;
    bool tecladoColorines = true;
    bool sonidoTeclas = true;
    bool sonidoErrores = true;
    int fondo = kCoreWhite;       // Windows colour 0x00BBGGRR
    int texto = kCoreTextColour;  // Windows colour 0x00BBGGRR
    int width = 0, height = 0, left = 0, top = 0;
};
struct CoreScreen {
    int width = 1280;
    int height = 1024;
};
// The stored options; a missing file or a garbage value gives the defaults. The size and place are
// clamped to the minimum size (which depends on the top panel) and to the screen.
CoreSettings readCoreSettings(const IniFile& file, CoreScreen screen);
void clampCoreGeometry(CoreSettings& s, CoreScreen screen);
// False when the file cannot be written.
bool writeCoreSettings(IniFile& file, const CoreSettings& s);

// Menu captions and texts of the window.
std::string coreLessonTitle(int course, int index, bool exam);
std::string coreExamExplanation(int course, int index);
std::string coreFinalExamExplanation(int number);
std::string coreFileExplanation(std::string_view extension, bool exam);

}  // namespace teclora
