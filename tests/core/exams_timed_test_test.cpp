/*
 * Tests the timed typing test: how the answer in the time box is read and refused, the notice
 * texts, and the TimedTest state machine. After start, each keyPress consumes one character of the
 * model text. The first key starts the clock, and each tick counts one second until the limit ends
 * the test. When the test finishes, the key or tick that ended it hands back a TimedTestResult.
 * The view carries the label strings, the arrow position and the bar width, all derived from the
 * pixel-width callback given to the constructor.
 */
#include "core/exams/timed_test.h"

#include <gtest/gtest.h>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

const std::string P = "\xB6";  // the end-of-line mark

TEST(TimedTestTime, AnswersOfTheTimeBox) {
    struct Case {
        const char* answer;
        bool confirmed;
        int seconds;
        bool accepted, invalidMessage;
    };
    // Answers are minutes, "min:sec" or ":sec", with blanks around the parts allowed; an
    // unreadable seconds part as in "1:x" counts as zero. Empty or unconfirmed answers are refused
    // silently, and zero, negative or unreadable ones show the message. 35791394 min 7 s is
    // 2147483647 seconds, the largest int; one more second, or 99999999 minutes (5999999940 s), is
    // refused.
    const Case cases[] = {
        {"2", true, 120, true, false},
        {"1:30", true, 90, true, false},
        {":45", true, 45, true, false},
        {"abc", true, 0, false, true},
        {"0:0", true, 0, false, true},
        {"", true, 0, false, false},
        {"5", false, 0, false, false},
        {"-3", true, 0, false, true},
        {"1:x", true, 60, true, false},
        {"99999999", true, 0, false, true},
        {" 3 : 5 ", true, 185, true, false},
        // beyond a day: every time the clock counts is accepted
        {"1500", true, 90000, true, false},
        {"35791394:7", true, 2147483647, true, false},
        {"35791394:8", true, 0, false, true},
        {"99999999999", true, 0, false, true},
    };
    for (const auto& c : cases) {
        const auto r = parseTestTime(c.answer, c.confirmed);
        EXPECT_EQ(r.accepted, c.accepted) << c.answer;
        EXPECT_EQ(r.showInvalidMessage, c.invalidMessage) << c.answer;
        if (c.accepted) {
            EXPECT_EQ(r.seconds, c.seconds) << c.answer;
        }
    }
}

TEST(TimedTestTime, RefusalNamesTheLongestTime) {
    Language lang;
    const TestTimeAnswer tooLong = parseTestTime("35791394:8", true);
    // beyondClock marks a refusal caused by length, so the message names the longest time; an
    // unreadable answer gets the generic text instead.
    EXPECT_TRUE(tooLong.beyondClock);
    EXPECT_EQ(cp1252ToUtf8(testTimeRefusal(lang, tooLong)),
              "El tiempo que ha escrito es demasiado largo. El tiempo máximo es de 35791394 min. 7 sg.");
    lang.setLanguage(kEnglish);
    EXPECT_EQ(testTimeRefusal(lang, tooLong),
              "The time you typed is too long. The longest time is 35791394 min. 7 sg.");
    const TestTimeAnswer notANumber = parseTestTime("abc", true);
    EXPECT_FALSE(notANumber.beyondClock);
    EXPECT_EQ(testTimeRefusal(lang, notANumber), "Value you typed is not valid");
}

TEST(TimedTestTime, NoticeTexts) {
    Language lang;
    // 90 seconds read as "1 min. 30 sg.", 120 drop the zero seconds, and in English 45 seconds
    // keep the "0 min." part.
    EXPECT_EQ(
        cp1252ToUtf8(testTimeNotice(lang, 90)),
        "Dispondrá de un total de 1 min. 30 sg. desde el momento en que pulse la primera tecla del texto");
    EXPECT_EQ(cp1252ToUtf8(testTimeNotice(lang, 120)),
              "Dispondrá de un total de 2 min. desde el momento en que pulse la primera tecla del texto");
    lang.setLanguage(kEnglish);
    EXPECT_EQ(testTimeNotice(lang, 45),
              "You will have a total of 0 min. 45 sg. from moment you press first key");
}

class TimedTestFixture : public ::testing::Test {
  protected:
    Language lang;
    // Every character is 10 pixels wide.
    TimedTest test{lang, [](const std::string& s) { return static_cast<int>(s.size()) * 10; }};

    void type(const std::string& keys) {
        for (unsigned char c : keys) {
            auto out = test.keyPress(c);
            // Only a key that ended the test leaves a result in last.
            if (out.finished) last = out.finished;
        }
    }
    std::optional<TimedTestResult> last;
};

