/*
 * Checks the translated text table. tableText serves CP1252 bytes for language 0 (Spanish) or 1
 * (English), and textPairUtf8 holds the UTF-8 pair those bytes must convert back to. Sample
 * entries are compared byte for byte. Entries shown by two controls must match, and every entry
 * must convert without loss. Only AboutLine may be empty, the general rules must keep their
 * bulleted layout, and any other language number must read as Spanish.
 */
#include "core/foundation/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Language numbers as tableText takes them; any other value falls back to Spanish.
constexpr int kSpanish = 0;
constexpr int kEnglish = 1;

// Relies on Txt values running densely from 0 to kTextCount - 1, so the cast visits each entry
// exactly once.
std::vector<Txt> allEntries() {
    std::vector<Txt> ids;
    for (int i = 0; i < kTextCount; ++i) ids.push_back(static_cast<Txt>(i));
    return ids;
}

// Entries are named by number in traces, as the enum carries no names at run time.
std::string idName(Txt id) {
    return "entry " + std::to_string(static_cast<int>(id));
}

// Expected texts are written as CP1252 bytes. A hex escape swallows every hex digit after it,
// so an escape followed by a letter a-f or a digit is closed with "" before that character.
struct ExactCase {
    Txt id;
    // Expected CP1252 bytes for language 0.
    std::string es;
    // Expected CP1252 bytes for language 1.
    std::string en;
};

