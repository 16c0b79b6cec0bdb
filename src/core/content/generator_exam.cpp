/*
 * Builds the LessonStart of a generated exam from the memo's lines, copying them as raw lines
 * before PrepareLines changes the working copy.
 */
#include "core/content/generator_exam.h"

#include "core/content/prepare_lines.h"
#include "core/foundation/text_table.h"

namespace teclora {

LessonStart generatedExamStart(const std::vector<std::string>& memoLines, std::string_view typedLetters,
                               bool useEnter, int language) {
    LessonStart start;
    start.examMode = true;
    start.lessonNumber = 0;
    start.rawLines = memoLines;
    start.workingLines = memoLines;
    PrepareLines(start.workingLines, useEnter, false);
    start.explanation =
        tableText(Txt::MsgDoingGeneratedExam, language) + std::string(typedLetters) + examNotes(language);
    start.label = tableText(Txt::TitleGeneratedExam, language);
    return start;
}

}  // namespace teclora
