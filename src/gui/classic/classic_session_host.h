// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic window as the session and the language commands see it: what a save writes (the
// lesson, the position, the look), how a log-in restores them, and the captions of a logged-in or
// logged-out learner.

#include "core/foundation/language_commands.h"
#include "core/users/session.h"

namespace teclora {

class TForm1;

class ClassicSessionHost final : public SessionHost, public LanguageCommandHost {
  public:
    explicit ClassicSessionHost(TForm1& window);

    // SessionHost.
    void stopTimers() override;
    UserRecord currentState() const override;
    UserLook currentLook() const override;
    void applyLanguage(int language, bool spanishWithEnglishLessons, bool englishWithSpanishLessons) override;
    void setUseEnter(bool on) override;
    void selectLessonSet(int index) override;
    void loadPracticeFile(const std::string& path) override;
    void selectLesson(int number) override;
    void restoreProgress(const UserRecord& record) override;
    void restorePlacement(const UserLook& look) override;
    void restoreLook(const UserRecord& record) override;
    void showLoggedIn(const std::string& name) override;
    void showLoggedOut() override;

    // LanguageCommandHost.
    std::string currentUserName() const override;
    LanguageModes modes() const override;
    void showWarning(const std::string& text) override;
    void layoutTitleLabels() override;
    void rebuildMenusAndSelectFirstLesson() override;

  private:
    TForm1& w_;
};

}  // namespace teclora
