/*
 * Turns a session snapshot into the results panel's captions, progress-bar values and
 * progress-shape widths, in the language given. A snapshot with line number 0 is the zero state:
 * fixed zero captions, zero progress values, and no grade or face. Otherwise the keystroke rate,
 * error percent, word rate and grade come from the grade functions, and the shapes are scaled to
 * the panel widths. ShowFullProgress later overwrites only the progress fields, for the end of a
 * lesson.
 */
#include "core/classic/stats_display.h"

#include <cstdint>

#include "core/foundation/text_table.h"

namespace teclora {
namespace {

constexpr Txt kTargetCaptions[4] = {Txt::ObjectiveShort100, Txt::ObjectiveShort150, Txt::ObjectiveShort200,
                                    Txt::ObjectiveShort250};

// Scales a panel width by part/whole in 64 bits so the product cannot overflow int. Example: width
// 300, part 2, whole 8 gives 75. A whole of 0 or less gives 0.
int share(int width, int part, int whole) {
    if (whole <= 0) return 0;
    return static_cast<int>(static_cast<std::int64_t>(width) * part / whole);
}

std::string n(int value) {
    return std::to_string(value);
}

}  // namespace

StatsDisplay RefreshStats(const StatsSnapshot& s, int language, ProgressPanelWidths widths) {
    StatsDisplay d;
    auto t = [language](Txt id) -> const std::string& { return tableText(id, language); };
    const LessonStats& st = s.stats;

    // The zero state writes the same captions as a real refresh, with literal zeros, and leaves
    // grade and face unset.
    if (s.lineNumber == 0) {
        for (int i = 0; i < 4; ++i) {
            if (i > 0) d.labelNotaPPM += "\r\n\r\n";
            d.labelNotaPPM += t(kTargetCaptions[i]) + "0";
        }
        d.labelTiempo = t(Txt::StatTime) + "0m. 0sg.";
        d.labelPPM = t(Txt::StatKeystrokesPerMinute) + "0";
        d.labelPalabrasM = t(Txt::StatWordsPerMinute) + "0";
        d.labelNPalabras = t(Txt::StatWordCount) + "0";
        d.labelNErrores = t(Txt::StatErrors) + "0 (0%)";
        d.labelNAciertos = t(Txt::StatHits) + "0 (0%)";
        d.labelNota = t(Txt::LabelGrade) + "0 (sobre 100)";
        d.labelNLinea = t(Txt::StatLine) + "0 / 0";
        d.labelProgresoTotal = "Total:";
        d.labelProgresoLinea = t(Txt::StatLine);
        return d;
    }

    const int k = KeystrokesPerMinute(st.hits, st.seconds);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) d.labelNotaPPM += "\r\n\r\n";
        // Each caption gets the score for one of the four panel targets, computed from the same
        // keystroke rate and error count.
        d.labelNotaPPM += t(kTargetCaptions[i]) + n(TargetScore(kPanelTargets[i], k, st.errors));
    }
    const int e = ErrorPercent(st.hits, st.errors);
    const int w = WordsPerMinute(st.words, st.seconds);
    const int g = Grade(e, k, s.lessonNumber);

    d.labelTiempo = t(Txt::StatTime) + n(st.seconds / 60) + " m. " + n(st.seconds % 60) + " sg.";
    d.labelPPM = t(Txt::StatKeystrokesPerMinute) + n(k);
    d.labelPalabrasM = t(Txt::StatWordsPerMinute) + n(w);
    d.labelNPalabras = t(Txt::StatWordCount) + n(st.words);
    d.labelNErrores = t(Txt::StatErrors) + n(st.errors) + " (" + n(e) + "%)";
    d.labelNAciertos = t(Txt::StatHits) + n(st.hits) + " (" + n(HitPercent(st.hits, st.errors)) + "%)";
    d.labelNota = t(Txt::LabelGrade);
    // The grade number appears only once at least one key has been counted, although d.grade is
    // set either way.
    if (static_cast<std::int64_t>(st.hits) + st.errors > 0) d.labelNota += n(g) + " (sobre 100)";
    Face face;
    // When FaceForGrade rejects the grade, face stays empty, so the window keeps the face it
    // shows.
    if (FaceForGrade(g, face)) d.face = face;
    d.labelNLinea = t(Txt::StatLine) + n(s.lineNumber) + " / " + n(s.lineCount);
    d.grade = g;

    d.labelProgresoTotal = "Total:";
    d.totalMax = s.lineCount;
    d.totalPosition = s.lineNumber - 1;
    d.totalShapeWidth = share(widths.total, s.lineNumber - 1, s.lineCount);

    d.labelProgresoLinea = t(Txt::StatLine);
    d.lineMax = s.lineLength;
    d.linePosition = s.position;
    // The 1-based position in the line drives the line shape. Example: position 5 of 20 on a 200
    // px panel gives 50 px.
    d.lineShapeWidth = share(widths.line, s.position, s.lineLength);
    return d;
}

void ShowFullProgress(StatsDisplay& display, ProgressPanelWidths widths) {
    display.totalPosition = display.totalMax;
    display.linePosition = display.lineMax;
    display.totalShapeWidth = widths.total;
    display.lineShapeWidth = widths.line;
}

}  // namespace teclora