// The two sides need not be translations: KeyCaptionCedillaBrace reads "Enter" in English and
// KeyCaptionEnter reads a bar and backslash, so each side is checked on its own.
const std::vector<ExactCase> kExactCases = {
    {Txt::LanguageName, "Espa\xF1ol", "English"},
    // Keyboard captions: two lines split by CR, AltGr symbol after spaces, "&&" kept for the label.
    {Txt::KeyCaptionOrdinals, "\xAA\r\xBA  \\", "~\r`"},
    {Txt::KeyCaption2, "\"\r2 @", "@\r2"},
    {Txt::KeyCaption5, "%\r5  \x80", "%\r5"},
    {Txt::KeyCaption6, "&&\r6  \xAC", "^\r6"},
    {Txt::KeyCaption7, "/\r7", "&&\r7"},
    {Txt::KeyCaptionCapsLock, "Bloq\rMay\xFAs", "Caps\rLock"},
    {Txt::KeyCaptionAcuteBrace, "\xA8\r\xB4   {", "\"\r'"},
    {Txt::KeyCaptionCedillaBrace, "\xC7\r    }", "Enter"},
    {Txt::KeyCaptionLessGreater, ">\r<", " "},
    {Txt::KeyCaptionEnter, "Intro", "|\r\\"},
    {Txt::KeyboardTitle, "Teclado", "Keyboard"},
    // Main window menus and labels, typos and double spaces as they stand.
    {Txt::MenuSessionPopup, "Sesi\xF3n", "Session"},
    {Txt::LabelSignUp, "Registrarse", "Sing Up"},
    {Txt::MenuViewLessonReports, "&Ver \"Informes de las lecciones realizadas\"",
     "&See \"Report completed lessons\""},
    {Txt::MenuLessonSetMethod2, "Lecciones del curso para el teclado normal (2\xBA m\xE9todo)",
     "Course Lessons for Normal Keyboard (2nd Method)"},
    {Txt::LessonHeaderMethod2, "            [ Teclado normal. (2\xBA M\xE9todo) ",
     "            [ Normal keyboard. (2ndt Method) ]"},
    {Txt::MenuTimedTest, "Realizar un examen &cronometrado...", "Take a timed &test ..."},
    {Txt::MenuErrorSounds, "Con s&onidos de errores", "With error sounds"},
    {Txt::MenuErrorSoundsAccelOnE, "Con sonidos de &errores", "With error sounds"},
    {Txt::MenuVisitOfficialSite, "Visitar el sitio Web oficial  de Teclora...",
     "Visit official Teclora website ..."},
    {Txt::LabelWindowDeactivated, "ATENCI\xD3N: VENTANA DESACTIVADA, PULSE PARA REACTIVAR",
     "ATTENTION: WINDOW OFF, PRESS TO REACTIVATE"},
    {Txt::LabelUsersOnline, "Usuarios online: ", "Users online: "},
    // Simplified panel menu.
    {Txt::PanelMenuMemoryGame, "\xBFQu\xE9 tal est\xE1s de memoria...?", "How are you from memory ...?"},
    {Txt::PanelMenuLineCount, "Modificar n\xBA l\xEDneas tema", "Modify number of lines"},
    {Txt::PanelMenuUseEnterKey, "Usar tecla \"Enter\"", "Use \"Enter\" key"},
    // Statistics and grade objectives.
    {Txt::StatWordCount, "N\xBA de palabras: ", "Number of words: "},
    {Txt::StatLine, "L\xEDnea: ", "Line: "},
    {Txt::ObjectiveScore250, "Nota (1 a 10) para un m\xEDnimo de 250 pulsaciones por minuto: ",
     "Score (1 to 10) for a minimum of 250 beats per minute: "},
    {Txt::ObjectiveShort300, "Nota +300 p.p.m: ", "Score +300 b.p.m: "},
    // Messages of the typing course.
    {Txt::MsgTakingExamNumber, "\rEst\xE1 realizando el examen n\xBA ", "\rYou are taking exam number "},
    {Txt::MsgYouPressedPrefix, "Error: Ha pulsado \"", "Error: You have pressed \""},
    {Txt::MsgFileMissingSuffix, "\" no existe", "\" does not exist"},
    {Txt::AskExamWithDocument,
     "\xBF"
     "Desea realizar un examen con este documento?\r\n\r\nSI = Hacer examen con el documento.\r\n"
     "NO = Practicar con el documento como lecci\xF3n.\r\n"
     "Cancelar = Arrancar normalmente sin cargar el documento.",
     "Do you want to take a test with this document?\r\n\r\nYES= Examine with document\r\n"
     "NO= Practice with document as a lesson.\r\nCancel= Boot normally without loading the document"},
    {Txt::PromptWorkLines,
     "Escriba el n\xFAmero de l\xEDneas de trabajo,\r\no bien un rango de l\xEDneas (ejemplo 5-14):",
     "Enter the number of lines in the document.\r\nor a range of lines (example 5-14):"},
    {Txt::MsgCannotChangeLanguageAfterSignUp,
     "No se puede modificar el Idioma despu\xE9s de Registrarse en el curso",
     "You can not change Language after Sign Up"},
    // File-dialog filters and message-box titles.
    {Txt::FilterAllTextAndLessons,
     "Todos los archivos (*.*)|*.*|Archivos de texto sin formato (*.txt)|*.txt|Lecciones externas "
     "(*.lec)|*.lec",
     "All files (*.*)|*.*|Plain text files (*.txt)|*.txt|External lessons (*.lec)|*.lec"},
    {Txt::FilterAllTextDocumentsAndLessons,
     "Todos los archivos (*.*)|*.*|Archivos de texto sin formato (*.txt)|*.txt|Documentos de Word (*.doc; "
     "*.docx; *.docm; *.dot; *.dotx; *.dotm; *.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt)|*.doc; "
     "*.docx; "
     "*.docm; *.dot; *.dotx; *.dotm; *.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt|Lecciones externas "
     "(*.lec)|*.lec",
     "All files (*.*)|*.*|Plain text files (*.txt)|*.txt|Word documents(*.doc; *.docx; *.docm; *.dot; "
     "*.dotx; "
     "*.dotm; *.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt)|*.doc; *.docx; *.docm; *.dot; *.dotx; "
     "*.dotm; "
     "*.rtf; *.htm; *.html; *.mht; *.mhtml; *.xml; *.odt|External lessons (*.lec)|*.lec"},
    {Txt::TitleConfirmation, "Confirmaci\xF3n", "Confirmation"},
    // Users dialog, results windows and report.
    {Txt::UsersTitle,
     "Curso de Mecanograf\xED"
     "a",
     "Typing Course"},
    {Txt::ResultsProgramSuffix, " del CursoTeclora", " (CursoTeclora)"},
    {Txt::ResultsEnterKeyOn, "Tecla \"Intro\" Activada", "\"Enter\" key Activated"},
    {Txt::ResultsSaveHint, "Si desea guardar estos resultados en un archivo pulse --->",
     "If you want to save these results to a file click --->"},
    {Txt::ExamTimed, "Examen CRONOMETRADO:   ", "TIME TEST:   "},
    {Txt::ExamChronometer, "CRON\xD3METRO: ", "Chronometer: "},
    // Timed test and games.
    {Txt::TimedTestTimePrompt, "Escriba n\xBA de minutos o bien \"min:seg\"",
     "Enter number of minutes or \"min:sec\""},
    {Txt::GameLetterRainRule, "Debe teclear cada grupo \xF3 palabra  antes de que llegue abajo",
     "You must type each group or word before it arrives down"},
    {Txt::GameHighestScore, "Puntaci\xF3n m\xE1xima alcanzada: ", "Highest score achieved: "},
    {Txt::GameLevels, "Niveles del juego ", "Game Levels"},
    {Txt::GameLetterSet, "asdfghjkl\xF1zxcvbnmqwertyuiop", "asdfghjklzxcvbnmqwertyuiop"},
    // Key names, theme generator, about line and launcher.
    {Txt::KeyNameBackspace, "RETROCESO", "BACKSPACE"},
    {Txt::GeneratorTextEmpty, "El texto est\xE1 vacio", "Text is empty"},
    {Txt::GeneratorSaveOrReturnNote,
     " Ahora puede guardar o volver: Si lo desea puede realizar las modificaciones que estime oportunas "
     "antes "
     "de guardar o volver.",
     "You can now save or return: If you wish you can make any changes you deem appropriate before saving or "
     "returning."},
    {Txt::AboutLine, "", ""},
    {Txt::LauncherTrainerDescription,
     "Utilizar el tutor personal que se adapta  a los errores cometidos por el usuario.",
     "Use the personal tutor that adapts to the mistakes made by the user."},
    {Txt::LauncherChildrenHint, "Arrancar la opci\xF3n Teclora Infantil", "Start option Teclora Children's"},
    {Txt::LauncherGamesDescription, "Practicar jugando", "Practice playing"},
};

