// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFJuegoAgua: letter rain. Groups of letters fall towards the water; type one to make it vanish.
// The rules live in core/games/letter_rain.h; the play field is one painted widget.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <string>

#include "core/games/letter_rain.h"

class QLabel;
class QFrame;
class QGroupBox;
class QRadioButton;
class QCheckBox;
class QLineEdit;

namespace teclora {

struct WindowServices;
class GameButton;
class TypingKeys;
class RainField;

class TFJuegoAgua : public QDialog {
    Q_OBJECT
  public:
    explicit TFJuegoAgua(WindowServices& services, QWidget* parent = nullptr);
    ~TFJuegoAgua() override;

    // Handlers.
    void BtnComenzarClick();
    void TimerTimer(int k);  // Timer1Timer .. Timer5Timer, k 0 to 4
    void Timer1Timer() { TimerTimer(0); }
    void Timer2Timer() { TimerTimer(1); }
    void Timer3Timer() { TimerTimer(2); }
    void Timer4Timer() { TimerTimer(3); }
    void Timer5Timer() { TimerTimer(4); }
    void TimerAguaTimer();
    void FormKeyPress(int ch);  // a CP1252 character, 13 Enter, 27 Escape, -1 outside the code page
    void ButtonTerminarClick();
    void SpeedBtnPausaClick();
    void SpeedBtnPlayClick();
    void CheckLetrasClick();
    void CBConPalabrasClick();
    void FormShow();
    void FormClose();
    void ApplyLanguage();

    LetterRain& game() { return game_; }
    QTimer& timer(int k) { return timers_.at(static_cast<size_t>(k)); }
    QTimer& timerAgua() { return timerAgua_; }
    RainField* field() { return field_; }

  protected:
    // The controls are made before the first show, so they show with the window.
    void setVisible(bool visible) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void build();
    void buildScores();
    void buildButtons();
    void buildOptions();
    void refreshScores();
    void showPlaying(bool playing);
    void handle(const GameEvents& events);
    // The group and wave timers run only while the window is on the screen and a game is played:
    // paused or waiting, the game is a still picture.
    void syncTimers();
    RainOptions options() const;

    WindowServices& services_;
    LetterRain game_;
    bool built_ = false;
    std::array<QTimer, kRainGroupCount> timers_;
    QTimer timerAgua_;

    QLabel* labelAgua_ = nullptr;
    RainField* field_ = nullptr;
    QFrame* panelBottom_ = nullptr;
    QLabel* labelPuntos_ = nullptr;
    QLabel* labelErrores_ = nullptr;
    GameButton* btnComenzar_ = nullptr;
    GameButton* btnTerminar_ = nullptr;
    GameButton* speedBtnPlay_ = nullptr;
    GameButton* speedBtnPausa_ = nullptr;
    QFrame* panelConLetras_ = nullptr;
    QCheckBox* checkLetras_ = nullptr;
    QLabel* labelLetras_ = nullptr;
    QLineEdit* editLetras_ = nullptr;
    QGroupBox* radioGroupNLetras_ = nullptr;
    std::array<QRadioButton*, 4> sizes_{};
    QGroupBox* radioGroupModalidad_ = nullptr;
    std::array<QRadioButton*, 3> levels_{};
    QCheckBox* cbConPalabras_ = nullptr;
    TypingKeys* typingKeys_ = nullptr;
};

// PanelJuego: the sky, the falling groups, the water with its wave strip and the game-over picture.
// Each game step repaints only the places it changed (a group's old and new box, the wave strip, the
// risen water); a scored group's "pop" is the one thing drawn between steps, for a few frames.
class RainField : public QWidget {
    Q_OBJECT
  public:
    RainField(QWidget* parent, const LetterRain& game);

    // Repaints what changed in the game since the last call.
    void sync();
    // A scored group vanishes with a pop where it stood.
    void noteScored(int k, const std::string& text, int top);
    // Everything again (a new game, a reset).
    void noteReset();
    // Ends any pop at once (paused, stopped or hidden).
    void stopPops();
    bool animating() const { return popTimer_.isActive(); }

  protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

  private:
    struct Pop {
        QPointF centre;
        QString text;
        qint64 at = -1;
    };
    // What the last repaint was asked to show.
    struct Shown {
        std::array<RainGroup, kRainGroupCount> groups{};
        int water = kRainWaterStart;
        int waveLeft = kRainWaveStart;
        bool gameOver = false;
    };
    void popFrame();
    QRect groupRect(int k, int top) const;
    QRect popRect(const Pop& pop) const;
    QRect waveRect(int water) const;

    const LetterRain& game_;
    Shown shown_;
    std::array<Pop, kRainGroupCount> pops_{};
    QTimer popTimer_;
    QElapsedTimer clock_;
};

}  // namespace teclora
