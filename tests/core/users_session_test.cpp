// SPDX-License-Identifier: GPL-3.0-or-later
// Accounts and sessions against a real users file: the dialog's rules, the record's keys, the
// session commands through a fake course window, and the password hashes.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "core/foundation/cp1252.h"
#include "core/users/password.h"
#include "core/users/session.h"
#include "file_size_limit.h"
#include "temp_folder.h"

using namespace teclora;

namespace {

// The course window: its state is what a save writes; every restoring step is logged.
struct FakeHost : SessionHost {
    UserRecord state;
    std::vector<std::string> log;
    bool loggedIn = false;

    // The constructor's defaults (lesson 2, Courier New at 14, 8 lines) are what a fresh
    // FakeHost().state holds, so a test that resets the window to them can tell restored values
    // apart from leftovers.
    FakeHost() {
        state.nLeccion = 2;
        state.look.fontName = "Courier New";
        state.look.fontSize = 14;
        state.nLineas = 8;
    }
    void stopTimers() override { log.push_back("stopTimers"); }
    // A save reads this copy of state, so whatever a test writes into host.state is what goes into
    // the users file.
    UserRecord currentState() const override { return state; }
    UserLook currentLook() const override { return state.look; }
    void applyLanguage(int language, bool, bool) override {
        log.push_back("language " + std::to_string(language));
        state.idioma = language;
    }
    void setUseEnter(bool on) override { state.look.utilizarIntro = on; }
    void selectLessonSet(int index) override {
        log.push_back("set " + std::to_string(index));
        state.nCurso = index;
    }
    // A practice file is marked by lesson 0 together with a path, the same pair the save tests set
    // by hand.
    void loadPracticeFile(const std::string& path) override {
        log.push_back("file " + path);
        state.rutaFile = path;
        state.nLeccion = 0;
    }
    // Choosing a built-in lesson clears the path and every counter; the missing-file test relies
    // on this to see nAciertos back at 0 after the fallback.
    void selectLesson(int number) override {
        log.push_back("lesson " + std::to_string(number));
        state.nLeccion = number;
        state.rutaFile.clear();
        state.nAciertos = state.nErrores = state.nSegundos = state.nPalabras = state.nLinea =
            state.posEnLinea = 0;
    }
    // Only counters, tally text and path are copied here; lesson, language and look arrive through
    // their own calls, so each step shows up separately in the log.
    void restoreProgress(const UserRecord& r) override {
        log.push_back("progress");
        state.nAciertos = r.nAciertos;
        state.nErrores = r.nErrores;
        state.nSegundos = r.nSegundos;
        state.nPalabras = r.nPalabras;
        state.nLinea = r.nLinea;
        state.posEnLinea = r.posEnLinea;
        state.nErroresCaracteres = r.nErroresCaracteres;
        state.rutaFile = r.rutaFile;
    }
    void restorePlacement(const UserLook&) override { log.push_back("placement"); }
    void restoreLook(const UserRecord& r) override {
        log.push_back("look");
        state.look = r.look;
        state.nLineas = r.nLineas;
    }
    // The window's own logged-in flag is kept apart from session.loggedIn(), so tests can check
    // that a failed command never shows the learner as logged in.
    void showLoggedIn(const std::string&) override { loggedIn = true; }
    void showLoggedOut() override { loggedIn = false; }
};

// The questions: the users dialog applies the real dialog's rules to the file's users.
struct FakeUi : SessionUi {
    std::string usersFile;
    IniStoreConfig config;
    std::deque<UsersDialogAnswer> dialogAnswers;
    std::deque<int> questionAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::vector<std::string> messages;  // UTF-8
    std::vector<std::string> prompts;
    std::vector<LessonResultsView> shown;
    std::vector<ResultsSource> shownSources;

