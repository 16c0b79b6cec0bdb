/*
 * Implements the typing session engine. Each key enters through keyPress, which judges it with
 * compare and passes it to hit or miss. Both call afterKey to update the message, exam marks,
 * segment split and guides, and advanceAfterKey moves the position and calls nextLine at the end
 * of a line. nextLine skips blank lines, can ask a line source for more, and calls endOfLesson
 * after the last line, which builds the LessonEnd and may reset the engine. A position_ of 0 means
 * idle, and most entry points return early on it. splitFrom keeps segmentStart_, shown_, next_ and
 * shownWidth_ consistent with measure_ and zoneWidth_.
 */
#include "core/classic/typing_engine.h"

#include <utility>

#include "core/content/prepare_lines.h"
#include "core/foundation/colored_label_markup.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_sounds.h"
#include "core/foundation/text_table.h"

namespace teclora {
namespace {

constexpr unsigned char kEscape = 27;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kCarriageReturn = 13;

// ñ and the accented vowels, which the special-letter option does not check.
bool isSpecialLetter(unsigned char c) {
    switch (c) {
        case 0xC1:  // Á
        case 0xC9:  // É
        case 0xCD:  // Í
        case 0xD1:  // Ñ
        case 0xD3:  // Ó
        case 0xDA:  // Ú
        case 0xE1:  // á
        case 0xE9:  // é
        case 0xED:  // í
        case 0xF1:  // ñ
        case 0xF3:  // ó
        case 0xFA:  // ú
            return true;
        default:
            return false;
    }
}

// The comparison fold when case is not distinguished: A-Z to a-z and Ñ to ñ.
unsigned char fold(unsigned char c) {
    // Adding 32 maps ASCII capitals to lower case; Ñ is the only non-ASCII letter folded, so Á and
    // á still differ here.
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c == 0xD1) return 0xF1;
    return c;
}

}  // namespace

TypingEngine::TypingEngine(TypingOutput& output, MeasureText measure, const Language& language,
                           CheatMode& cheat, const Clock& clock, EnginePolicy policy)
    : out_(output),
      measure_(std::move(measure)),
      language_(language),
      cheat_(cheat),
      clock_(clock),
      policy_(policy) {
    lineRecord_.reserve(256);
    typedChars_.reserve(256);
}

void TypingEngine::setMeasure(MeasureText measure) {
    measure_ = std::move(measure);
    // The shown segment is re-measured so the fill check in afterKey uses the new font's width.
    shownWidth_ = measure_(shown_);
}

// ---------------------------------------------------------------------------------------------------
// Session life cycle

void TypingEngine::resetSession() {
    // Going through stopTimer also clears secondsRunning_, so the next key starts the seconds
    // timer again.
    stopTimer(EngineTimer::Seconds);
    stats_ = {};
    lineNumber_ = 0;
    position_ = 0;
    current_.clear();
    lines_.clear();
    shown_.clear();
    next_.clear();
    shownWidth_ = 0;
    segmentStart_ = 0;
    lessonLabel_.clear();
    consecutiveMisses_ = 0;
    saved_ = true;
    lineRecord_.clear();
    segmentRecordStart_ = 0;
    typedChars_.clear();
    exam_ = false;
    lineMarks_.clear();
    examModel_.clear();
    examMarks_.clear();
    finishedLineRecords_.clear();
    // Cheat mode is decided afresh at each reset from the keys held at that moment; without a
    // key-state provider it is off.
    cheat_.on = keys_ != nullptr && cheatComboHeld(*keys_);
    tally_.clear();

    out_.showSegments(shown_, next_);
    out_.showTyped({}, 0);
    setMessage({});
    out_.showArrow(false);
    out_.sessionReset();
}

void TypingEngine::startSession(SessionStart start) {
    resetSession();
    // Incremented after the reset, so endOfLesson can tell whether a new session began during its
    // lessonFinished call.
    ++sessionSerial_;
    exam_ = start.exam;
    lessonNumber_ = start.lessonNumber;
    lessonCount_ = start.lessonCount;
    setIndex_ = start.setIndex;
    lessonLabel_ = std::move(start.lessonLabel);
    lines_ = std::move(start.lines);
    // Only lessons of a set update the lesson that toggleInterruptOnErrors restarts.
    if (!exam_ && lessonNumber_ >= 1) lastLessonChosen_ = lessonNumber_;
    out_.showArrow(true);
    out_.refreshStats(snapshot());
    // With lineNumber_ 0, nextLine moves to the first non-blank line and sets position_ to 1,
    // which makes the engine active; if every line is blank it ends the lesson at once.
    nextLine();
}

