// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoria_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <map>

#include "core/foundation/cp1252.h"
#include "gui/foundation/typing_keys.h"
#include "pastime_style.h"
#include "pastime_windows.h"
#include "platform/qt_text.h"

namespace teclora::pastimes {
namespace {

constexpr int kRoundPauseMs = 1100;
constexpr int kCap = 46;  // a keycap's side
// A row of 12 caps with their gaps takes 12 × 46 + 11 × 8 = 640 px, which is exactly the board's
// fixed width, so the widest row starts at x = 0.
constexpr int kCapGap = 8;

// Passes the byte through cp1252Upper before toQString turns the one-byte string into the text
// drawn on a cap.
QString capText(char c) {
    return toQString(std::string(1, static_cast<char>(cp1252Upper(static_cast<unsigned char>(c)))));
}

// A keycap without its letter, drawn once per colour when the board is made.
QPixmap blankCap(const QColor& fill) {
    // The pixmap is 6 px larger than a cap and the card is painted at (1,1); paintCap shifts by
    // the same (1,1), so the card lands exactly on the cap's rectangle.
    QPixmap pixmap(kCap + 6, kCap + 6);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    style::paintCard(p, QRectF(1, 1, kCap, kCap), fill, fill.darker(140), 8);
    return pixmap;
}

}  // namespace

// Paints the game from TFMemoria's state (game(), wrongAt_, wrongChar_, the show timer) and keeps
// no game state of its own; the window calls update() after each change.
class MemoriaBoard : public QWidget {
  public:
    explicit MemoriaBoard(TFMemoria& window) : QWidget(&window), w_(window) {
        setObjectName(QStringLiteral("PanelMemoria"));
        setFixedSize(640, 360);
        // Every colour later passed to paintCap must be one of these eight, because paintCap finds
        // its pixmap with caps_.at, which throws for a colour that was not cached here.
        for (const QColor& c : {style::kYellow, style::kGood, style::kBad, style::kBoardLine, style::kCard,
                                style::kAccent, style::kCyan, style::kPurple})
            caps_[c.rgb()] = blankCap(c);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), style::kBoard);
        const MemoryGame* game = w_.game();
        // With no game yet, a mode has not been chosen, so only the title screen is drawn.
        if (!game) return paintIntro(p);
        paintLives(p, *game);
        using Phase = MemoryGame::Phase;
        const std::string& seq = game->sequence();
        const int n = static_cast<int>(seq.size());
        // Long sequences wrap onto a second row.
        const int perRow = std::min(n, 12);
        const qreal rowWidth = perRow * kCap + (perRow - 1) * kCapGap;
        p.setFont(capFont_);
        // With 15 characters, perRow is 12 and rowWidth 640, so caps 0–11 sit at y = 120 and caps
        // 12–14 at y = 180, starting again from the left edge.
        for (int i = 0; i < n; ++i) {
            const int row = i / 12;
            const QRectF cap((width() - rowWidth) / 2 + (i % 12) * (kCap + kCapGap), 120 + row * (kCap + 14),
                             kCap, kCap);
            // typed() is the correct prefix so far, so its size marks how many caps show their
            // letter in green.
            const bool typed = i < static_cast<int>(game->typed().size());
            // While showing, every cap shows its letter, whatever was typed before.
            if (game->phase() == Phase::Showing) {
                paintCap(p, cap, capText(seq[static_cast<size_t>(i)]), style::kYellow, style::kInk);
            } else if (typed) {
                paintCap(p, cap, capText(seq[static_cast<size_t>(i)]), style::kGood, Qt::white);
            } else if (i == w_.wrongAt_) {
                // A wrongChar_ of -1 (a character outside the code page) fails the > 0 test and is
                // shown as "?".
                paintCap(p, cap,
                         w_.wrongChar_ > 0 ? capText(static_cast<char>(w_.wrongChar_)) : QStringLiteral("?"),
                         style::kBad, Qt::white);
            } else if (game->phase() == Phase::RoundLost || game->phase() == Phase::Over) {
                // The answer, shown faintly after a mistake.
                paintCap(p, cap, capText(seq[static_cast<size_t>(i)]), style::kBoardLine, style::kHeaderText);
            } else {
                paintCap(p, cap, QString(), style::kCard, style::kInk);
            }
        }
        p.setPen(style::kHeaderText);
        p.setFont(style::font(20, true));
        QString line;
        switch (game->phase()) {
            case Phase::Showing:
                line = w_.text("¡Memoriza!", "Memorise!");
                break;
            case Phase::Recalling:
                line = w_.text("Escríbelo de memoria", "Type it from memory");
                break;
            case Phase::RoundWon:
                line = w_.text("¡Muy bien! Ahora uno más...", "Well done! Now one more...");
                break;
            case Phase::RoundLost:
                line = w_.text("¡Uy! Otra vez, con otra serie", "Oops! Again, with another one");
                break;
            case Phase::Over:
                line = w_.text("Fin de la partida", "Game over");
                break;
        }
        p.drawText(QRectF(0, 60, width(), 36), Qt::AlignCenter, line);
        // The shrinking bar is drawn only while the sequence is on view.
        if (game->phase() == Phase::Showing) paintTimeBar(p);
    }

  private:
    // A key repaints only caps from the cache and their letters.
    void paintCap(QPainter& p, const QRectF& r, const QString& letter, const QColor& fill,
                  const QColor& ink) {
        // The (1,1) offset matches where blankCap drew the card inside its larger pixmap.
        p.drawPixmap(r.topLeft() - QPointF(1, 1), caps_.at(fill.rgb()));
        if (letter.isEmpty()) return;
        p.setPen(ink);
        p.drawText(r, Qt::AlignCenter, letter);
    }

    void paintIntro(QPainter& p) {
        // A row of keycaps as the title picture.
        const QString word = w_.text("MEMORIA", "MEMORY");
        // For "MEMORIA", 7 caps give 7 × 54 − 8 = 370 px, so the first cap starts at x = 135.
        const qreal total = word.size() * (kCap + kCapGap) - kCapGap;
        p.setFont(capFont_);
        const QColor colours[] = {style::kAccent, style::kYellow, style::kGood, style::kCyan, style::kPurple};
        // Caps at odd positions sit 8 px lower, giving the title a zig-zag, and the five colours
        // repeat from the sixth letter on.
        for (int i = 0; i < word.size(); ++i)
            paintCap(p, QRectF((width() - total) / 2 + i * (kCap + kCapGap), 60 + (i % 2) * 8, kCap, kCap),
                     word.mid(i, 1), colours[i % 5], style::kInk);
        p.setPen(style::kHeaderText);
        p.setFont(style::font(18, true));
        p.drawText(QRectF(20, 150, width() - 40, 60), Qt::AlignCenter | Qt::TextWordWrap,
                   w_.text("Te enseño una serie un momento; después la escribes de memoria.\nCada acierto, "
                           "una más larga.",
                           "I show you a sequence for a moment; then you type it from memory.\nEach success, "
                           "a longer one."));
        p.setFont(style::font(20, true));
        p.setPen(style::kYellow);
        p.drawText(QRectF(0, 235, width(), 32), Qt::AlignCenter,
                   w_.text("Pulsa 1 para jugar con letras", "Press 1 to play with letters"));
        p.drawText(QRectF(0, 270, width(), 32), Qt::AlignCenter,
                   w_.text("Pulsa 2 para jugar con palabras", "Press 2 to play with words"));
    }

    void paintLives(QPainter& p, const MemoryGame& game) {
        p.setFont(style::font(15, true));
        p.setPen(style::kHeaderText);
        p.drawText(QRectF(16, 14, 300, 28), Qt::AlignVCenter | Qt::AlignLeft,
                   w_.text("Ronda %1 · %2 caracteres", "Round %1 · %2 characters")
                       .arg(game.round())
                       .arg(game.length()));
        // Hearts are laid out from the right edge: the first is at x = width − 30, the next at
        // width − 60, and so on. The first lives() of them are red, so lost lives turn grey from
        // the left.
        for (int i = 0; i < MemoryGame::kLives; ++i) {
            const QPointF c(width() - 30 - i * 30, 28);
            QPainterPath heart;
            heart.moveTo(c + QPointF(0, 9));
            heart.cubicTo(c + QPointF(-14, -2), c + QPointF(-7, -13), c + QPointF(0, -5));
            heart.cubicTo(c + QPointF(7, -13), c + QPointF(14, -2), c + QPointF(0, 9));
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(i < game.lives() ? style::kBad : style::kBoardLine);
            p.drawPath(heart);
        }
    }

    void paintTimeBar(QPainter& p) {
        const QTimer* t = w_.showTimer();
        // The fill is the fraction of the show interval still left; for example, 500 ms left of
        // 2000 ms gives 0.25, or 100 px of the 400 px bar. An inactive timer draws a full bar.
        const qreal left = t->isActive() ? qreal(t->remainingTime()) / t->interval() : 1.0;
        const QRectF bar(120, 300, width() - 240, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(style::kBoardLine);
        p.drawRoundedRect(bar, 5, 5);
        p.setBrush(style::kAccent);
        p.drawRoundedRect(
            QRectF(bar.left(), bar.top(), bar.width() * std::clamp(left, 0.0, 1.0), bar.height()), 5, 5);
    }

    TFMemoria& w_;
    // Keyed by the colour's RGB value; it is filled once in the constructor and only read
    // afterwards.
    std::map<QRgb, QPixmap> caps_;
    QFont capFont_ = style::font(24, true);
};