    // Answers are taken in order, and each one re-reads the users file so accounts written earlier
    // in the test are seen; a refused answer records its message and the next is tried. For
    // example, one queued wrong password is refused with "Clave no válida", the queue is then
    // empty, and the dialog cancels.
    std::optional<UsersDialogAnswer> usersDialog(UsersDialogMode mode) override {
        while (!dialogAnswers.empty()) {
            UsersDialogAnswer a = dialogAnswers.front();
            dialogAnswers.pop_front();
            // As the real dialog: a file it cannot trust lists nobody, with the reason.
            std::vector<UserEntry> users;
            try {
                // The file is opened read-only with the session's own config, so a key phrase the
                // file was not written with makes the list empty.
                IniStore store(usersFile, false, config);
                users = listUsers(store);
            } catch (const IniStoreError& e) {
                // Messages are kept in UTF-8 so the tests can compare them with UTF-8 literals.
                messages.push_back(cp1252ToUtf8(storeErrorMessage(e, 0)));
            }
            // The mode alone picks the rule: log-in needs an existing name and matching password,
            // registration a new name and a long enough password.
            const auto refusal = mode == UsersDialogMode::LogIn
                                     ? checkLogIn(users, a.name, a.password)
                                     : checkRegistration(users, a.name, a.password);
            if (!refusal) return a;
            messages.push_back(cp1252ToUtf8(refusal->message));
        }
        return std::nullopt;  // the learner cancels
    }
    void message(const std::string& text, MessageKind) override { messages.push_back(cp1252ToUtf8(text)); }
    // With no queued answer the question returns 0, the answer the tests use for cancel; 1 is the
    // yes answer.
    int askYesNoCancel(const std::string& text) override {
        messages.push_back(cp1252ToUtf8(text));
        const int a = questionAnswers.empty() ? 0 : questionAnswers.front();
        if (!questionAnswers.empty()) questionAnswers.pop_front();
        return a;
    }
    std::optional<std::string> inputBox(const std::string& title, const std::string& prompt) override {
        // Title and prompt are joined with " | " so one string shows both, as the reports test
        // checks.
        prompts.push_back(cp1252ToUtf8(title) + " | " + cp1252ToUtf8(prompt));
        // An empty queue returns nullopt, so a command that asks more often than the test planned
        // sees a cancelled box.
        auto a = inputAnswers.empty() ? std::nullopt : inputAnswers.front();
        if (!inputAnswers.empty()) inputAnswers.pop_front();
        return a;
    }
    void showLessonResults(const LessonResultsView& view, ResultsSource source) override {
        shown.push_back(view);
        shownSources.push_back(source);
    }
    void showExamResults(const ExamHandOver&) override { messages.push_back("exam results"); }
};

struct Fixture {
    TempFolder dir;
    Language language;
    // Tests change modes later through setFlag, and the session sees this object through the
    // pointer stored in setup.
    Modes modes{{}, false};
    FakeHost host;
    FakeUi ui;
    // The session is declared after dir, host and ui because its constructor uses all three:
    // setup() reads dir, and the session keeps host and ui.
    SessionCommands session;

    explicit Fixture(std::string keyPhrase = {}) : session(setup(std::move(keyPhrase)), host, ui) {
        ui.usersFile = "CursoTeclora.dat";
        // The fake dialog must read the file with the same name and store config as the session,
        // or it would list nobody.
        ui.config = session.storeConfig();
    }
    SessionSetup setup(std::string keyPhrase = {}) {
        SessionSetup s;
        s.storeConfig.keyPhrase = std::move(keyPhrase);
        s.storeConfig.dataFolder = dir.root().string();
        // Two open attempts with a 1 ms delay keep the failure tests fast while still going
        // through the retry path.
        s.storeConfig.openAttempts = 2;
        s.storeConfig.retryDelay = std::chrono::milliseconds(1);
        s.usersFileName = "CursoTeclora.dat";
        s.modes = &modes;
        s.language = &language;
        return s;
    }
    std::unique_ptr<IniStore> store(bool write = false) {
        // Each call opens a fresh store on the session's config; a write store has to be closed
        // before the session reads the file again.
        return std::make_unique<IniStore>("CursoTeclora.dat", write, session.storeConfig());
    }
    void registerAs(const std::string& name, const std::string& password) {
        // One answer is queued; if the dialog refuses it, the queue is empty and the registration
        // ends as cancelled.
        ui.dialogAnswers.push_back({name, password});
        session.registerUser();
    }
    void logIn(const std::string& name, const std::string& password) {
        ui.dialogAnswers.push_back({name, password});
        session.logInOrOut();
    }
    // A section written directly, as an older build or another user left it.
    void addUser(const std::string& name, const std::string& pwd) {
        auto s = store(true);
        s->writeString(name, "pwd", pwd);
        s->writeInteger(name, "NLeccion", 1);
        s->close();
    }
    LessonEnd finished(int lesson, int hits, int errors, int seconds) {
        LessonEnd end;
        end.lessonNumber = lesson;
        // Words are hits divided by 5, so 300 hits give 60 words, matching nPalabras in the record
        // below.
        end.stats = {hits / 5, hits, errors, seconds};
        end.grade = GradeOf(end.stats, lesson);
        end.lineCount = 4;
        end.lessonLabel = "Lección nº " + std::to_string(lesson);
        LessonResult r;
        r.nLeccion = lesson;
        r.nLineas = 4;
        r.nota = end.grade;
        r.nAciertos = hits;
        r.nErrores = errors;
        r.nSegundos = seconds;
        r.nPalabras = hits / 5;
        // A fixed date lets the reports test compare the shown date label exactly.
        r.fecha = "24.02.09 15:05:07";
        end.result = r;
        end.next = AfterLesson::SelectNextLesson;
        // The tests expect the saved lesson to become lesson + 1 after this, for example 3 gives 4
        // and 123 gives 124.
        end.nextLessonIndex = lesson;
        return end;
    }
};

}  // namespace

