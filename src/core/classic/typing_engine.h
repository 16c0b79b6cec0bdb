#pragma once
// The typing session engine: compares every key with the expected character, counts hits, errors and
// words, records what was typed, advances through the segments and lines of a text and ends it. The
// classic course window drives it; other course windows reuse it with their own policy.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/classic/cheat_mode.h"
#include "core/classic/error_tally.h"
#include "core/classic/grade.h"
#include "core/classic/lesson_end.h"
#include "core/classic/result_dates.h"
#include "core/classic/segments.h"
#include "core/classic/stats_display.h"
#include "core/classic/typing_output.h"
#include "core/foundation/language.h"

namespace teclora {

// The menu options the engine reads, kept by the window.
struct EngineOptions {
    bool matchCase = true;          // mnuDiferenciar
    bool noSpecialLetters = false;  // mnuNoLetrasEspeciales: any key for ñ and accented vowels
    bool allowBackspace = false;    // mnuPermitirRetroceso: Backspace in exams
    bool useEnter = false;          // mnuUtilizarIntro: lines end in Enter
    bool showHands = false;         // mnuManos
    bool showKeyboard = false;      // mnuTeclado
    bool fingerColours = true;      // mnuTecladoColorines
    bool readLetters = false;       // mnuSonidosLetras
    bool noBreakWords = true;       // mnuNoRomperPalabras
    bool showNextLine = false;      // mnuVerLineaSiguiente (the window shows or hides the next segment)
};

// How a course window judges and records keys.
struct EnginePolicy {
    // Case folding (with the line shown in capitals), special-letter leniency and ModoTrampa apply;
    // off: the line is typed as written and the key must equal the expected character exactly.
    bool lenientJudging = true;
    // Expected characters outside the tally alphabet are counted in counter 0.
    bool tallyOutsideAlphabet = true;
    // Backspace may remove keys in exams (when the option allows it).
    bool backspaceInExams = true;
    // Results of lessons of a set are stored for a logged-in user and the next lesson follows.
    bool storesResults = true;
    // Exam texts: false builds the classic marks (model lines ended by CR, marks only for typed keys);
    // true keeps one typed entry and one mark entry per line and hands over every working line (each
    // ended by CR LF) with every typed character preceded by its colour mark.
    bool perLineEntries = false;

    static EnginePolicy classic() { return {}; }
    static EnginePolicy core() { return {false, false, false, false, true}; }
};

// What starts a text: its prepared working lines and what they are.
struct SessionStart {
    std::vector<std::string> lines;  // working lines, already prepared
    bool exam = false;
    int lessonNumber = 0;  // 1..count for a lesson of the set, 0 otherwise (the grade's lesson argument)
    int lessonCount = 0;   // lessons in the active set
    int setIndex = 0;      // NCurso
    std::string lessonLabel;
};

// The part of a user's saved progress that belongs to the session.
struct SavedPosition {
    LessonStats stats;
    int line = 0;      // NLinea
    int position = 0;  // PosEnLinea
    std::string tallyText;
};

// What the interrupt-on-errors switch asks the window to start.
struct InterruptRestart {
    bool practice = true;  // true: SelectLesson(index); false: StartLessonExam(index)
    int index = 0;
};

class TypingEngine {
  public:
    TypingEngine(TypingOutput& output, MeasureText measure, const Language& language, CheatMode& cheat,
                 const Clock& clock, EnginePolicy policy = EnginePolicy::classic());

    EngineOptions options;

    // Set-up by the window.
    void setKeyStateProvider(const KeyStateProvider* keys) { keys_ = keys; }
    void setMeasure(MeasureText measure);
    void setZoneWidth(int width) { zoneWidth_ = width; }
    void setUserLoggedIn(bool loggedIn) { userLoggedIn_ = loggedIn; }
    // Lines made on demand (the Personal Trainer): once the working lines run out, line `number`
    // (1-based) is asked for and added to them; nothing ends the text. Empty: the lines are fixed.
    using LineSource = std::function<std::optional<std::string>(int number)>;
    void setLineSource(LineSource source) { lineSource_ = std::move(source); }

    // Session life cycle.
    void resetSession();
    void startSession(SessionStart start);
    // Restores a saved position onto the loaded text (out-of-range line or position start at the line's
    // or the text's beginning).
    void restorePosition(const SavedPosition& saved);
    SavedPosition savedPosition() const;
    // New working lines, typing going on at the current line (the line-count limit).
    void replaceWorkingLines(std::vector<std::string> lines);
    // New working lines, restarting at the first one with the counters kept (line range, Enter option).
    // Both are ignored while the engine is idle: the reset that ended the session cleared its lines.
    void restartWithLines(std::vector<std::string> lines);

    // Keys.
    void keyPress(unsigned char ch);
    void keyUp(int virtualKey);  // Tab arrives here as virtual key 9
    // A character the code page lacks: it matches nothing and is shown as the default character.
    void keyPressOutsideCodePage();

