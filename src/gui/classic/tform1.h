// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1: the classic course window. It shows the segment to copy, the typed keys, the arrow under the
// next character, the live figures, the face and the lesson's explanation, in the default or the
// classic appearance; its rules live in core/classic (typing_engine.h, window_layout.h).
//
// The window wires parts with one job each: ClassicMenus (the menu bar), TitleStrip (the title
// panels), TypingZone, ResultsPanel, ExplanationPanel, FooterStrip, MainMenuOnDemand (the cork-board
// main menu, built when first opened), WindowFade and ClassicSessionHost (what the session reads and
// restores). Its own files: tform1.cpp (building, showing, layout, keys and timers),
// tform1_commands.cpp, tform1_options.cpp, tform1_main_menu.cpp and tform1_typing_output.cpp.

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/app/launcher_options.h"
#include "core/classic/classic_options.h"
#include "core/classic/typing_engine.h"
#include "core/classic/window_layout.h"
#include "core/classic/window_variants.h"
#include "core/content/course_content.h"
#include "core/content/lesson_menus.h"
#include "core/content/lessons_folder.h"
#include "core/foundation/clock.h"
#include "core/foundation/language_commands.h"
#include "core/users/session.h"
#include "gui/classic/guide_calls.h"
#include "gui/guides/guide_host.h"

class QLabel;
class QMenu;
class QAction;

namespace teclora {

struct WindowServices;
class Windows;
class ClassicMenus;
class ClassicSessionHost;
class TitleStrip;
class TypingZone;
class ResultsPanel;
class ExplanationPanel;
class FooterStrip;
class WindowFade;
class MainMenuPanel;
class MainMenuOnDemand;
class ApplicationTypingKeys;
class SessionWindows;

class TForm1 : public QDialog, private TypingOutput, public GuideCourseWindow, public GuideKeyTarget {
    Q_OBJECT
    // The session's view of the window reads and restores its state.
    friend class ClassicSessionHost;

  public:
    TForm1(WindowServices& services, Windows& windows, QWidget* parent = nullptr);
    ~TForm1() override;

    // The hands and keyboard windows; null guides until they are connected.
    void setGuides(GuideCalls* guides);

    // Launcher preparations: the Classic option (classic appearance) and the Nuevo option (the games,
    // generator and timed-test items shown).
    void prepareClassic();
    void prepareNuevo();
    // The launcher's preparation of the other main-window options (Basic, Basic Full Screen and
    // Lite, Turbo, SubZero).
    void prepare(LauncherPreparation preparation);
    // Runs the window modally until it is closed. Unlike exec(), hiding the window meanwhile (for
    // the timed test or another course) does not end the run.
    int run();
    // The launcher's generated exam: the window runs with the generated text as its exam.
    int runGeneratedExam(const LessonStart& start);
    bool caseMatters() const { return engine_.options.matchCase; }

    // Handlers.
    void FormShow();
    void FormKeyPress(int ch) override;  // a CP1252 character, 13 for Enter, -1 for one the code page lacks
    void FormKeyUp(int virtualKey) override;
    void FormResize();
    void TimerPPMTimer();
    void TimerDespistadosTimer();
    void Timer1Timer();
    void ApplyFont(const QFont& font);
    void ApplyAppearance(bool classic);
    void mnuBannerVisibleClick();
    void OpenMainMenuPanel();
    void CloseMainMenuPanel();
    void ShowTitleMenu(QMenu* menu, QLabel* label);
    void SelectLesson(int index);
    void ApplyLanguage();
    // The application (not just this window) lost or regained the focus: a window of our own taking
    // it (a results window, a dialog) leaves the message line alone.
    void ApplicationDeactivate();
    void ApplicationActivate();
    // The second pair of hidden switches (the results panel's top corners, the keyboard's W and B).
    void LabelCond11Click();
    void LabelCond22Click();

    // Commands.
    QAction* optionAction(ClassicOption option) const;
    void toggleOption(ClassicOption option);
    void mnuTipoLetraClick();
    void mnuLimitarLineasClick();
    void openDocument(bool exam);
    // Loads a text file or document as a lesson or an exam; false (with the message shown) on failure.
    bool loadExternalFile(const std::string& path, bool exam);
    void mnuGenerarClick();
    void mnuRapitestClick();
    void openGame(int index);
    // A pastime of the pastimes library (variant: which drawing entry); nothing without the library.
    void runPastime(Pastime pastime, int variant);
    void openOtherCourse(LauncherTarget target);
    void PauseClick();
    SessionCommands& session() { return *session_; }
    const std::string& practiceFile() const { return practiceFile_; }
    // Loads dropped files (the accepted-types rules); false when refused.
    bool dropFiles(const std::vector<std::string>& paths);
    // The colour of the typing zone's font, as the user record stores it.
    QColor fontColour() const { return fontColour_; }

    // GuideCourseWindow.
    std::optional<GuideCourse> guideCourse() const override;
    void guideClosed(Guide guide) override;