void TypingEngine::restorePosition(const SavedPosition& saved) {
    if (lines_.empty()) return;
    stats_ = saved.stats;
    tally_.fromText(saved.tallyText);
    consecutiveMisses_ = 0;
    lineMarks_.clear();
    int line = saved.line;
    int position = saved.position;
    if (line < 1 || line > lineCount()) {
        line = 1;
        position = 1;
    }
    lineNumber_ = line;
    loadCurrentLine();
    // The position is checked against the line as loaded, so it cannot point past the end of the
    // line.
    if (position < 1 || position > static_cast<int>(current_.size())) position = 1;
    position_ = position;
    clearDisplayedRecord();
    lineRecord_.clear();
    segmentRecordStart_ = 0;
    // position_ - 1 is the 0-based index of the next key, so the shown segment starts at the key
    // still to be typed.
    splitFrom(static_cast<std::size_t>(position_ - 1));
    out_.showArrow(true);
    // A key value of 0 refreshes the message, display and guides without counting anything.
    afterKey(0, true);
    saved_ = true;
    out_.refreshStats(snapshot());
}

SavedPosition TypingEngine::savedPosition() const {
    return {stats_, lineNumber_, position_, tally_.text()};
}

void TypingEngine::replaceWorkingLines(std::vector<std::string> lines) {
    // An idle engine has no text: the reset at the end of a session cleared its lines.
    if (position_ == 0) return;
    lines_ = std::move(lines);
    // The preview of the next line may have changed.
    splitFrom(segmentStart_);
    out_.refreshStats(snapshot());
}

void TypingEngine::restartWithLines(std::vector<std::string> lines) {
    // A session that has ended is not started again from here.
    if (position_ == 0) return;
    lines_ = std::move(lines);
    // Clearing current_ keeps nextLine from appending the old line to the exam model text.
    // lineNumber_ 0 also keeps it from storing a per-line record, while stats_ and tally_ carry
    // over.
    current_.clear();
    lineMarks_.clear();
    examModel_.clear();
    examMarks_.clear();
    finishedLineRecords_.clear();
    lineRecord_.clear();
    segmentRecordStart_ = 0;
    typedChars_.clear();
    consecutiveMisses_ = 0;
    lineNumber_ = 0;
    position_ = 1;
    nextLine();
}

// ---------------------------------------------------------------------------------------------------
// Keys

void TypingEngine::keyPress(unsigned char ch) {
    if (position_ == 0) return;
    if (ch == kEscape) {
        pause();
        return;
    }
    // The first key starts the seconds timer; every key restarts the idle timer.
    startSeconds();
    out_.startTimer(EngineTimer::Idle);
    saved_ = false;
    out_.workTyped();
    // Enter is judged as the end-of-line mark, so a line that ends in that mark is finished with
    // Enter.
    if (ch == kCarriageReturn) ch = static_cast<unsigned char>(kEndOfLineMark);

    // Backspace is handled only in exams, and only when both the option and the policy allow it;
    // otherwise code 8 is judged like any other key.
    if (exam_ && ch == kBackspace && options.allowBackspace && policy_.backspaceInExams) {
        backspace();
    } else {
        const unsigned char expected = charAt(position_);
        // compare may rewrite ch (to upper case, or to the expected character), and the rewritten
        // value is what gets recorded.
        if (compare(ch, expected)) {
            hit(ch);
        } else {
            miss(ch);
        }
    }
    out_.refreshStats(snapshot());
}

void TypingEngine::refreshAfterKey() {
    if (position_ == 0) return;
    afterKey(0, true);
}

void TypingEngine::keyPressOutsideCodePage() {
    // The flag lasts only for this call: compare then rejects the key, unless cheat mode is on
    // under lenient judging.
    unmatchable_ = true;
    keyPress(static_cast<unsigned char>(kCp1252DefaultChar));
    unmatchable_ = false;
}

void TypingEngine::keyUp(int virtualKey) {
    // Tab is judged on key release as character 9.
    if (virtualKey == 9) keyPress(9);
}