// Only A to Z fold when names are compared, so "Ángel" is accepted beside "ángel"; the password is
// trimmed before the three-character minimum, so " ab " counts as 2; a blank name is refused.
TEST(UsersDialogRules, RegistrationRefusals) {
    const std::vector<UserEntry> users = {{"Ana", "x"}, {cp("ángel"), "x"}};
    struct Case {
        const char* name;
        const char* password;
        const char* refusal;  // UTF-8, "" when accepted
    } cases[] = {
        {"ana", "secreto", "Nombre de usuario que ya existe"},
        {"ANA", "secreto", "Nombre de usuario que ya existe"},
        {"Ángel", "secreto", ""},  // only A to Z fold
        {"Luis", "ab", "La clave debe tener una longitud mínima de 3 caracteres"},
        {"Luis", " ab ", "La clave debe tener una longitud mínima de 3 caracteres"},
        {"Luis", "abc", ""},
        {"   ", "abc", "Asigne un nombre o pulse Cancelar"},
    };
    for (const auto& c : cases) {
        const auto r = checkRegistration(users, cp(c.name), cp(c.password));
        // An empty expected string means the answer was accepted, so the refusal is converted to
        // UTF-8 or replaced by "".
        EXPECT_EQ(r ? cp1252ToUtf8(r->message) : "", c.refusal) << c.name << " / " << c.password;
    }
}

// The name must match exactly ("ana" is refused); the password is trimmed but case-sensitive,
// checked against the hash for Ana and compared in full with the clear text for Old, so a shorter
// or longer password fails.
TEST(UsersDialogRules, LogInComparesWithTheStoredForm) {
    const std::vector<UserEntry> users = {{"Ana", hashPassword("clave")}, {"Old", "viejo"}};
    struct Case {
        const char* name;
        const char* password;
        bool accepted;
    } cases[] = {
        {"Ana", "clave", true}, {"Ana", "  clave ", true}, {"Ana", "Clave", false},
        {"Ana", "", false},     {"ana", "clave", false},   {"Old", "viejo", true},
        {"Old", "viej", false}, {"Old", "viejos", false},  {"Nadie", "clave", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!checkLogIn(users, c.name, c.password), c.accepted) << c.name << " / " << c.password;
    }
    // A blank name is answered with the "no user saved" message.
    EXPECT_EQ(cp1252ToUtf8(checkLogIn(users, " ", "x")->message), "No hay ningún usuario guardado");
}