TEST(TextTableExact, SampleEntriesReadAsCp1252InBothLanguages) {
    for (const auto& c : kExactCases) {
        // Labels any failing comparison with the entry's number.
        SCOPED_TRACE(idName(c.id));
        // Each side is checked alone, so a mismatch in one language still lets the other be
        // tested.
        EXPECT_EQ(tableText(c.id, kSpanish), c.es);
        EXPECT_EQ(tableText(c.id, kEnglish), c.en);
    }
}

TEST(TextTableExact, LanguageNamesComeFirst) {
    // ASSERT stops the test if LanguageName is no longer the first enum value; the expected
    // strings here are UTF-8 literals, unlike the CP1252 escapes above.
    ASSERT_EQ(static_cast<int>(Txt::LanguageName), 0);
    EXPECT_STREQ(textPairUtf8(Txt::LanguageName).es, "Español");
    EXPECT_STREQ(textPairUtf8(Txt::LanguageName).en, "English");
}

// Entries kept apart only because two controls show them must still read alike.
TEST(TextTableExact, SeparateEntriesOfOneTextStayAlike) {
    // Each pair must give the same bytes in both languages, so a text changed in one entry must be
    // changed in its twin.
    const std::vector<std::pair<Txt, Txt>> twins = {
        {Txt::MenuSession, Txt::MenuSessionPopup},
        {Txt::MenuLessons, Txt::MenuLessonsPopup},
        {Txt::MenuExams, Txt::MenuExamsPopup},
        {Txt::MenuGames, Txt::MenuGamesPopup},
        {Txt::MenuOptions, Txt::MenuOptionsPopup},
        {Txt::MenuHelp, Txt::MenuHelpPopup},
        {Txt::MenuPause, Txt::MenuPausePopup},
        {Txt::LabelLogIn, Txt::MenuLogIn},
        {Txt::KeyCaptionLeftShift, Txt::KeyCaptionRightShift},
        {Txt::LauncherGamesTitle, Txt::LauncherGamesDescription},
    };
    for (const auto& [a, b] : twins) {
        SCOPED_TRACE(idName(a) + " and " + idName(b));
        // Both languages are compared, since a pair could match in one language and differ in the
        // other.
        for (int language : {kSpanish, kEnglish}) EXPECT_EQ(tableText(a, language), tableText(b, language));
    }
}

