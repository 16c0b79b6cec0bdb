// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFCore: the plainer course window with its own typing loop: the five built-in courses, lesson and
// final exams, files, the external-lessons folder and the Personal Trainer (also a launcher option of
// its own). Its rules live in core/courses (core_course.h, trainer.h) and the typing engine.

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
#include "gui/guides/guide_host.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;

namespace teclora {

struct WindowServices;
class Windows;
class SvgPicture;
class TypedPaintBox;
class ApplicationTypingKeys;

class TFCore : public QDialog, private TypingOutput, public GuideCourseWindow, public GuideKeyTarget {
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
    QMenuBar* menuBarWidget() const { return menuBar_; }
    QString settingsPath() const;
    int course() const { return course_; }
    int lesson() const { return lesson_; }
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
    // TypingOutput.
    void playFeedback(std::string_view sound) override;
    void showMessage(const std::string& text) override;
    void showSegments(const std::string& shown, const std::string& next) override;
    void showTyped(std::span<const TypedKey> record, int typedWidth) override;
    void showArrow(bool visible) override;
    void guideHands(unsigned char next, bool fingerColours) override;
    void guideKeyboard(unsigned char next, bool fingerColours) override;
    void readLetter(unsigned char) override {}
    void startTimer(EngineTimer timer) override;
    void stopTimer(EngineTimer timer) override;
    void refreshStats(const StatsSnapshot& snapshot) override;
    void showFullProgress() override;
    void showPause() override {}
    void sessionReset() override;
    void lessonFinished(const LessonEnd& end) override;

    void build();
    void buildPanels();
    void layoutPanels();
    void command();  // every menu command stops the clock first
    void openOwnFile(bool exam);
    QFont zoneFont() const;
    QAction* addTick(QMenu* menu, const char* name, const QString& text, bool checked,
                     void (TFCore::*handler)());
    void addExternalItems(QMenu* menu, const std::vector<LessonFolderEntry>& entries, bool exam);
    // externalNow false: the external-lessons folder is read when one of the two menus first opens.
    void rebuildMenus(bool externalNow);
    void addExternalMenus();
    void startText(const CoreText& text);
    void clearTextState();
    void setExplanation(const std::string& text);
    void showGuideNext();
    // Shows or hides a guide window as its menu item says.
    void setGuideWindowVisible(QWidget& guide, QAction* item, bool on);
    void applySettings();
    CoreSettings currentSettings() const;
    void applyPanelColours();
    void message(const std::string& cp1252);
    void regainKeys();
    int zoneWidth() const;
    bool useEnter() const;

    WindowServices& services_;
    Windows& windows_;
    SystemClock clock_;
    TypingEngine engine_;
    std::unique_ptr<QFontMetrics> zoneMetrics_;
    QTimer timerPPM_;
    ApplicationTypingKeys* keys_ = nullptr;
    bool built_ = false;
    bool guideWindowsAfterPaint_ = false;  // while the stored options are applied at a show
    std::optional<bool> trainerMode_;      // set by the launcher; else the mode tests decide

    // The text being typed.
    int course_ = 0;
    int lesson_ = 0;
    bool trainerText_ = false;
    std::vector<std::string> rawLines_;
    std::vector<std::string> preparedLines_;  // the line limit repeats these
    std::string explanation_;                 // the text's explanation, kept while the rules show
    std::vector<std::string> externalPaths_;  // the external-lessons items' files
    bool externalPending_ = false;            // the folder is still to be read into the menus
    QAction* ownLessonSeparator_ = nullptr;   // the external submenus go before these two
    QAction* ownExamSeparator_ = nullptr;

    int fondo_ = kCoreWhite;
    int texto_ = kCoreTextColour;
    int typedWidth_ = 0;
    Face face_ = Face::Smiling;

    QMenuBar* menuBar_ = nullptr;
    QMenu* mnuLecciones_ = nullptr;
    QMenu* mnuExamenes_ = nullptr;
    QMenu* mnuJuegos_ = nullptr;
    QMenu* mnuOpciones_ = nullptr;
    QMenu* mnuAyuda_ = nullptr;
    QAction* mnuPausa_ = nullptr;
    QAction* mnuVerResultados_ = nullptr;
    QAction* mnuVerPanelSuperior_ = nullptr;
    QAction* mnuNormas_Uso_ = nullptr;
    QAction* mnuTeclado_ = nullptr;
    QAction* mnuManos_ = nullptr;
    QAction* mnuTecladoColorines_ = nullptr;
    QAction* mnuSonidoTeclas_ = nullptr;
    QAction* mnuSonidoErrores_ = nullptr;
    QAction* mnuUtilizarIntro_ = nullptr;

    QWidget* panelPropagandista_ = nullptr;
    QLabel* labelModo_ = nullptr;
    SvgPicture* imgLogo_ = nullptr;
    QWidget* panelPrincipal_ = nullptr;
    QWidget* panelResultados_ = nullptr;
    QWidget* panelExplica_ = nullptr;
    QWidget* panelLineas_ = nullptr;
    QLabel* labelArchivo_ = nullptr;
    QLabel* labelNPalabras_ = nullptr;
    QLabel* labelPalabrasM_ = nullptr;
    QLabel* labelPPM_ = nullptr;
    QLabel* labelTiempo_ = nullptr;
    QLabel* labelNErrores_ = nullptr;
    QLabel* labelNAciertos_ = nullptr;
    QLabel* labelNota_ = nullptr;
    SvgPicture* imgCara_ = nullptr;
    QLabel* labelNLinea_ = nullptr;
    QLabel* labelProgresoTotal_ = nullptr;
    QLabel* labelProgresoLinea_ = nullptr;
    QProgressBar* pbTotal_ = nullptr;
    QProgressBar* pbLinea_ = nullptr;
    QLabel* labelUsuario_ = nullptr;
    QLabel* labelExplica_ = nullptr;
    QLabel* labelACopiar_ = nullptr;
    TypedPaintBox* pbEscrito_ = nullptr;
    SvgPicture* imgFlecha_ = nullptr;
    QLabel* labelError_ = nullptr;
};

}  // namespace teclora
