// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFCursoTeclado: the keyboard course window. The learner types the Temas of the current lesson set, an
// own file or a generated theme in one of three views; the rules live in core/courses/keyboard_course.h,
// the options file in core/courses/keyboard_course_options.h. Its parts are the menus
// (KeyboardCourseMenus), the header with the figures (KeyboardCourseHeader) and the three views of the
// text (keyboard_course_views.h); the window wires them and keeps the handlers.

#include <QDialog>
#include <QTimer>
#include <array>
#include <memory>

#include "core/courses/keyboard_course.h"
#include "core/courses/keyboard_course_options.h"
#include "gui/courses/keyboard_course_header.h"
#include "gui/courses/keyboard_course_menus.h"
#include "gui/guides/guide_host.h"

class QBoxLayout;
class QFrame;
class QLabel;
class QSplitter;

namespace teclora {

struct WindowServices;
class Windows;
class GuideCalls;
class ApplicationTypingKeys;
class FixedLineView;
class MagnifierLineView;
class FullTextView;
class TFFormaLupa;

class TFCursoTeclado : public QDialog, public GuideCourseWindow, public GuideKeyTarget {
    Q_OBJECT
  public:
    // `lessons` gives the current lesson set (the classic window's).
    TFCursoTeclado(WindowServices& services, Windows& windows, KeyboardCourse::Lessons lessons,
                   QWidget* parent = nullptr);
    ~TFCursoTeclado() override;

    // The two guides' calls; null for none.
    void setGuides(GuideCalls* guides) { guides_ = guides; }

    // Handlers.
    void FormKeyPress(int ch) override;  // a CP1252 character, 13 for Enter, -1 for one the code page lacks
    void FormKeyUp(int virtualKey) override;
    void TimerTimer();        // the seconds
    void TimerHoraTimer();    // the clock
    void TimerLabelCTimer();  // the magnifier's blink
    void TemaClick(int tema);
    void TemaPropioClick();
    void MnuGeneradorTemasClick();
    void MnuGuardarClick();
    void MnuCargarClick();
    void MnuPausaClick();
    void SelectView(KeyboardCourseView view);

    KeyboardCourse& course() { return course_; }
    const KeyboardCourseOptions& options() const { return options_; }
    std::string optionsFileName() const;
    TFFormaLupa& formaLupa();
    QTimer& timer() { return timer_; }
    QTimer& timerLabelC() { return timerLabelC_; }
    QTimer& timerHora() { return timerHora_; }
    bool built() const { return built_; }

    // The guides' questions.
    std::optional<GuideCourse> guideCourse() const override;
    void guideClosed(Guide guide) override;

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void build();
    KeyboardCourseCommands menuCommands();
    void buildTextArea(QBoxLayout* layout);
    void buildStatusBar(QBoxLayout* layout);
    void FormShow();
    void chooseColor(WindowsColor* option);
    void chooseFont();
    void chooseShape();
    void storeOptions();
    void applyOptions();
    void startOwnText(const std::vector<std::string>& lines, bool generated, const std::string& path);
    void afterChange(const std::vector<std::string>& messages);
    void loadFullText();
    void refreshLine();
    void refreshStats();
    void refreshTimes();
    void moveGuides();
    void syncTimers();
    void showGuide(Guide guide, bool shown);
    void updateMenus();
    void showMessages(const std::vector<std::string>& messages);

    WindowServices& services_;
    Windows& windows_;
    KeyboardCourse course_;
    KeyboardCourseOptions options_;
    KeyboardCourseOptions stored_;  // what the options file holds
    GuideCalls* guides_ = nullptr;
    bool built_ = false;
    bool shownOnce_ = false;
    bool richView_ = true;  // "Color/Selección"
    int textVersion_ = -1;
    std::array<int, 256> charWidths_{};

    QTimer timer_;
    QTimer timerHora_;
    QTimer timerLabelC_;
    ApplicationTypingKeys* keys_ = nullptr;
    std::unique_ptr<TFFormaLupa> formaLupa_;

    // The parts, built on the first show.
    KeyboardCourseMenus* menus_ = nullptr;
    KeyboardCourseHeader* header_ = nullptr;
    FixedLineView* panelLinea_ = nullptr;
    MagnifierLineView* panelLineaNueva_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* panelMemoLec_ = nullptr;
    FullTextView* richLec_ = nullptr;
    FullTextView* memoLec_ = nullptr;
    QFrame* panelExplicacion_ = nullptr;
    QLabel* labelExplicacion_ = nullptr;
    QLabel* panelUsuario_ = nullptr;
    QLabel* panelTiempoUso_ = nullptr;
    QLabel* panelInformacion_ = nullptr;
};

}  // namespace teclora