TFMemoria::TFMemoria(PastimeContext& context, QWidget* parent)
    : PastimeWindow(context, {"¿Qué tal estás de memoria...?", "How are you from memory ...?"}, parent),
      random_(std::random_device{}()) {
    setObjectName(QStringLiteral("TFMemoria"));
    board_ = new MemoriaBoard(*this);
    setBody(board_);
    // The 1000 ms interval is a starting value; beginShowing sets the real interval from the
    // sequence length before each show.
    showTimer_ = addTimer(1000, [this] { ShowTimerTimer(); });
    showTimer_->setSingleShot(true);
    roundTimer_ = addTimer(kRoundPauseMs, [this] { RoundTimerTimer(); });
    roundTimer_->setSingleShot(true);
    // The time bar shrinks while the sequence shows: a slow repaint of the board only.
    barTimer_ = addTimer(100, [this] { board_->update(); });
    // Each character the typing filter translates reaches FormKeyPress as an int.
    keys_ = new TypingKeys(this, [this](int ch) { FormKeyPress(ch); });
    // Installed after the typing filter, so it sees the frame's keys (F2, F3, Pause) first.
    installEventFilter(this);
    // With no game yet, this first refresh puts the "choose 1 or 2" prompt in the status line.
    refresh();
}

TFMemoria::~TFMemoria() = default;

