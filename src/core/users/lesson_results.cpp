// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/users/lesson_results.h"

#include <algorithm>

#include "core/classic/error_tally.h"
#include "core/classic/grade.h"
#include "core/classic/stats_display.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/number_parse.h"
#include "core/foundation/text_table.h"
#include "core/users/html_export.h"

namespace teclora {
namespace {

std::string prefixOf(const std::string& user) {
    return user + std::string(kResultsMarker);
}

// The text cut at its line breaks; a final break makes no empty line.
void appendLines(std::vector<std::string>& out, const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
        // Only the CRLF pair counts as a break, so a lone CR or LF stays inside its line. For
        // "a\r\n\r\nb" the lines are "a", "" and "b". When no break is left, the rest of the text
        // is taken and pos moves past the end, which ends the loop.
        size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
}

// Accepts one optional leading minus followed by at least one digit and nothing else. "-" alone,
// "-1.5" and "+3" are false, so csvField still marks them as text.
bool isWholeNumber(std::string_view s) {
    if (s.starts_with('-')) s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Converts the field to UTF-8, marks formula-like text, then appends it bare or quoted to the row
// being built; the caller adds the commas.
void csvField(std::string& row, const std::string& cp1252) {
    std::string utf8 = cp1252ToUtf8(cp1252);
    // A spreadsheet runs a cell that begins with =, +, -, @, a tab or a CR as a formula: a user
    // name or a date from the file could then fetch or run anything. The usual leading apostrophe
    // makes it text; numbers (a negative one too) stay numbers.
    if (!utf8.empty() && std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos &&
        !isWholeNumber(utf8)) {
        // For example, "=SUM(A1)" becomes "'=SUM(A1)" while "-12" is left as it is.
        utf8.insert(utf8.begin(), '\'');
    }
    // A field with no comma, quote, CR or LF goes in bare. Any other field is wrapped in quotes
    // with each inner quote doubled, so a"b,c is written as "a""b,c".
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        row += utf8;
        return;
    }
    row += '"';
    for (char c : utf8) {
        if (c == '"') row += '"';
        row += c;
    }
    row += '"';
}

// Indexed by a result's set number in resultsCsv. The order agrees with storedResultTitle: 1 is
// the numeric keyboard, 2 and 3 are the methods. A set number outside 0..4 is written as its bare
// number.
constexpr Txt kSetNames[] = {Txt::MenuLessonSetMethod1, Txt::MenuLessonSetNumeric, Txt::MenuLessonSetMethod2,
                             Txt::MenuLessonSetMethod3, Txt::MenuLessonSetSpeed};

}  // namespace

// Writer and reader both build the name here, so a result written for lesson 7 is found again
// under the same section.
std::string resultSectionName(const std::string& user, int lesson) {
    return prefixOf(user) + std::to_string(lesson);
}

// The section is chosen by r.nLeccion alone, so a later result for the same lesson replaces the
// keys of the earlier one; each lesson keeps one section per user.
void writeLessonResult(IniStore& s, const std::string& user, const LessonResult& r, const UserLook& look) {
    const std::string section = resultSectionName(user, r.nLeccion);
    s.writeInteger(section, "NLineas", r.nLineas);
    s.writeInteger(section, "NLeccion", r.nLeccion);
    s.writeString(section, "Fecha_Hora", r.fechaHora);
    s.writeString(section, "Fecha", r.fecha);
    s.writeInteger(section, "Nota", r.nota);
    s.writeInteger(section, "NAciertos", r.nAciertos);
    s.writeInteger(section, "NErrores", r.nErrores);
    s.writeInteger(section, "NSegundos", r.nSegundos);
    s.writeInteger(section, "NPalabras", r.nPalabras);
    s.writeInteger(section, "NCurso", r.nCurso);
    s.writeString(section, "NErrores_Caracteres", r.nErroresCaracteres);
    // The look is copied and given the result's own Enter option, so the section records the
    // option the lesson was typed with. readLessonResult reads it back from this same section.
    UserLook atEnd = look;
    atEnd.utilizarIntro = r.utilizarIntro;
    writeUserLook(s, section, atEnd);
}

StoredResult readLessonResult(const IniStore& s, const std::string& user, int lesson,
                              const UserLook& current) {
    // Missing keys fall back to zero or empty text, except NLeccion, which falls back to the
    // lesson asked for.
    const std::string section = resultSectionName(user, lesson);
    StoredResult out;
    LessonResult& r = out.result;
    r.nLineas = s.readInteger(section, "NLineas", 0);
    r.nLeccion = s.readInteger(section, "NLeccion", lesson);
    r.fechaHora = s.readString(section, "Fecha_Hora", "");
    r.fecha = s.readString(section, "Fecha", "");
    r.nota = s.readInteger(section, "Nota", 0);
    r.nAciertos = s.readInteger(section, "NAciertos", 0);
    r.nErrores = s.readInteger(section, "NErrores", 0);
    r.nSegundos = s.readInteger(section, "NSegundos", 0);
    r.nPalabras = s.readInteger(section, "NPalabras", 0);
    r.nCurso = s.readInteger(section, "NCurso", 0);
    r.nErroresCaracteres = s.readString(section, "NErrores_Caracteres", "");
    // The look is read from the user's own section, passing `user` rather than the result section,
    // with `current` supplying what is missing.
    out.look = readUserLook(s, user, current);
    // The result shows the Enter option it was made with, not the current one.
    r.utilizarIntro = s.readBool(section, "UtilizarIntro", out.look.utilizarIntro);
    return out;
}

std::vector<std::string> reportLessonNumbers(const std::vector<std::string>& sections,
                                             const std::string& user) {
    const std::string prefix = prefixOf(user);
    std::vector<std::string> out;
    for (const auto& s : sections) {
        // The strict size test requires at least one character after the prefix. The text after
        // the prefix is not checked here; chooseReport and userResultRows parse it.
        if (s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0)
            out.push_back(s.substr(prefix.size()));
    }
    return out;
}

std::string reportPrompt(const std::vector<std::string>& numbers) {
    // Joins the numbers with commas and no spaces: {"3","12"} gives "3,12", and an empty list
    // gives an empty prompt.
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out += ',';
        out += numbers[i];
    }
    return out;
}

