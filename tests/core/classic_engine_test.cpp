#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/classic/typing_engine.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

const unsigned char kEnter = 0xB6;

// Records what the engine asks the window to do.
struct RecordingOutput : TypingOutput {
    std::vector<std::string> sounds;
    std::string message;
    std::string shown, next;
    std::vector<TypedKey> typed;
    int typedWidth = 0;
    bool arrow = false;
    std::vector<unsigned char> hands, keyboard, letters;
    bool secondsOn = false;
    int secondsStarts = 0, idleStarts = 0, idleStops = 0;
    int statsRefreshes = 0, pauses = 0, resets = 0, fullProgress = 0;
    std::optional<LessonEnd> end;
    std::function<void(const LessonEnd&)> onFinished;

    void playFeedback(std::string_view s) override { sounds.emplace_back(s); }
    void showMessage(const std::string& t) override { message = t; }
    void showSegments(const std::string& s, const std::string& n) override {
        shown = s;
        next = n;
    }
    void showTyped(std::span<const TypedKey> r, int w) override {
        typed.assign(r.begin(), r.end());
        typedWidth = w;
    }
    void showArrow(bool v) override { arrow = v; }
    void guideHands(unsigned char c, bool) override { hands.push_back(c); }
    void guideKeyboard(unsigned char c, bool) override { keyboard.push_back(c); }
    void readLetter(unsigned char c) override { letters.push_back(c); }
    void startTimer(EngineTimer t) override {
        if (t == EngineTimer::Seconds) {
            secondsOn = true;
            ++secondsStarts;
        } else {
            ++idleStarts;
        }
    }
    void stopTimer(EngineTimer t) override {
        if (t == EngineTimer::Seconds) {
            secondsOn = false;
        } else {
            ++idleStops;
        }
    }
    void refreshStats(const StatsSnapshot&) override { ++statsRefreshes; }
    void showFullProgress() override { ++fullProgress; }
    void showPause() override { ++pauses; }
    void sessionReset() override { ++resets; }
    void lessonFinished(const LessonEnd& e) override {
        end = e;
        if (onFinished) onFinished(e);
    }
};

struct FixedClock : Clock {
    LocalDateTime t{2024, 2, 9, 15, 5, 7};
    LocalDateTime now() const override { return t; }
};

struct HeldKeys : KeyStateProvider {
    bool control = false, f12 = false;
    bool isHeld(HeldKey k) const override { return k == HeldKey::Control ? control : f12; }
};

const MeasureText kFixed = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };

class EngineTest : public ::testing::Test {
  protected:
    Language language;
    CheatMode cheat;
    FixedClock clock;
    RecordingOutput out;
    TypingEngine engine{out, kFixed, language, cheat, clock};

    void start(std::vector<std::string> utf8Lines, bool exam = false, int lesson = 0, int count = 20) {
        SessionStart s;
        for (auto& l : utf8Lines) s.lines.push_back(cp(l));
        s.exam = exam;
        s.lessonNumber = lesson;
        s.lessonCount = count;
        s.setIndex = 2;
        s.lessonLabel = cp("Lección nº 3");
        engine.startSession(std::move(s));
    }
    // Types UTF-8 text; "\b" is Backspace and "\r" Enter.
    void type(std::string_view utf8) {
        for (char c : cp(utf8)) engine.keyPress(static_cast<unsigned char>(c));
    }
    std::string errorMessage(const char* typed, const char* expected) {
        return cp(std::string("Error: Ha pulsado \"") + typed + "\" Pulse \"" + expected + "\"");
    }
};