TEST_F(TimedTestFixture, EveryKeystrokeConsumesACharacterAndMarksErrors) {
    // start returns a result only when the text ends at once; with text it returns none, and the
    // clock waits for the first key.
    ASSERT_FALSE(test.start({"ab" + P, "cd" + P}, 60));
    EXPECT_TRUE(test.view().arrowVisible);
    EXPECT_EQ(test.view().labelPPM, "PPM:");
    EXPECT_FALSE(test.clockRunning());
    type("aB");  // B where b is expected: an error, and the position still advances
    EXPECT_TRUE(test.clockRunning());
    EXPECT_EQ(test.view().typedMarked, "a<C:red>B<C:lime>");
    // arrowLeft is the width of the typed part: two characters at 10 px each.
    EXPECT_EQ(test.view().arrowLeft, 20);
    type("x");  // a wrong key at the end-of-line mark: an error, and the next line comes
    EXPECT_EQ(test.view().lineToCopy, "cd" + P);
    EXPECT_EQ(test.view().typedMarked, "");
    type("\x08");  // Backspace is an ordinary keystroke
    // B, x and Backspace are each one error, because each consumes a character it does not match.
    EXPECT_EQ(test.errors(), 3);
    type("d\r");  // Enter is right where the text shows the mark
    ASSERT_TRUE(last);
    // The hits are a, d and Enter, so the six keys split into 3 hits and 3 errors.
    EXPECT_EQ(last->hits, 3);
    EXPECT_EQ(last->errors, 3);
    // Each model line keeps its mark and gains a "\r".
    EXPECT_EQ(last->modelText, "ab" + P + "\rcd" + P + "\r");
    // Backspace is shown as a visible placeholder, never as a control character.
    EXPECT_EQ(last->typedText, "a<C:red>B<C:lime><C:red>x<C:lime></><C:red>\xAB<C:lime>d" + P + "</>");
    // The 60-second limit is handed over as 1 minute and 0 seconds.
    EXPECT_EQ(last->limitMinutes, 1);
    EXPECT_EQ(last->limitSeconds, 0);
    EXPECT_FALSE(test.running());
    EXPECT_FALSE(test.keyPress('a').sound);  // idle: keys are ignored
}

TEST_F(TimedTestFixture, TypedTextIsDataForTheLabel) {
    // "<" typed right or wrong must not open a tag; Tab shows as one visible character.
    ASSERT_FALSE(test.start({"<b>" + P}, 60));
    type("<b");
    // A typed "<" is written as "<<>" in the marked text so the label does not read it as a tag;
    // the plain text keeps the raw character.
    EXPECT_EQ(test.view().typedMarked, "<<>b");
    EXPECT_EQ(test.view().typedPlain, "<b");
    type("<");
    EXPECT_EQ(test.view().typedMarked, "<<>b<C:red><<><C:lime>");
    // Three characters have been typed, so the arrow sits at 30 px.
    EXPECT_EQ(test.view().arrowLeft, 30);
    type("\t");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->typedText, "<<>b<C:red><<><C:lime><C:red>\xBB<C:lime></>");
}

TEST_F(TimedTestFixture, TheLastKeyCountsInTheHandedOverFigures) {
    test.start({"abcdefghijklmno" + P}, 60);
    type("abcdefghijkl");
    type("xyz");
    ASSERT_FALSE(test.tick());
    // One tick has passed, so PPM is 13 hits times 60 over 1 second, which is 780, and 3 errors in
    // 16 keys is 18.75%, shown as 18.
    type("\r");  // the 16th key finishes the text: 13 hits, 3 errors
    ASSERT_TRUE(last);
    EXPECT_EQ(last->hits, 13);
    EXPECT_EQ(last->labelPPM, "PPM: 780");
    EXPECT_EQ(cp1252ToUtf8(last->labelErrors), "Nº de errores: 3 (18%)");
}

TEST_F(TimedTestFixture, FiguresAfterTheClockTicks) {
    test.start({std::string(60, 'a') + P}, 60);
    type(std::string(30, 'a'));
    type(std::string(10, 'z'));
    for (int i = 0; i < 15; ++i) ASSERT_FALSE(test.tick());
    // 30 hits in 15 seconds is 30*60/15 = 120 PPM, 10 errors in 40 keys is 25%, 45 of the 60
    // seconds remain, and the bar is 95*15/60 = 23 px.
    EXPECT_EQ(test.view().labelPPM, "PPM: 120");
    EXPECT_EQ(cp1252ToUtf8(test.view().labelErrors), "Nº de errores: 10 (25%)");
    EXPECT_EQ(test.view().labelTime, "Tiempo: 45");
    EXPECT_EQ(test.view().barInnerWidth, 95 * 15 / 60);
}

