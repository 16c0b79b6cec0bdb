// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lesson results: the section each finished lesson leaves in the users file, the text of the lesson
// results window, the report list, the saved page and the CSV export of every stored result.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classic/lesson_end.h"
#include "core/foundation/ini_store.h"
#include "core/foundation/language.h"
#include "core/users/user_record.h"

namespace teclora {

// user + "_Estos_son_los_resultados_de_la_leccion_" + lesson.
std::string resultSectionName(const std::string& user, int lesson);

// Writes (or replaces) the user's result of `result.nLeccion`, with the look at the lesson's end.
void writeLessonResult(IniStore& store, const std::string& user, const LessonResult& result,
                       const UserLook& look);

struct StoredResult {
    LessonResult result;
    UserLook look;  // from the user's own section
};
// The stored result of `lesson`: the result section's figures, the look of the user's section.
StoredResult readLessonResult(const IniStore& store, const std::string& user, int lesson,
                              const UserLook& current);

// The lesson numbers of the user's result sections (the text after the prefix), in file order.
std::vector<std::string> reportLessonNumbers(const std::vector<std::string>& sections,
                                             const std::string& user);
// The prompt of the report question: the numbers joined by commas.
std::string reportPrompt(const std::vector<std::string>& numbers);
// The lesson an answer chooses: a whole positive number, blanks around allowed, that is listed.
// Anything else ("12abc", "-12", "99999999999", "4" when 4 is not listed) chooses nothing.
std::optional<int> chooseReport(const std::vector<std::string>& numbers, std::string_view answer);

// Which window's rule grades the verdict.
enum class ResultsSource { MainWindow, Core, Stored };

struct LessonResultsInput {
    ResultsSource source = ResultsSource::MainWindow;
    std::string lessonTitle;  // the lesson label; for a stored result it is built from the number and set
    int lessonNumber = 0;
    int setIndex = 0;
    LessonStats stats;
    int lineCount = 0;
    int grade = 0;
    std::string tallyText;
    std::string doneOn;     // "Realizado el " + long date
    std::string dateLabel;  // the window's date label
    std::string userName;
    bool useEnter = false;  // the "Enter" key option (a stored result's own)
};

struct LessonResultsView {
    std::string windowTitle;  // "Resultados para: " + title
    std::string dateLabel;
    std::string userLabel;           // "Usuario: " + name, for the saved page
    std::vector<std::string> lines;  // the results text, one item a line (empty lines kept)
    int grade = 0;
};

// The verdict line of a grade: up to 60 poor, up to 70 (75 for the Core window) fair, above good.
std::string resultsVerdict(int grade, ResultsSource source, int language);

// The title of a stored result: "Lección nº " + number and the set's mark.
std::string storedResultTitle(int lesson, int setIndex, int language);

LessonResultsView composeLessonResults(const LessonResultsInput& input, int language);

// The input for a lesson just finished in the main window.
LessonResultsInput resultsOfLessonEnd(const LessonEnd& end, const std::string& userName);
// The input for a stored result.
LessonResultsInput resultsOfStored(const StoredResult& stored, const std::string& userName, int language);

// The saved page: one script line. `userLabel` is "Usuario: " + name, `dateLabel` the window's.
std::string composeLessonPage(const LessonResultsView& view, const std::string& userLabel, bool cheatMode,
                              int language);

// Every stored result of a user, for the progress chart and the CSV export, by lesson number.
struct ResultRow {
    int lesson = 0;
    int setIndex = 0;
    std::string date;  // Fecha
    int wordsPerMinute = 0;
    int keystrokesPerMinute = 0;
    int errors = 0;
    int errorPercent = 0;
    int grade = 0;
    std::string tallyText;
};
std::vector<ResultRow> userResultRows(const IniStore& store, const std::string& user);

// The CSV file (UTF-8 with a byte-order mark, CRLF rows, RFC 4180 quoting): a header row in
// `language`, then one row per result.
std::string resultsCsv(const std::string& user, const std::vector<ResultRow>& rows, int language);

}  // namespace teclora