TEST_F(EngineTest, PracticeRunOfMissesCountsOneErrorAndHoldsThePosition) {
    start({"asdf "});
    type("ss");
    EXPECT_EQ(engine.position(), 1);
    EXPECT_EQ(engine.stats().errors, 1);
    EXPECT_EQ(engine.tally().countOf('a'), 1);
    EXPECT_EQ(out.message, errorMessage("s", "a"));
    EXPECT_TRUE(out.typed.empty());  // misses are not recorded in practice
    type("a");
    EXPECT_EQ(out.sounds, (std::vector<std::string>{"FALLO", "FALLO", "ACIERTO"}));
    EXPECT_EQ(engine.stats().hits, 1);
    EXPECT_EQ(engine.position(), 2);
    EXPECT_EQ(out.message, "");

    type("xxxxxx");
    EXPECT_EQ(engine.stats().errors, 2);
    EXPECT_EQ(engine.position(), 2);
    EXPECT_EQ(engine.consecutiveMisses(), 6);
    EXPECT_EQ(engine.tally().countOf('s'), 1);
    type("s");
    EXPECT_EQ(engine.consecutiveMisses(), 0);
}

TEST_F(EngineTest, ExamCountsEveryMissMovesOnAndMarksTheLine) {
    start({"ab", "cd "}, /*exam=*/true);
    type("xb");
    EXPECT_EQ(engine.stats().errors, 1);
    EXPECT_EQ(engine.stats().hits, 1);
    EXPECT_EQ(engine.lineNumber(), 2);  // "ab" ended: the next line started
    EXPECT_EQ(engine.examMarksText(), "<C:red>x<C:lime>b</>");
    EXPECT_EQ(engine.examModelText(), "ab\r");
    EXPECT_EQ(out.message, "");  // no error message in exams

    start({"ab "}, true);
    type("xb");
    EXPECT_EQ(engine.position(), 3);
    EXPECT_EQ(engine.lineMarks(), "<C:red>x<C:lime>b");
    type("yy");  // a second miss in a row counts again, even past the line end
    EXPECT_TRUE(out.end.has_value());
    EXPECT_EQ(out.end->stats.errors, 2);
    EXPECT_EQ(out.end->examResults->marksText, "<C:red>x<C:lime>b<C:red>y<C:lime></>");
}

TEST_F(EngineTest, ExamMarksEscapeTypedLessThan) {
    // A typed "<" must reach the coloured label as data, and Backspace must remove all of it.
    engine.options.allowBackspace = true;
    start({"a<b "}, true);
    type("a<<");
    EXPECT_EQ(engine.lineMarks(), "a<<><C:red><<><C:lime>");
    type("\b");
    EXPECT_EQ(engine.lineMarks(), "a<<>");
    type("b ");
    ASSERT_TRUE(out.end.has_value());
    EXPECT_EQ(out.end->examResults->marksText, "a<<>b </>");
}

TEST_F(EngineTest, ExamBackspace) {
    engine.options.allowBackspace = true;
    start({"abc de "}, true);
    type("x\ba");
    EXPECT_EQ(engine.stats().errors, 0);
    EXPECT_EQ(engine.stats().hits, 1);
    EXPECT_EQ(engine.lineMarks(), "a");
    EXPECT_EQ(engine.position(), 2);
    ASSERT_EQ(out.typed.size(), 1u);
    EXPECT_EQ(out.typed[0], (TypedKey{true, 'a'}));

    // Removing the key that completed a word takes the word back.
    type("bc");
    EXPECT_EQ(engine.stats().words, 1);
    type("\b");
    EXPECT_EQ(engine.stats().words, 0);
    EXPECT_EQ(engine.stats().hits, 2);
    // A wrong space typed before a space completed no word: removing it takes none back.
    type(" ");  // against "c": a miss typed as a space
    EXPECT_EQ(engine.stats().words, 0);
    type("\b");
    EXPECT_EQ(engine.stats().words, 0);
    EXPECT_EQ(engine.stats().errors, 0);
    EXPECT_EQ(engine.tally().countOf('c'), 1);  // the tally keeps the error

    // Nothing typed: Backspace does nothing.
    type("\b\b\b");
    EXPECT_EQ(engine.position(), 1);
    EXPECT_EQ(engine.stats().hits, 0);
    type("\b");
    EXPECT_EQ(engine.position(), 1);

    // Without the option it is an ordinary wrong key.
    engine.options.allowBackspace = false;
    type("\b");
    EXPECT_EQ(engine.stats().errors, 1);
    EXPECT_EQ(engine.position(), 2);
}

