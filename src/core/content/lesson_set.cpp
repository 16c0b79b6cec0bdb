/*
 * Reads the lesson count and single lessons from a set's fixed 50-slot tables, and maps a set
 * index to its static menu item, caption, header and label suffix. It also decides which sets the
 * interface language offers.
 */
#include "core/content/lesson_set.h"

#include <stdexcept>

namespace teclora {

int LessonCount(const LessonSetTables& tables) {
    int count = 0;
    while (count < kLessonSlots && !tables.practice[count].empty()) ++count;
    return count;
}

Lesson lessonAt(const LessonSetTables& tables, int index) {
    // Outside the slots the default Lesson, numbered 0, comes back. An empty slot inside them
    // still gives a numbered lesson with empty texts.
    if (index < 0 || index >= kLessonSlots) return {};
    return Lesson{index + 1, tables.explanation[index], tables.practice[index]};
}

const LessonSetInfo& lessonSetInfo(int setIndex) {
    static const std::array<LessonSetInfo, kLessonSetCount> kInfo = {{
        {"mnuTecladoNormal", Txt::MenuLessonSetMethod1, Txt::LessonHeaderMethod1, " (Metod. 1)"},
        {"mnuTecladoNumerico", Txt::MenuLessonSetNumeric, Txt::LessonHeaderNumeric, " (Num. Keyb.)"},
        {"mnuCursoBruto", Txt::MenuLessonSetMethod2, Txt::LessonHeaderMethod2, " (Metod. 2)"},
        {"mnuCursoCompleto2", Txt::MenuLessonSetMethod3, Txt::LessonHeaderMethod3, " (Metod. 3)"},
        {"mnuCursoVelocidad", Txt::MenuLessonSetSpeed, Txt::LessonHeaderSpeed, ""},
    }};
    // A bad index throws instead of returning a default entry.
    if (setIndex < 0 || setIndex >= kLessonSetCount) throw std::out_of_range("lesson set index");
    return kInfo[static_cast<size_t>(setIndex)];
}

std::string lessonLabelSuffix(int setIndex, int language) {
    // The speed set's suffix comes from the text table in the given language, so its empty static
    // suffix is not used here.
    if (setIndex == kSetSpeed) return " (" + tableText(Txt::SpeedSetSuffix, language) + ")";
    return lessonSetInfo(setIndex).labelSuffix;
}

bool lessonSetOffered(int setIndex, int interfaceLanguage) {
    // Language 0 offers every set; any other language offers only sets 0 and 1.
    return interfaceLanguage == 0 || setIndex == kSetMethod1 || setIndex == kSetNumeric;
}

}  // namespace teclora
