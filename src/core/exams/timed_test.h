#pragma once
// The timed test: every keystroke consumes one character of the text, right or wrong; wrong
// characters stay marked. The test ends when the time runs out or the text is used up.
// The window calls these operations from its events and then paints view().

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/language.h"

namespace teclora {

// The answer of the time box: seconds, or why it was refused.
struct TestTimeAnswer {
    int seconds = 0;
    bool accepted = false;
    bool showInvalidMessage = false;  // a non-empty answer that gives no time
    bool beyondClock = false;         // refused as longer than the clock counts
};
// The longest test the clock counts, in seconds (35791394 min. 7 sg.).
constexpr long long kLongestTestSeconds = std::numeric_limits<int>::max();
// "2" is two minutes, "1:30" ninety seconds, ":45" forty-five; non-numbers count as 0.
TestTimeAnswer parseTestTime(const std::string& answer, bool confirmed);
// The message for a refused answer: not valid, or longer than the longest time (which it names).
std::string testTimeRefusal(const Language& language, const TestTimeAnswer& answer);
// "Dispondrá de un total de 1 min. 30 sg. desde el momento en que pulse la primera tecla del texto"
std::string testTimeNotice(const Language& language, int seconds);

// Everything the test hands to the exam results window.
struct TimedTestResult {
    int hits = 0;
    int errors = 0;
    int seconds = 0;
    int limitMinutes = 0;
    int limitSeconds = 0;
    std::string modelText;  // every line presented, each followed by CR
    std::string typedText;  // every typed line with its marks, each followed by "</>"
    std::string labelPPM;
    std::string labelErrors;
};

// What the window shows.
struct TimedTestView {
    std::string lineToCopy;   // LabelACopiar
    std::string typedMarked;  // the coloured label
    std::string typedPlain;   // LabelCopiado2, used for its width
    int arrowLeft = 0;
    bool arrowVisible = false;
    std::string labelPPM = "PPM: ";
    std::string labelErrors;
    std::string labelTime;
    int barInnerWidth = 0;
    bool clockRunning = false;
};

class TimedTest {
  public:
    using Measure = std::function<int(const std::string&)>;

    // `measure` gives the width of CP1252 text in the typing font.
    TimedTest(const Language& language, Measure measure);

    // The sizes the rules depend on (the typing band and the error bar).
    void setBandWidth(int width) { bandWidth_ = width; }
    void setBarWidth(int width) { barWidth_ = width; }

    int allottedSeconds() const { return allotted_; }
    bool running() const { return position_ > 0; }
    bool clockRunning() const { return view_.clockRunning; }
    const TimedTestView& view() const { return view_; }

    // Starts a test on prepared lines (each ending with "¶"). Returns the result at once when the
    // text has no line to copy.
    std::optional<TimedTestResult> start(std::vector<std::string> lines, int allottedSeconds);

    struct KeyOutcome {
        const char* sound = nullptr;  // "ACIERTO" or "FALLO"
        bool pause = false;           // Escape: show the pause message, then call endPause()
        std::optional<TimedTestResult> finished;
    };
    // One character (CP1252 byte; Enter as 13; -1 for a key the code page lacks).
    KeyOutcome keyPress(int ch);
    // Escape: the clock stops while the pause message is shown.
    void endPause(bool clockWasRunning);
    // The clock's tick.
    std::optional<TimedTestResult> tick();
    // The window closes: a test in progress is dropped.
    void close();
    void reset();
    void applyLanguage();

    int hits() const { return hits_; }
    int errors() const { return errors_; }
    int elapsed() const { return elapsed_; }

  private:
    std::optional<TimedTestResult> presentNextLine();
    TimedTestResult finish();
    void refreshFigures();
    void show(unsigned char ch, bool correct);

    const Language& language_;
    Measure measure_;
    int bandWidth_ = 702;
    int barWidth_ = 97;

    int allotted_ = 300;
    int hits_ = 0;
    int errors_ = 0;
    int elapsed_ = 0;
    size_t lineCounter_ = 0;
    size_t position_ = 0;  // 1-based; 0: no test
    std::vector<std::string> lines_;
    std::string currentLine_;
    std::string typedLine_;
    std::string expectedRecord_;
    std::string typedRecord_;
    TimedTestView view_;
};

int timedTestPpm(int hits, int elapsed);
int timedTestErrorPercent(int hits, int errors);

}  // namespace teclora