TEST_F(EngineTest, PracticeBackspaceIsAWrongKeyNamedInTheMessage) {
    engine.options.allowBackspace = true;
    start({"ab "});
    type("\b");
    EXPECT_EQ(engine.stats().errors, 1);
    EXPECT_EQ(out.message, errorMessage("RETROCESO", "a"));
    type("ab\r");
    EXPECT_EQ(out.message, errorMessage("INTRO", "ESPACIO"));
    language.setLanguage(kEnglish);
    type("\t");
    EXPECT_EQ(out.message, "Error: You have pressed \"TAB\" Press \"SPACE\"");
}

TEST_F(EngineTest, CaseFoldingAndSpecialLetters) {
    engine.options.matchCase = false;
    start({"Hola é "});
    EXPECT_EQ(engine.currentLine(), cp("HOLA É "));
    EXPECT_EQ(out.shown, cp("HOLA É "));
    type("hOla é");
    EXPECT_EQ(engine.stats().errors, 0);
    EXPECT_EQ(engine.stats().hits, 6);
    EXPECT_EQ(out.typed.back(), (TypedKey{true, 0xC9}));  // recorded in capitals

    engine.options.matchCase = true;
    start({"Hola "});
    type("h");
    EXPECT_EQ(engine.stats().errors, 1);

    engine.options.noSpecialLetters = true;
    start({"ñá "});
    type("nx");
    EXPECT_EQ(engine.stats().errors, 0);
    EXPECT_EQ(engine.stats().hits, 2);
    EXPECT_EQ(out.typed[0], (TypedKey{true, 0xF1}));
    EXPECT_EQ(out.typed[1], (TypedKey{true, 0xE1}));
    type("x");  // the space is still checked
    EXPECT_EQ(engine.stats().errors, 1);
}

TEST_F(EngineTest, ExamBackspaceTakesBackTheWordItsKeyCompleted) {
    engine.options.allowBackspace = true;
    struct Case {
        const char* line;
        const char* keys;
        int words;
    } cases[] = {
        {"abc de ", "abc", 1},
        {"abc de ", "abc\b", 0},
        {"abc de ", "ab ", 0},  // a space typed against "c" completes nothing
        {"abc de ", "ab \b", 0},
        {"a  bc ", "ax", 2},  // "x" against the first space: the next is a space too
        {"a  bc ", "ax\b", 1},
        {"a  bc ", "ax\b\b", 0},
        {"a  bc ", "a \b", 1},  // the right space completed nothing
        {"ab cd ", "ab \b\b", 0},
    };
    for (const auto& c : cases) {
        start({c.line, "next "}, true);
        type(c.keys);
        EXPECT_EQ(engine.stats().words, c.words) << c.line << " / " << c.keys;
    }
}

TEST_F(EngineTest, WordCountingAtLineEnds) {
    struct Case {
        std::vector<std::string> lines;
        std::string keys;
        int words;
    } cases[] = {
        {{"ab cd ", "ef "}, "ab cd ", 3},  // the last word counts once for its end and once for the line end
        {{"ab cd\xC2\xB6", "ef "}, "ab cd\r", 2},
        {{"a  b ", "x "}, "a  b ", 3},
        {{"ab cd ", "ef "}, "ab cd ef ", 5},
    };
    for (const auto& c : cases) {
        out.end.reset();
        start(c.lines);
        type(c.keys);
        // A finished lesson resets the session: read the figures it handed over.
        const LessonStats& stats = out.end ? out.end->stats : engine.stats();
        EXPECT_EQ(stats.words, c.words) << c.keys;
        EXPECT_EQ(stats.errors, 0) << c.keys;
    }
    // Enter arrives as CR and is read as the end-of-line mark.
    start({"ab\xC2\xB6", "cd "});
    engine.keyPress('a');
    engine.keyPress('b');
    engine.keyPress(13);
    EXPECT_EQ(engine.lineNumber(), 2);
    EXPECT_EQ(engine.stats().hits, 3);
}

