// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PanelMenuGigante: the full-window main menu on a cork board, with its groups of entries, the option
// pictures, the lesson list (Temas) and the hidden corner switches. What an entry does is the
// window's business: the panel only reports it.

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/foundation/language.h"

class QLabel;

namespace teclora {

class SvgPicture;

// The option pictures refreshed on opening.
struct PanelOptions {
    bool sound = true;
    bool letterReading = false;
    bool hands = false;
    bool keyboard = false;
    bool matchCase = true;
    bool interruptOnErrors = true;
    bool backspaceInExams = false;
    bool enterKey = false;
    bool userLoggedIn = false;
};

class MainMenuPanel : public QWidget {
    Q_OBJECT
  public:
    MainMenuPanel(const Language& language, QWidget* parent);

    // Entry names are the Txt-named commands ("PanelMenuSounds"...); the window decides.
    std::function<void(const std::string& entry)> onEntry;
    std::function<void(int lessonNumber)> onLesson;
    std::function<void()> onClose;
    std::function<void(int corner)> onCornerSwitch;  // LabelCond1 (0) or LabelCond2 (1)

    // Builds the lesson list (once per count).
    void buildLessonList(int lessonCount);
    void checkLesson(int lessonNumber);
    int checkedLesson() const { return checkedLesson_; }
    void refreshOptions(const PanelOptions& options);
    // The options group, and the generator in the practice group (Basic Full Screen shows neither).
    void showGroups(bool options, bool generator);
    void ApplyLanguage();
    // The Pasatiempos group: shown only when the pastimes library is there (and the mode allows it).
    void setPastimesVisible(bool visible);
    bool pastimesVisible() const { return pastimesVisible_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* entry(QWidget* parent, const std::string& name, int x, int y, bool heading = false);
    void layoutPanel();
    void layoutEntries();

    const Language& language_;
    QPixmap cork_;
    QWidget* panelMenu_ = nullptr;
    QWidget* pmLecciones_ = nullptr;
    QLabel* labelCerrarPanel_ = nullptr;
    QLabel* labelCond1_ = nullptr;
    QLabel* labelCond2_ = nullptr;
    std::map<std::string, QLabel*> entries_;
    std::map<std::string, SvgPicture*> pictures_;
    std::vector<QLabel*> lessonLabels_;
    std::vector<SvgPicture*> lessonChecks_;
    int checkedLesson_ = 1;
    bool pastimesVisible_ = false;
    bool optionsShown_ = true;
    bool generatorShown_ = true;
};

}  // namespace teclora