// For every entry and both sides: the source is present and valid UTF-8, no extra '?' appears, and
// converting the CP1252 bytes back gives the source.
TEST(TextTableConversion, EveryEntryConvertsWithoutLoss) {
    for (Txt id : allEntries()) {
        SCOPED_TRACE(idName(id));
        const TextPairUtf8& pair = textPairUtf8(id);
        ASSERT_NE(pair.es, nullptr);
        ASSERT_NE(pair.en, nullptr);
        const std::pair<const char*, int> sides[] = {{pair.es, kSpanish}, {pair.en, kEnglish}};
        for (const auto& [utf8, language] : sides) {
            const std::string source(utf8);
            EXPECT_TRUE(isValidUtf8(source)) << source;
            const std::string& bytes = tableText(id, language);
            // A character with no CP1252 form would turn into '?', so the bytes would hold more
            // '?' than the source.
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '?'),
                      std::count(source.begin(), source.end(), '?'))
                << source;
            // The round trip proves the CP1252 bytes hold exactly the UTF-8 text, accents
            // included.
            EXPECT_EQ(cp1252ToUtf8(bytes), source);
        }
    }
}

TEST(TextTableConversion, OnlyTheAboutLineIsEmptyInBothLanguages) {
    for (Txt id : allEntries()) {
        SCOPED_TRACE(idName(id));
        // An entry empty in only one language does not count; AboutLine must be empty in both, and
        // every other entry must have text in at least one language.
        const bool bothEmpty = tableText(id, kSpanish).empty() && tableText(id, kEnglish).empty();
        EXPECT_EQ(bothEmpty, id == Txt::AboutLine);
    }
}

TEST(TextTableRules, GeneralRulesAreABulletedListOfReasonableLength) {
    const struct {
        int language;
        std::string heading;
    } cases[] = {{kSpanish, "\r\nNormas generales:"}, {kEnglish, "\r\nGeneral rules:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const std::string& text = tableText(Txt::GeneralRules, c.language);
        // rfind with start 0 can only match at position 0, so this is a starts-with test.
        ASSERT_EQ(text.rfind(c.heading, 0), 0u);
        // Bounds the length to 650–950 bytes, so a truncated or duplicated rules text shows.
        EXPECT_GE(text.size(), 650u);
        EXPECT_LE(text.size(), 950u);
        // Every line after the heading is a bullet; lines are joined with CR LF only.
        std::string rest = text.substr(c.heading.size());
        int bullets = 0;
        // At each position the next four bytes must be CR LF "- ". Searching from pos + 2 skips
        // the current break, and a final bullet with no trailing break ends the walk at
        // rest.size(). For example "\r\n- a\r\n- b" counts 2.
        for (size_t pos = 0; pos < rest.size();) {
            ASSERT_EQ(rest.compare(pos, 4, "\r\n- "), 0) << "at " << pos;
            ++bullets;
            const size_t next = rest.find("\r\n", pos + 2);
            pos = next == std::string::npos ? rest.size() : next;
        }
        EXPECT_GE(bullets, 5);
        // The walk checks only where breaks start, so equal CR and LF counts back up the CR
        // LF-only rule within the bullet text.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
    }
}

TEST(TextTableLanguage, OutOfRangeLanguageReadsSpanish) {
    // Negative and too-large numbers alike fall back to language 0.
    for (int language : {-1, 2, 7, 255}) {
        SCOPED_TRACE(language);
        for (Txt id : {Txt::LanguageName, Txt::MenuSession, Txt::GeneralRules, Txt::KeyCaptionEnter}) {
            EXPECT_EQ(tableText(id, language), tableText(id, kSpanish));
        }
    }
    // Language 2 reads Spanish, not English.
    EXPECT_NE(tableText(Txt::LanguageName, 2), tableText(Txt::LanguageName, kEnglish));
}

}  // namespace
}  // namespace teclora