TEST_F(EngineTest, BlankLinesAreSkippedAndTheNextLineIsPreviewed) {
    start({"ab ", "   ", "\t", "cd "});
    EXPECT_EQ(out.shown, "ab ");
    EXPECT_EQ(out.next, "");  // the preview takes the following working line as it is, trimmed
    type("ab ");
    EXPECT_EQ(engine.lineNumber(), 4);
    EXPECT_EQ(engine.currentLine(), "cd ");
    EXPECT_EQ(out.next, "");  // last line: nothing follows
    EXPECT_EQ(engine.position(), 1);

    start({"   "});  // nothing to type at all
    ASSERT_TRUE(out.end.has_value());
    EXPECT_FALSE(engine.active());
}

TEST_F(EngineTest, SegmentsAdvanceAsTheTypedKeysFillTheZone) {
    engine.setZoneWidth(65);  // 6 characters fit
    start({"uno dos tres "});
    EXPECT_EQ(out.shown, "uno");
    EXPECT_EQ(out.next, " dos");
    type("un");
    EXPECT_EQ(out.typedWidth, 20);
    type("o");
    // The shown segment is full: the display moves on and the typed record is cleared.
    EXPECT_EQ(out.shown, " dos");
    EXPECT_EQ(out.next, " tres ");
    EXPECT_TRUE(out.typed.empty());
    EXPECT_EQ(out.typedWidth, 0);
    type(" dos tr");
    EXPECT_EQ(out.shown, " tres ");
    EXPECT_EQ(out.typed.size(), 3u);
    EXPECT_EQ(engine.position(), 11);

    // In an exam Backspace stops at the segment boundary.
    engine.options.allowBackspace = true;
    start({"uno dos tres "}, true);
    type("uno\b\b");
    EXPECT_EQ(engine.position(), 4);
    EXPECT_EQ(engine.stats().hits, 3);
}

TEST_F(EngineTest, GuidesAndLetterReading) {
    engine.options.showHands = true;
    engine.options.showKeyboard = true;
    engine.options.readLetters = true;
    start({"ab "});
    EXPECT_EQ(out.hands.back(), 'a');
    type("x");
    EXPECT_EQ(out.hands.back(), 'a');  // after a practice miss: the same character
    type("a");
    EXPECT_EQ(out.keyboard.back(), 'b');
    type("b ");
    EXPECT_EQ(out.hands.back(), 0);  // nothing left to type
    EXPECT_EQ(out.letters, (std::vector<unsigned char>{'a', 'a', 'b', ' '}));
}

TEST_F(EngineTest, CheatModeAndItsKeyCombination) {
    cheat.on = true;
    start({"ab "});  // the reset re-reads the keys: none held
    EXPECT_FALSE(cheat.on);

    HeldKeys keys;
    keys.control = true;
    keys.f12 = true;
    engine.setKeyStateProvider(&keys);
    start({"ab "});
    EXPECT_TRUE(cheat.on);
    type("zz");
    EXPECT_EQ(engine.stats().hits, 2);
    EXPECT_EQ(engine.stats().errors, 0);
    EXPECT_EQ(out.typed[0], (TypedKey{true, 'a'}));

    keys.f12 = false;  // Control alone is not enough
    start({"ab "});
    EXPECT_FALSE(cheat.on);
}

TEST_F(EngineTest, TimersIdleAndIgnoredKeys) {
    engine.keyPress('a');  // no lesson: ignored
    EXPECT_EQ(out.secondsStarts, 0);
    EXPECT_EQ(engine.stats().errors, 0);

    start({"abcdef "});
    EXPECT_FALSE(out.secondsOn);
    EXPECT_TRUE(engine.saved());
    type("ab");
    EXPECT_EQ(out.secondsStarts, 1);
    EXPECT_EQ(out.idleStarts, 2);
    EXPECT_FALSE(engine.saved());
    engine.secondsTick();
    engine.secondsTick(false);  // window hidden: not counted
    EXPECT_EQ(engine.stats().seconds, 1);
    engine.idleTimeout();
    EXPECT_FALSE(out.secondsOn);
    engine.secondsTick();
    EXPECT_EQ(engine.stats().seconds, 1);
    type("c");  // typing on restarts the clock
    EXPECT_TRUE(out.secondsOn);
    EXPECT_EQ(out.secondsStarts, 2);

    engine.keyPress(27);  // Escape pauses
    EXPECT_EQ(out.pauses, 1);
    EXPECT_FALSE(out.secondsOn);
    EXPECT_EQ(engine.position(), 4);

    engine.keyUp(9);  // Tab arrives as a key-up
    EXPECT_EQ(engine.stats().errors, 1);
}

