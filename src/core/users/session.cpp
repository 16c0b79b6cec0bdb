// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/users/session.h"

#include <stdexcept>

#include "core/foundation/file_system.h"
#include "core/foundation/text_table.h"
#include "core/users/password.h"

namespace teclora {

// host and ui are held by reference, so both must outlive the commands; setup is moved in.
SessionCommands::SessionCommands(SessionSetup setup, SessionHost& host, SessionUi& ui)
    : setup_(std::move(setup)), host_(host), ui_(ui) {}

int SessionCommands::lang() const {
    // Without a language setting the text table's language 0 is used.
    return setup_.language ? setup_.language->value() : 0;
}

const std::string& SessionCommands::text(Txt id) const {
    return tableText(id, lang());
}

IniStoreConfig SessionCommands::storeConfig() const {
    return usersFileConfig(setup_.storeConfig);
}

template <typename Work>
bool SessionCommands::withStore(bool write, Work work) {
    // A failure ends the command with the store's own words; the window and its work stay as they are.
    try {
        // Each command opens its own store, for reading or writing. close() is called inside the
        // try, so anything it throws is reported the same way as errors from the work.
        // IniStoreError is caught first to get the store's own wording.
        IniStore store(setup_.usersFileName, write, storeConfig());
        work(store);
        store.close();
        return true;
    } catch (const IniStoreError& e) {
        ui_.message(storeErrorMessage(e, lang()), MessageKind::Error);
        return false;
    } catch (const std::exception& e) {
        ui_.message(e.what(), MessageKind::Error);
        return false;
    }
}

bool SessionCommands::unsavedWorkCheck() {
    // Timers are stopped before the state is read, so it cannot change while the question is open.
    // The method returns true when the command may go on.
    host_.stopTimers();
    const UserRecord state = host_.currentState();
    // There is nothing to ask when the work is saved, nothing is in progress (lesson 0 and no
    // file), or nobody is logged in. Yes saves, No goes on, and any other answer stops the
    // command.
    if (workSaved_ || (state.nLeccion == 0 && state.rutaFile.empty()) || !loggedIn()) return true;
    switch (ui_.askYesNoCancel(text(Txt::AskSaveUnsavedWork))) {
        case kAnswerYes:
            // Work that could not be saved is not left behind.
            return save();
        case kAnswerNo:
            return true;
        default:
            return false;
    }
}

bool SessionCommands::writeRecord(const std::string& name, const std::string& storedPassword) {
    // The host's current state is saved, with the name and the stored password form replaced.
    // workSaved_ is set only after the write succeeds.
    UserRecord record = host_.currentState();
    record.name = name;
    record.pwd = storedPassword;
    if (!withStore(true, [&](IniStore& s) { writeUserRecord(s, record); })) return false;
    workSaved_ = true;
    return true;
}

bool SessionCommands::writeNewUser(const std::string& name, std::string storedPassword) {
    // The window shows the new user only once the account is in the file: a failed write leaves
    // the session as it was.
    if (!writeRecord(name, storedPassword)) return false;
    name_ = name;
    password_ = std::move(storedPassword);
    host_.showLoggedIn(name_);
    return true;
}

void SessionCommands::registerUser() {
    if (!unsavedWorkCheck()) return;
    auto answer = ui_.usersDialog(UsersDialogMode::Register);
    if (!answer) return;
    std::string hash;
    // The hash is made before anything changes, so a failure leaves the lesson and the session
    // untouched.
    try {
        hash = hashPassword(trimPassword(answer->password));
    } catch (const std::exception& e) {
        ui_.message(e.what(), MessageKind::Error);
        return;
    }
    // Lesson 1 is selected before writing, so the new account's record starts at lesson 1.
    host_.selectLesson(1);
    if (!writeNewUser(answer->name, std::move(hash))) return;
    ui_.message(text(Txt::MsgTheUser) + name_ + text(Txt::MsgRegisteredAndLoggedInSuffix),
                MessageKind::Information);
}

void SessionCommands::logInOrOut() {
    if (!unsavedWorkCheck()) return;
    if (loggedIn()) {
        endSession();
        return;
    }
    auto answer = ui_.usersDialog(UsersDialogMode::LogIn);
    if (!answer) return;
    UserRecord record;
    if (!withStore(false,
                   [&](IniStore& s) { record = readUserRecord(s, answer->name, host_.currentLook()); })) {
        return;
    }
    const std::string typed = trimPassword(answer->password);
    // The dialog's copy of the password is cleared once the trimmed copy is taken.
    answer->password.clear();
    if (!isPasswordHash(record.pwd)) {
        // An entry written in clear by an older build: the next write stores its hash.
        try {
            record.pwd = hashPassword(typed);
        } catch (const std::exception& e) {
            ui_.message(e.what(), MessageKind::Error);
            return;
        }
    }
    // workSaved_ is set because the loaded state now matches the file.
    if (!applyRecord(std::move(record))) return;
    host_.showLoggedIn(name_);
    workSaved_ = true;
    ui_.message(text(Txt::MsgTheUser) + name_ + text(Txt::MsgLoggedInSuffix), MessageKind::Information);
}

bool SessionCommands::applyRecord(UserRecord r) {
    // The language, Enter option and lesson set are applied before the practice file or lesson is
    // chosen.
    host_.applyLanguage(r.idioma, r.espanolConLeccionesIngles, r.inglesConLeccionesEspanol);
    host_.setUseEnter(r.look.utilizarIntro);
    host_.selectLessonSet(r.nCurso);
    if (!r.rutaFile.empty()) {
        const FileStatus file = fileStatus(r.rutaFile);
        if (file.exists && file.regular) {
            host_.loadPracticeFile(r.rutaFile);
        } else {
            ui_.message(text(Txt::MsgFilePrefix) + r.rutaFile + text(Txt::MsgFileMissingSuffix),
                        MessageKind::Error);
            // Refusing the log-in would lock the account out for good (deleting it needs a log-in
            // too): the learner continues at the set's built-in lesson, from its start.
            r.rutaFile.clear();
            // The lesson becomes at least 1, and every counter and position is reset to zero.
            r.nLeccion = std::max(r.nLeccion, 1);
            r.nAciertos = r.nErrores = r.nSegundos = r.nPalabras = 0;
            r.nLinea = r.posEnLinea = 0;
            host_.selectLesson(r.nLeccion);
        }
    } else {
        host_.selectLesson(r.nLeccion);
    }
    name_ = r.name;
    password_ = r.pwd;
    host_.restoreProgress(r);
    // A null modes pointer restores both placement and look. Basic full screen skips both; Turbo
    // and SubZero skip only the look.
    const Modes* modes = setup_.modes;
    const bool fullScreen = modes && modes->test(Mode::BasicFullScreen);
    if (!fullScreen) host_.restorePlacement(r.look);
    if (!fullScreen && !(modes && (modes->test(Mode::Turbo) || modes->test(Mode::SubZero))))
        host_.restoreLook(r);
    return true;
}

void SessionCommands::endSession() {
    host_.showLoggedOut();
    name_.clear();
    password_.clear();
    // Lesson 1 is selected after the name and password are cleared.
    host_.selectLesson(1);
}

bool SessionCommands::save(bool saveAs) {
    host_.stopTimers();
    const UserRecord state = host_.currentState();
    // A lesson number of 0 or below with no practice file is refused with the exam message.
    if (state.nLeccion <= 0 && state.rutaFile.empty()) {
        ui_.message(text(Txt::MsgCannotSaveExamProgress), MessageKind::Warning);
        return false;
    }
    // Save As, or saving while logged out, asks for a name and password. It creates a new account
    // and moves the session to it; otherwise the record is rewritten under the current name with
    // the stored password form.
    if (!loggedIn() || saveAs) {
        auto answer = ui_.usersDialog(UsersDialogMode::Register);
        if (!answer) return false;
        // The new user gets the password typed with the name, so the account can be opened again.
        std::string hash;
        try {
            hash = hashPassword(trimPassword(answer->password));
        } catch (const std::exception& e) {
            ui_.message(e.what(), MessageKind::Error);
            return false;
        }
        if (!writeNewUser(answer->name, std::move(hash))) return false;
    } else if (!writeRecord(name_, password_)) {
        return false;
    }
    ui_.message(text(Txt::MsgDataSavedFor) + name_, MessageKind::Information);
    return true;
}

void SessionCommands::deleteUser() {
    host_.stopTimers();
    if (!loggedIn()) return;
    auto answer = ui_.inputBox(text(Txt::TitleUnsubscribeUser), text(Txt::PromptPasswordToUnsubscribe));
    if (!answer) return;
    const std::string typed = trimPassword(*answer);
    answer->clear();
    // password_ holds the stored form, hash or clear, and verifyPassword handles both.
    if (typed.empty() || !verifyPassword(password_, typed)) {
        ui_.message(text(Txt::MsgInvalidPassword), MessageKind::Error);
        return;
    }
    // The name is copied because endSession clears name_, and the final message still needs it.
    const std::string name = name_;
    if (!withStore(true, [&](IniStore& s) { eraseUser(s, name); })) return;
    endSession();
    ui_.message(text(Txt::MsgTheUser) + name + text(Txt::MsgUserDeletedSuffix), MessageKind::Information);
}

void SessionCommands::reports() {
    host_.stopTimers();
    if (!loggedIn()) return;
    std::vector<std::string> sections;
    // The store is opened twice: once to list the sections, and again to read the chosen result.
    if (!withStore(false, [&](IniStore& s) { s.readSections(sections); })) return;
    const std::vector<std::string> numbers = reportLessonNumbers(sections, name_);
    if (numbers.empty()) {
        ui_.message(text(Txt::MsgNoSavedReports), MessageKind::Error);
        return;
    }
    const auto answer = ui_.inputBox(text(Txt::PromptReportLessonNumber), reportPrompt(numbers));
    if (!answer) return;
    const auto lesson = chooseReport(numbers, *answer);
    // An answer that chooses nothing ends the command with no message.
    if (!lesson) return;
    StoredResult stored;
    if (!withStore(false,
                   [&](IniStore& s) { stored = readLessonResult(s, name_, *lesson, host_.currentLook()); })) {
        return;
    }
    ui_.showLessonResults(composeLessonResults(resultsOfStored(stored, name_, lang()), lang()),
                          ResultsSource::Stored);
}

void SessionCommands::lessonFinished(const LessonEnd& end) {
    // The results window is shown in every case: exam results when there are any, the lesson's
    // otherwise.
    if (end.exam && end.examResults) {
        ui_.showExamResults(*end.examResults);
    } else {
        ui_.showLessonResults(composeLessonResults(resultsOfLessonEnd(end, name_), lang()),
                              ResultsSource::MainWindow);
    }
    // The result is stored only for lesson 1 or above, with a result present and a user logged in.
    if (end.lessonNumber < 1 || !end.result || !loggedIn()) return;  // the engine resets the session
    const LessonResult result = *end.result;
    if (!withStore(true, [&](IniStore& s) { writeLessonResult(s, name_, result, host_.currentLook()); }))
        return;
    if (end.next == AfterLesson::SelectNextLesson) {
        // The lesson after nextLessonIndex is selected, then save() writes the whole record with
        // that lesson.
        host_.selectLesson(end.nextLessonIndex + 1);
        save();
    }
}

std::vector<ResultRow> SessionCommands::storedResults() {
    std::vector<ResultRow> rows;
    // Empty when logged out or when the store fails; withStore has already shown its message.
    if (loggedIn()) withStore(false, [&](IniStore& s) { rows = userResultRows(s, name_); });
    return rows;
}

std::string SessionCommands::storedTally() {
    std::string tally;
    if (loggedIn())
        withStore(false, [&](IniStore& s) { tally = s.readString(name_, "NErrores_Caracteres", ""); });
    return tally;
}

}  // namespace teclora
