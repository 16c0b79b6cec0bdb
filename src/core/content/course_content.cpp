/*
 * Builds what the course window shows for each kind of start, and keeps the last one as current_.
 * Each start goes through the private start(), which splits the text into lines. It keeps the
 * lines as loaded in rawLines and prepares a copy as workingLines, then adds an explanation and a
 * label. Lesson texts come from tables_, the material's tables for setIndex_ in lessonLanguage_,
 * while labels and messages use options.interfaceLanguage. reloadTables must run before any lesson
 * start, as the constructor does, because tables_ is null until then.
 */
#include "core/content/course_content.h"

#include "core/content/prepare_lines.h"

namespace teclora {

CourseContent::CourseContent(const CourseMaterial& material) : material_(material) {
    reloadTables(0);
}

void CourseContent::reloadTables(int lessonLanguage) {
    // Any value but 1 reads as 0, so 2 loads the language-0 tables.
    lessonLanguage_ = lessonLanguage == 1 ? 1 : 0;
    // The tables are shared, read-only material: the "copy" of the current set is a reference.
    setIndex_ = kSetMethod1;
    // Only a pointer into the material is kept, so the material must outlive this object.
    tables_ = &material_.lessonSet(setIndex_, lessonLanguage_);
}

LessonStart CourseContent::start(const std::string& text, bool exam, int lessonNumber) {
    LessonStart s;
    s.workingLines = splitLines(text);
    // Copied before PrepareLines, so the line-limit command can still start from the text as
    // loaded.
    s.rawLines = s.workingLines;
    PrepareLines(s.workingLines, options.useEnter, false);
    s.examMode = exam;
    s.lessonNumber = lessonNumber;
    return s;
}

std::string examNotes(int language) {
    return "\r\n" + tableText(Txt::MsgExamTargetGrade, language) + "\r\n" +
           tableText(Txt::MsgExamNoInterruptions, language);
}

LessonSetChange CourseContent::selectLessonSet(int index) {
    // An index out of range, such as -1 or kLessonSetCount, falls back to kSetMethod1 instead of
    // failing.
    if (index < 0 || index >= kLessonSetCount) index = kSetMethod1;
    setIndex_ = index;
    tables_ = &material_.lessonSet(setIndex_, lessonLanguage_);
    LessonSetChange change;
    if (index == kSetNumeric) {
        change.guides = {KeyboardBlock::NumericKeypad, HandsShown::RightOnly, true};
    } else {
        change.guides = {KeyboardBlock::Main, HandsShown::Both, false};
    }
    // Also makes lesson 1 of the new set current_, because selectLesson stores what it returns.
    change.lesson = selectLesson(0);
    return change;
}

LessonStart CourseContent::selectLesson(int index) {
    const Lesson lesson = lessonAt(*tables_, index);
    LessonStart s = start(lesson.practice, false, index + 1);
    s.explanation = lesson.explanation;
    const int lang = options.interfaceLanguage;
    s.label = tableText(Txt::LessonNumberPrefix, lang) + std::to_string(index + 1);
    // The second line with the set suffix is added only when no reduced mode is on; otherwise the
    // label is just the prefix and the number, e.g. "3" for index 2.
    if (!options.modes.any()) s.label += "\r\n" + lessonLabelSuffix(setIndex_, lang);
    current_ = s;
    return s;
}

LessonStart CourseContent::startExam(int n) {
    const int lang = options.interfaceLanguage;
    // lessonNumber 0 makes a later toggleGeneralTips clear the panel instead of restoring a lesson
    // explanation.
    LessonStart s = start(material_.exam(n), true, 0);
    s.explanation = tableText(Txt::MsgTakingExamNumber, lang) + std::to_string(n + 1) + examNotes(lang);
    s.label = tableText(Txt::StatExamNumber, lang) + std::to_string(n + 1);
    current_ = s;
    return s;
}

LessonStart CourseContent::startLessonExam(int index) {
    const int lang = options.interfaceLanguage;
    LessonStart s = start(lessonAt(*tables_, index).practice, true, 0);
    s.explanation = tableText(Txt::MsgDoingLessonExam, lang) + std::to_string(index + 1) + examNotes(lang);
    s.label = tableText(Txt::StatExamNumber, lang) + std::to_string(index + 1);
    if (!options.modes.any()) {
        // The lesson-exam suffixes are their own (" (Num. Keyb)" without the final point).
        switch (setIndex_) {
            case kSetNumeric:
                s.label += "\r\n (Num. Keyb)";
                break;
            case kSetMethod2:
                s.label += "\r\n (Metod. 2)";
                break;
            case kSetMethod3:
                s.label += "\r\n (Metod. 3)";
                break;
            // Any other set, kSetMethod1 included, gets no second line.
            default:
                break;
        }
    }
    current_ = s;
    return s;
}

LessonStart CourseContent::startSpecialSymbols() {
    LessonStart s = start(material_.specialSymbolsPractice(), false, 0);
    s.explanation = material_.specialSymbolsExplanation();
    s.label = tableText(Txt::SpecialSymbolsTitle, options.interfaceLanguage);
    current_ = s;
    return s;
}

LineLimitOutcome CourseContent::limitLines(const std::optional<std::string>& answer, int currentLineNumber,
                                           bool sessionActive) {
    if (!hasLinesToLimit(sessionActive)) return {};
    LineLimitOutcome out = applyLineLimit(current_.rawLines, answer, currentLineNumber);
    // Other outcome kinds leave the working lines as they were; the outcome is returned either way
    // for the caller to act on.
    if (out.kind == LineLimitOutcome::Kind::Range || out.kind == LineLimitOutcome::Kind::Count)
        current_.workingLines = out.workingLines;
    return out;
}

void CourseContent::loadText(const LessonStart& start) {
    current_ = start;
}

const std::string& CourseContent::toggleGeneralTips() {
    const std::string& rules = tableText(Txt::GeneralRules, options.interfaceLanguage);
    // There are three cases. Any other text is replaced by the rules. When the rules are showing
    // for a lesson of a set, that lesson's explanation is read again from the current tables. When
    // they are showing for an exam, the special symbols or a loaded text, the panel is left empty.
    if (current_.explanation != rules) {
        current_.explanation = rules;
    } else if (current_.lessonNumber > 0) {
        current_.explanation = lessonAt(*tables_, current_.lessonNumber - 1).explanation;
    } else {
        current_.explanation.clear();
    }
    return current_.explanation;
}

}  // namespace teclora