TEST_F(EngineTest, DeactivationMessageIsKeptAndRestored) {
    start({"ab "});
    type("x");
    const std::string error = out.message;
    engine.windowDeactivated();
    EXPECT_EQ(out.message, cp("ATENCIÓN: VENTANA DESACTIVADA, PULSE PARA REACTIVAR"));
    engine.windowDeactivated();
    engine.windowActivated();
    EXPECT_EQ(out.message, error);
}

// The application lost the focus while a lesson ended and the next one was loaded: coming back shows
// the next lesson's (empty) message line, not "Ha finalizado." over it.
TEST_F(EngineTest, AMessageSetWhileDeactivatedIsTheOneRestored) {
    engine.setUserLoggedIn(true);
    out.onFinished = [this](const LessonEnd& e) {
        if (e.next != AfterLesson::SelectNextLesson) return;
        engine.windowDeactivated();
        start({"next "}, false, e.nextLessonIndex + 1, 20);
    };
    start({"ab "}, false, 4, 20);
    type("ab ");
    EXPECT_EQ(engine.currentLine(), "next ");
    EXPECT_EQ(out.message, cp("ATENCIÓN: VENTANA DESACTIVADA, PULSE PARA REACTIVAR"));
    engine.windowActivated();
    EXPECT_EQ(out.message, "");
    EXPECT_EQ(engine.message(), "");
    // A miss while the warning is up (a key from a guide window) is what shows after it.
    engine.windowDeactivated();
    type("x");
    EXPECT_EQ(out.message, cp("ATENCIÓN: VENTANA DESACTIVADA, PULSE PARA REACTIVAR"));
    engine.windowActivated();
    EXPECT_EQ(out.message, errorMessage("x", "n"));
}

TEST_F(EngineTest, EndOfLessonOfASetWithAndWithoutAUser) {
    struct Case {
        bool user;
        int lesson, count;
        bool stored;
        AfterLesson next;
        int nextIndex;
        bool last;
    } cases[] = {
        {true, 3, 20, true, AfterLesson::SelectNextLesson, 3, false},
        {true, 20, 20, true, AfterLesson::Reset, -1, true},
        {false, 3, 20, false, AfterLesson::Reset, -1, false},
        {true, 0, 20, false, AfterLesson::Reset, -1, false},
        {true, 21, 20, false, AfterLesson::Reset, -1, false},
    };
    for (const auto& c : cases) {
        engine.setUserLoggedIn(c.user);
        out.end.reset();
        start({"ab "}, false, c.lesson, c.count);
        type("xab ");
        engine.secondsTick();
        ASSERT_TRUE(out.end.has_value());
        const LessonEnd& e = *out.end;
        EXPECT_EQ(e.result.has_value(), c.stored) << c.lesson;
        EXPECT_EQ(e.next, c.next) << c.lesson;
        EXPECT_EQ(e.nextLessonIndex, c.nextIndex) << c.lesson;
        EXPECT_EQ(e.lastLessonOfSet, c.last) << c.lesson;
        EXPECT_FALSE(e.examResults.has_value());
        EXPECT_EQ(engine.active(), c.next == AfterLesson::SelectNextLesson) << c.lesson;
    }

    // The stored record and both date forms.
    engine.setUserLoggedIn(true);
    engine.options.useEnter = true;
    start({"ab\xC2\xB6", "c\xC2\xB6"}, false, 3, 20);
    type("xab\r");
    engine.secondsTick();
    const int fullBefore = out.fullProgress;
    type("c\r");
    EXPECT_EQ(out.fullProgress, fullBefore + 1);
    ASSERT_TRUE(out.end->result.has_value());
    const LessonResult& r = *out.end->result;
    EXPECT_EQ(r.nLineas, 2);
    EXPECT_EQ(r.nLeccion, 3);
    EXPECT_EQ(r.fechaHora, "Realizado el viernes, 9 de febrero de 2024 a las 03:05 PM");
    EXPECT_EQ(r.fecha, "24.02.09 15:05:07");
    EXPECT_EQ(r.nAciertos, 5);
    EXPECT_EQ(r.nErrores, 1);
    EXPECT_EQ(r.nSegundos, 1);
    EXPECT_EQ(r.nPalabras, 2);
    EXPECT_EQ(r.nCurso, 2);
    EXPECT_EQ(r.nota, GradeOf({2, 5, 1, 1}, 3));
    EXPECT_EQ(TallyFromText(r.nErroresCaracteres).countOf('a'), 1);
    EXPECT_TRUE(r.utilizarIntro);
    EXPECT_EQ(out.message, cp("Ha finalizado. Lección nº 3"));
    EXPECT_FALSE(out.secondsOn);
}