TEST(Session, RegisterWritesANewSectionInReverseKeyOrderWithAHash) {
    Fixture fx;
    // The password is given with spaces to show that it is trimmed before hashing.
    fx.registerAs("Ana", " abc ");
    ASSERT_TRUE(fx.session.loggedIn());
    // A fresh registration counts as saved work, so logging out right away asks nothing.
    EXPECT_TRUE(fx.session.workSaved());
    EXPECT_EQ(fx.ui.messages.back(), "El usuario Ana ha sido registrado y acaba de Iniciar Sesión");
    const auto lines = fx.store()->lines();
    ASSERT_GE(lines.size(), 3u);
    // The file lists the section's keys last to first, so UtilizarIntro comes right after the
    // header and NLineas is the last line.
    EXPECT_EQ(lines[0], "~Ana|");
    // The literal is split because "\x810" would be read as one hex escape that swallows the 0.
    EXPECT_EQ(lines[1],
              "UtilizarIntro\x81"
              "0");
    EXPECT_EQ(lines.back().substr(0, 8), "NLineas\x81");
    const std::string pwd = fx.store()->readString("Ana", "pwd", "");
    EXPECT_TRUE(pwd.starts_with("$argon2id$")) << pwd;
    // A hash of "abc" proves the spaces of " abc " were removed before hashing.
    EXPECT_TRUE(verifyPassword(pwd, "abc"));  // trimmed once, the same at every step
    EXPECT_EQ(fx.store()->readInteger("Ana", "NLeccion", -1), 1);
}

TEST(Session, ResultSectionsAreNotListedAsUsers) {
    Fixture fx;
    fx.addUser("Ana", "abc");
    {
        auto s = fx.store(true);
        // A result section is written directly beside Ana's account to show that listUsers skips
        // section names made by resultSectionName.
        s->writeInteger(resultSectionName("Ana", 3), "Nota", 80);
        s->close();
    }
    const auto users = listUsers(*fx.store());
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].name, "Ana");
}

TEST(Session, SaveLogOutLogInRestoresEverythingIncludingLongTallyAndPath) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    // Three-digit counters make the tally far longer than a 255-character line.
    ErrorTally tally;
    // Counters from 101 upward give three digits each, so the tally text runs well past 255
    // characters.
    for (int i = 1; i <= kTallySize; ++i) tally.setCounter(i, 100 + i);
    // A 300-byte path, in folders (a single name may not pass 255 bytes).
    std::string folder = fx.dir.root().string();
    // Folders of 40 characters are nested until the path reaches at least 240 bytes, because no
    // single name may pass 255 bytes.
    while (folder.size() < 240) {
        folder += "/" + std::string(40, 'c');
        std::filesystem::create_directory(folder);
    }
    // The file name takes what is left: "/" and ".txt" add 5, so a 250-byte folder gets 45 'p' and
    // the whole path is exactly 300.
    const std::string path = folder + "/" + std::string(300 - folder.size() - 5, 'p') + ".txt";
    // The file must exist, or log-in would fall back to the built-in lesson as in the missing-file
    // test.
    std::ofstream(path) << "hola";
    ASSERT_EQ(path.size(), 300u);
    fx.host.state.nErroresCaracteres = tally.text();
    fx.host.state.rutaFile = path;
    fx.host.state.nLeccion = 0;
    fx.host.state.nAciertos = 77;
    fx.host.state.nLinea = 3;
    fx.host.state.posEnLinea = 5;
    fx.host.state.idioma = 1;
    fx.host.state.nCurso = 2;
    fx.host.state.look.fontSize = 22;
    fx.host.state.look.utilizarIntro = true;
    ASSERT_TRUE(fx.session.save());
    EXPECT_EQ(fx.ui.messages.back(), "Se han guardado los datos de: Ana");
    // The snapshot keeps the look that was saved, to compare with what log-in restores.
    const UserRecord saved = fx.host.state;

    // The work was just saved, so logging out asks nothing, and the window goes back to lesson 1.
    fx.session.logInOrOut();
    EXPECT_FALSE(fx.session.loggedIn());
    EXPECT_EQ(fx.host.state.nLeccion, 1);
    // The window is reset to its defaults so every value checked below can only come from the
    // file.
    fx.host.state = FakeHost().state;
    fx.host.log.clear();
    fx.logIn("Ana", "abc");
    ASSERT_TRUE(fx.session.loggedIn());
    EXPECT_EQ(fx.ui.messages.back(), "El usuario Ana acaba de Iniciar Sesión");
    // Log-in first stops the timers, then restores language, lesson set, practice file, progress,
    // placement and look, in that order.
    const std::vector<std::string> order = {"stopTimers", "language 1", "set 2", "file " + path,
                                            "progress",   "placement",  "look"};
    EXPECT_EQ(fx.host.log, order);
    EXPECT_EQ(fx.host.state.nErroresCaracteres, tally.text());
    // The tally must come back byte for byte and also parse into the same counters.
    EXPECT_EQ(TallyFromText(fx.host.state.nErroresCaracteres), tally);
    EXPECT_EQ(fx.host.state.rutaFile, path);
    EXPECT_EQ(fx.host.state.nAciertos, 77);
    EXPECT_EQ(fx.host.state.nLinea, 3);
    EXPECT_EQ(fx.host.state.posEnLinea, 5);
    EXPECT_EQ(fx.host.state.look, saved.look);
}