bool TypingEngine::compare(unsigned char& ch, unsigned char expected) const {
    // Under exact judging, cheat mode and leniency do not apply.
    if (!policy_.lenientJudging) return !unmatchable_ && ch == expected;
    // Without matchCase the line is shown in capitals by loadCurrentLine, so the typed key is
    // raised to match.
    if (!options.matchCase) ch = lessonUpper(ch);
    if (cheat_.on) {
        ch = expected;
        return true;
    }
    if (unmatchable_) return false;
    // An accented vowel or ñ accepts any key and is recorded as the expected letter.
    if (options.noSpecialLetters && isSpecialLetter(expected)) {
        ch = expected;
        return true;
    }
    if (options.matchCase) return ch == expected;
    return fold(ch) == fold(expected);
}

void TypingEngine::hit(unsigned char ch) {
    out_.playFeedback(kSoundHit);
    // The key is recorded before afterKey so the fill check measures it. position_ has not moved
    // yet, which is why afterKey looks one character ahead.
    lineRecord_.push_back({true, ch});
    typedChars_ += static_cast<char>(ch);
    afterKey(ch, true);
    consecutiveMisses_ = 0;
    ++stats_.hits;
    advanceAfterKey(ch);
}

void TypingEngine::miss(unsigned char ch) {
    out_.playFeedback(kSoundMiss);
    // A practice miss is not recorded and does not advance, so the same character must be typed
    // again.
    if (exam_) {
        lineRecord_.push_back({false, ch});
        typedChars_ += static_cast<char>(ch);
    }
    const unsigned char expected = charAt(position_);
    afterKey(ch, false);
    ++consecutiveMisses_;
    // In practice only the first miss of a run counts. Example: three wrong keys on one character
    // add 1 error, while in an exam they add 3.
    if (exam_ || consecutiveMisses_ == 1) {
        ++stats_.errors;
        // The expected character is tallied, not the typed one. With tallyOutsideAlphabet off,
        // characters whose tally index is 0 are not counted.
        if (policy_.tallyOutsideAlphabet || tallyIndex(expected) != 0) tally_.count(expected);
    }
    if (exam_) advanceAfterKey(ch);
}

// The position moves on; a word ends at the end of the line or where a space follows a typed key.
void TypingEngine::advanceAfterKey(unsigned char ch) {
    ++position_;
    // Example for "ab cd": typing 'b' leaves position 3 on a space, which counts a word; passing
    // the end of the line counts the second.
    if (position_ > static_cast<int>(current_.size())) {
        ++stats_.words;
        nextLine();
        return;
    }
    // The typed key decides this, so in an exam a wrong space typed before a space completes no
    // word.
    if (ch != ' ' && charAt(position_) == ' ') ++stats_.words;
}

void TypingEngine::backspace() {
    // Keys of earlier segments can no longer be removed, because their display was cleared.
    if (lineRecord_.size() <= segmentRecordStart_) return;  // nothing typed on the displayed segment
    const TypedKey removed = lineRecord_.back();
    lineRecord_.pop_back();
    if (!typedChars_.empty()) typedChars_.pop_back();
    const std::size_t markLength = markedKey(removed.ch, removed.hit).size();
    // Removes the removed key's own mark length, mirroring what afterKey appended. The tally and
    // consecutiveMisses_ are left as they are.
    lineMarks_.resize(lineMarks_.size() >= markLength ? lineMarks_.size() - markLength : 0);
    if (removed.hit) {
        --stats_.hits;
    } else {
        --stats_.errors;
    }
    // Undo the word the removed key completed: the key, not the text under it, decided that (a
    // wrong letter typed against a space before another space completed one).
    if (removed.ch != ' ' && charAt(position_) == ' ') --stats_.words;
    --position_;
    afterKey(0, true);
}