bool TFMemoria::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses aimed at the window itself are intercepted; everything else goes to the
    // base filter.
    if (watched == this && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3 || k->key() == Qt::Key_Pause) {
            PastimeWindow::keyPressEvent(k);
            // Returning true consumes F2, F3 and Pause here, so the typing filter installed
            // earlier never turns them into characters.
            return true;
        }
    }
    return PastimeWindow::eventFilter(watched, event);
}

std::string TFMemoria::recordKey() const {
    // Records are kept apart by mode and language, for example "LetrasES" or "PalabrasEN".
    return std::string(mode_ == MemoryMode::Letters ? "Letras" : "Palabras") +
           (context().english() ? "EN" : "ES");
}

void TFMemoria::start(MemoryMode mode) {
    mode_ = mode;
    // Each new game draws from the window's shared random_, so calling seed() before start makes a
    // game repeat the same sequences.
    game_ = std::make_unique<MemoryGame>(mode, context().language(), random_);
    newRecord_ = false;
    setResult({});
    setPausable(true);
    beginShowing();
}

void TFMemoria::beginShowing() {
    // Clears the red cap left by a wrong key in the round before.
    wrongAt_ = -1;
    // A singleshot timer restarts from its full interval when a pause ends: the sequence is shown
    // again in full, which is fair since the pause covered it.
    showTimer_->setInterval(MemoryGame::showMilliseconds(game_->length()));
    setTimerWanted(showTimer_, true);
    setTimerWanted(barTimer_, true);
    refresh();
}

void TFMemoria::ShowTimerTimer() {
    // Stopping the bar timer together with the show timer ends the repaints of the time bar once
    // the sequence is hidden.
    setTimerWanted(showTimer_, false);
    setTimerWanted(barTimer_, false);
    if (!game_) return;
    game_->hideSequence();
    refresh();
}