std::optional<int> chooseReport(const std::vector<std::string>& numbers, std::string_view answer) {
    // Blanks around the answer are allowed; zero and negatives choose nothing.
    const auto n = parseInt(answer, {.blanksAround = true});
    if (!n || *n <= 0) return std::nullopt;
    for (const auto& listed : numbers) {
        // Compares the numbers as parsed values, not as text. A listed entry that does not parse
        // gives an empty optional, which never equals the engaged n.
        if (parseInt(listed) == n) return n;
    }
    return std::nullopt;
}

std::string resultsVerdict(int grade, ResultsSource source, int language) {
    // Worked example: a grade of 72 is fair from the Core window (72 <= 75) but good from the main
    // window or a stored result (72 > 70). 60 is poor and 61 is fair from any source.
    const int fairLimit = source == ResultsSource::Core ? 75 : 70;
    if (grade <= 60) return tableText(Txt::ResultsVerdictPoor, language);
    if (grade <= fairLimit) return tableText(Txt::ResultsVerdictFair, language);
    return tableText(Txt::ResultsVerdictGood, language);
}

std::string storedResultTitle(int lesson, int setIndex, int language) {
    std::string title = tableText(Txt::LessonNumberPrefix, language) + std::to_string(lesson);
    // Set 0, set 4 and any value outside 1..3 add no mark to the title.
    switch (setIndex) {
        case 1:
            title += " (Num. Keyb.)";
            break;
        case 2:
            title += " (Metod. 2)";
            break;
        case 3:
            title += " (Metod. 3)";
            break;
        default:
            break;
    }
    return title;
}

