// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFCore: the plainer course window with its own typing loop: the five built-in courses, lesson and
// final exams, files, the external-lessons folder and the Personal Trainer (also a launcher option of
// its own). Its rules live in core/courses (core_course.h, trainer.h) and the typing engine; its parts
// are the menu bar (CoreMenuBar, CoreLessonMenus), the panels (CoreWindowPanels), what the engine shows
// (CoreEngineOutput) and the text being typed (CoreTextSession). The window wires them and keeps the
// handlers.

#include <QDialog>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/launcher_options.h"
#include "core/classic/typing_engine.h"
#include "core/content/lessons_folder.h"
#include "core/courses/core_course.h"
#include "core/foundation/clock.h"
#include "gui/courses/core_engine_output.h"
#include "gui/courses/core_lesson_menus.h"
#include "gui/courses/core_menu_bar.h"
#include "gui/courses/core_text_session.h"
#include "gui/courses/core_window_panels.h"
#include "gui/guides/guide_host.h"

class QAction;
class QMenuBar;

namespace teclora {

struct WindowServices;
class Windows;
class ApplicationTypingKeys;

class TFCore : public QDialog, public GuideCourseWindow, public GuideKeyTarget {
    Q_OBJECT
  public:
    TFCore(WindowServices& services, Windows& windows, QWidget* parent = nullptr);
    ~TFCore() override;

    // The launcher's preparation: Core or Personal Trainer mode, and the caption.
    void prepare(LauncherOption option);
    bool trainerMode() const;

    // Handlers.
    void FormShow();
    void FormClose();
    void FormKeyPress(int ch) override;  // a CP1252 character, 13 for Enter, -1 outside the code page
    void FormKeyUp(int virtualKey) override;
    void TimerPPMTimer();
    void FormResize();
    // Rebuilds the menus with the external-lessons folder read now.
    void RebuildMenus();

    // The texts (the menu items run these).
    void StartCourseText(int course, int index, bool exam);  // course 1..5, 0-based lesson
    void StartFinalExam(int number);                         // 1..15
    void StartTrainerText(int lesson, bool exam);            // 1..11 or kTrainerFreeLetters
    void OpenFileText(const std::string& path, bool exam);   // a file-system path (UTF-8)
    void DropFiles(const std::vector<std::string>& paths);
    void mnuLeccionPropiaClick();
    void mnuExamenPropioClick();

    // Options.
    void mnuVerResultadosClick();
    void mnuVerPanelSuperiorClick();
    void mnuNormas_UsoClick();
    void mnuColorFondoClick();
    void mnuColorTextoClick();
    void mnuTecladoClick();
    void mnuManosClick();
    void mnuTecladoColorinesClick();
    void mnuSonidoTeclasClick();
    void mnuSonidoErroresClick();
    void mnuUtilizarIntroClick();
    void mnuLimitarLineasClick();
    void mnuPausaClick();

    // State, for the launcher's caption and for tests.
    TypingEngine& engine() { return engine_; }
    QMenuBar* menuBarWidget() const;
    QString settingsPath() const;
    int course() const { return text_.course(); }
    int lesson() const { return text_.lesson(); }
    QTimer& timerPPM() { return timerPPM_; }

    // The guides.
    std::optional<GuideCourse> guideCourse() const override;
    void guideClosed(Guide guide) override;

  public:
    // The controls are built just before the first show, so they are shown with the window.
    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

  private:
    void build();
    CoreMenuCommands menuCommands();
    CoreLessonCommands lessonCommands();
    void layoutPanels();
    void command();  // every menu command stops the clock first
    bool toggle(QAction* tick);
    void openOwnFile(bool exam);
    // externalNow false: the external-lessons folder is read when one of the two menus first opens.
    void rebuildMenus(bool externalNow);
    void startText(const CoreText& text);
    void clearTextState();
    int lineTotal(const StatsSnapshot& snapshot) const;
    void sessionReset();  // the text's explanation goes with its labels
    void setExplanation(const std::string& text);
    void showGuideNext();
    // Shows or hides a guide window as its menu item says.
    void setGuideWindowVisible(QWidget& guide, QAction* item, bool on);
    void applySettings();
    CoreSettings currentSettings() const;
    void applyPanelColours();
    void chooseColour(int& colour);  // fondo_ or texto_
    void message(const std::string& cp1252);
    void regainKeys();
    int zoneWidth() const;
    bool useEnter() const;

    WindowServices& services_;
    Windows& windows_;
    SystemClock clock_;
    QTimer timerPPM_;
    CoreEngineOutput output_;
    TypingEngine engine_;
    CoreTextSession text_;
    ApplicationTypingKeys* keys_ = nullptr;
    bool built_ = false;
    bool guideWindowsAfterPaint_ = false;  // while the stored options are applied at a show
    std::optional<bool> trainerMode_;      // set by the launcher; else the mode tests decide

    int fondo_ = kCoreWhite;
    int texto_ = kCoreTextColour;

    // The parts, built on the first show.
    CoreMenuBar* menus_ = nullptr;
    CoreLessonMenus* lessonMenus_ = nullptr;
    std::unique_ptr<CoreWindowPanels> panels_;
};

}  // namespace teclora
