// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session commands of the classic course: register, log in and out, save, delete the account,
// reports, and what a finished lesson leaves in the users file. The course window is reached
// through SessionHost, the user's answers and the windows shown through SessionUi.

#include <optional>
#include <string>
#include <vector>

#include "core/app/modes.h"
#include "core/classic/lesson_end.h"
#include "core/foundation/ini_store.h"
#include "core/foundation/language.h"
#include "core/foundation/message_kinds.h"
#include "core/users/accounts.h"
#include "core/users/lesson_results.h"
#include "core/users/user_record.h"

namespace teclora {

// What the classic course window does for the session commands.
class SessionHost {
  public:
    virtual ~SessionHost() = default;
    virtual void stopTimers() = 0;
    // What a save writes, from the window's state; the name and password are the session's.
    virtual UserRecord currentState() const = 0;
    // The window, font, sound and option values now: the defaults of a record that lacks them.
    virtual UserLook currentLook() const = 0;

    // Restoring a session, in this order.
    virtual void applyLanguage(int language, bool spanishWithEnglishLessons,
                               bool englishWithSpanishLessons) = 0;
    virtual void setUseEnter(bool on) = 0;
    virtual void selectLessonSet(int index) = 0;
    virtual void loadPracticeFile(const std::string& path) = 0;
    // Lesson `number` (1-based) of the active set, from its start.
    virtual void selectLesson(int number) = 0;
    // Counters, tally and external file of the record; the typing zone at line `nLinea`, character
    // `posEnLinea` (0: the start); statistics redrawn.
    virtual void restoreProgress(const UserRecord& record) = 0;
    virtual void restorePlacement(const UserLook& look) = 0;
    // Font, guide windows, menu, sounds, real-time results and the working lines (`nLineas`).
    virtual void restoreLook(const UserRecord& record) = 0;

    // Captions "Cerrar sesión" and the user labels; the engine stores results from now on.
    virtual void showLoggedIn(const std::string& name) = 0;
    virtual void showLoggedOut() = 0;
};

struct UsersDialogAnswer {
    std::string name;      // as typed or chosen
    std::string password;  // as typed; dropped by the command that reads it
};

// The questions, messages and windows of the session commands.
class SessionUi {
  public:
    virtual ~SessionUi() = default;
    // The users dialog, which refuses bad answers itself; nothing when cancelled.
    virtual std::optional<UsersDialogAnswer> usersDialog(UsersDialogMode mode) = 0;
    virtual void message(const std::string& text, MessageKind kind) = 0;
    // 1 Yes, 2 No, 0 Cancel.
    virtual int askYesNoCancel(const std::string& text) = 0;
    virtual std::optional<std::string> inputBox(const std::string& title, const std::string& prompt) = 0;
    // The lesson results window, modal.
    virtual void showLessonResults(const LessonResultsView& view, ResultsSource source) = 0;
    // The exam results window, modal.
    virtual void showExamResults(const ExamHandOver& handOver) = 0;
};

struct SessionSetup {
    IniStoreConfig storeConfig;  // the program's; the users file's longer lines are added
    std::string usersFileName;
    const Modes* modes = nullptr;
    const Language* language = nullptr;
};

class SessionCommands {
  public:
    SessionCommands(SessionSetup setup, SessionHost& host, SessionUi& ui);

    bool loggedIn() const { return !name_.empty(); }
    const std::string& userName() const { return name_; }
    // The stored form of the password (a hash), for the record written by a save.
    const std::string& storedPassword() const { return password_; }

    // The work-saved flag: set when a lesson is (re)started and after a registration, a log-in and
    // a save; cleared when the learner types or changes the font.
    bool workSaved() const { return workSaved_; }
    void setWorkSaved(bool saved) { workSaved_ = saved; }

    void registerUser();
    // Logs in when nobody is logged in, else logs out.
    void logInOrOut();
    // `saveAs`: asks for a new name even when a user is logged in. True when written.
    bool save(bool saveAs = false);
    void deleteUser();
    void reports();
    // The lesson-end step after the engine finished a text.
    void lessonFinished(const LessonEnd& end);
    // False when the learner cancels (the command must stop).
    bool unsavedWorkCheck();

    // The logged-in user's stored results, by lesson (empty when logged out or on a store failure,
    // which is reported).
    std::vector<ResultRow> storedResults();
    // The logged-in user's tally as the file holds it.
    std::string storedTally();

    // The users file's store settings.
    IniStoreConfig storeConfig() const;
    const std::string& usersFileName() const { return setup_.usersFileName; }

  private:
    int lang() const;
    const std::string& text(Txt id) const;
    bool writeRecord(const std::string& name, const std::string& storedPassword);
    // Writes the record of a user just named in the users dialog; the session becomes that user's
    // only when it is stored.
    bool writeNewUser(const std::string& name, std::string storedPassword);
    bool applyRecord(UserRecord record);
    void endSession();
    // Runs `work` on the users file; a failure is shown to the user and gives false.
    template <typename Work>
    bool withStore(bool write, Work work);

    SessionSetup setup_;
    SessionHost& host_;
    SessionUi& ui_;
    std::string name_;
    std::string password_;  // stored form
    bool workSaved_ = false;
};

}  // namespace teclora
