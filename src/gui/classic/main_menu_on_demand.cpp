// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/main_menu_on_demand.h"

#include "gui/classic/main_menu_panel.h"

namespace teclora {

MainMenuOnDemand::MainMenuOnDemand(const Language& language, QWidget& window,
                                   std::function<void(MainMenuPanel&)> wire)
    : language_(language), window_(window), wire_(std::move(wire)) {}

// Builds the panel once, hidden and covering the whole window, then replays the kept groups, list
// length and checked lesson before `wire` connects it; later calls return the same panel. The
// order matters: buildLessonList checks lesson 1, so the kept lesson is checked only after it.
MainMenuPanel& MainMenuOnDemand::panel() {
    if (panel_) return *panel_;
    panel_ = new MainMenuPanel(language_, &window_);
    panel_->hide();
    panel_->setGeometry(window_.rect());
    panel_->showGroups(optionsGroup_, generator_);
    panel_->buildLessonList(lessonCount_);
    panel_->checkLesson(checkedLesson_);
    if (wire_) wire_(*panel_);
    return *panel_;
}

bool MainMenuOnDemand::isOpen() const {
    return panel_ && panel_->isVisible();
}

// Once the panel exists it keeps its own list and checked lesson; buildLessonList does nothing on
// an unchanged count.
void MainMenuOnDemand::setLessonCount(int lessonCount) {
    if (panel_) {
        panel_->buildLessonList(lessonCount);
        return;
    }
    // As the panel does: a list of another length starts with its first lesson checked.
    if (lessonCount == lessonCount_) return;
    lessonCount_ = lessonCount;
    checkedLesson_ = 1;
}

// Kept even when the panel exists, so the value stays in step with it.
void MainMenuOnDemand::checkLesson(int lessonNumber) {
    checkedLesson_ = lessonNumber;
    if (panel_) panel_->checkLesson(lessonNumber);
}

void MainMenuOnDemand::showGroups(bool options, bool generator) {
    optionsGroup_ = options;
    generator_ = generator;
    if (panel_) panel_->showGroups(options, generator);
}

// Nothing is kept here, because the panel's constructor calls ApplyLanguage itself.
void MainMenuOnDemand::applyLanguage() {
    // A panel made later reads the language then.
    if (panel_) panel_->ApplyLanguage();
}

void MainMenuOnDemand::setGeometry(const QRect& geometry) {
    if (panel_) panel_->setGeometry(geometry);
}

}  // namespace teclora
