#pragma once
// What the exam results window shows and the HTML page it saves.

#include <string>
#include <vector>

#include "core/exams/timed_test.h"
#include "core/foundation/language.h"

namespace teclora {

// Everything the exam results window receives from its callers.
struct ExamResultsData {
    int hits = 0;
    int errors = 0;
    int seconds = 0;
    bool timed = false;  // from the timed test
    bool core = false;   // from the Core course window
    int limitMinutes = 0;
    int limitSeconds = 0;
    std::string modelText;  // lines each followed by CR
    std::string typedText;  // marked with <C:red>, <C:lime>, </>
    // The figure labels as the caller's statistics labels read.
    std::string labelPPM, labelNErrores;
    std::string labelNPalabras, labelPalabrasM, labelTiempo, labelNAciertos, labelNLineas, labelNota,
        labelRetroceso;
    std::string lessonTitle;                  // the course window's lesson label
    std::vector<std::string> errorsByLetter;  // the per-letter listing, one line per character
    bool useEnter = false;
    bool cheatMode = false;
};

struct ExamHandOver;

// What a course window hands over, as the window's data: the per-letter listing comes from the
// hand-over's tally in `language`; `cheatMode` is the program's ModoTrampa at the end.
ExamResultsData examResultsFromCourse(const ExamHandOver& handOver, bool core, int language, bool cheatMode);

// What the timed test hands over (timed flag on, the limit as minutes and seconds).
ExamResultsData examResultsFromTimedTest(const TimedTestResult& result);

// The two right-hand labels, which change for a timed test.
void applyTimedLabels(const Language& language, ExamResultsData& data);

// The whole page. `userLabel` is the main window's user label and `now` the date and time in the
// program's format. Every text from outside is escaped before it goes into the page.
std::string composeExamPage(const Language& language, const ExamResultsData& data,
                            const std::string& userLabel, const std::string& now);

// The typed text rewritten as page text: marks to font colours, line breaks to <BR>, pilcrows gone.
std::string typedTextAsHtml(const std::string& typedText);

// The exam view window: "Nº de líneas: " and "Nº de caracteres: " (blanks at both ends of each line
// do not count), Spanish in both languages.
std::string examViewLineCount(const std::vector<std::string>& lines);
std::string examViewCharCount(const std::vector<std::string>& lines);

// Printing: the page of each line and its position, in printer units.
struct PrintedLine {
    int page = 0;  // 0-based
    int x = 200;
    int y = 0;
};
std::vector<PrintedLine> layOutPrint(int lineCount, int lineHeight, int pageHeight);

}  // namespace teclora
