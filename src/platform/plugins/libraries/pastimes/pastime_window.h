// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every pastime window shares: a title band, the game's own area, a status line (score on
// the left, best on the right), a result line, and the "Jugar otra vez" / "Pausa" / "Cerrar" buttons.
// It owns the pause: F3, the Pause key or the button toggle it, and losing the focus pauses a game
// that is running. Game timers are registered here so they run only while the window is shown and
// not paused. F2 plays again, Escape closes.

#include <QDialog>
#include <functional>
#include <map>

#include "pastime_context.h"

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace teclora::pastimes {

class PastimeWindow : public QDialog {
    Q_OBJECT
  public:
    PastimeWindow(PastimeContext& context, Bilingual title, QWidget* parent = nullptr);
    ~PastimeWindow() override;

    PastimeContext& context() { return context_; }
    const PastimeContext& context() const { return context_; }
    QString text(const char* es, const char* en) const { return context_.text(es, en); }

    // The game's area, placed between the title band and the status line.
    void setBody(QWidget* body);
    QWidget* body() const { return body_; }

    // "LabelEstado" (left) and "LabelRecord" (right).
    void setStatus(const QString& status);
    void setRecord(const QString& record);
    // "LabelResultado": the outcome of a game; empty when there is none.
    void setResult(const QString& result, bool good = true);
    QString result() const;

    bool paused() const { return paused_; }
    void setPaused(bool paused);
    void togglePause() { setPaused(!paused_); }
    // Whether a pause means anything now (a game under way); when not, pausing does nothing.
    void setPausable(bool pausable);
    bool pausable() const { return pausable_; }

    // A timer of the game: it runs while wanted, the window is shown and the game is not paused.
    QTimer* addTimer(int intervalMs, std::function<void()> tick);
    void setTimerWanted(QTimer* timer, bool wanted);
    bool timerRunning(const QTimer* timer) const;

    // "Jugar otra vez", F2.
    virtual void playAgain() = 0;

  protected:
    // The game hears of a pause here (to dim its board, stop a clock it keeps itself...).
    virtual void pauseChanged(bool paused) {}

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildStatusRow();
    void buildResult();
    void buildButtons();
    void applyTimers();

    PastimeContext& context_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* pauseCover_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* record_ = nullptr;
    QLabel* result_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    std::map<QTimer*, bool> timers_;
    bool paused_ = false;
    bool pausable_ = false;
    bool shown_ = false;
};

}  // namespace teclora::pastimes