void TFMemoria::RoundTimerTimer() {
    setTimerWanted(roundTimer_, false);
    // Once the game is over, no new round is started even if the timer fires.
    if (!game_ || game_->phase() == MemoryGame::Phase::Over) return;
    game_->nextRound();
    beginShowing();
}

void TFMemoria::FormKeyPress(int ch) {
    // Escape closes the window before any other check, so it works while paused and on the title
    // screen.
    if (ch == 27) {
        reject();
        return;
    }
    if (paused()) return;
    // On the title screen or after game over, keys only choose what to do next: 1 letters, 2
    // words, Enter the last mode again.
    if (!game_ || game_->phase() == MemoryGame::Phase::Over) {
        if (ch == '1') start(MemoryMode::Letters);
        if (ch == '2') start(MemoryMode::Words);
        // Enter restarts only when a game has been played, because mode_ is meaningful only after
        // start.
        if (ch == 13 && game_) start(mode_);
        return;
    }
    if (ch < 0x20 || ch > 0xFF) {
        // A character outside the code page (or a control key) while recalling: a wrong letter.
        if (ch != -1 || game_->phase() != MemoryGame::Phase::Recalling) return;
    }
    // The position is taken before type() sees the key, so it names the cap this key was meant
    // for.
    const int at = static_cast<int>(game_->typed().size());
    // Only -1 gets this far below 0x20, and it is passed on as '?' so the game counts it as a
    // wrong letter.
    switch (game_->type(static_cast<unsigned char>(ch < 0 ? '?' : ch))) {
        case MemoryGame::KeyResult::Ignored:
            return;
        case MemoryGame::KeyResult::Right:
            context().playHit();
            break;
        case MemoryGame::KeyResult::Wrong:
            context().playMiss();
            wrongAt_ = at;
            wrongChar_ = ch;
            break;
    }
    if (game_->phase() == MemoryGame::Phase::Over) {
        finishGame();
    } else if (game_->phase() == MemoryGame::Phase::RoundWon ||
               game_->phase() == MemoryGame::Phase::RoundLost) {
        // A finished round waits kRoundPauseMs on the round timer before RoundTimerTimer moves to
        // the next round.
        setTimerWanted(roundTimer_, true);
    }
    refresh();
}

void TFMemoria::finishGame() {
    setPausable(false);
    // The && short-circuits, so a game with a longest series of 0 is never offered to the score
    // table.
    newRecord_ = game_->longest() > 0 && context().scores().offer("Memoria", recordKey(), game_->longest(),
                                                                  ScoreOrder::HigherIsBetter);
    QString result = text("Has recordado hasta %1 caracteres.", "You remembered up to %1 characters.")
                         .arg(game_->longest());
    if (newRecord_) result += text(" ¡Nuevo récord!", " A new record!");
    result += text("  Intro: otra partida", "  Enter: another game");
    // The second argument is true only when at least one character was remembered.
    setResult(result, game_->longest() > 0);
}

void TFMemoria::playAgain() {
    // All three timers are stopped first, so no tick from the old game reaches the new one or the
    // title screen.
    setTimerWanted(showTimer_, false);
    setTimerWanted(roundTimer_, false);
    setTimerWanted(barTimer_, false);
    if (game_) {
        start(mode_);
    } else {
        refresh();
    }
}

void TFMemoria::refresh() {
    // The status line shows this game's best series and the record line shows the stored best for
    // the current mode and language, or says there is none yet.
    if (game_) {
        setStatus(text("Mejor serie de esta partida: %1", "Best in this game: %1").arg(game_->longest()));
        const std::optional<int> best = context().scores().best("Memoria", recordKey());
        setRecord(best ? text("Récord: %1", "Record: %1").arg(*best)
                       : text("Sin récord aún", "No record yet"));
    } else {
        setStatus(text("Elige: 1 letras, 2 palabras", "Choose: 1 letters, 2 words"));
        setRecord({});
    }
    board_->update();
}

std::unique_ptr<PastimeWindow> makeMemoriaWindow(PastimeContext& context, QWidget* parent) {
    return std::make_unique<TFMemoria>(context, parent);
}

}  // namespace teclora::pastimes
