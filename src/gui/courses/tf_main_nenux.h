// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFMainNenux: the children's course. One big word at a time, the finger to use on the hands
// picture or the key on the window's own keyboard, the light-bulb sign, and the teacher's menu.
// Spanish only; keeps no settings and stores no results.

#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <functional>

#include "core/courses/children_course.h"
#include "gui/courses/children_course_menus.h"

class QLabel;
class QMenuBar;

namespace teclora {

struct WindowServices;
class Windows;
class TypingKeys;
class ChildrenWordView;
class ChildrenKeyboardPanel;
class ChildrenPicture;
class ChildrenCircleShape;

class TFMainNenux : public QDialog {
    Q_OBJECT
  public:
    // `windows` opens the games and the about window; null in tests that need neither.
    TFMainNenux(WindowServices& services, Windows* windows, QWidget* parent = nullptr);
    ~TFMainNenux() override;

    // The classic course's current lesson set (the lessons of "   Curso clásico   ").
    std::function<const LessonSetTables&()> classicTables;

    // Handlers, public so tests may call them.
    void FormShow();
    void FormResize();
    void FormKeyPress(int ch);
    void MnuLec1Click(int lesson);    // "   Entrenador Personal   ", 1..11
    void MnuLecFijClick(int lesson);  // "   Curso clásico   ", 1..20
    void MnuAbrirTxtClick();
    void MnuEstadisticasClick();
    void MnuColorFondoClick();
    void MnuColorTextoEscritoClick();
    void MnuColorTextoACopiarClick();
    void MnuColorExplicacionesClick();
    void MnuConSonidoClick();
    void mnuMayusculasClick();
    void MnuVerManosClick();
    void MnuVerTecladoClick();
    void MnuNoVerClick();
    void MnuJuegoClick(int game);  // 0 letter rain, 1 navigating letter, 2 slippery letter
    void MnuAcercaDeClick();
    void TimerParpadeoTimer();
    void TimerTiempoLeccionTimer();
    void TimerTiempoSinEscribirTimer();
    void TimerLuminosoTimer();

    const ChildrenCourse& course() const { return course_; }
    QTimer& timerParpadeo() { return timerParpadeo_; }
    QTimer& timerTiempoLeccion() { return timerTiempoLeccion_; }
    QTimer& timerTiempoSinEscribir() { return timerTiempoSinEscribir_; }
    QTimer& timerLuminoso() { return timerLuminoso_; }
    bool built() const { return built_; }
    // The circle shown (0..8), -1 when none.
    int circleShown() const;

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void changeEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;

  private:
    // Minimised and back again.
    void goAway();
    void comeBack();
    void build();
    ChildrenCourseCommands menuCommands();
    void play(std::string_view sound);
    void message(const std::string& cp1252);
    // The common end of choosing a lesson: the menu ticks, the explanation, "SI" and the first word.
    void chooseLesson(int previous, const std::string& explanation);
    void NuevaPalabra();
    void showWord();
    void MoverLetraResaltada();
    void EncenderDedo(unsigned char c);
    void ApagarDedos();
    void EncenderTecla(unsigned char c);
    void ApagarTeclas();
    void textFinished();
    bool allCapitals() const;
    bool handsShown() const;
    void applyColors();
    void setExplanation(const std::string& cp1252);
    // Puts the explanation where all of it shows: beside or under the hands or the keyboard, in the
    // largest font that fits.
    void layoutExplanation();
    QRect explanationFigure() const;
    void startVisibleTimers();
    void stopTimers();

    WindowServices& services_;
    Windows* windows_;
    ChildrenCourse course_;
    bool built_ = false;
    TypingKeys* typingKeys_ = nullptr;

    QMenuBar* menuBar_ = nullptr;
    QWidget* stage_ = nullptr;
    ChildrenPicture* luminoso_ = nullptr;
    ChildrenWordView* words_ = nullptr;
    QWidget* panelManos_ = nullptr;
    ChildrenPicture* imgManos_ = nullptr;
    std::array<ChildrenCircleShape*, 9> circles_{};
    QLabel* labelExp_ = nullptr;
    struct ExplanationPlace {
        QString text;
        QSize stage;
        QRect figure;
        int top = 0;
        bool operator==(const ExplanationPlace&) const = default;
    };
    ExplanationPlace explanationPlace_;
    ChildrenKeyboardPanel* panelTeclado_ = nullptr;

    ChildrenCourseMenus* menus_ = nullptr;  // built with the window

    QColor background_{Qt::white};
    QColor typedColor_{Qt::blue};
    QColor toCopyColor_{Qt::red};
    QColor explanationColor_{0x00, 0x00, 0x80};

    QTimer timerParpadeo_;
    QTimer timerTiempoLeccion_;
    QTimer timerTiempoSinEscribir_;
    QTimer timerLuminoso_;
    QElapsedTimer awayFor_;  // since the window went to the taskbar
};

}  // namespace teclora
