// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson results: the window's text and verdicts, the saved page, the CSV export, the save points.

#include <gtest/gtest.h>

#include "core/foundation/cp1252.h"
#include "core/users/lesson_results.h"
#include "core/users/save_points.h"
#include "temp_folder.h"

using namespace teclora;

namespace {

// The page behind the script line, decoded as a browser would.
std::string decodeScript(const std::string& line) {
    // Only a line wrapped in exactly this script head and tail is decoded.
    const std::string head = "<SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape(\"";
    const std::string tail = "\"));</SCRIPT>";
    if (!line.starts_with(head) || !line.ends_with(tail)) return "<not a script line>";
    std::string out;
    for (size_t i = head.size(); i + tail.size() < line.size();) {
        if (line.compare(i, 2, "\\x") == 0) {
            out.push_back(static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
            i += 4;
        } else if (line.compare(i, 2, "\\u") == 0) {
            out.push_back(static_cast<char>(unicodeToCp1252(std::stoi(line.substr(i + 2, 4), nullptr, 16))));
            i += 6;
        } else {
            return "<unescaped byte>";
        }
    }
    return out;
}

// The markup in the title and user name checks HTML escaping. The stats mean 20 words, 400 correct
// keys, 8 errors and 120 seconds, which the window shows as 10 words/min, 200 keys/min and "2 m. 0
// sg.".
LessonResultsInput sample() {
    LessonResultsInput in;
    in.lessonTitle = "<b>leccion.txt</b>";
    in.lessonNumber = 3;
    in.stats = {20, 400, 8, 120};
    in.lineCount = 4;
    in.grade = 70;
    in.doneOn = "Realizado el viernes";
    in.dateLabel = "24.02.09 15:05:07";
    in.userName = "<b>Ana</b>";
    return in;
}

}  // namespace

// The lesson label breaks its line for the window; the results' title and first line are one line.
TEST(LessonResultsText, TitleOfALessonEndIsOneLine) {
    // A CR LF, a CR LF with spaces around it, and a bare LF each collapse to one space in the
    // title.
    for (const char* label : {"Lecci\xf3n n\xba 1\r\n(Metod. 1)", "Lecci\xf3n n\xba 1 \r\n  (Metod. 1)",
                              "Lecci\xf3n n\xba 1\n(Metod. 1)"}) {
        LessonEnd end;
        end.lessonLabel = label;
        const auto view = composeLessonResults(resultsOfLessonEnd(end, "Ana"), 0);
        EXPECT_EQ(view.windowTitle, "Resultados para: Lecci\xf3n n\xba 1 (Metod. 1)") << label;
        EXPECT_EQ(view.lines.front().find_first_of("\r\n"), std::string::npos) << label;
    }
}

TEST(LessonResultsText, VerdictBoundaries) {
    struct Case {
        int grade;
        ResultsSource source;
        Txt verdict;
    } cases[] = {
        {60, ResultsSource::MainWindow, Txt::ResultsVerdictPoor},
        {61, ResultsSource::MainWindow, Txt::ResultsVerdictFair},
        {70, ResultsSource::MainWindow, Txt::ResultsVerdictFair},
        {71, ResultsSource::MainWindow, Txt::ResultsVerdictGood},
        {75, ResultsSource::Core, Txt::ResultsVerdictFair},
        {76, ResultsSource::Core, Txt::ResultsVerdictGood},
        {71, ResultsSource::Stored, Txt::ResultsVerdictGood},
        {0, ResultsSource::Core, Txt::ResultsVerdictPoor},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultsVerdict(c.grade, c.source, 0), tableText(c.verdict, 0)) << c.grade;
        LessonResultsInput in = sample();
        in.grade = c.grade;
        in.source = c.source;
        // The verdict must also be the last line of the composed results.
        EXPECT_EQ(composeLessonResults(in, 0).lines.back(), tableText(c.verdict, 0)) << c.grade;
    }
}