// Builds the lines in a fixed order: title, done-on date, blank, six statistics labels, line
// count, grade, five target scores, user, blank, errors by letter, blank, Enter option and
// verdict. Empty strings stand for blank lines, which composeLessonPage turns into breaks.
LessonResultsView composeLessonResults(const LessonResultsInput& in, int language) {
    auto t = [language](Txt id) -> const std::string& { return tableText(id, language); };
    LessonResultsView v;
    v.windowTitle = t(Txt::ResultsFor) + in.lessonTitle;
    v.dateLabel = in.dateLabel;
    v.userLabel = t(Txt::LabelUser) + in.userName;
    v.grade = in.grade;

    StatsSnapshot snap;
    snap.stats = in.stats;
    snap.lineNumber = 1;  // any line: the figures, not the zero state
    snap.lineCount = in.lineCount;
    snap.lessonNumber = in.lessonNumber;
    // The statistics labels come from RefreshStats on this snapshot, with an empty third argument.
    const StatsDisplay d = RefreshStats(snap, language, {});

    auto& l = v.lines;
    l.push_back(v.windowTitle + t(Txt::ResultsProgramSuffix));
    l.push_back(in.doneOn);
    l.emplace_back();
    l.push_back(d.labelNPalabras);
    l.push_back(d.labelPalabrasM);
    l.push_back(d.labelPPM);
    l.push_back(d.labelTiempo);
    l.push_back(d.labelNErrores);
    l.push_back(d.labelNAciertos);
    l.push_back(t(Txt::StatLineCount) + std::to_string(in.lineCount));
    l.push_back(t(Txt::LabelGrade) + std::to_string(in.grade) + " (sobre 100)");
    // One keystrokes-per-minute figure feeds all five targets. The objectives array has five
    // entries, and the loop reads kResultTargets at the same five indexes.
    const int kpm = KeystrokesPerMinute(in.stats.hits, in.stats.seconds);
    const Txt objectives[] = {Txt::ObjectiveScore100, Txt::ObjectiveScore150, Txt::ObjectiveScore200,
                              Txt::ObjectiveScore250, Txt::ObjectiveScore300};
    for (int i = 0; i < 5; ++i) {
        l.push_back(t(objectives[i]) + std::to_string(TargetScore(kResultTargets[i], kpm, in.stats.errors)));
    }
    l.push_back(t(Txt::LabelUser) + in.userName);
    l.emplace_back();
    const ErrorTally tally = TallyFromText(in.tallyText);
    // An empty tally gives one "no errors" line. A report can span several CRLF lines; appendLines
    // splits it so each becomes its own list item.
    if (tally.empty()) {
        l.push_back(t(Txt::ResultsErrorsByLetter) + t(Txt::ResultsNoErrors));
    } else {
        appendLines(l, t(Txt::ResultsErrorsByLetter) + tally.report(language));
    }
    l.emplace_back();
    l.push_back(t(in.useEnter ? Txt::ResultsEnterKeyOn : Txt::ResultsEnterKeyOff));
    l.push_back(resultsVerdict(in.grade, in.source, language));
    return v;
}

namespace {

// The lesson label breaks its line for the window's label; a title is one line, so each break and the
// blanks around it become one space.
std::string oneLine(const std::string& label) {
    // Example: "Lesson 3  \r\n  Home row" becomes "Lesson 3 Home row". At the break the trailing
    // blanks are removed, the blanks after it are skipped, and one space is put before the next
    // letter. A break at the very start or end adds no space.
    std::string out;
    out.reserve(label.size());
    bool pendingSpace = false;
    for (const char c : label) {
        if (c == '\r' || c == '\n') {
            pendingSpace = true;
            while (!out.empty() && out.back() == ' ') out.pop_back();
            continue;
        }
        if (pendingSpace) {
            if (c == ' ') continue;
            pendingSpace = false;
            if (!out.empty()) out += ' ';
        }
        out += c;
    }
    return out;
}

}  // namespace

LessonResultsInput resultsOfLessonEnd(const LessonEnd& end, const std::string& userName) {
    LessonResultsInput in;
    // MainWindow source, so the verdict uses the fair limit of 70.
    in.source = ResultsSource::MainWindow;
    in.lessonTitle = oneLine(end.lessonLabel);
    in.lessonNumber = end.lessonNumber;
    in.setIndex = end.setIndex;
    in.stats = end.stats;
    in.lineCount = end.lineCount;
    in.grade = end.grade;
    // The tally is passed as text, the same form a stored result carries, so composeLessonResults
    // parses both paths through TallyFromText.
    in.tallyText = end.tally.text();
    in.doneOn = end.doneOn;
    in.dateLabel = end.dateText;
    in.userName = userName;
    in.useEnter = end.useEnter;
    return in;
}

LessonResultsInput resultsOfStored(const StoredResult& stored, const std::string& userName, int language) {
    const LessonResult& r = stored.result;
    LessonResultsInput in;
    in.source = ResultsSource::Stored;
    // A stored section holds no lesson label, so the title is rebuilt from the lesson and set
    // numbers.
    in.lessonTitle = storedResultTitle(r.nLeccion, r.nCurso, language);
    in.lessonNumber = r.nLeccion;
    in.setIndex = r.nCurso;
    // The braces fill LessonStats in its declared member order (words, hits, errors, seconds
    // here), so this list must follow that declaration.
    in.stats = {r.nPalabras, r.nAciertos, r.nErrores, r.nSegundos};
    in.lineCount = r.nLineas;
    in.grade = r.nota;
    in.tallyText = r.nErroresCaracteres;
    in.doneOn = r.fechaHora;
    in.dateLabel = r.fecha;
    in.userName = userName;
    in.useEnter = r.utilizarIntro;
    return in;
}

