// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the slippery-letter and navigating-letter windows share: the bottom panel with the start and
// stop buttons and the options (level, all letters or the player's own), the four score labels,
// Timer1, the keys, the messages and the sounds. Each game draws its own play area.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <vector>

#include "core/games/single_letter_games.h"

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

class LetterGameWindow : public QDialog {
    Q_OBJECT
  public:
    // Sizes, picture, caption and score labels of one game.
    struct Layout {
        QSize client;
        int panelHeight;
        const char* background;  // SVG of the play area
        Txt caption;
        const char* scoreNames[4];  // positive, negative, total, highest
        QRect scoreRects[4];
    };
    ~LetterGameWindow() override;

    // Handlers.
    void ButtonComenzarClick();
    void ButtonTerminarClick();
    void Timer1Timer();
    void FormKeyPress(int ch);  // a CP1252 character, 13 Enter, 27 Escape, -1 outside the code page
    void CheckLetrasClick();
    void FormShow();
    void FormClose();
    void ApplyLanguage();

    QTimer& timer1() { return timer1_; }
    bool animating() const { return frameTimer_.isActive(); }
    // The plates under the texts, as the texts stand now.
    std::vector<QRect> plateRects() const;

  protected:
    LetterGameWindow(WindowServices& services, const Layout& layout, QWidget* parent);

    // The game's model.
    virtual void startGame() = 0;
    virtual GameEvents tickGame(const LetterGameSetup& setup) = 0;
    virtual GameEvents keyGame(char ch, const LetterGameSetup& setup) = 0;
    virtual void stopGame() = 0;
    virtual bool gameRunning() const = 0;
    virtual const GameScore& score() const = 0;
    virtual int gameInterval() const = 0;
    // After a tick that left the game running (the slippery letter is placed here).
    virtual void afterTick() {}
    // Controls of the game's own (built once, on first show) and their captions.
    virtual void buildGame() {}
    virtual void applyGameLanguage() {}
    // FormShow: the play area starts empty.
    virtual void clearPlayArea() {}
    // Draws the moving things over the background; returns true while something still moves.
    virtual bool paintGame(QPainter& painter, qint64 nowMs) = 0;

    // A rounded plate of `colour` drawn behind the texts of `labels`, so they read on any picture.
    void addPlate(std::vector<QLabel*> labels, const QColor& colour);
    LetterGameSetup setup() const;
    // Starts the frame clock so the play area animates until paintGame says it is still.
    void animate();
    qint64 nowMs() const { return clock_.elapsed(); }
    WindowServices& services() { return services_; }
    const Layout& layout() const { return layout_; }
    int playHeight() const { return layout_.client.height() - layout_.panelHeight; }

    // The controls are made before the first show, so they show with the window.
    void setVisible(bool visible) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    void build();
    void buildScores();
    void buildPanel();
    void buildOptions();
    void refreshScores();
    void showPlaying(bool playing);
    void resumeTimers();

    WindowServices& services_;
    Layout layout_;
    bool built_ = false;
    QTimer timer1_;
    QTimer frameTimer_;
    QElapsedTimer clock_;

    QFrame* panel1_ = nullptr;
    GameButton* buttonComenzar_ = nullptr;
    GameButton* buttonTerminar_ = nullptr;
    QFrame* panelNLetras_ = nullptr;
    QGroupBox* radioGroupModalidad_ = nullptr;
    QRadioButton* levels_[3] = {};
    QCheckBox* checkLetras_ = nullptr;
    QLabel* labelLetras_ = nullptr;
    QLineEdit* editLetras_ = nullptr;
    QLabel* scores_[4] = {};
    TypingKeys* typingKeys_ = nullptr;
    struct Plate {
        std::vector<QLabel*> labels;
        QColor colour;
    };
    std::vector<Plate> plates_;
};

}  // namespace teclora