    // AfterKey with no key: refreshes the message line, the display and the guides (and reads the next
    // letter when that option is on).
    void refreshAfterKey();

    // Option changes the window must refuse: Backspace-in-exams once an exam has counted a second,
    // the Enter option once any second has been counted.
    bool backspaceOptionLocked() const { return exam_ && stats_.seconds >= 1; }
    bool enterOptionLocked() const { return stats_.seconds >= 1; }

    // Timers and focus.
    void secondsTick(bool windowVisible = true);
    void idleTimeout();
    void stopTimers();
    void pause();
    void windowDeactivated();
    void windowActivated();

    // Option changes that re-lay out the zone.
    void setMatchCase(bool on);
    void resplitFromSegmentStart();
    void resplitAfterResize(int zoneWidth);
    // A new typing-zone font: `panelWidth` is the width of PanelLineas.
    void applyFont(MeasureText measure, int zoneWidth, int panelWidth);

    // The interrupt-on-errors switch.
    bool interruptOnErrors() const { return interruptOnErrors_; }
    void setInterruptOnErrors(bool on) { interruptOnErrors_ = on; }
    InterruptRestart toggleInterruptOnErrors();
    void noteLessonChosen(int lessonNumber) { lastLessonChosen_ = lessonNumber; }

    // State.
    bool active() const { return position_ != 0; }
    int position() const { return position_; }
    int lineNumber() const { return lineNumber_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<std::string>& workingLines() const { return lines_; }
    const std::string& currentLine() const { return current_; }
    bool exam() const { return exam_; }
    int lessonNumber() const { return lessonNumber_; }
    const LessonStats& stats() const { return stats_; }
    const ErrorTally& tally() const { return tally_; }
    int consecutiveMisses() const { return consecutiveMisses_; }
    std::span<const TypedKey> typedRecord() const;  // the keys of the displayed segment
    const std::vector<TypedKey>& lineRecord() const { return lineRecord_; }
    const std::string& lineMarks() const { return lineMarks_; }
    const std::string& examModelText() const { return examModel_; }
    const std::string& examMarksText() const { return examMarks_; }
    const std::string& message() const { return message_; }
    const std::string& shownSegment() const { return shown_; }
    const std::string& nextSegment() const { return next_; }
    bool secondsRunning() const { return secondsRunning_; }
    bool saved() const { return saved_; }
    void markSaved() { saved_ = true; }
    StatsSnapshot snapshot() const;

  private:
    bool compare(unsigned char& ch, unsigned char expected) const;
    void hit(unsigned char ch);
    void miss(unsigned char ch);
    void backspace();
    void afterKey(unsigned char typed, bool isHit);
    void advanceAfterKey(unsigned char ch);
    void nextLine();
    void endOfLesson();
    void loadCurrentLine();
    void splitFrom(std::size_t index);
    void clearDisplayedRecord();
    void repaint();
    void setMessage(std::string text);
    void startSeconds();
    void stopTimer(EngineTimer timer);
    ExamHandOver buildExamHandOver() const;
    std::string_view nextWorkingLine() const;
    unsigned char charAt(int position) const;  // 1-based; 0 outside the line

    TypingOutput& out_;
    MeasureText measure_;
    const Language& language_;
    CheatMode& cheat_;
    const Clock& clock_;
    EnginePolicy policy_;
    const KeyStateProvider* keys_ = nullptr;
    LineSource lineSource_;
    int zoneWidth_ = 1000;
    bool userLoggedIn_ = false;

    std::vector<std::string> lines_;
    std::string current_;
    int position_ = 0;
    int lineNumber_ = 0;
    bool exam_ = false;
    int lessonNumber_ = 0;
    int lessonCount_ = 0;
    int setIndex_ = 0;
    std::string lessonLabel_;

    LessonStats stats_;
    int consecutiveMisses_ = 0;
    ErrorTally tally_;

    std::vector<TypedKey> lineRecord_;    // keys typed on the current line
    std::size_t segmentRecordStart_ = 0;  // where the displayed segment's keys begin in lineRecord_
    std::string typedChars_;              // the characters of the displayed segment's keys, for measuring
    std::size_t segmentStart_ = 0;        // 0-based index in the line of the shown segment
    std::string shown_;
    std::string next_;
    int shownWidth_ = 0;

    std::string lineMarks_;
    std::string examModel_;
    std::string examMarks_;
    std::vector<std::vector<TypedKey>> finishedLineRecords_;  // per-line entries policy

    bool secondsRunning_ = false;
    bool saved_ = true;
    std::string message_;
    std::string keptMessage_;
    bool deactivated_ = false;

    unsigned sessionSerial_ = 0;  // counts session starts, so the end of a text can see a new one

    bool unmatchable_ = false;  // the key being judged is outside the code page

    bool interruptOnErrors_ = false;
    int lastLessonChosen_ = 1;
};

}  // namespace teclora