TEST_F(EngineTest, TheWindowMayStartTheNextLessonFromTheEnd) {
    engine.setUserLoggedIn(true);
    out.onFinished = [this](const LessonEnd& e) {
        if (e.next != AfterLesson::SelectNextLesson) return;
        SessionStart s;
        s.lines = {"next "};
        s.lessonNumber = e.nextLessonIndex + 1;
        s.lessonCount = 20;
        engine.startSession(std::move(s));
    };
    start({"ab "}, false, 4, 20);
    type("ab ");
    EXPECT_TRUE(engine.active());
    EXPECT_EQ(engine.lessonNumber(), 5);
    EXPECT_EQ(engine.currentLine(), "next ");
    EXPECT_EQ(engine.stats().hits, 0);
    type("n");
    EXPECT_EQ(engine.stats().hits, 1);
}

TEST_F(EngineTest, ASessionStartedAtTheEndIsNotReset) {
    out.onFinished = [this](const LessonEnd& e) {
        if (e.next == AfterLesson::Reset) start({"again "});
    };
    start({"ab "});
    type("ab ");
    EXPECT_TRUE(engine.active());
    EXPECT_EQ(engine.currentLine(), "again ");
}

TEST_F(EngineTest, OptionLocksAndRefresh) {
    start({"ab "}, true);
    EXPECT_FALSE(engine.backspaceOptionLocked());
    EXPECT_FALSE(engine.enterOptionLocked());
    type("a");
    engine.secondsTick();
    EXPECT_TRUE(engine.backspaceOptionLocked());
    EXPECT_TRUE(engine.enterOptionLocked());
    start({"ab "});
    type("a");
    engine.secondsTick();
    EXPECT_FALSE(engine.backspaceOptionLocked());  // not an exam
    EXPECT_TRUE(engine.enterOptionLocked());

    engine.options.readLetters = true;
    engine.refreshAfterKey();
    EXPECT_EQ(out.letters, (std::vector<unsigned char>{'b'}));
}

TEST_F(EngineTest, ExamHandOver) {
    engine.options.allowBackspace = true;
    start({"ab ", "cd "}, true, 0);
    type("xb ");
    engine.secondsTick();
    type("cd ");
    ASSERT_TRUE(out.end.has_value());
    ASSERT_TRUE(out.end->examResults.has_value());
    EXPECT_FALSE(out.end->result.has_value());
    const ExamHandOver& h = *out.end->examResults;
    EXPECT_EQ(h.hits, 5);
    EXPECT_EQ(h.errors, 1);
    EXPECT_EQ(h.seconds, 1);
    EXPECT_EQ(h.modelText, "ab \rcd \r");
    EXPECT_EQ(h.marksText, "<C:red>x<C:lime>b </>cd </>");
    EXPECT_EQ(h.labelNLineas, cp("Nº de líneas: 2"));
    EXPECT_EQ(h.labelRetroceso, "Retroceso permitido: SI");
    EXPECT_EQ(h.labelPPM, "Pulsaciones/min: 300");
    EXPECT_EQ(h.labelNErrores, cp("Nº de errores: 1 (16%)"));
    EXPECT_EQ(h.labelNota, "Nota: " + std::to_string(GradeOf({3, 5, 1, 1}, 0)) + " (sobre 100)");
    EXPECT_EQ(h.tally.countOf('a'), 1);
    EXPECT_FALSE(h.fromCore);
    EXPECT_FALSE(engine.active());  // exams always reset
}

