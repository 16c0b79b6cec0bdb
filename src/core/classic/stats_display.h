#pragma once
// What the results panel of the classic course window shows: every caption, the two progress bars
// and the two progress shapes, rebuilt from the session figures by RefreshStats.

#include <optional>
#include <string>

#include "core/classic/grade.h"

namespace teclora {

// The session figures RefreshStats reads.
struct StatsSnapshot {
    LessonStats stats;
    int lineNumber = 0;    // 1-based current line, 0 when nothing has started
    int lineCount = 0;     // number of working lines
    int position = 0;      // 1-based position in the current line
    int lineLength = 0;    // length of the current line
    int lessonNumber = 0;  // 1..count for a lesson of a set, 0 for exams and files
};

// Widths of the panels behind the two progress shapes.
struct ProgressPanelWidths {
    int total = 0;  // PanelProgresoTotal
    int line = 0;   // PanelProgresoLinea
};

struct StatsDisplay {
    // Captions (CP1252), named after their labels.
    std::string labelNotaPPM;  // the four target scores, joined by CR LF CR LF
    std::string labelTiempo;
    std::string labelPPM;
    std::string labelPalabrasM;
    std::string labelNPalabras;
    std::string labelNErrores;
    std::string labelNAciertos;
    std::string labelNota;
    std::string labelNLinea;
    std::string labelProgresoTotal;
    std::string labelProgresoLinea;
    // PBTotal, PBLinea and the widths of ShapeProgresoTotal, ShapeProgresoLinea.
    int totalMax = 0;
    int totalPosition = 0;
    int lineMax = 0;
    int linePosition = 0;
    int totalShapeWidth = 0;
    int lineShapeWidth = 0;
    // The grade handed to the results windows; absent in the zero state.
    std::optional<int> grade;
    // The face to show; absent when it must not change (zero state, grade outside 0..100).
    std::optional<Face> face;
};

StatsDisplay RefreshStats(const StatsSnapshot& snapshot, int language, ProgressPanelWidths widths);

// The end of a lesson: both bars at their maximum and both shapes at the full panel width.
void ShowFullProgress(StatsDisplay& display, ProgressPanelWidths widths);

}  // namespace teclora