void TypingEngine::afterKey(unsigned char typed, bool isHit) {
    // 1. The next character to type (the position is advanced after this).
    unsigned char next;
    // After a practice miss the position stays, so the guides point at the current character.
    // After a hit or an exam miss the position is about to advance, so they point one character
    // further.
    if (typed == 0 || (!isHit && !exam_)) {
        next = charAt(position_);
    } else {
        next = charAt(position_ + 1);
    }

    // 2. The message line.
    if (!exam_ && typed != 0 && !isHit) {
        const int lang = language_.value();
        std::string text = tableText(Txt::MsgYouPressedPrefix, lang);
        text += keyName(typed, lang);
        text += '"';
        text += tableText(Txt::MsgPressPrefix, lang);
        text += keyName(charAt(position_), lang);
        text += '"';
        setMessage(std::move(text));
    } else if (!message_.empty()) {
        setMessage({});
    }

    // 3. Exam marks.
    if (exam_ && typed != 0) {
        lineMarks_ += markedKey(typed, isHit);
    }

    // 4. The typed keys fill the shown segment: show the next one.
    if (current_.size() > 1 && measure_(typedChars_) >= shownWidth_) {
        clearDisplayedRecord();
        splitFrom(static_cast<std::size_t>(position_));
    }

    // 5. Repaint and place the arrow.
    repaint();

    // 6, 7. Guides and the letter read aloud.
    if (options.showHands) out_.guideHands(next, options.fingerColours);
    if (options.showKeyboard) out_.guideKeyboard(next, options.fingerColours);
    // next is 0 past the end of the line, and then nothing is read aloud.
    if (options.readLetters && next != 0) out_.readLetter(next);
}

void TypingEngine::nextLine() {
    if (!current_.empty()) {
        // The finished line goes into the exam model text ending in CR, and its marks end in the
        // label line break.
        examModel_ += current_;
        examModel_ += '\r';
    }
    if (!lineMarks_.empty()) {
        examMarks_ += lineMarks_;
        examMarks_ += kLabelLineBreak;
    }
    lineMarks_.clear();
    // lineNumber_ >= 1 skips the call that starts a session, which has no finished line.
    if (policy_.perLineEntries && lineNumber_ >= 1) finishedLineRecords_.push_back(lineRecord_);
    position_ = 1;

    // Lines that are blank once trimmed are skipped. With a line source, each line past the end is
    // requested as it is reached, and an empty answer lets the text end.
    do {
        ++lineNumber_;
        if (lineNumber_ > lineCount() && lineSource_) {
            if (std::optional<std::string> made = lineSource_(lineNumber_))
                lines_.push_back(std::move(*made));
        }
    } while (lineNumber_ <= lineCount() && trimBlanks(lines_[lineNumber_ - 1]).empty());
    if (lineNumber_ > lineCount()) {
        // The number goes back to the last line so the final snapshot reads N / N.
        --lineNumber_;
        endOfLesson();
        return;
    }

    loadCurrentLine();
    lineRecord_.clear();
    segmentRecordStart_ = 0;
    typedChars_.clear();
    consecutiveMisses_ = 0;
    splitFrom(0);
    out_.showTyped({}, 0);
    afterKey(0, true);
    clearDisplayedRecord();
    repaint();
    out_.refreshStats(snapshot());
}

void TypingEngine::endOfLesson() {
    // The final figures are shown before the bars are filled and the timers stop.
    out_.refreshStats(snapshot());
    out_.showFullProgress();
    stopTimers();
    const int lang = language_.value();
    setMessage(tableText(Txt::MsgFinished, lang) + " " + lessonLabel_);

    LessonEnd end;
    end.exam = exam_;
    end.stats = stats_;
    end.lineCount = lineCount();
    end.lessonNumber = lessonNumber_;
    end.setIndex = setIndex_;
    end.grade = GradeOf(stats_, lessonNumber_);
    end.tally = tally_;
    end.lessonLabel = lessonLabel_;
    end.finishedAt = clock_.now();
    end.doneOn = tableText(Txt::ResultsDoneOn, lang) + formatLongDateTime(end.finishedAt, lang);
    end.dateText = formatShortDateTime(end.finishedAt);
    end.useEnter = options.useEnter;
    if (exam_) end.examResults = buildExamHandOver();

    // A result is stored only for a logged-in user on a lesson of the set, under a policy that
    // stores results; exams and files have lesson number 0 and are never stored.
    if (policy_.storesResults && userLoggedIn_ && lessonNumber_ >= 1 && lessonNumber_ <= lessonCount_) {
        LessonResult r;
        r.nLineas = end.lineCount;
        r.nLeccion = lessonNumber_;
        r.fechaHora = end.doneOn;
        r.fecha = end.dateText;
        r.nota = end.grade;
        r.nAciertos = stats_.hits;
        r.nErrores = stats_.errors;
        r.nSegundos = stats_.seconds;
        r.nPalabras = stats_.words;
        r.nCurso = setIndex_;
        r.nErroresCaracteres = tally_.text();
        r.utilizarIntro = options.useEnter;
        end.result = std::move(r);
        if (lessonNumber_ < lessonCount_) {
            end.next = AfterLesson::SelectNextLesson;
            // The 1-based lesson number is the 0-based index of the next lesson. Example:
            // finishing lesson 3 selects index 3, which is lesson 4.
            end.nextLessonIndex = lessonNumber_;
        } else {
            end.lastLessonOfSet = true;
        }
    }

    // The window may start the next lesson from here; a session started then is left alone.
    const unsigned serial = sessionSerial_;
    out_.lessonFinished(end);
    if (end.next == AfterLesson::Reset && serial == sessionSerial_) resetSession();
}