// Escapes the user label, the date and every line, but not the table title. Blank lines become a
// double break and the others become list items. The whole page then goes through scriptEncode, so
// the saved file holds one script line.
std::string composeLessonPage(const LessonResultsView& view, const std::string& userLabel, bool cheatMode,
                              int language) {
    const std::string title = tableText(Txt::ResultsTitle, language);
    const std::string address = kProgramWebAddress;
    const std::string rule = "<HR size=\"4\" width=\"409\">";
    std::string p = "<HTML>\r\n<HEAD>\r\n<TITLE>" + title + "</TITLE>\r\n</HEAD>\r\n";
    p += "<BODY bgcolor=5A78CE alink=Yellow link=Yellow vlink=White>\r\n<FONT color=White><center>\r\n";
    // With an empty address the text comes back without an anchor. That makes link(address) below
    // an empty heading.
    const auto link = [&address](const std::string& text) {
        return address.empty() ? text : "<a href=\"" + address + "\">" + text + "</a>";
    };
    p += "<h1><big><big>" + link("CursoTeclora") + "</big></big><br>\r\n";
    p += title + " </h1><br>" + htmlEscape(userLabel) + "&nbsp;&nbsp;" + htmlEscape(view.dateLabel) + "\r\n";
    p += "<h3>" + link(address) + "</h3>\r\n</center>\r\n" + rule + "\r\n<ul>\r\n";
    for (const auto& line : view.lines) {
        p += line.empty() ? "\r\n<br><br>" : "\r\n<li>" + htmlEscape(line);
    }
    p += "\r\n</ul>";
    // The extra line is added only in cheat mode, after the list.
    if (cheatMode) p += "<br><big><big>HA HECHO TRAMPAAAAAAA...</big></big><br>";
    p += "</BODY></HTML>";
    return scriptEncode(p);
}

// Reads every section, keeps the user's result sections, and skips numbers that do not parse or
// are not positive. Each result is read with a default look. Speeds and the error percent are
// derived from the stored counts.
std::vector<ResultRow> userResultRows(const IniStore& store, const std::string& user) {
    std::vector<std::string> sections;
    store.readSections(sections);
    std::vector<ResultRow> rows;
    for (const auto& number : reportLessonNumbers(sections, user)) {
        const auto lesson = parseInt(number);
        if (!lesson || *lesson <= 0) continue;
        const StoredResult s = readLessonResult(store, user, *lesson, {});
        const LessonResult& r = s.result;
        ResultRow row;
        row.lesson = *lesson;
        row.setIndex = r.nCurso;
        row.date = r.fecha;
        row.wordsPerMinute = WordsPerMinute(r.nPalabras, r.nSegundos);
        row.keystrokesPerMinute = KeystrokesPerMinute(r.nAciertos, r.nSegundos);
        row.errors = r.nErrores;
        row.errorPercent = ErrorPercent(r.nAciertos, r.nErrores);
        row.grade = r.nota;
        row.tallyText = r.nErroresCaracteres;
        rows.push_back(std::move(row));
    }
    // A stable sort, so rows with the same lesson number keep their file order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ResultRow& a, const ResultRow& b) { return a.lesson < b.lesson; });
    return rows;
}

std::string resultsCsv(const std::string& user, const std::vector<ResultRow>& rows, int language) {
    // The byte-order mark comes first and the table header is converted to UTF-8. Each row is then
    // the user, the set name, and seven values. Every value goes through csvField, numbers
    // included; negative numbers keep their sign without the apostrophe.
    std::string out = "\xEF\xBB\xBF";
    out += cp1252ToUtf8(tableText(Txt::CsvHeader, language)) + "\r\n";
    for (const auto& r : rows) {
        std::string row;
        csvField(row, user);
        row += ',';
        const bool knownSet = r.setIndex >= 0 && r.setIndex < static_cast<int>(std::size(kSetNames));
        // A set number of 7, for example, is written as "7".
        csvField(row, knownSet ? tableText(kSetNames[r.setIndex], language) : std::to_string(r.setIndex));
        for (const std::string& value : {std::to_string(r.lesson), r.date, std::to_string(r.wordsPerMinute),
                                         std::to_string(r.keystrokesPerMinute), std::to_string(r.errors),
                                         std::to_string(r.errorPercent), std::to_string(r.grade)}) {
            row += ',';
            csvField(row, value);
        }
        out += row + "\r\n";
    }
    return out;
}

}  // namespace teclora
