/*
 * Tests the HTML results page of an exam and the helpers it is built from: HTML escaping, the
 * script encoding of the page's first part, and the conversion of marked-up typed text into
 * coloured FONT runs. composeExamPage puts the summary inside an escaped document.write call
 * followed by plain HTML, so decodeScript reverses that escaping before the tests search the
 * summary. Other tests cover the timed and course forms of the page, the hand-over from a course
 * into ExamResultsData, and the line counts and print pagination of the exam viewer.
 */
#include "core/exams/exam_page.h"

#include <gtest/gtest.h>

#include "core/classic/lesson_end.h"
#include "core/foundation/cp1252.h"
#include "core/users/html_export.h"

namespace teclora {
namespace {

// Undo the script line, as a browser would, to read the page's first part.
std::string decodeScript(const std::string& page, size_t* end = nullptr) {
    const std::string open = "<SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape(\"";
    const std::string close = "\"));</SCRIPT>";
    EXPECT_EQ(page.compare(0, open.size(), open), 0);
    const size_t stop = page.find(close);
    std::string out;
    for (size_t i = open.size(); i < stop;) {
        if (page[i + 1] == 'x') {
            out.push_back(static_cast<char>(std::stoi(page.substr(i + 2, 2), nullptr, 16)));
            i += 4;
        } else {
            out.push_back(static_cast<char>(unicodeToCp1252(std::stoi(page.substr(i + 2, 4), nullptr, 16))));
            i += 6;
        }
    }
    // end points just past the closing script tag, where the page's plain HTML tail begins.
    if (end) *end = stop + close.size();
    return out;
}

TEST(HtmlExport, EscapingEncodingAndNames) {
    EXPECT_EQ(htmlEscape("<b>\"Tom\" & 'Jerry'</b>"),
              "&lt;b&gt;&quot;Tom&quot; &amp; &#39;Jerry&#39;&lt;/b&gt;");
    // 0x41 and 0xF1 stay byte escapes, while 0x80 is written by its Unicode value U+20AC.
    EXPECT_EQ(scriptEncode("A\xF1\x80"),
              "<SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape(\"\\x41\\xF1\\u20AC\"));</SCRIPT>");
}

TEST(ExamPage, TypedTextBecomesColouredHtmlAndTypedMarkupIsInert) {
    // Each colour tag closes the open FONT and opens a new one, red as black and lime as white,
    // and the end-of-line mark followed by "</>" becomes <BR>.
    EXPECT_EQ(typedTextAsHtml("ab<C:red>x<C:lime>c\xB6</>d"),
              "ab</FONT><FONT color=black>x</FONT><FONT color=white>c<BR>d");
    // What the learner typed cannot become markup in the page.
    EXPECT_EQ(typedTextAsHtml("<script>&</>"), "&lt;script&gt;&amp;<BR>");
    // A typed "<" arrives escaped for the coloured label, and a placeholder stands for a Tab.
    EXPECT_EQ(typedTextAsHtml("<<>/b><C:red><<><C:lime>\xBB"),
              "&lt;/b&gt;</FONT><FONT color=black>&lt;</FONT><FONT color=white>\xBB");
}

TEST(ExamPage, TimedPageHasNoObjectivesNoLettersAndEnterActivated) {
    Language lang;
    ExamResultsData d;
    d.timed = true;
    d.limitMinutes = 2;
    d.limitSeconds = 5;
    d.hits = 100;
    d.seconds = 60;
    d.labelPPM = "PPM: 100";
    d.labelNErrores = cp("Nº de errores: 0 (0%)");
    d.typedText = "hola\xB6</>";
    // applyTimedLabels writes the limit without zero padding, so 2 minutes and 5 seconds give
    // "2:5".
    applyTimedLabels(lang, d);
    EXPECT_EQ(cp1252ToUtf8(d.labelRetroceso), "CRONÓMETRO: 2:5");
    EXPECT_EQ(d.labelNota, "Examen CRONOMETRADO:   ");

    size_t end = 0;
    const std::string page = composeExamPage(lang, d, "Usuario: <Ana>", "24.01.09 10:15:00");
    const std::string first = decodeScript(page, &end);
    // The timed page states its limit in words and leaves out both the 1-to-10 grade and the list
    // of errors per letter.
    EXPECT_NE(first.find("<li>Examen CRONOMETRADO:   2 minutos y 5 segundos </li>"), std::string::npos);
    EXPECT_EQ(first.find("Nota (1 a 10)"), std::string::npos);
    EXPECT_EQ(first.find(cp("Nº de errores cometidos")), std::string::npos);
    EXPECT_NE(first.find("Tecla \"Intro\" Activada<br><br>"), std::string::npos);
    // The user line is escaped like any other text, then joined to the date by two non-breaking
    // spaces.
    EXPECT_NE(first.find("Usuario: &lt;Ana&gt;&nbsp;&nbsp;24.01.09 10:15:00"), std::string::npos);
    // No web site of this edition's own: no link, no address.
    EXPECT_EQ(first.find("href"), std::string::npos);
    // Only the part after the script is plain HTML: the typed text, with the mark turned into
    // <BR>, and the closing tags.
    EXPECT_EQ(page.substr(end), "hola<BR></big></FONT></BODY></HTML>");
}

TEST(ExamPage, CoursePageListsObjectivesLabelsAndLetters) {
    Language lang;
    lang.setLanguage(kEnglish);
    ExamResultsData d;
    d.hits = 300;
    d.seconds = 60;
    d.errors = 2;
    d.lessonTitle = "Exam number: 3";
    d.labelNPalabras = "Number of words: 50";
    d.labelNota = "Points: 80";
    d.errorsByLetter = {"a : 2"};
    d.useEnter = false;
    d.cheatMode = true;
    const std::string first = decodeScript(composeExamPage(lang, d, "", "now"));
    // With English chosen, the fixed captions come from the language, while the labels already set
    // in d are copied as they are.
    EXPECT_NE(first.find("<TITLE>Test Results</TITLE>"), std::string::npos);
    EXPECT_NE(first.find("<li>Exam number: 3</li><br><br>"), std::string::npos);
    EXPECT_NE(first.find("<li>Score (1 to 10) for a minimum of 300 beats per minute: "), std::string::npos);
    EXPECT_NE(first.find("<li>Number of words: 50</li>\r\n"), std::string::npos);
    EXPECT_NE(first.find("<li>a : 2</li>"), std::string::npos);
    // useEnter false gives the NO form of the Enter line, and cheatMode adds the cheat line
    // whatever the language.
    EXPECT_NE(first.find("\"Enter\" key NO Activated"), std::string::npos);
    EXPECT_NE(first.find("HA HECHO TRAMPAAAAAAA"), std::string::npos);
    EXPECT_NE(first.find("<h2><U>Written text:</U></h2>"), std::string::npos);
    // With no errors per letter, the list holds the single "ANY" entry instead.
    d.errorsByLetter.clear();
    EXPECT_NE(decodeScript(composeExamPage(lang, d, "", "now")).find("<li> ANY. Has not made mistakes</li>"),
              std::string::npos);
}

TEST(ExamView, CountsAndPagination) {
    const std::vector<std::string> lines = {"  hola mundo  ", "", "\tuno dos"};
    // The line count includes the empty line, and 17 is the length of "hola mundo" plus "uno dos"
    // once outer blanks and the tab are dropped.
    EXPECT_EQ(cp1252ToUtf8(examViewLineCount(lines)), "Nº de líneas: 3");
    EXPECT_EQ(cp1252ToUtf8(examViewCharCount(lines)), "Nº de caracteres: 17");

    // The arguments are 61 lines, 100 units per line and a page height of 6400.
    const auto layout = layOutPrint(61, 100, 6400);  // 60 lines fit on a page
    ASSERT_EQ(layout.size(), 61u);
    EXPECT_EQ(layout[59].page, 0);
    EXPECT_EQ(layout[59].y, 100 * 59 + 200);
    EXPECT_EQ(layout[60].page, 1);
    EXPECT_EQ(layout[60].y, 200);
    EXPECT_TRUE(layOutPrint(0, 100, 6400).empty());
}

TEST(ExamPage, CourseHandOverKeepsThePerLetterListingAndTheCheatMark) {
    ExamHandOver h;
    h.hits = 50;
    h.errors = 3;
    h.seconds = 30;
    h.tally.count(' ');
    h.tally.count('a');
    h.tally.count('a');
    h.lessonLabel = "Examen <1>";
    const ExamResultsData d = examResultsFromCourse(h, /*core=*/true, kSpanish, /*cheatMode=*/true);
    EXPECT_TRUE(d.core);
    // The tally counted one space and two "a"s; the space is listed by name and comes first.
    EXPECT_EQ(d.errorsByLetter, (std::vector<std::string>{"ESPACIO : 1", "a : 2"}));
    Language lang;
    const std::string first = decodeScript(composeExamPage(lang, d, "", "now"));
    EXPECT_NE(first.find("<li>ESPACIO : 1</li>\r\n<li>a : 2</li>"), std::string::npos);
    EXPECT_EQ(first.find("NINGUNO"), std::string::npos);
    // With core set, the lesson label comes after the line breaks on a line of its own and is
    // escaped.
    EXPECT_NE(first.find("<br><br>\r\n<li>Examen &lt;1&gt;</li>"), std::string::npos);  // the Core form
    EXPECT_NE(first.find("HA HECHO TRAMPAAAAAAA"), std::string::npos);
    // An empty hand-over produces no entries per letter.
    EXPECT_TRUE(examResultsFromCourse(ExamHandOver{}, false, kEnglish, false).errorsByLetter.empty());
}

}  // namespace
}  // namespace teclora