ExamHandOver TypingEngine::buildExamHandOver() const {
    ExamHandOver h;
    const int lang = language_.value();
    h.hits = stats_.hits;
    h.errors = stats_.errors;
    h.seconds = stats_.seconds;
    if (policy_.perLineEntries) {
        // Every working line goes into the model text, each ending in CR LF, with one mark line
        // per finished line record.
        for (const std::string& line : lines_) {
            h.modelText += line;
            h.modelText += "\r\n";
        }
        for (const auto& record : finishedLineRecords_) {
            for (const TypedKey& key : record) {
                h.marksText += key.hit ? kLabelLimeMark : kLabelRedMark;
                h.marksText += labelLiteral(key.ch);
            }
            h.marksText += kLabelLineBreak;
        }
    } else {
        h.modelText = examModel_;
        h.marksText = examMarks_;
    }
    // Empty widths are enough because only the captions are copied.
    const StatsDisplay d = RefreshStats(snapshot(), lang, {});
    h.labelNPalabras = d.labelNPalabras;
    h.labelPalabrasM = d.labelPalabrasM;
    h.labelPPM = d.labelPPM;
    h.labelTiempo = d.labelTiempo;
    h.labelNErrores = d.labelNErrores;
    h.labelNAciertos = d.labelNAciertos;
    h.labelNota = d.labelNota;
    h.labelNLineas = tableText(Txt::StatLineCount, lang) + std::to_string(lineCount());
    h.labelRetroceso = tableText(
        options.allowBackspace ? Txt::LabelBackspaceAllowedYes : Txt::LabelBackspaceAllowedNo, lang);
    h.tally = tally_;
    h.lessonLabel = lessonLabel_;
    h.useEnter = options.useEnter;
    h.fromCore = policy_.perLineEntries;
    return h;
}

// ---------------------------------------------------------------------------------------------------
// Timers and focus

void TypingEngine::secondsTick(bool windowVisible) {
    // Seconds count only while the timer runs and the window is visible.
    if (!secondsRunning_ || !windowVisible) return;
    ++stats_.seconds;
    out_.refreshStats(snapshot());
}

void TypingEngine::idleTimeout() {
    // Both timers stop; the next key restarts the seconds timer through startSeconds.
    stopTimers();
}

void TypingEngine::stopTimers() {
    stopTimer(EngineTimer::Seconds);
    out_.stopTimer(EngineTimer::Idle);
}

void TypingEngine::pause() {
    if (position_ == 0) return;
    stopTimers();
    out_.showPause();
}

void TypingEngine::windowDeactivated() {
    // A repeated deactivation returns here, so the kept message is not overwritten by the warning.
    if (deactivated_) return;
    keptMessage_ = message_;
    message_ = tableText(Txt::LabelWindowDeactivated, language_.value());
    out_.showMessage(message_);
    deactivated_ = true;
}

