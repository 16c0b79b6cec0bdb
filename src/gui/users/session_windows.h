// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session commands' questions and windows: the users dialog, the program's message box and
// input box, the results windows, the progress chart and the CSV export.

#include "core/users/session.h"

namespace teclora {

struct WindowServices;
class Windows;

class SessionWindows : public SessionUi {
  public:
    SessionWindows(WindowServices& services, Windows& windows);
    // The commands whose stored results the progress chart and the export show.
    void attach(SessionCommands& commands) { commands_ = &commands; }

    std::optional<UsersDialogAnswer> usersDialog(UsersDialogMode mode) override;
    void message(const std::string& text, MessageKind kind) override;
    int askYesNoCancel(const std::string& text) override;
    std::optional<std::string> inputBox(const std::string& title, const std::string& prompt) override;
    void showLessonResults(const LessonResultsView& view, ResultsSource source) override;
    void showExamResults(const ExamHandOver& handOver) override;

    // The progress chart of the logged-in user's stored results.
    void showProgress();
    // "Export results as CSV": every stored result of the logged-in user.
    void exportCsv();

  private:
    WindowServices& services_;
    Windows& windows_;
    SessionCommands* commands_ = nullptr;
};

}  // namespace teclora
