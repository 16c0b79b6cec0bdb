#pragma once
// LessonSet and Lesson: the five built-in sets, their 50-slot tables of practice and explanation
// texts, the number of lessons of a set, and what goes with each set (menu item, header, suffix).

#include <array>
#include <string>

#include "core/foundation/text_table.h"

namespace teclora {

inline constexpr int kLessonSetCount = 5;
inline constexpr int kLessonSlots = 50;
inline constexpr int kBuiltInExamCount = 15;
inline constexpr int kTrainerLessonCount = 11;

// Set indexes, as stored with a user's progress.
enum LessonSetIndex : int {
    kSetMethod1 = 0,  // normal keyboard, 1st method
    kSetNumeric = 1,  // numeric keypad
    kSetMethod2 = 2,  // normal keyboard, 2nd method
    kSetMethod3 = 3,  // normal keyboard, 3rd method
    kSetSpeed = 4,    // speed and accuracy texts
};

// The practice and explanation texts of one set in one language (CP1252, lines joined by CR LF).
// Slot k belongs to lesson k+1; slots after the last lesson are empty.
struct LessonSetTables {
    std::array<std::string, kLessonSlots> practice;
    std::array<std::string, kLessonSlots> explanation;
};

// One lesson of a set.
struct Lesson {
    int number = 0;  // 1-based position in its set
    std::string explanation;
    std::string practice;
};

// Number of leading non-empty practice slots (counting stops at the first empty one).
int LessonCount(const LessonSetTables& tables);

// The lesson at 0-based `index` of the tables; an empty lesson for an index outside 0..49.
Lesson lessonAt(const LessonSetTables& tables, int index);

// What goes with each set.
struct LessonSetInfo {
    const char* menuItem;     // radio item of mnuCurso
    Txt menuCaption;          // caption of that item
    Txt header;               // header item of the lessons menu
    const char* labelSuffix;  // appended to the lesson label (set 4: see lessonLabelSuffix)
};
const LessonSetInfo& lessonSetInfo(int setIndex);

// " (Metod. 1)", " (Num. Keyb.)", " (Metod. 2)", " (Metod. 3)", " (Velocidad)" / " (Speed)".
std::string lessonLabelSuffix(int setIndex, int language);

// Sets 2, 3 and 4 are offered only while the interface is Spanish.
bool lessonSetOffered(int setIndex, int interfaceLanguage);

// The ten tables of a lesson language: sets 0..4 (the course keeps one copy, reloaded on every
// language change and every change of the mixed modes).
using LanguageSetTables = std::array<LessonSetTables, kLessonSetCount>;

}  // namespace teclora
