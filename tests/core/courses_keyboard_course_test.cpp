// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/courses/keyboard_course.h"
#include "core/courses/keyboard_course_options.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/ini_file.h"
#include "temp_folder.h"

namespace teclora {
namespace {

// Three small Temas; the second has a blank line between its two lines.
LessonSetTables threeTemas() {
    LessonSetTables t;
    t.practice[0] = "ab\r\ncd";
    t.explanation[0] = "uno";
    t.practice[1] = "ef\r\n\r\ngh";
    t.explanation[1] = "dos";
    t.practice[2] = cp("ñ");
    t.explanation[2] = "tres";
    return t;
}

// tables is declared before course, so it exists when the course is built. The lambda reads tables
// through this on each call, so later edits to tables are picked up by the next selectTema.
struct Course {
    LessonSetTables tables = threeTemas();
    KeyboardCourse course{[this]() -> const LessonSetTables& { return tables; }};
    std::vector<std::string> messages;

    // Starting at tema 1 produces no messages, which the first test checks.
    Course() { messages = course.nextTema(); }
    void type(std::string_view text) {
        for (char c : text) {
            for (auto& m : course.keyPress(static_cast<unsigned char>(c)).messages) messages.push_back(m);
        }
    }
};

// Converts course output so it can be compared with the UTF-8 literals in this source.
std::string utf8(const std::string& s) {
    return cp1252ToUtf8(s);
}

TEST(KeyboardCourse, StartsAtTemaOneAndLineEndsMoveTheOffsetByTwo) {
    Course c;
    EXPECT_TRUE(c.messages.empty());
    EXPECT_EQ(c.course.tema(), 1);
    EXPECT_EQ(c.course.modelLine(), "ab");
    EXPECT_EQ(c.course.explanation(), "uno");
    c.type("a");
    EXPECT_EQ(c.course.offset(), 1);
    EXPECT_EQ(c.course.magnifierTyped(), "a");
    EXPECT_EQ(c.course.magnifierLetter(), "b");
    c.type("b");  // the last letter starts the next line at once
    EXPECT_EQ(c.course.lineNumber(), 2);
    EXPECT_EQ(c.course.modelLine(), "cd");
    EXPECT_EQ(c.course.typed(), "");
    EXPECT_EQ(c.course.offset(), 4);  // "ab" + CR LF
    EXPECT_EQ(c.course.text().fullText().substr(4, 2), "cd");
}

TEST(KeyboardCourse, EveryWrongKeyCountsAndTheLineStays) {
    Course c;
    const struct {
        int key;
        const char* message;
    } cases[] = {
        {'x', "ERROR: Ha pulsado: x     Pulse: a"},       {27, "ERROR: Ha pulsado: ESCAPE     Pulse: a"},
        {' ', "ERROR: Ha pulsado: ESPACIO     Pulse: a"}, {13, "ERROR: Ha pulsado: ENTER     Pulse: a"},
        {8, "ERROR: Ha pulsado: RETROCESO     Pulse: a"}, {-1, "ERROR: Ha pulsado: ?     Pulse: a"},
    };
    int errors = 0;
    for (const auto& k : cases) {
        const auto out = c.course.keyPress(k.key);
        EXPECT_TRUE(out.missed);
        EXPECT_EQ(c.course.errors(), ++errors);
        EXPECT_EQ(c.course.errorText(), k.message);
        EXPECT_TRUE(c.course.blinking());
        // A wrong key never moves the offset, however many are pressed.
        EXPECT_EQ(c.course.offset(), 0);
    }
    EXPECT_EQ(c.course.stats().errorPct, 100);
    EXPECT_FALSE(c.course.stats().smiling);
    c.type("a");
    EXPECT_FALSE(c.course.errorShown());
    EXPECT_FALSE(c.course.blinking());
    EXPECT_EQ(utf8(c.course.stats().errors), "Nº de errores:  6");
    // After 6 wrong keys and 1 right one, 6 of 7 keys gives 85%.
    EXPECT_EQ(c.course.stats().errorPercent, "Porcentaje de errores: 85%");
}

TEST(KeyboardCourse, TemasFollowAndTheLastWrapsToTheFirst) {
    Course c;
    c.type("abcd");
    // Finishing tema 1 yields exactly one message and moves on to tema 2 with reset counters.
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(utf8(c.messages[0]),
              "          Ha finalizado el tema 1\n\rPulse el botón para pasar a la lección siguiente");
    EXPECT_EQ(c.course.tema(), 2);
    EXPECT_EQ(c.course.hits(), 0);  // counters start again
    c.type("ef");
    // The blank line is passed over; its line break still counts in the offset.
    EXPECT_EQ(c.course.lineNumber(), 3);
    EXPECT_EQ(c.course.offset(), 6);
    c.type("gh");
    c.type(cp("ñ"));
    ASSERT_EQ(c.messages.size(), 4u);
    // After the last tema the course wraps round to tema 1.
    EXPECT_EQ(utf8(c.messages[3]),
              " Ha finalizado el último tema del curso\n\rPulse el botón para pasar a la primera lección");
    EXPECT_EQ(c.course.tema(), 1);
    EXPECT_EQ(c.course.modelLine(), "ab");
}

TEST(KeyboardCourse, ASetWithNothingToTypeStopsInsteadOfLooping) {
    LessonSetTables blank;
    blank.practice[0] = "  \r\n";
    KeyboardCourse course([&]() -> const LessonSetTables& { return blank; });
    // The set has no typable line, so nextTema gives up after a few messages instead of cycling
    // for ever.
    const auto messages = course.nextTema();
    EXPECT_FALSE(messages.empty());
    EXPECT_LT(messages.size(), 10u);
    EXPECT_FALSE(course.hasLine());
    EXPECT_FALSE(course.keyPress('a').hit);
    EXPECT_EQ(course.stats().lessonPct, 0);  // empty text: no division by zero
}

TEST(KeyboardCourse, StatisticsTexts) {
    Course c;
    c.type("abx");
    // Each tick is one second: 75 ticks show as 1 min. 15 seg.
    for (int i = 0; i < 75; ++i) c.course.tick();
    const auto s = c.course.stats();
    EXPECT_EQ(utf8(s.tema), "Tema: 1 Línea: 2");
    EXPECT_EQ(utf8(s.hits), "Nº de aciertos: 2");
    // 2 hits and 1 error give 33% errors.
    EXPECT_EQ(s.errorPct, 33);
    EXPECT_EQ(utf8(s.lessonPercent), "Porcentaje de la lección: 50%");
    EXPECT_EQ(c.course.speedText(), "Pulsaciones por minuto: 1");
    EXPECT_EQ(utf8(c.course.timeText()), "Tiempo de esta lección: 1 min. 15 seg.");
    EXPECT_TRUE(c.course.clockRunning());
    // Selecting a tema stops the clock and resets the speed.
    c.course.selectTema(2);
    EXPECT_FALSE(c.course.clockRunning());
    EXPECT_EQ(c.course.speedText(), "Pulsaciones por minuto: 0");
    // Hours and minutes are shown with two digits.
    EXPECT_EQ(spokenClock(9, 5), "Son las  09 horas 05 minutos");
}

TEST(KeyboardCourse, PointerNamesTheSpaceAndPunctuation) {
    LessonSetTables t;
    t.practice[0] = "a ,.;b";
    KeyboardCourse course([&]() -> const LessonSetTables& { return t; });
    course.nextTema();
    const char* names[] = {"a", "Espacio", "Coma", "Punto", "Punto y Coma", "b"};
    for (const char* name : names) {
        EXPECT_EQ(course.pointerText(), name);
        // Feeds the model's next character, so each iteration checks the name of the following
        // one.
        course.keyPress(static_cast<unsigned char>(course.modelLine()[course.typed().size()]));
    }
}

TEST(KeyboardCourse, OwnTextsSkipBlankLinesAndFinishIntoTemaOne) {
    Course c;
    c.type("a");
    // An own text is tema 0 with typingTema false and reset counters. Its lines are trimmed and
    // blank ones are left out of the full text.
    const auto messages = c.course.startText({"  uno ", "", "   ", "dos"}, "file");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(c.course.tema(), 0);
    EXPECT_FALSE(c.course.typingTema());
    EXPECT_EQ(c.course.hits(), 0);
    EXPECT_EQ(c.course.modelLine(), "uno");
    EXPECT_EQ(c.course.text().fullText(), "uno\r\ndos");
    c.type("uno");
    // Line numbers still count the dropped blank lines, so after "uno" the line is 4. The offset
    // is "uno" + CR LF = 5.
    EXPECT_EQ(c.course.lineNumber(), 4);
    EXPECT_EQ(c.course.offset(), 5);
    EXPECT_EQ(c.course.stats().lessonPct, 75);
    c.type("dos");
    ASSERT_EQ(c.messages.size(), 1u);
    EXPECT_EQ(utf8(c.messages[0]),
              "       Ha finalizado su propio tema \n\rPulse el botón para pasar a la primera lección");
    EXPECT_EQ(c.course.tema(), 1);
    EXPECT_TRUE(c.course.typingTema());

    // A text with nothing to type finishes at once.
    const auto empty = c.course.startText({}, "file");
    EXPECT_EQ(empty.size(), 1u);
    EXPECT_EQ(c.course.tema(), 1);
}

TEST(KeyboardCourse, WrapsLongLinesAtWordsOnce) {
    // Every byte counts as width 1.
    const auto oneEach = [](unsigned char) { return 1; };
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"uno dos tres", 7, {"uno dos ", "tres"}},  {"uno dos tres", 12, {"uno dos tres"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  {"uno   dos", 5, {"uno   ", "dos"}},
        {"uno\r\n\r\ndos", 10, {"uno", "", "dos"}}, {"a b c d e f", 3, {"a b ", "c d ", "e f"}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapWords(c.text, oneEach, c.width), c.lines) << c.text;
}

TEST(KeyboardCourse, SavedPositionRoundTrip) {
    Course c;
    c.type("abc");
    c.course.tick();
    const SavePoint saved = c.course.position();
    EXPECT_EQ(saved, (SavePoint{1, 2, 3, 0, 1, "c", 5}));
    Course other;
    other.course.selectTema(3);
    // restore returns no value on success and a refusal otherwise. It also reloads the saved
    // tema's explanation.
    ASSERT_FALSE(other.course.restore(saved, 0));
    EXPECT_EQ(other.course.position(), saved);
    EXPECT_EQ(other.course.modelLine(), "cd");
    EXPECT_EQ(other.course.explanation(), "uno");
    other.type("d");
    EXPECT_EQ(other.course.tema(), 2);
}

TEST(KeyboardCourse, BadStoredPositionsAreRefused) {
    const SavePoint good{2, 3, 1, 1, 1, "g", 7};
    const struct {
        const char* what;
        SavePoint point;
    } cases[] = {
        {"tema 0", {0, 3, 1, 1, 1, "g", 7}},
        {"tema past the set", {4, 1, 1, 1, 1, "", 0}},
        {"tema 21", {21, 1, 1, 1, 1, "", 0}},
        {"line 0", {2, 0, 1, 1, 1, "", 0}},
        {"line past the text", {2, 4, 1, 1, 1, "", 0}},
        {"blank line", {2, 2, 1, 1, 1, "", 4}},
        {"typed not a prefix", {2, 3, 1, 1, 1, "x", 7}},
        {"typed the whole line", {2, 3, 1, 1, 1, "gh", 8}},
        {"typed longer", {2, 3, 1, 1, 1, "ghi", 9}},
        {"offset elsewhere", {2, 3, 1, 1, 1, "g", 3}},
        {"offset out of range", {2, 3, 1, 1, 1, "g", 1000}},
        {"negative offset", {2, 3, 1, 1, 1, "g", -1}},
        {"negative hits", {2, 3, -1, 1, 1, "g", 7}},
        {"negative seconds", {2, 3, 1, 1, -5, "g", 7}},
    };
    for (const auto& k : cases) {
        Course c;
        c.type("a");
        const SavePoint before = c.course.position();
        const auto refusal = c.course.restore(k.point, 0);
        ASSERT_TRUE(refusal) << k.what;
        // A refused point leaves the course exactly as it was.
        EXPECT_EQ(c.course.position(), before) << k.what;
    }
    Course c;
    EXPECT_FALSE(c.course.restore(good, 0));
    EXPECT_EQ(c.course.modelLine(), "gh");
}

TEST(KeyboardCourse, SpacesTypedLastSurviveTheTrimmingPositionsFile) {
    TempFolder dir;
    IniFile file(dir.path(kSavePointsFile));
    Course c;
    c.tables.practice[0] = "ab  cd";
    // Reloads the edited tables through the fixture's lambda.
    c.course.selectTema(1);
    c.type("ab  ");
    ASSERT_TRUE(writeSavePoint(file, "Ana", c.course.position()));
    const auto read = readSavePoint(file, "Ana", {});
    // The file trims the saved value, so the typed part loses its trailing spaces.
    ASSERT_TRUE(read.point);
    EXPECT_EQ(read.point->escrito, "ab");  // the file trims the value
    Course other;
    other.tables.practice[0] = "ab  cd";
    ASSERT_FALSE(other.course.restore(*read.point, 0));
    // restore fills the trimmed blanks back in from the model line up to the saved offset.
    EXPECT_EQ(other.course.typed(), "ab  ");
    EXPECT_EQ(other.course.nextCharacter(), 'c');
    // Only blanks are filled in: an offset past a letter is still refused.
    SavePoint past = *read.point;
    // Offset 5 would cover the 'c' as well, which was never saved as typed.
    past.posicion = 5;
    EXPECT_TRUE(other.course.restore(past, 0));
}

TEST(KeyboardCourseOptions, DefaultsRoundTripAndBadValues) {
    TempFolder dir;
    IniFile file(dir.path(kKeyboardCourseOptionsFile));
    const KeyboardCourseOptions defaults;
    // With no file, reading returns the defaults unchanged.
    EXPECT_EQ(readKeyboardCourseOptions(file, defaults), defaults);

    KeyboardCourseOptions changed;
    changed.letterVisible = false;
    changed.view = KeyboardCourseView::Full;
    changed.shape = MagnifierShape::RoundedSquare;
    changed.font = {"DejaVu Sans", 14, 255, false, true};
    changed.handsGuide = true;
    changed.labelsColor = 0x123456;
    ASSERT_TRUE(writeKeyboardCourseOptions(file, changed));
    EXPECT_EQ(readKeyboardCourseOptions(file, defaults), changed);
    // The raw file text is read to check that each expected section and key name appears in it.
    const std::string bytes = TempFolder::read(file.path());
    for (const char* key : {"[LetraResaltada]",
                            "[Apuntador]",
                            "[Texto]",
                            "[Fondo]",
                            "[FondoN]",
                            "[EfectoCaida]",
                            "[TextoFijo]",
                            "[TextoMovil]",
                            "[TextoCompleto]",
                            "[Lupa]",
                            "ColorLetra=",
                            "Forma=3",
                            "[TextoLI]",
                            "[TextoLD]",
                            "[FondoTextoCompleto]",
                            "[Font]",
                            "Negrita=",
                            "Cursiva=",
                            "[FondoAplicacion]",
                            "[Labeles]",
                            "[TecladoEnPantalla]",
                            "[ManosEnPantalla]",
                            "[TecladoColorines]"}) {
        EXPECT_NE(bytes.find(key), std::string::npos) << key;
    }

    // Only what changed is written.
    KeyboardCourseOptions again = changed;
    again.shape = MagnifierShape::Ellipse;
    ASSERT_TRUE(file.writeString("Font", "Name", "kept"));
    // Given the previous values, only the changed shape is written. Ellipse is stored as 4, and
    // the hand-written font name survives.
    ASSERT_TRUE(writeKeyboardCourseOptions(file, again, &changed));
    EXPECT_EQ(file.readInteger("Lupa", "Forma", -1), 4);
    EXPECT_EQ(file.readString("Font", "Name", ""), "kept");

    // Two views ticked, a shape out of range, a colour that is no colour: the current values stay.
    ASSERT_TRUE(file.writeBool("TextoFijo", "Valor", true));
    ASSERT_TRUE(file.writeInteger("Lupa", "Forma", 6));
    ASSERT_TRUE(file.writeInteger("Labeles", "Color", -4));
    const KeyboardCourseOptions read = readKeyboardCourseOptions(file, defaults);
    EXPECT_EQ(read.view, defaults.view);
    EXPECT_EQ(read.shape, defaults.shape);
    EXPECT_EQ(read.labelsColor, defaults.labelsColor);
}

}  // namespace
}  // namespace teclora
