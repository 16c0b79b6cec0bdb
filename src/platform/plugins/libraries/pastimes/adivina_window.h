// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Te adivino el pensamiento": the learner thinks of a number from 1 to 63 and answers six number
// cards with S (sí) / Y (yes) or N (no); a short crystal-ball moment later the window names the number.

#include <QWidget>
#include <memory>
#include <random>

#include "mind_reader.h"
#include "pastime_window.h"

namespace teclora::pastimes {

class AdivinaBoard;

class TFAdivina : public PastimeWindow {
    Q_OBJECT
  public:
    enum class Stage { Intro, Card, Reveal, Named };

    TFAdivina(PastimeContext& context, QWidget* parent = nullptr);

    Stage stage() const { return stage_; }
    const MindReader* game() const { return game_.get(); }
    int guessed() const { return guessed_; }
    // One step of the crystal ball (the reveal timer's tick); public so tests and benchmarks step it.
    void RevealTick();
    void playAgain() override;
    // The same cards or sequences again (tests replay a game).
    void seed(unsigned value) { random_.seed(value); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class AdivinaBoard;
    void start();
    void answer(bool yes);
    void refresh();

    std::mt19937 random_;
    std::unique_ptr<MindReader> game_;
    Stage stage_ = Stage::Intro;
    AdivinaBoard* board_ = nullptr;
    QTimer* revealTimer_ = nullptr;
    int revealStep_ = 0;
    int guessed_ = 0;
};

}  // namespace teclora::pastimes