void TypingEngine::windowActivated() {
    if (!deactivated_) return;
    deactivated_ = false;
    // What comes back is the kept message, which setMessage replaces with anything set while the
    // window was inactive.
    setMessage(std::move(keptMessage_));
    keptMessage_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Option changes and re-layouts

void TypingEngine::setMatchCase(bool on) {
    options.matchCase = on;
    // The option is stored even when idle. While active, the line is reloaded so capitals follow
    // the new setting.
    if (position_ == 0 || lineNumber_ == 0) return;
    loadCurrentLine();
    splitFrom(segmentStart_);
    repaint();
    if (options.showHands && position_ < static_cast<int>(current_.size())) {
        out_.guideHands(charAt(position_), options.fingerColours);
    }
}

void TypingEngine::resplitFromSegmentStart() {
    if (position_ == 0) return;
    splitFrom(segmentStart_);
    repaint();
}

void TypingEngine::resplitAfterResize(int zoneWidth) {
    zoneWidth_ = zoneWidth;
    if (position_ == 0) return;
    // From where the shown segment really starts: looking its text up in the line would send a
    // drill such as "asdf asdf" back to an earlier copy, away from the keys already typed.
    splitFrom(segmentStart_);
    repaint();
}

void TypingEngine::applyFont(MeasureText measure, int zoneWidth, int panelWidth) {
    setMeasure(std::move(measure));
    zoneWidth_ = zoneWidth;
    if (position_ == 0) return;
    // Re-splits at the next key when the typed text already fills the shown segment in the new
    // font, or when the segment comes within 20 of the panel width.
    if (measure_(typedChars_) >= shownWidth_ || shownWidth_ >= panelWidth - 20) {
        clearDisplayedRecord();
        splitFrom(static_cast<std::size_t>(position_ - 1));
    }
    repaint();
}

InterruptRestart TypingEngine::toggleInterruptOnErrors() {
    interruptOnErrors_ = !interruptOnErrors_;
    // Returns the 0-based index of the last lesson chosen. Example: lesson 1 gives index 0.
    return {interruptOnErrors_, lastLessonChosen_ - 1};
}

// ---------------------------------------------------------------------------------------------------
// Helpers

std::span<const TypedKey> TypingEngine::typedRecord() const {
    // Only the keys typed since the displayed segment began.
    return std::span<const TypedKey>(lineRecord_).subspan(segmentRecordStart_);
}

StatsSnapshot TypingEngine::snapshot() const {
    StatsSnapshot s;
    s.stats = stats_;
    s.lineNumber = lineNumber_;
    s.lineCount = lineCount();
    s.position = position_;
    s.lineLength = static_cast<int>(current_.size());
    s.lessonNumber = lessonNumber_;
    return s;
}

void TypingEngine::loadCurrentLine() {
    const std::string& line = lines_[lineNumber_ - 1];
    // Exact judging types the line as it is written.
    current_ = options.matchCase || !policy_.lenientJudging ? line : lessonUpper(line);
}

void TypingEngine::splitFrom(std::size_t index) {
    SegmentPair pair =
        SplitForDisplay(current_, index, measure_, zoneWidth_, options.noBreakWords, nextWorkingLine());
    // Clamped the same way SplitForDisplay clamps its start, so segmentStart_ stays inside the
    // line.
    segmentStart_ = index > current_.size() ? current_.size() : index;
    shown_ = std::move(pair.shown);
    next_ = std::move(pair.next);
    shownWidth_ = measure_(shown_);
    out_.showSegments(shown_, next_);
}

void TypingEngine::clearDisplayedRecord() {
    segmentRecordStart_ = lineRecord_.size();
    typedChars_.clear();
}

void TypingEngine::repaint() {
    out_.showTyped(typedRecord(), measure_(typedChars_));
}

void TypingEngine::setMessage(std::string text) {
    // While the window is off its warning stays up; what comes meanwhile (the next lesson's empty line)
    // is what it gives way to, not the text it covered.
    if (deactivated_) {
        keptMessage_ = std::move(text);
        return;
    }
    message_ = std::move(text);
    out_.showMessage(message_);
}

void TypingEngine::startSeconds() {
    if (secondsRunning_) return;
    secondsRunning_ = true;
    out_.startTimer(EngineTimer::Seconds);
}

void TypingEngine::stopTimer(EngineTimer timer) {
    if (timer == EngineTimer::Seconds) secondsRunning_ = false;
    out_.stopTimer(timer);
}

std::string_view TypingEngine::nextWorkingLine() const {
    // lineNumber_ is 1-based, so lines_[lineNumber_] is the following line; the last line has
    // none.
    if (lineNumber_ >= 1 && lineNumber_ < lineCount()) return trimBlanks(lines_[lineNumber_]);
    return {};
}

unsigned char TypingEngine::charAt(int position) const {
    // 0 stands for "no character" to afterKey, the guides and the word count.
    if (position < 1 || position > static_cast<int>(current_.size())) return 0;
    return static_cast<unsigned char>(current_[position - 1]);
}

}  // namespace teclora