TEST_F(EngineTest, RestoreAndReplaceLines) {
    start({"uno ", "dos tres ", "cuatro "});
    SavedPosition saved{{3, 10, 2, 40}, 2, 5, "0|1"};
    engine.restorePosition(saved);
    EXPECT_EQ(engine.lineNumber(), 2);
    EXPECT_EQ(engine.position(), 5);
    EXPECT_EQ(out.shown, "tres ");
    EXPECT_EQ(engine.tally().countOf('a'), 1);
    EXPECT_TRUE(engine.saved());
    type("t");
    EXPECT_EQ(engine.stats().hits, 11);
    SavedPosition now = engine.savedPosition();
    EXPECT_EQ(now.position, 6);
    EXPECT_EQ(now.line, 2);

    engine.restorePosition({{}, 99, 99, ""});  // out of range: the text's beginning
    EXPECT_EQ(engine.lineNumber(), 1);
    EXPECT_EQ(engine.position(), 1);

    engine.replaceWorkingLines({"uno ", "otra "});
    EXPECT_EQ(out.next, "otra");
    engine.restartWithLines({"x "});
    EXPECT_EQ(engine.lineNumber(), 1);
    EXPECT_EQ(out.shown, "x ");
}

TEST_F(EngineTest, NewLinesDoNotRestartAnEndedSession) {
    start({"ab "});
    type("ab ");
    ASSERT_TRUE(out.end.has_value());
    ASSERT_FALSE(engine.active());
    const int resets = out.resets;
    engine.restartWithLines({"x "});  // a line range or the Enter option after the end
    engine.replaceWorkingLines({"x ", "y "});
    EXPECT_FALSE(engine.active());
    EXPECT_EQ(engine.lineNumber(), 0);
    EXPECT_EQ(engine.lineCount(), 0);
    EXPECT_EQ(out.shown, "");
    EXPECT_FALSE(out.arrow);
    EXPECT_EQ(out.resets, resets);
    type("x");
    EXPECT_EQ(engine.stats().hits, 0);  // keys stay ignored
}

TEST_F(EngineTest, ReLayouts) {
    engine.setZoneWidth(95);  // 9 characters fit
    engine.options.noBreakWords = false;
    start({"asdf asdf asdf asdf "});
    EXPECT_EQ(out.shown, "asdf asdf");
    type("asdf asdf");
    EXPECT_EQ(out.shown, " asdf asd");
    // After a resize the line is re-split from where the shown segment starts, not from the first
    // place its text occurs (index 4 here, which would show keys already typed again).
    engine.resplitAfterResize(1000);
    EXPECT_EQ(out.shown, " asdf asdf ");
    engine.resplitAfterResize(55);
    EXPECT_EQ(out.shown, " asdf");
    // What is shown is what is expected: the next keys are hits.
    const int errors = engine.stats().errors;
    type(" asdf");
    EXPECT_EQ(engine.stats().errors, errors);
    EXPECT_EQ(engine.position(), 15);

    // A wider font re-splits from the position once the shown segment nearly fills the panel.
    engine.options.noBreakWords = true;
    engine.setZoneWidth(95);
    start({"uno dos tres "});
    type("uno d");
    const MeasureText wide = [](std::string_view t) { return static_cast<int>(t.size()) * 20; };
    engine.applyFont(wide, 95, 500);  // "uno dos" is 140 pixels wide: nothing moves
    EXPECT_EQ(out.shown, "uno dos");
    EXPECT_EQ(out.typed.size(), 5u);
    EXPECT_EQ(out.typedWidth, 100);
    engine.applyFont(wide, 95, 160);
    EXPECT_EQ(out.shown, "os");
    EXPECT_TRUE(out.typed.empty());

    // Case distinction switched off in the middle of a line keeps the position.
    engine.setMatchCase(false);
    EXPECT_EQ(engine.currentLine(), "UNO DOS TRES ");
    EXPECT_EQ(engine.position(), 6);
    EXPECT_EQ(out.shown, "OS");
    type("o");
    EXPECT_EQ(engine.stats().errors, 0);
}