// With the Turbo flag set, log-in still restores placement but skips the look, as the two finds
// below show.
TEST(Session, ModesSkipPlacementAndLook) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    fx.session.logInOrOut();
    fx.modes.setFlag(Mode::Turbo);
    fx.host.log.clear();
    fx.logIn("Ana", "abc");
    EXPECT_NE(std::find(fx.host.log.begin(), fx.host.log.end(), "placement"), fx.host.log.end());
    EXPECT_EQ(std::find(fx.host.log.begin(), fx.host.log.end(), "look"), fx.host.log.end());
}

TEST(Session, OldClearPasswordIsAcceptedAndRehashedAtTheNextWrite) {
    Fixture fx;
    fx.addUser("Viejo", "secreto");
    fx.logIn("Viejo", "secreto");
    ASSERT_TRUE(fx.session.loggedIn());
    // Logging in with a clear-text password leaves the stored value untouched.
    EXPECT_EQ(fx.store()->readString("Viejo", "pwd", ""), "secreto");  // log-in writes nothing
    ASSERT_TRUE(fx.session.save());
    // The next save writes the password back as a hash that still verifies against the old clear
    // text.
    const std::string pwd = fx.store()->readString("Viejo", "pwd", "");
    EXPECT_TRUE(isPasswordHash(pwd));
    EXPECT_TRUE(verifyPassword(pwd, "secreto"));
}

TEST(Session, WrongPasswordKeepsTheDialogOpenUntilCancelled) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    fx.session.logInOrOut();
    // The one wrong answer is refused and the dialog then cancels, so the session stays logged
    // out.
    fx.logIn("Ana", "abd");
    EXPECT_FALSE(fx.session.loggedIn());
    EXPECT_EQ(fx.ui.messages.back(), "Clave no válida");
}

TEST(Session, DeletingAnaKeepsAnabel) {
    Fixture fx;
    fx.registerAs("Anabel", "abc");
    // Anabel and Ana both finish lesson 3, so each has an account section and a result section.
    fx.session.lessonFinished(fx.finished(3, 300, 3, 60));
    fx.session.logInOrOut();
    fx.registerAs("Ana", "abc");
    fx.session.lessonFinished(fx.finished(3, 300, 3, 60));

    // A wrong password at the delete prompt keeps the account and the session.
    fx.ui.inputAnswers.push_back("xyz");
    fx.session.deleteUser();
    EXPECT_EQ(fx.ui.messages.back(), "Contraseña no válida");
    EXPECT_TRUE(fx.session.loggedIn());

    // The leading space is trimmed, so " abc" matches.
    fx.ui.inputAnswers.push_back(" abc");
    fx.session.deleteUser();
    EXPECT_FALSE(fx.session.loggedIn());
    EXPECT_FALSE(fx.host.loggedIn);
    EXPECT_EQ(fx.ui.messages.back(), "El usuario Ana ha sido eliminado");
    std::vector<std::string> sections;
    fx.store()->readSections(sections);
    // Only Ana's sections are gone; Anabel's, whose name starts with "Ana", stay in full.
    EXPECT_EQ(sections, (std::vector<std::string>{"Anabel", resultSectionName("Anabel", 3)}));
}

TEST(Session, CancelAtTheUnsavedWorkQuestionLeavesTheSession) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    fx.session.setWorkSaved(false);  // the learner typed
    // Answer 0 cancels, so the log-out stops at the question and the session stays open.
    fx.ui.questionAnswers.push_back(0);
    fx.session.logInOrOut();
    EXPECT_TRUE(fx.session.loggedIn());
    EXPECT_EQ(fx.ui.messages.back(), "No ha guardado el trabajo realizado. ¿Desea guardarlo ahora?");
    EXPECT_TRUE(fx.ui.dialogAnswers.empty());

    fx.ui.questionAnswers.push_back(1);  // Yes saves, then logs out
    fx.session.logInOrOut();
    EXPECT_FALSE(fx.session.loggedIn());
    EXPECT_NE(std::find(fx.ui.messages.begin(), fx.ui.messages.end(), "Se han guardado los datos de: Ana"),
              fx.ui.messages.end());
}