TEST(LessonResultsText, ElevenItemsInOrder) {
    LessonResultsInput in = sample();
    ErrorTally tally;
    // Two 'a' and one space: the tally text lists the space as ESPACIO before 'a'.
    tally.count('a');
    tally.count('a');
    tally.count(' ');
    in.tallyText = tally.text();
    const auto v = composeLessonResults(in, 0);
    const std::vector<std::string> expected = {
        "Resultados para: <b>leccion.txt</b> del CursoTeclora",
        "Realizado el viernes",
        "",
        "Nº de palabras: 20",
        "Palabras/min: 10",
        "Pulsaciones/min: 200",
        "Tiempo: 2 m. 0 sg.",
        "Nº de errores: 8 (1%)",
        "Nº de aciertos: 400 (99%)",
        "Nº de líneas: 4",
        "Nota: 70 (sobre 100)",
        "Nota (1 a 10) para un mínimo de 100 pulsaciones por minuto: " +
            std::to_string(TargetScore(100, 200, 8)),
        "Nota (1 a 10) para un mínimo de 150 pulsaciones por minuto: " +
            std::to_string(TargetScore(150, 200, 8)),
        "Nota (1 a 10) para un mínimo de 200 pulsaciones por minuto: " +
            std::to_string(TargetScore(200, 200, 8)),
        "Nota (1 a 10) para un mínimo de 250 pulsaciones por minuto: " +
            std::to_string(TargetScore(250, 200, 8)),
        "Nota (1 a 10) para un mínimo de 300 pulsaciones por minuto: " +
            std::to_string(TargetScore(300, 200, 8)),
        "Usuario: <b>Ana</b>",
        "",
        "Nº de errores cometidos por letras: ESPACIO : 1",
        "a : 2",
        "",
        "Tecla \"Intro\" NO Activada",
        "Estos resultados son aceptables pero te aconsejo que los intentes mejorar.",
    };
    std::vector<std::string> got;
    // The results are CP1252, and the expected lines are UTF-8 literals, so each line is converted
    // before comparing.
    for (const auto& l : v.lines) got.push_back(cp1252ToUtf8(l));
    EXPECT_EQ(got, expected);
}

TEST(LessonResultsPage, OneEscapedScriptLine) {
    LessonResultsInput in = sample();
    const auto view = composeLessonResults(in, 0);
    const std::string line = composeLessonPage(view, cp("Usuario: <b>Ana</b>"), true, 0);
    // The whole page is one line with no breaks, so it can be written as a single script
    // statement.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(line.find("<b>"), std::string::npos);  // every byte escaped
    const std::string page = decodeScript(line);
    EXPECT_TRUE(
        page.starts_with("<HTML>\r\n<HEAD>\r\n<TITLE>" + cp("Resultados de la lección") + "</TITLE>"));
    // The user name's tags appear as entities, so HTML escaping is done before the script
    // escaping.
    EXPECT_NE(page.find("Usuario: &lt;b&gt;Ana&lt;/b&gt;&nbsp;&nbsp;24.02.09 15:05:07\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("<li>Resultados para: &lt;b&gt;leccion.txt&lt;/b&gt; del CursoTeclora"),
              std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    // This edition has no web site: the program's name without a link, and no address.
    EXPECT_NE(page.find("<h1><big><big>CursoTeclora</big></big><br>\r\n"), std::string::npos);
    EXPECT_EQ(page.find("href"), std::string::npos);
    // Empty lines of the text are breaks, not empty items.
    EXPECT_NE(page.find("\r\n<li>Realizado el viernes\r\n<br><br>\r\n<li>"), std::string::npos);
    EXPECT_EQ(page.find("<li>\r\n"), std::string::npos);
    EXPECT_TRUE(
        page.ends_with("\r\n</ul><br><big><big>HA HECHO TRAMPAAAAAAA...</big></big><br></BODY></HTML>"));
}

TEST(LessonResultsStore, StoredResultKeepsItsOwnEnterOptionAndKeyOrder) {
    TempFolder dir;
    // The store's data folder is the temporary folder, so the test writes nothing elsewhere.
    IniStoreConfig config = usersFileConfig({});
    config.dataFolder = dir.root().string();
    LessonResult r;
    r.nLeccion = 7;
    r.nLineas = 5;
    r.nota = 88;
    r.nAciertos = 500;
    r.nSegundos = 100;
    r.utilizarIntro = true;
    r.fecha = "24.02.09 10:00:00";
    UserLook look;
    look.fontName = "Arial";
    {
        IniStore s("u.dat", true, config);
        writeUserRecord(s, UserRecord{.name = "Ana"});
        writeLessonResult(s, "Ana", r, look);
        s.close();
    }
    IniStore s("u.dat", false, config);
    std::vector<std::string> keys;
    s.readSection(resultSectionName("Ana", 7), keys);
    // Keys are written in a fixed order, with UtilizarIntro first and NLineas last.
    EXPECT_EQ(keys.front(), "UtilizarIntro");
    EXPECT_EQ(keys.back(), "NLineas");
    UserLook current;
    current.utilizarIntro = false;
    // The current look has Enter off, but the stored result keeps its own saved true.
    const StoredResult stored = readLessonResult(s, "Ana", 7, current);
    EXPECT_TRUE(stored.result.utilizarIntro);
    EXPECT_EQ(stored.result.nota, 88);
    const auto view = composeLessonResults(resultsOfStored(stored, "Ana", 0), 0);
    // The Enter-key line comes second to last, just before the verdict.
    EXPECT_EQ(cp1252ToUtf8(view.lines[view.lines.size() - 2]), "Tecla \"Intro\" Activada");
    // The title depends on the set number and the language number.
    EXPECT_EQ(storedResultTitle(7, 2, 0), cp("Lección nº 7 (Metod. 2)"));
    EXPECT_EQ(storedResultTitle(7, 1, 1), cp("Lesson nº 7 (Num. Keyb.)"));
}

TEST(LessonResultsStore, ReportNumbersBelongToTheUserOnly) {
    const std::vector<std::string> sections = {"Ana", resultSectionName("Ana", 1),
                                               resultSectionName("Mariana", 5), resultSectionName("Ana", 2),
                                               resultSectionName("Ana", 12)};
    // The user match is case-sensitive: "ana" finds nothing, and neither Mariana's sections nor
    // the bare "Ana" section give numbers.
    const auto numbers = reportLessonNumbers(sections, "ana");
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(reportPrompt(reportLessonNumbers(sections, "Ana")), "1,2,12");
}

TEST(ResultsCsv, QuotedUtf8WithByteOrderMark) {
    ResultRow row;
    row.lesson = 3;
    row.setIndex = 0;
    row.date = "24.02.09 15:05:07";
    row.wordsPerMinute = 30;
    row.keystrokesPerMinute = 150;
    row.errors = 4;
    row.errorPercent = 2;
    row.grade = 81;
    // The name has quotes and a comma, so it is quoted with its inner quotes doubled. The file is
    // UTF-8 after a BOM, and setIndex 0 becomes the name of the course's first set.
    const std::string csv = resultsCsv(cp("José \"Pepe\", Núñez"), {row}, 0);
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Usuario,Lecciones,Lección,Fecha,Palabras/min,Pulsaciones/min,Errores,% de errores,Nota\r\n"
              "\"José \"\"Pepe\"\", Núñez\",Lecciones del curso para el teclado normal (1º método),3,"
              "24.02.09 15:05:07,30,150,4,2,81\r\n");
}

TEST(ResultsCsv, CellsASpreadsheetWouldRunAsFormulasAreWrittenAsText) {
    ResultRow row;
    row.lesson = 1;
    row.errors = -3;  // a number stays a number, sign and all
    // A cell starting with =, +, -, @, tab or CR gets a leading apostrophe. When the cell also
    // needs quoting, the apostrophe goes inside the quotes. An '=' later in the text changes
    // nothing.
    struct Case {
        const char* user;
        const char* cell;  // as written in the file
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"Ana=1", "Ana=1"},
        {"-", "'-"},
    };
    for (const auto& c : cases) {
        const std::string csv = resultsCsv(c.user, {row}, 1);
        // The first data row starts after the header's CR LF, and its first cell is the user name.
        const size_t rowStart = csv.find("\r\n") + 2;
        EXPECT_EQ(csv.substr(rowStart, std::string(c.cell).size() + 1), std::string(c.cell) + ",") << c.user;
        EXPECT_NE(csv.find(",-3,"), std::string::npos) << c.user;
    }
    row.date = "=1+1";
    // The date cell gets the same apostrophe as the user name.
    EXPECT_NE(resultsCsv("Ana", {row}, 1).find(",'=1+1,"), std::string::npos);
}

