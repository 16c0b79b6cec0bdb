// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu panel, built the first time it opens: most learners never open it, and building it
// hidden cost the classic window's start-up a few milliseconds. Until then the lesson list's length,
// the checked lesson and the groups shown are kept here and handed to the panel when it is made.

#include <functional>

#include "core/foundation/language.h"

class QRect;
class QWidget;

namespace teclora {

class MainMenuPanel;

class MainMenuOnDemand {
  public:
    // `wire` connects a panel just made to its window (what its entries do).
    MainMenuOnDemand(const Language& language, QWidget& window, std::function<void(MainMenuPanel&)> wire);

    // The panel, built now if it was not yet.
    MainMenuPanel& panel();
    // Null until the panel is first opened.
    MainMenuPanel* existing() const { return panel_; }
    bool isOpen() const;

    // What the panel shows, kept until it is built.
    void setLessonCount(int lessonCount);
    void checkLesson(int lessonNumber);
    void showGroups(bool options, bool generator);
    void applyLanguage();
    void setGeometry(const QRect& geometry);

  private:
    const Language& language_;
    QWidget& window_;
    std::function<void(MainMenuPanel&)> wire_;
    MainMenuPanel* panel_ = nullptr;
    int lessonCount_ = 0;
    int checkedLesson_ = 1;
    bool optionsGroup_ = true;
    bool generator_ = true;
};

}  // namespace teclora