TEST(Session, FinishingLessonThreeTwiceKeepsOneSectionWithTheSecondResult) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    // Both runs are lesson 3; the second must replace the first result rather than add a section.
    fx.session.lessonFinished(fx.finished(3, 300, 30, 60));
    fx.session.lessonFinished(fx.finished(3, 400, 1, 60));
    EXPECT_EQ(fx.host.state.nLeccion, 4);  // the next lesson, saved
    // The next lesson is written to the file as well as set in the window.
    EXPECT_EQ(fx.store()->readInteger("Ana", "NLeccion", 0), 4);
    std::vector<std::string> sections;
    fx.store()->readSections(sections);
    EXPECT_EQ(std::count(sections.begin(), sections.end(), resultSectionName("Ana", 3)), 1);
    EXPECT_EQ(fx.store()->readInteger(resultSectionName("Ana", 3), "NAciertos", 0), 400);
    ASSERT_EQ(fx.ui.shown.size(), 2u);
    // A result shown right after finishing is marked as coming from the main window, unlike a
    // stored report.
    EXPECT_EQ(fx.ui.shownSources[0], ResultsSource::MainWindow);
}

TEST(Session, ReportListAndStrictAnswers) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    // Ana keeps results for lessons 1, 2 and 12; Mariana keeps lesson 5.
    for (int lesson : {1, 2, 12}) fx.session.lessonFinished(fx.finished(lesson, 300, 3, 60));
    fx.session.logInOrOut();
    fx.registerAs("Mariana", "abc");
    fx.session.lessonFinished(fx.finished(5, 300, 3, 60));
    fx.session.logInOrOut();
    // Registering "ana" is refused because names fold A to Z, the dialog cancels, and the log-in
    // after it makes Ana current.
    fx.registerAs("ana", "abc");  // refused: Ana exists
    fx.logIn("Ana", "abc");
    fx.ui.shown.clear();
    fx.ui.shownSources.clear();

    // Each answer is refused: a lesson Ana has no result for, trailing letters, a sign, a number
    // too large, empty, 0, and Mariana's lesson 5.
    for (const char* answer : {"4", "12abc", "-12", "99999999999", "", "0", "5"}) {
        fx.ui.inputAnswers.push_back(answer);
        fx.session.reports();
        EXPECT_TRUE(fx.ui.shown.empty()) << answer;
    }
    // The prompt lists only Ana's lessons, joined by commas.
    EXPECT_EQ(fx.ui.prompts.back(), "Escriba el nº de la lección que desea ver: | 1,2,12");
    // Spaces around the number are trimmed before it is matched.
    fx.ui.inputAnswers.push_back(" 12 ");
    fx.session.reports();
    ASSERT_EQ(fx.ui.shown.size(), 1u);
    // A report read back from the file is marked Stored.
    EXPECT_EQ(fx.ui.shownSources[0], ResultsSource::Stored);
    EXPECT_EQ(cp1252ToUtf8(fx.ui.shown[0].windowTitle), "Resultados para: Lección nº 12");
    EXPECT_EQ(cp1252ToUtf8(fx.ui.shown[0].dateLabel), "24.02.09 15:05:07");
}

TEST(Session, NoReportsMessage) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    fx.session.reports();
    EXPECT_EQ(fx.ui.messages.back(), "No tiene ningún \"Informe de lecciones realizadas\" guardado");
    // With no results the command stops at the message and never asks for a lesson number.
    EXPECT_TRUE(fx.ui.prompts.empty());
}

TEST(Session, MissingPracticeFileLogsInAtTheBuiltInLesson) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    // The saved path names a file that does not exist.
    fx.host.state.rutaFile = fx.dir.path("gone.txt");
    fx.host.state.nLeccion = 0;
    fx.host.state.nAciertos = 50;
    ASSERT_TRUE(fx.session.save());
    fx.session.logInOrOut();
    fx.logIn("Ana", "abc");
    EXPECT_TRUE(fx.session.loggedIn());
    EXPECT_NE(std::find(fx.ui.messages.begin(), fx.ui.messages.end(),
                        "El archivo \"" + fx.dir.path("gone.txt") + "\" no existe"),
              fx.ui.messages.end());
    // The missing file is reported, and log-in falls back to lesson 1 with no path and counters
    // reset.
    EXPECT_EQ(fx.host.state.nLeccion, 1);
    EXPECT_EQ(fx.host.state.rutaFile, "");
    EXPECT_EQ(fx.host.state.nAciertos, 0);
}