TEST_F(TimedTestFixture, TimeRunsOutInTheMiddleOfALine) {
    test.start({"hola" + P, "mundo" + P}, 5);
    type("ho");
    for (int i = 0; i < 4; ++i) ASSERT_FALSE(test.tick());
    // After four of the five seconds, one remains; the fifth tick ends the test with the full 5
    // seconds.
    EXPECT_EQ(test.view().labelTime, "Tiempo: 1");
    const auto r = test.tick();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->seconds, 5);
    EXPECT_EQ(r->modelText, "hola" + P);  // the whole interrupted line, without CR
    EXPECT_EQ(r->typedText, "ho");
    // 2 hits in 5 seconds gives 2*60/5 = 24 PPM.
    EXPECT_EQ(r->labelPPM, "PPM: 24");
}

TEST_F(TimedTestFixture, EscapePausesTheClockAndTheClockWaitsForTheFirstKey) {
    test.start({"abc" + P}, 30);
    auto out = test.keyPress(27);
    EXPECT_TRUE(out.pause);
    // endPause(false) before the first key leaves the clock stopped, and tick neither ends the
    // test nor counts time.
    test.endPause(false);
    EXPECT_FALSE(test.clockRunning());
    EXPECT_FALSE(test.tick());
    EXPECT_EQ(test.elapsed(), 0);
    type("a");
    out = test.keyPress(27);
    // Escape after the clock has started stops it until endPause(true) resumes it.
    EXPECT_FALSE(test.clockRunning());
    test.endPause(true);
    EXPECT_TRUE(test.clockRunning());
}

TEST_F(TimedTestFixture, LongLinesScrollWhenTheTypedPartReachesTheBand) {
    test.setBandWidth(100);  // 9 characters of 10 px reach 100 - 10
    test.start({"abcdefghijklmn" + P}, 30);
    type("abcdefgh");
    EXPECT_EQ(test.view().typedPlain, "abcdefgh");
    // The ninth character reaches 90 px, so the typed part is cleared, the rest of the line is
    // shown and the arrow returns to 0.
    type("i");
    EXPECT_EQ(test.view().typedPlain, "");
    EXPECT_EQ(test.view().lineToCopy, "jklmn" + P);
    EXPECT_EQ(test.view().arrowLeft, 0);
    type("j");
    EXPECT_EQ(test.view().typedMarked, "j");
}

TEST_F(TimedTestFixture, EmptyTextEndsAtOnceWithZeroCounts) {
    // An empty list of lines ends at once, so the caller gets the result from start itself.
    const auto r = test.start({}, 60);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hits + r->errors + r->seconds, 0);
    EXPECT_EQ(r->modelText, "");
}

TEST_F(TimedTestFixture, CloseDropsTheTestAndResetsTheLabels) {
    test.start({"abc" + P}, 30);
    type("ab");
    test.tick();
    test.close();
    EXPECT_FALSE(test.running());
    // After close, the labels go back to their idle form, "PPM: " with a space, unlike "PPM:"
    // right after start.
    EXPECT_EQ(test.view().labelPPM, "PPM: ");
    EXPECT_EQ(test.view().labelTime, "Tiempo:");
    EXPECT_EQ(test.view().barInnerWidth, 0);
}

TEST(TimedTestLanguage, IdleLabelsFollowTheLanguageAndALoadedTextShowsTheFixedCaptions) {
    Language lang;
    TimedTest test(lang, [](const std::string& s) { return static_cast<int>(s.size()) * 10; });
    EXPECT_EQ(cp1252ToUtf8(test.view().labelErrors), "Nº de errores: ");
    lang.setLanguage(kEnglish);
    test.applyLanguage();
    EXPECT_EQ(test.view().labelErrors, "Errors number: ");
    // Before a text is loaded, the time label shows its default in the current language; start
    // replaces it with the test's own limit.
    EXPECT_EQ(test.view().labelTime, "Time: 300");
    test.start({"ab\xB6"}, 60);
    EXPECT_EQ(cp1252ToUtf8(test.view().labelErrors), "Nº de errores:");  // Spanish in both languages
    EXPECT_EQ(test.view().labelTime, "Time: 60");
}

}  // namespace
}  // namespace teclora