    TypingEngine& engine() { return engine_; }
    CourseContent& content() {
        build();
        return *content_;
    }
    bool built() const { return built_; }
    bool classicAppearance() const { return classic_; }
    bool corkBoardMenu() const { return corkBoard_; }
    bool mainMenuOpen() const;
    bool fading() const;
    int lessonsFinished() const { return lessonsFinished_; }
    QTimer& timerPPM() { return timerPPM_; }
    const QFont& zoneFont() const { return zoneFont_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // TypingOutput.
    void playFeedback(std::string_view sound) override;
    void showMessage(const std::string& text) override;
    void showSegments(const std::string& shown, const std::string& next) override;
    void showTyped(std::span<const TypedKey> record, int typedWidth) override;
    void showArrow(bool visible) override;
    void guideHands(unsigned char next, bool fingerColours) override;
    void guideKeyboard(unsigned char next, bool fingerColours) override;
    void readLetter(unsigned char ch) override;
    void startTimer(EngineTimer timer) override;
    void stopTimer(EngineTimer timer) override;
    void refreshStats(const StatsSnapshot& snapshot) override;
    void workTyped() override;
    void showFullProgress() override;
    void showPause() override;
    void sessionReset() override;
    void lessonFinished(const LessonEnd& end) override;

    void build();
    // Used by the session too.
    void setUseEnter(bool on);
    void selectLessonSet(int index);
    bool runPanelEntry(const std::string& entry);
    // What the main menu panel's entries do, connected when it is built.
    void wireMainMenu(MainMenuPanel& panel);
    // One option switched to `on` from its menu item or the main menu panel.
    void applyOption(ClassicOption option, QAction& item, bool on);
    void toggleLetterSounds(QAction& item, bool on);
    // The Backspace and Enter options: a refused change (see optionRefusal) puts the mark back.
    void toggleMidLessonOption(ClassicOption option, QAction& item, bool on);
    void applyVariant();
    void applyLanguageMenu();
    void commandLineDocument();
    // Runs a command: the timers stopped first when asked, and any failure shown instead of
    // reaching the event loop.
    void command(const std::function<void()>& work, bool stopTimers = true);
    void showMessageText(const std::string& text, MessageKind kind);
    void setGuidesShown(bool hands, bool keyboard);
    void buildParts();
    void buildMenus();
    void rebuildLessonMenus();
    void runMenuAction(const MenuAction& action);
    void layoutWindow();
    void layoutZone();
    void layoutTitle();
    // The minimum width: the first show's, widened until the title strip's labels do not overlap.
    void updateMinimumWidth();
    void applyCopyColour();
    void applyColours();
    void setFace(Face face);
    void startLesson(const LessonStart& start);
    void showExplanation();
    void toggleResults();
    void fadeThen(const std::function<void()>& middle);
    void setCaptionShown(bool systemCaption);
    // The caption bar as the variant, the appearance and the cork-board menu want it, and the
    // guides' frame with it.
    void updateCaption();
    // The first-show size and place, the window manager's frame counted once it is known.
    FirstShowPlan placeOnScreen();
    int zoneHeightFor(int pixels) const;

    WindowServices& services_;
    Windows& windows_;
    SystemClock clock_;
    NullGuideCalls nullGuides_;
    GuideCalls* guides_ = &nullGuides_;
    std::unique_ptr<CourseContent> content_;  // the course material is read at first show
    TypingEngine engine_;
    QFont zoneFont_;
    std::unique_ptr<QFontMetrics> zoneMetrics_;
    QTimer timerPPM_;
    QTimer timerDespistados_;
    QTimer timer1_;
    ApplicationTypingKeys* keys_ = nullptr;

    bool built_ = false;
    bool firstShowDone_ = false;
    bool classic_ = false;
    bool corkBoard_ = false;
    bool titleShown_ = true;    // PanelTitulo
    bool title2Shown_ = false;  // PanelTitulo2
    bool resultsShown_ = true;  // PanelResultados (else PanelCara)
    bool nextShown_ = false;    // mnuVerLineaSiguiente
    int lessonsFinished_ = 0;
    SwitchPair titleSwitches_;
    SwitchPair corkSwitches_;
    Face face_ = Face::Smiling;

    // The window's parts, made at the first show.
    ClassicMenus* menus_ = nullptr;
    TitleStrip* title_ = nullptr;
    TypingZone* zone_ = nullptr;
    ResultsPanel* results_ = nullptr;
    ExplanationPanel* explanation_ = nullptr;
    FooterStrip* footer_ = nullptr;
    std::unique_ptr<MainMenuOnDemand> mainMenu_;  // PanelMenuGigante, built when first opened
    WindowFade* fade_ = nullptr;
    int plannedMinimumWidth_ = 0;

    bool showJuegos_ = false;

    ClassicVariant variant_ = ClassicVariant::Default;
    std::unique_ptr<ClassicSessionHost> sessionHost_;  // before the session and language commands it serves
    std::unique_ptr<SessionWindows> sessionUi_;
    std::unique_ptr<SessionCommands> session_;
    std::unique_ptr<LanguageCommands> languageCommands_;
    std::vector<LessonFolderEntry> lessonsFolder_;
    std::string practiceFile_;  // RutaFile: the external file being practised
    QColor fontColour_;         // the typing zone's: the appearance's until the learner chooses one
    bool letterPlugin_ = false;
    bool running_ = false;
    std::optional<LessonStart> pendingStart_;
};

}  // namespace teclora