TEST(Session, StoreFailureIsShownAndNothingChanges) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    fx.session.setWorkSaved(false);
    // The users file replaced by a folder: it can be neither read nor written.
    std::filesystem::remove(fx.dir.path("CursoTeclora.dat"));
    std::filesystem::create_directory(fx.dir.path("CursoTeclora.dat"));
    const UserRecord before = fx.host.state;
    EXPECT_FALSE(fx.session.save());
    EXPECT_EQ(fx.ui.messages.back(), "No se ha podido abrir " + fx.dir.path("CursoTeclora.dat") +
                                         ": no es un archivo normal, sino una carpeta, una tubería o un "
                                         "dispositivo.");
    EXPECT_FALSE(fx.session.workSaved());
    EXPECT_TRUE(fx.session.loggedIn());
    // A failed save leaves the window state, the session and the unsaved flag as they were.
    EXPECT_EQ(fx.host.state, before);
    // Yes at the question, but the save fails: the log-out does not go on.
    fx.ui.questionAnswers.push_back(1);
    fx.session.logInOrOut();
    EXPECT_TRUE(fx.session.loggedIn());
}

TEST(Session, SaveAsNewUserWhileLoggedOutGivesAnAccountThatOpens) {
    Fixture fx;
    // Saving while logged out opens the registration dialog, so this answer creates Luis.
    fx.ui.dialogAnswers.push_back({"Luis", "clave"});
    ASSERT_TRUE(fx.session.save());
    // The window shows Luis as logged in after the save, and logging out and in again proves the
    // account was written.
    EXPECT_TRUE(fx.host.loggedIn);
    fx.session.logInOrOut();
    fx.logIn("Luis", "clave");
    EXPECT_TRUE(fx.session.loggedIn());
}

TEST(Session, ExamsAndSymbolsCannotBeSaved) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    // Lesson 0 with no practice path cannot be saved, and save reports why.
    fx.host.state.nLeccion = 0;
    EXPECT_FALSE(fx.session.save());
    EXPECT_EQ(fx.ui.messages.back(),
              "No se puede guardar el avance de los exámenes ni de la Lección \"Símbolos Especiales\".");
}

TEST(Session, AWrongKeyPhraseListsNobodyRegistersNobodyAndDestroysNothing) {
    Fixture fx;
    fx.registerAs("Ana", "abc");
    fx.session.logInOrOut();
    fx.registerAs("Luis", "abc");
    fx.session.logInOrOut();
    const std::string path = fx.dir.path("CursoTeclora.dat");
    // The file's bytes are kept to prove the wrongly keyed session changes nothing.
    const std::string before = TempFolder::read(path);

    // The same folder, with TECLORA_STORE_KEY set to another phrase.
    FakeHost host;
    FakeUi ui;
    // The second session shares the folder and file name but uses a different key phrase.
    SessionSetup setup = fx.setup("otra frase de cifrado cualquiera");
    SessionCommands wrong(setup, host, ui);
    ui.usersFile = "CursoTeclora.dat";
    ui.config = wrong.storeConfig();
    const std::string refused =
        "El archivo de usuarios " + path +
        " no se puede leer con la clave de este programa: se cifró con otra clave o no es un "
        "archivo de usuarios. No se ha modificado.";
    ui.dialogAnswers.push_back({"Ana", "abc"});
    wrong.logInOrOut();
    EXPECT_FALSE(wrong.loggedIn());
    // The refusal to read the file comes before any other message from the dialog.
    EXPECT_EQ(ui.messages.front(), refused);
    ui.messages.clear();
    ui.dialogAnswers.push_back({"Eva", "abc"});
    wrong.registerUser();
    EXPECT_FALSE(wrong.loggedIn());
    EXPECT_FALSE(host.loggedIn) << "never shown as logged in";
    EXPECT_EQ(ui.messages.back(), refused);
    // Neither the log-in nor the registration wrote anything to the file.
    EXPECT_EQ(TempFolder::read(path), before);

    // Back with the right phrase, both log in.
    fx.logIn("Ana", "abc");
    EXPECT_TRUE(fx.session.loggedIn());
    fx.session.logInOrOut();
    fx.logIn("Luis", "abc");
    EXPECT_TRUE(fx.session.loggedIn());
}

