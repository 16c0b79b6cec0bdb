// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFCursoTeclado: the keyboard course window. The learner types the Temas of the current lesson set, an
// own file or a generated theme in one of three views; the rules live in core/courses/keyboard_course.h,
// the options file in core/courses/keyboard_course_options.h.

#include <QDialog>
#include <QTimer>
#include <array>
#include <memory>

#include "core/courses/keyboard_course.h"
#include "core/courses/keyboard_course_options.h"
#include "gui/guides/guide_host.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QFrame;
class QSplitter;
class QStackedWidget;

namespace teclora {

struct WindowServices;
class Windows;
class GuideCalls;
class ApplicationTypingKeys;
class GradientBox;
class FixedLineView;
class MagnifierLineView;
class FullTextView;
class FaceView;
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
    void buildHeader(QWidget* header);
    void buildMenus(QMenuBar* bar);
    void FormShow();
    QAction* check(QMenu* menu, const char* name, const char* caption, bool* option);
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

    QMenuBar* menuBar_ = nullptr;
    QMenu* mnuCurso_ = nullptr;
    QMenu* mnuConfiguracion_ = nullptr;
    QAction* mnuGuardar_ = nullptr;
    std::array<QAction*, kKeyboardCourseTemaItems> temaItems_{};
    QAction* mnuTeclado_ = nullptr;
    QAction* mnuManos_ = nullptr;
    QAction* mnuTecladoColorines_ = nullptr;
    std::array<QAction*, 3> viewItems_{};
    std::array<QMenu*, 3> viewMenus_{};
    QAction* mnuLetraResaltada_ = nullptr;
    QAction* mnuApuntador_ = nullptr;
    QAction* mnuEfectoCaida_ = nullptr;
    QAction* mnuColorSeleccion_ = nullptr;

    GradientBox* panelTitulo_ = nullptr;
    QLabel* labelCurso_ = nullptr;
    QLabel* labelTitulo_ = nullptr;
    QLabel* labelTema_ = nullptr;
    QLabel* labelAciertos_ = nullptr;
    QLabel* labelErrores_ = nullptr;
    QLabel* labelPulsaciones_ = nullptr;
    QLabel* labelPorcentajeErrores_ = nullptr;
    QLabel* labelPorcentajeLeccion_ = nullptr;
    QFrame* panelProgresoErrores_ = nullptr;
    QFrame* shapeProgresoErrores_ = nullptr;
    QFrame* panelProgresoLeccion_ = nullptr;
    QFrame* shapeProgresoLeccion_ = nullptr;
    FaceView* imgCara_ = nullptr;
    QLabel* labelError_ = nullptr;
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