TEST(SavePoints, NamesThatCannotBeSectionsAreRefused) {
    struct Case {
        const char* name;
        bool refused;
    } cases[] = {{"Ana", false}, {"Ana Mª", false}, {"", true},       {"[x", true},
                 {"a]", true},   {"a=b", true},     {"a\r\nb", true}, {"a\tb", true}};
    for (const auto& c : cases)
        EXPECT_EQ(savePointNameRefusal(cp(c.name), 0).has_value(), c.refused) << c.name;
    EXPECT_EQ(cp1252ToUtf8(*savePointNameRefusal("", 1)), "Debe escribir un nombre de usuario para guardar");
}

TEST(SavePoints, RoundTripAndRefusals) {
    TempFolder dir;
    IniFile file(dir.path(kSavePointsFile));
    // The last field, 77, is stored under the key Posición, as the file check at the end shows.
    const SavePoint p{4, 2, 30, 3, 45, cp("el niño"), 77};
    ASSERT_TRUE(writeSavePoint(file, "Zoe", p));
    ASSERT_TRUE(writeSavePoint(file, "Ana", p));
    // Names come back sorted even though "Zoe" was written first.
    EXPECT_EQ(savePointNames(file), (std::vector<std::string>{"Ana", "Zoe"}));
    EXPECT_EQ(readSavePoint(file, "Ana", {}).point, p);
    EXPECT_EQ(cp1252ToUtf8(readSavePoint(file, "Nadie", {}).refusal),
              "Nombre incorrecto. No hay nada guardado con ese nombre.");
    // Not even when the current values (the defaults of every key) hold a line.
    EXPECT_FALSE(readSavePoint(file, "Nadie", p).point);
    EXPECT_EQ(cp1252ToUtf8(readSavePoint(file, "", {}).refusal),
              "Debe escribir un nombre de usuario para cargar");
    // The file is read raw, so the key and its value are searched for as CP1252 bytes.
    EXPECT_NE(TempFolder::read(file.path()).find(cp("Posición=77")), std::string::npos);
}