TEST(Session, AFailedRegistrationLeavesNobodyLoggedInAndSaysWhyInTheLearnersLanguage) {
    for (int language : {0, 1}) {
        Fixture fx;
        // The failure message is expected in Spanish for language 0 and English for language 1.
        fx.language.setLanguage(language);
        fx.addUser("Ana", "abc");
        const std::string before = TempFolder::read(fx.dir.path("CursoTeclora.dat"));
        {
            // The limit holds only inside the braces, so it is lifted before the file is read back
            // below.
            const FileSizeLimit full(64);  // the disk fills up during the save
            fx.registerAs("Eva", "abc");
        }
        EXPECT_FALSE(fx.session.loggedIn());
        EXPECT_FALSE(fx.host.loggedIn);
        // The registration that failed while writing leaves the file exactly as it was.
        EXPECT_EQ(TempFolder::read(fx.dir.path("CursoTeclora.dat")), before);
        EXPECT_EQ(
            fx.ui.messages.back(),
            language == 0
                ? "No se ha podido escribir en " + fx.dir.path("CursoTeclora.dat") + ": el disco está lleno."
                : "Unable to write to " + fx.dir.path("CursoTeclora.dat") + ": the disk is full.");
        // The same through "save" while logged out.
        fx.ui.dialogAnswers.push_back({"Eva", "abc"});
        {
            const FileSizeLimit full(64);
            EXPECT_FALSE(fx.session.save());
        }
        EXPECT_FALSE(fx.session.loggedIn());
        EXPECT_FALSE(fx.host.loggedIn);
    }
}

TEST(Session, ANameTheFileCannotKeepWholeIsRefusedAndOldLongNamesStillWork) {
    Fixture fx;
    // One character over the limit is refused with a message giving the 209-character maximum.
    const std::string tooLong(kMaxUserNameLength + 1, 'n');
    fx.registerAs(tooLong, "abc");
    EXPECT_FALSE(fx.session.loggedIn());
    EXPECT_EQ(
        fx.ui.messages.back(),
        "Ese nombre no se puede guardar entero: puede tener hasta 209 caracteres, sin saltos de línea ni "
        "caracteres de control");
    // A name with a line break is refused as well.
    fx.registerAs("Ana\r\nLuis", "abc");
    EXPECT_FALSE(fx.session.loggedIn());

    // The longest name keeps its account and its results apart.
    const std::string longest(kMaxUserNameLength, 'l');
    fx.registerAs(longest, "abc");
    ASSERT_TRUE(fx.session.loggedIn());
    fx.session.lessonFinished(fx.finished(123, 300, 3, 60));
    // The longest accepted name keeps its own account and result section: lesson 123 moves the
    // account to 124.
    EXPECT_EQ(fx.store()->readInteger(longest, "NLeccion", 0), 124);
    EXPECT_EQ(fx.store()->readInteger(resultSectionName(longest, 123), "NAciertos", 0), 300);
    fx.session.logInOrOut();

    // An account of 300 characters stored by an older build: listed cut, it still logs in and goes.
    const std::string old(300, 'o');
    fx.addUser(old, "viejo");
    const auto users = listUsers(*fx.store());
    ASSERT_EQ(users.size(), 2u);
    // The 300-character account written by an older build is listed cut to 253 characters.
    const std::string listed = users[1].name;
    EXPECT_EQ(listed, std::string(253, 'o'));
    // The cut name still logs in, saves and can be deleted with its clear-text password.
    fx.logIn(listed, "viejo");
    ASSERT_TRUE(fx.session.loggedIn());
    ASSERT_TRUE(fx.session.save());
    fx.ui.inputAnswers.push_back("viejo");
    fx.session.deleteUser();
    EXPECT_FALSE(fx.session.loggedIn());
    std::vector<std::string> sections;
    fx.store()->readSections(sections);
    // After the delete only the longest name's account and its result remain, so the cut name
    // removed the old account.
    EXPECT_EQ(sections, (std::vector<std::string>{longest, resultSectionName(longest, 123)}));
}
