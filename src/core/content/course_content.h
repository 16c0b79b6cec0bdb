#pragma once
// The content state of the classic course window: the current lesson set and its tables in the
// lesson language, the current lesson, its raw and working lines, the explanation panel and the
// lesson label. The starts (a lesson, a set, an exam, the special symbols) return what the window
// must show; resetting the typing session before a start and starting its first line after it
// belong to the typing engine, which the caller runs.

#include <optional>
#include <string>
#include <vector>

#include "core/content/course_material.h"
#include "core/content/lesson_set.h"
#include "core/content/line_limit.h"

namespace teclora {

// The start-up modes that reduce the menus and drop the set suffix from the lesson label.
struct ReducedModes {
    bool basic = false;
    bool turbo = false;
    bool subZero = false;
    bool any() const { return basic || turbo || subZero; }
};

// Window options read by the starts.
struct CourseOptions {
    int interfaceLanguage = 0;  // the Language: labels and messages
    bool useEnter = false;      // mnuUtilizarIntro: lines end in "¶" instead of a space
    ReducedModes modes;
    bool classicAppearance = false;    // mnuAparienciaClasica (menus only)
    bool basicFullScreen = false;      // Basic Full Screen or Lite: the menus lose the Basic items too
    bool generatorItemsShown = false;  // mnuGenerar and mnuRapitest, hidden unless the launcher shows them
};

// What a start puts on screen.
struct LessonStart {
    std::vector<std::string> workingLines;  // prepared, what the engine types through
    std::vector<std::string> rawLines;      // as loaded, for the line-limit command
    std::string explanation;                // LabelExplica
    std::string label;                      // LabelArchivo, repeated in LabelNTema
    bool examMode = false;
    int lessonNumber = 0;  // 1..count for a lesson of the set, 0 otherwise
};

// Guides after a set change.
enum class KeyboardBlock { Main, NumericKeypad };
enum class HandsShown { Both, RightOnly };
struct GuideSetup {
    KeyboardBlock keyboard = KeyboardBlock::Main;  // the block shown; the window is resized to it
    HandsShown hands = HandsShown::Both;
    bool numLockOn = false;  // the Num Lock state wished (toggled by a key press when it differs)
};

struct LessonSetChange {
    GuideSetup guides;
    LessonStart lesson;  // lesson 1 of the new set
};

// The two notes that end every exam's explanation, each after CR LF: the grade to aim for and no
// interruption of the typing on errors.
std::string examNotes(int language);

class CourseContent {
  public:
    explicit CourseContent(const CourseMaterial& material = courseMaterial());

    CourseOptions options;

    // Loads the tables of every set in the lesson language (the interface language unless a
    // mixed mode is on) and makes set 0 current. Runs at creation and on every language change.
    void reloadTables(int lessonLanguage);

    LessonSetChange selectLessonSet(int index);  // index 0..4; out of range: set 0
    LessonStart selectLesson(int index);         // lesson index+1 of the current set
    LessonStart startExam(int n);                // built-in exam n+1 (n 0..14)
    LessonStart startLessonExam(int index);      // exam over lesson index+1 of the current set
    LessonStart startSpecialSymbols();

    // Any other text (an external file, a generated exam) loaded by its own module.
    void loadText(const LessonStart& start);

    // "Consejos generales": show the general rules, or back to the lesson's explanation (or an
    // empty panel when no lesson of a set is loaded). Returns the new explanation.
    const std::string& toggleGeneralTips();

    // Whether the line-limit command has lines to work on (else it does nothing, not even ask). The
    // reset that ends a typing session clears both line lists, so a text whose session is over
    // (`sessionActive` false: the engine is idle) has none.
    bool hasLinesToLimit(bool sessionActive) const { return sessionActive && !current_.rawLines.empty(); }

    // The line-limit command on the loaded text: applies the outcome to the working lines and returns
    // it (the caller shows the range message, restarts or continues the session). `answer` is the
    // input box's text, nullopt for Cancel; `currentLineNumber` the engine's line number and
    // `sessionActive` whether its session is going on (Ignored when not).
    LineLimitOutcome limitLines(const std::optional<std::string>& answer, int currentLineNumber,
                                bool sessionActive);

    // The working lines after the line-limit command or the Enter option.
    void setWorkingLines(std::vector<std::string> lines) { current_.workingLines = std::move(lines); }
    void setRawLines(std::vector<std::string> lines) { current_.rawLines = std::move(lines); }

    int lessonLanguage() const { return lessonLanguage_; }
    int setIndex() const { return setIndex_; }
    const LessonSetTables& currentTables() const { return *tables_; }
    int lessonCount() const { return LessonCount(*tables_); }
    const LessonStart& current() const { return current_; }
    const std::string& explanation() const { return current_.explanation; }

  private:
    LessonStart start(const std::string& text, bool exam, int lessonNumber);

    const CourseMaterial& material_;
    int lessonLanguage_ = 0;
    int setIndex_ = 0;
    const LessonSetTables* tables_ = nullptr;
    LessonStart current_;
};

}  // namespace teclora
