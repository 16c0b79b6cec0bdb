/*
 * Runs a timed copy test. start stores the allotted time, clears the state and presents the first
 * non-blank line. keyPress compares each key with the current line at the 1-based position_. tick
 * advances the clock by one second, and the test ends when time runs out or the lines are used up.
 * finish returns the result and resets. position_ 0 means no test is under way, so keyPress and
 * tick ignore input. view_ holds what the window shows.
 */
#include "core/exams/timed_test.h"

#include "core/foundation/colored_label_markup.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/number_parse.h"

namespace teclora {
namespace {

constexpr char kPilcrow = static_cast<char>(0xB6);

// A typed part of the answer, 0 when it is no number; a huge one stays huge, to be refused as such.
long long answerPart(std::string_view text) {
    // Blanks around the number are allowed and huge values saturate rather than wrap.
    return intOr(text, 0, {.blanksAround = true, .saturate = true});
}

// "35791394 min. 7 sg.", as the notice writes a time.
std::string minutesAndSeconds(long long seconds) {
    // 125 seconds gives "2 min. 5 sg.".
    return std::to_string(seconds / 60) + " min. " + std::to_string(seconds % 60) + " sg.";
}

bool blank(const std::string& s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

}  // namespace

int timedTestPpm(int hits, int elapsed) {
    // Integer division truncates, so 90 hits in 45 seconds gives 120. Zero elapsed time gives 0
    // instead of a division by zero.
    return elapsed > 0 ? hits * 60 / elapsed : 0;
}

int timedTestErrorPercent(int hits, int errors) {
    // 45 hits and 5 errors give 10. With no keys typed the result is 0.
    return hits + errors > 0 ? errors * 100 / (hits + errors) : 0;
}

TestTimeAnswer parseTestTime(const std::string& answer, bool confirmed) {
    TestTimeAnswer out;
    const std::string_view text(answer);
    const size_t colon = text.find(':');
    long long seconds = 0;
    if (colon == std::string_view::npos) {
        seconds = answerPart(text) * 60;
    } else {
        // "3:30" gives 3 * 60 + 30 = 210 seconds, and "5" alone gives 300.
        seconds = answerPart(text.substr(0, colon)) * 60 + answerPart(text.substr(colon + 1));
    }
    // An unconfirmed answer yields the default: not accepted, with no message.
    if (!confirmed) return out;
    if (seconds > 0 && seconds <= kLongestTestSeconds) {
        out.seconds = static_cast<int>(seconds);
        out.accepted = true;
    } else if (!answer.empty()) {
        out.showInvalidMessage = true;
        out.beyondClock = seconds > kLongestTestSeconds;
    }
    return out;
}

std::string testTimeRefusal(const Language& language, const TestTimeAnswer& answer) {
    if (!answer.beyondClock) return language.text(Txt::TimedTestBadTime);
    return language.text(Txt::TimedTestLongestTime) + minutesAndSeconds(kLongestTestSeconds);
}

std::string testTimeNotice(const Language& language, int seconds) {
    std::string text = language.text(Txt::TimedTestNoticeStart) + std::to_string(seconds / 60) + " min. ";
    // 120 seconds shows "2 min." with no seconds part, while 90 seconds shows "1 min. 30 sg.".
    if (seconds % 60 > 0) text += std::to_string(seconds % 60) + " sg. ";
    return text + language.text(Txt::TimedTestNoticeEnd);
}

TimedTest::TimedTest(const Language& language, Measure measure)
    : language_(language), measure_(std::move(measure)) {
    applyLanguage();
}

void TimedTest::applyLanguage() {
    // While a test runs the labels keep their figures; the next refresh uses the new language.
    if (running()) return;
    view_.labelErrors = language_.text(Txt::StatErrors);
    view_.labelTime = language_.text(Txt::StatTime) + std::to_string(allotted_);
}

std::optional<TimedTestResult> TimedTest::start(std::vector<std::string> lines, int allottedSeconds) {
    // allotted_ is set before reset because reset writes the time label from it. The lines are
    // stored after reset because reset clears lines_.
    allotted_ = allottedSeconds;
    reset();
    lines_ = std::move(lines);
    view_.arrowVisible = true;
    view_.labelPPM = "PPM:";
    view_.labelErrors = cp("Nº de errores:");
    view_.barInnerWidth = 0;
    // If every line is blank, presentNextLine finishes at once, so start can already return a
    // result.
    return presentNextLine();
}

std::optional<TimedTestResult> TimedTest::presentNextLine() {
    // A finished line joins the expected record ending in CR and the typed record ending in "</>".
    // Right after reset both lines are empty, so nothing is added.
    if (!currentLine_.empty()) expectedRecord_ += currentLine_ + "\r";
    if (!typedLine_.empty()) typedRecord_ += typedLine_ + "</>";
    typedLine_.clear();
    position_ = 1;
    while (lineCounter_ < lines_.size() && blank(lines_[lineCounter_])) ++lineCounter_;
    if (lineCounter_ >= lines_.size()) return finish();
    currentLine_ = lines_[lineCounter_++];
    view_.lineToCopy = currentLine_;
    view_.typedMarked.clear();
    view_.typedPlain.clear();
    view_.arrowLeft = 0;
    return std::nullopt;
}

void TimedTest::show(unsigned char ch, bool correct) {
    // What was typed is data: "<" and keys without a visible character are written so that the
    // coloured label and the page show them as typed.
    const std::string piece = markedKey(ch, correct);
    view_.typedMarked += piece;
    typedLine_ += piece;
    view_.typedPlain += static_cast<char>(visibleTypedChar(ch));
    // Once the typed row comes within 10 units of the band's width, both rows restart. Since
    // position_ is 1-based and not yet advanced, substr(position_) starts just after the character
    // that was typed.
    if (measure_(view_.typedPlain) >= bandWidth_ - 10) {
        // The rows shift: both restart from the character after the one just typed.
        view_.typedMarked.clear();
        view_.typedPlain.clear();
        view_.lineToCopy = position_ < currentLine_.size() ? currentLine_.substr(position_) : std::string();
    }
    view_.arrowLeft = measure_(view_.typedPlain);
}

TimedTest::KeyOutcome TimedTest::keyPress(int ch) {
    KeyOutcome out;
    if (position_ == 0) return out;
    // Escape (27) pauses the clock and consumes no character.
    if (ch == 27) {
        out.pause = true;
        view_.clockRunning = false;
        return out;
    }
    view_.clockRunning = true;
    // Enter (13) becomes 0xB6 so it can match the pilcrow that ends a line.
    if (ch == 13) ch = 0xB6;
    const bool correct = ch >= 0 && ch <= 255 && static_cast<char>(ch) == currentLine_[position_ - 1];
    // A key that the code page lacks still consumes a character; it is shown as the default one.
    const auto shown = static_cast<unsigned char>(ch >= 0 && ch <= 255 ? ch : kCp1252DefaultChar);
    out.sound = correct ? "ACIERTO" : "FALLO";
    show(shown, correct);
    if (correct) {
        ++hits_;
    } else {
        ++errors_;
    }
    ++position_;
    // The figures count this key before a finished text is handed over.
    refreshFigures();
    if (position_ > currentLine_.size()) out.finished = presentNextLine();
    return out;
}

void TimedTest::endPause(bool clockWasRunning) {
    // The clock resumes only if it ran before the pause and a test is still running.
    view_.clockRunning = clockWasRunning && running();
}

void TimedTest::refreshFigures() {
    view_.labelPPM = "PPM: " + std::to_string(timedTestPpm(hits_, elapsed_));
    view_.labelErrors = language_.text(Txt::StatErrors) + std::to_string(errors_) + " (" +
                        std::to_string(timedTestErrorPercent(hits_, errors_)) + "%)";
}

std::optional<TimedTestResult> TimedTest::tick() {
    if (!view_.clockRunning || position_ == 0) return std::nullopt;
    ++elapsed_;
    refreshFigures();
    view_.barInnerWidth =
        allotted_ > 0 ? static_cast<int>(static_cast<long long>(barWidth_ - 2) * elapsed_ / allotted_) : 0;
    view_.labelTime = language_.text(Txt::StatTime) + std::to_string(allotted_ - elapsed_);
    if (elapsed_ >= allotted_) {
        // Time is up in the middle of a line: the whole line counts as the text to copy.
        expectedRecord_ += currentLine_;
        typedRecord_ += typedLine_;
        currentLine_.clear();
        typedLine_.clear();
        return finish();
    }
    return std::nullopt;
}

TimedTestResult TimedTest::finish() {
    TimedTestResult r;
    r.hits = hits_;
    r.errors = errors_;
    r.seconds = elapsed_;
    // The limit is split for the results page, so 210 seconds gives 3 and 30.
    r.limitMinutes = allotted_ / 60;
    r.limitSeconds = allotted_ % 60;
    r.modelText = expectedRecord_;
    r.typedText = typedRecord_;
    r.labelPPM = view_.labelPPM;
    r.labelErrors = view_.labelErrors;
    // The result is built before reset, which zeroes the counters and clears the records it reads.
    reset();
    return r;
}

void TimedTest::reset() {
    view_.clockRunning = false;
    hits_ = errors_ = elapsed_ = 0;
    lineCounter_ = 0;
    position_ = 0;
    lines_.clear();
    currentLine_.clear();
    typedLine_.clear();
    expectedRecord_.clear();
    typedRecord_.clear();
    view_.lineToCopy.clear();
    view_.typedMarked.clear();
    view_.typedPlain.clear();
    view_.arrowLeft = 0;
    view_.arrowVisible = false;
    view_.labelTime = language_.text(Txt::StatTime) + std::to_string(allotted_);
}

void TimedTest::close() {
    reset();
    view_.labelPPM = "PPM: ";
    view_.labelErrors = language_.text(Txt::StatErrors);
    std::string time = language_.text(Txt::StatTime);
    while (!time.empty() && time.back() == ' ') time.pop_back();
    view_.labelTime = time;
    view_.barInnerWidth = 0;
}

}  // namespace teclora