TEST_F(EngineTest, InterruptOnErrorsSwitch) {
    start({"ab "}, false, 7);
    start({"ab "}, true, 0);  // exams leave the remembered lesson alone
    InterruptRestart r = engine.toggleInterruptOnErrors();
    EXPECT_TRUE(r.practice);
    EXPECT_EQ(r.index, 6);
    r = engine.toggleInterruptOnErrors();
    EXPECT_FALSE(r.practice);
    engine.noteLessonChosen(2);
    EXPECT_EQ(engine.toggleInterruptOnErrors().index, 1);
}

TEST_F(EngineTest, CapitalisedLinesAreTypedWithCaseNotDistinguished) {
    // Lines upper-cased by the preparation (the Enter option toggled with case not distinguished) and
    // keys capitalised by the engine follow one rule, so letters without a lesson capital still match.
    engine.options.matchCase = false;
    std::vector<std::string> lines = {cp("pingüino àç")};
    PrepareLines(lines, false, true);
    SessionStart s;
    s.lines = lines;
    engine.startSession(std::move(s));
    type("pingüino àç");
    EXPECT_EQ(engine.stats().errors, 0);
    EXPECT_EQ(engine.stats().hits, 11);
    type(" ");
    ASSERT_TRUE(out.end.has_value());  // the text was finished
    EXPECT_EQ(out.end->stats.errors, 0);
}

TEST(EngineCorePolicy, ExactJudgingPerLineEntriesAndTally) {
    Language language;
    CheatMode cheat;
    cheat.on = true;
    FixedClock clock;
    RecordingOutput out;
    TypingEngine engine(out, kFixed, language, cheat, clock, EnginePolicy::core());
    engine.options.matchCase = false;
    engine.options.noSpecialLetters = true;
    engine.options.allowBackspace = true;

    SessionStart s;
    s.lines = {cp("Añ@ "), "b "};
    s.exam = true;
    engine.startSession(s);
    cheat.on = true;  // even a cheat set after the reset is not honoured
    for (char c : std::string("an\b b ")) engine.keyPress(static_cast<unsigned char>(c));
    ASSERT_TRUE(out.end.has_value());
    ASSERT_TRUE(out.end->examResults.has_value());
    const ExamHandOver& h = *out.end->examResults;
    // a, n against A, ñ; Backspace against "@"; then every key right.
    EXPECT_EQ(h.errors, 3);
    EXPECT_EQ(h.hits, 3);
    EXPECT_EQ(h.modelText, "A\xF1@ \r\nb \r\n");
    EXPECT_EQ(h.marksText, "<C:red>a<C:red>n<C:red>\xAB<C:lime> </><C:lime>b<C:lime> </>");
    EXPECT_TRUE(h.fromCore);
    EXPECT_EQ(h.tally.counter(0), 0);  // "@" is outside the alphabet and not counted
    EXPECT_EQ(h.tally.countOf('A'), 1);
    EXPECT_EQ(h.tally.countOf(0xF1), 1);
}

TEST(ResultDates, LongAndShortForms) {
    struct Case {
        LocalDateTime t;
        int language;
        const char* text;
    } cases[] = {
        {{2024, 2, 9, 15, 5, 7}, 0, "viernes, 9 de febrero de 2024 a las 03:05 PM"},
        {{2024, 2, 9, 0, 30, 0}, 1, "Friday, 9 de February de 2024 a las 12:30 AM"},
        {{2024, 12, 25, 12, 0, 0}, 0, "miércoles, 25 de diciembre de 2024 a las 12:00 PM"},
        {{2000, 1, 1, 9, 9, 9}, 0, "sábado, 1 de enero de 2000 a las 09:09 AM"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatLongDateTime(c.t, c.language), cp(c.text));
    EXPECT_EQ(formatShortDateTime({2003, 7, 4, 8, 1, 2}), "03.07.04 08:01:02");
}

}  // namespace
}  // namespace teclora
