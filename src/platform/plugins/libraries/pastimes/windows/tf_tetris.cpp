// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tf_tetris.h"

#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTimer>

#include "pastime_style.h"
#include "pastime_windows.h"
#include "windows/board_paint.h"

namespace teclora::pastimes {
namespace {

// The Tetris window: a TetrisBoard child paints the well, the falling piece with its landing
// outline, and a side panel. The well's settled squares live in an image that is repainted square
// by square, only where a square's value changed. The panel's cards and help are cached as a
// picture, and the figures are painted over it on each paint. TFTetris owns the game and the fall
// timer: start() resets and runs it, and timer ticks and keys call the game's moves. afterStep()
// then handles cleared rows, the end and locked pieces. A plain move repaints only the old and new
// piece areas, and after any move the timer takes the game's next pace.
constexpr const char* kScoresSection = "Tetris";
constexpr const char* kScoresKey = "Puntos";
constexpr int kCell = 27;
constexpr int kMargin = 12;
constexpr int kPanelWidth = 168;
// The well and its panel are sized in whole squares of 27 pixels.
constexpr int kWellWidth = Tetris::kWidth * kCell;
constexpr int kWellHeight = Tetris::kVisibleRows * kCell;

// Each piece has its own colour; the return after the switch covers values outside the enum.
QColor pieceColor(Tetromino piece) {
    switch (piece) {
        case Tetromino::I:
            return style::kCyan;
        case Tetromino::O:
            return style::kYellow;
        case Tetromino::T:
            return style::kPurple;
        case Tetromino::S:
            return style::kGood;
        case Tetromino::Z:
            return style::kBad;
        case Tetromino::J:
            return QColor(0x3E, 0x6F, 0xD8);
        case Tetromino::L:
            return style::kAccent;
    }
    return style::kAccent;
}

class TetrisBoard : public QWidget {
  public:
    TetrisBoard(TFTetris& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("PBPozo"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Three margins (left, between the well and the panel, right) across, and two (top,
        // bottom) down.
        setFixedSize(kMargin * 3 + kWellWidth + kPanelWidth, kMargin * 2 + kWellHeight);
    }

    QRect wellRect() const { return QRect(kMargin, kMargin, kWellWidth, kWellHeight); }
    QRect panelRect() const { return QRect(kMargin * 2 + kWellWidth, kMargin, kPanelWidth, kWellHeight); }
    // Where the falling piece and its landing outline are drawn: what a move repaints.
    QRegion pieceArea() const {
        const Tetris& g = window_.game();
        QRegion area;
        const int drop = g.ghostY() - g.pieceY();
        for (const Square& s : g.pieceSquares()) {
            for (int dy : {0, drop}) {
                const int y = s.y + dy - Tetris::kHiddenRows;
                // The tiles' outlines reach a pixel past their squares.
                if (y >= 0)
                    area |= QRect(kMargin + s.x * kCell, kMargin + y * kCell, kCell, kCell)
                                .adjusted(-2, -2, 2, 2) &
                            wellRect();
            }
        }
        return area;
    }
    // Forgets the picture of the settled squares and the panel: drawn again on the next paint.
    void invalidate() { stackValid_ = false; }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        Tetris& g = window_.game();
        // takeWellChanged() comes first in the ||, so it is called on every paint whatever
        // stackValid_ says.
        if (g.takeWellChanged() || !stackValid_) drawStack(g);
        // The panel is painted only when the dirty area reaches outside the well; a piece move
        // inside the well skips it.
        if (!wellRect().contains(event->rect())) {
            // The cards, their labels and the keys' help are kept as a picture; the figures and the
            // next piece are drawn over it.
            const qreal ratio = devicePixelRatioF();
            if (panel_.isNull() || panel_.devicePixelRatio() != ratio) {
                // With a margin round it, for the cards' shadows.
                panel_ = QImage((panelRect().size() + QSize(kMargin, kMargin)) * ratio, QImage::Format_RGB32);
                panel_.setDevicePixelRatio(ratio);
                panel_.fill(style::kBackground);
                QPainter pp(&panel_);
                pp.translate(-panelRect().topLeft());
                paintPanel(pp, g, false);
            }
            // The whole dirty area gets the background first; the well image drawn below covers
            // any part of it inside the well.
            p.fillRect(event->rect(), style::kBackground);
            p.drawImage(panelRect().topLeft(), panel_);
            paintPanel(p, g, true);
        }
        p.drawImage(wellRect().topLeft(), stack_);
        p.setRenderHint(QPainter::Antialiasing);
        const QPoint origin = wellRect().topLeft();
        // A game row to pixels; rows above kHiddenRows would come out above the well, so the loops
        // below skip them.
        const auto square = [&](int x, int y) {
            return QRectF(origin.x() + x * kCell, origin.y() + (y - Tetris::kHiddenRows) * kCell, kCell,
                          kCell);
        };
        if (window_.started() && !g.gameOver()) {
            // Where the piece would land, as an outline.
            const int drop = g.ghostY() - g.pieceY();
            const QColor color = pieceColor(g.current());
            // The landing outline uses the piece's colour at alpha 170 for the edge and 40 for the
            // fill, inset by 2.5 pixels.
            p.setPen(QPen(QColor(color.red(), color.green(), color.blue(), 170), 2));
            p.setBrush(QColor(color.red(), color.green(), color.blue(), 40));
            for (const Square& s : g.pieceSquares()) {
                if (s.y + drop >= Tetris::kHiddenRows)
                    p.drawRoundedRect(square(s.x, s.y + drop).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
            }
            for (const Square& s : g.pieceSquares()) {
                if (s.y >= Tetris::kHiddenRows)
                    p.drawPixmap(square(s.x, s.y).topLeft(), tile(g.current(), kCell));
            }
        }
        // Before the first start and after the end, a message covers the well.
        if (!window_.started()) {
            board::paintMessage(p, wellRect(), window_.text("¿Preparado?", "Ready?"),
                                window_.text("Intro o Espacio para empezar", "Enter or Space to start"),
                                style::kAccent);
        } else if (g.gameOver()) {
            board::paintMessage(
                p, wellRect(), window_.text("¡Fin del juego!", "Game over!"),
                window_.text("%1 puntos\nF2 para jugar otra vez", "%1 points\nF2 to play again")
                    .arg(g.score()),
                style::kBad);
        }
    }

  private:
    // Paints the squares of the well that changed since the last time (all of them after invalidate()).
    void drawStack(const Tetris& g) {
        const qreal ratio = devicePixelRatioF();
        if (!stackValid_ || stack_.devicePixelRatio() != ratio) {
            stack_ = QImage(QSize(kWellWidth, kWellHeight) * ratio, QImage::Format_RGB32);
            stack_.setDevicePixelRatio(ratio);
            drawn_.fill(-1);
        }
        QPainter p(&stack_);
        p.setPen(QPen(style::kBoardLine, 1));
        for (int row = 0; row < Tetris::kVisibleRows; ++row) {
            for (int x = 0; x < Tetris::kWidth; ++x) {
                const int v = g.at(x, row + Tetris::kHiddenRows);
                int& drawn = drawn_[static_cast<size_t>(row * Tetris::kWidth + x)];
                if (drawn == v) continue;
                drawn = v;
                const QRect r(x * kCell, row * kCell, kCell, kCell);
                p.fillRect(r, style::kBoard);
                if (x > 0) p.drawLine(r.topLeft(), r.bottomLeft());
                if (row > 0) p.drawLine(r.topLeft(), r.topRight());
                if (v > 0) p.drawPixmap(r.topLeft(), tile(static_cast<Tetromino>(v - 1), kCell));
            }
        }
        stackValid_ = true;
    }

    // The panel's cards, labels and help (`figures` false), or what changes on them (true).
    void paintPanel(QPainter& p, const Tetris& g, bool figures) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRect panel = panelRect();
        // The next piece, on a card of its own.
        const QRectF nextCard(panel.left(), panel.top(), panel.width(), 118);
        if (!figures) {
            style::paintCard(p, nextCard, style::kCard, style::kBoardLine, 10);
            p.setPen(style::kMuted);
            p.setFont(style::font(13, true));
            p.drawText(nextCard.adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                       window_.text("SIGUIENTE", "NEXT"));
        } else if (window_.started() && !g.gameOver()) {
            // The next piece in its first rotation, centred on its card by the bounds of its
            // squares; the bounds start at 9 and 0. A piece 3 squares wide and 2 tall starts 36
            // pixels left of the card's centre and 24 above the point 70 pixels down.
            const auto squares = tetrominoSquares(g.next(), 0);
            int minX = 9, maxX = 0, minY = 9, maxY = 0;
            for (const Square& s : squares) {
                minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
                minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
            }
            const int cell = 24;
            const QPointF origin(nextCard.center().x() - (maxX - minX + 1) * cell / 2.0,
                                 nextCard.top() + 70 - (maxY - minY + 1) * cell / 2.0);
            for (const Square& s : squares)
                p.drawPixmap(QPointF(origin.x() + (s.x - minX) * cell, origin.y() + (s.y - minY) * cell),
                             tile(g.next(), cell));
        }
        const std::optional<int> best = window_.best();
        // A stored best below zero shows as 0.
        const std::pair<QString, QString> cards[] = {
            {window_.text("PUNTOS", "SCORE"), QString::number(g.score())},
            {window_.text("LÍNEAS", "LINES"), QString::number(g.lines())},
            {window_.text("NIVEL", "LEVEL"), QString::number(g.level())},
            {window_.text("RÉCORD", "BEST"),
             best ? QString::number(std::max(*best, 0)) : QStringLiteral("—")},
        };
        // Cards of 62 pixels stack below the next card, 12 pixels under it and then 10 apart.
        qreal top = nextCard.bottom() + 12;
        for (const auto& [label, value] : cards) {
            const QRectF card(panel.left(), top, panel.width(), 62);
            top = card.bottom() + 10;
            if (figures) {
                p.setPen(style::kInk);
                p.setFont(style::font(24, true));
                p.drawText(card.adjusted(12, 0, -12, -6), Qt::AlignRight | Qt::AlignBottom, value);
                continue;
            }
            style::paintCard(p, card, style::kCard, style::kBoardLine, 10);
            p.setPen(style::kMuted);
            p.setFont(style::font(12, true));
            p.drawText(card.adjusted(12, 7, -12, 0), Qt::AlignLeft | Qt::AlignTop, label);
        }
        // The keys' help goes only into the cached picture, below the last card.
        if (figures) return;
        p.setPen(style::kMuted);
        p.setFont(style::font(12));
        p.drawText(QRectF(panel.left(), top + 4, panel.width(), panel.bottom() - top - 4),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   window_.text("← →  mover\n↑ o X  girar\nZ  girar al revés\n↓  bajar\nEspacio  soltar",
                                "← →  move\n↑ or X  turn\nZ  turn back\n↓  down\nSpace  drop"));
    }

    // A piece's square at `size`, painted once.
    const QPixmap& tile(Tetromino piece, int size) {
        const int key = static_cast<int>(piece) * 1000 + size;
        const qreal ratio = devicePixelRatioF();
        if (tilesRatio_ != ratio) {
            tiles_.clear();
            tilesRatio_ = ratio;
        }
        auto it = tiles_.find(key);
        if (it == tiles_.end()) {
            const QColor color = pieceColor(piece);
            // The well's 27-pixel tiles get a 5-pixel corner radius and the next card's 24-pixel
            // tiles 4.
            const qreal radius = size > 25 ? 5 : 4;
            it = tiles_.insert(key, board::sprite(size, ratio, [&](QPainter& sp, const QRectF& r) {
                                   board::paintTile(sp, r, color, radius);
                               }));
        }
        return *it;
    }

    TFTetris& window_;
    QHash<int, QPixmap> tiles_;
    qreal tilesRatio_ = 0;
    QImage panel_;
    // One value for each visible square of the well, in rows.
    std::array<int, Tetris::kWidth * Tetris::kVisibleRows> drawn_{};
    // Opaque images in the screen's format: copied as they are, with no conversion on a repaint.
    QImage stack_;
    bool stackValid_ = false;
};

// board_ is always the TetrisBoard built in the constructor, so the static cast holds.
TetrisBoard* tetrisBoard(QWidget* w) {
    return static_cast<TetrisBoard*>(w);
}

}  // namespace

TFTetris::TFTetris(PastimeContext& context, QWidget* parent)
    : PastimeWindow(context, {"Tetris...", "Tetris..."}, parent),
      game_([this](int n) { return random_.below(n); }) {
    setObjectName(QStringLiteral("TFTetris"));
    board_ = new TetrisBoard(*this);
    setBody(board_);
    // The window grows to show a result line rather than squeeze the board.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The fall timer is made at the pace of level 1; start() sets the game's own pace.
    timerCaida_ = addTimer(gravityMs(1), [this] { TimerCaidaTimer(); });
    refreshTexts(true);
}

TFTetris::~TFTetris() = default;

// The board is invalidated before the update so the whole well is painted again, and shownPiece_
// is taken from the new game's first piece.
void TFTetris::start() {
    game_.reset();
    started_ = true;
    newRecord_ = false;
    setResult({});
    timerCaida_->setInterval(game_.nextStepMs());
    setTimerWanted(timerCaida_, true);
    setPausable(true);
    refreshTexts(true);
    tetrisBoard(board_)->invalidate();
    board_->update();
    shownPiece_ = tetrisBoard(board_)->pieceArea();
}

void TFTetris::playAgain() {
    start();
}

// A tick before the first start or during a pause does nothing.
void TFTetris::TimerCaidaTimer() {
    if (!started_ || paused()) return;
    afterStep(game_.step());
}

// Every final score is offered to the store, zero included, but only a positive one counts as a
// new record. A locked piece repaints the whole board and takes the new piece's area. A plain move
// repaints only the piece, and repaintPiece() already sets the pace.
void TFTetris::afterStep(const TetrisStep& step) {
    if (step.rowsCleared > 0) context().playHit();
    if (step.gameOver) {
        context().playMiss();
        setTimerWanted(timerCaida_, false);
        setPausable(false);
        newRecord_ =
            context().scores().offer(kScoresSection, kScoresKey, game_.score(), ScoreOrder::HigherIsBetter) &&
            game_.score() > 0;
        QString result = text("Fin de la partida: %1 puntos, %2 líneas.", "Game over: %1 points, %2 lines.")
                             .arg(game_.score())
                             .arg(game_.lines());
        if (newRecord_) result += text(" ¡Nuevo récord!", " A new record!");
        setResult(result, newRecord_);
    }
    if (step.locked) {
        refreshTexts(step.gameOver);
        board_->update();
        shownPiece_ = tetrisBoard(board_)->pieceArea();
    } else if (step.moved) {
        repaintPiece();
        return;
    }
    afterMove();
}

// The old area must be repainted too, or the piece would stay drawn where it was.
void TFTetris::repaintPiece() {
    const QRegion now = tetrisBoard(board_)->pieceArea();
    // The squares themselves, not the box round them: a small region is repainted in one go.
    board_->update(shownPiece_ | now);
    shownPiece_ = now;
    afterMove();
}

// The interval is set only when it differs, as setting it restarts a running QTimer.
void TFTetris::afterMove() {
    // The pace changes with the level, and to the lock delay while the piece rests on something.
    const int pace = game_.nextStepMs();
    if (timerCaida_->interval() != pace) timerCaida_->setInterval(pace);
}

void TFTetris::refreshTexts(bool readBest) {
    setStatus(text("Nivel %1", "Level %1").arg(game_.level()));
    // The store is a file: read when a game starts or ends, not on every row or fruit.
    if (readBest) best_ = context().scores().best(kScoresSection, kScoresKey);
    setRecord(best_ ? text("Récord: %1 puntos", "Best: %1 points").arg(*best_)
                    : text("Récord: —", "Best: —"));
}

// Before the first game only Enter or Space starts one; after the end only Enter does, so Space,
// which drops pieces, does not start a new game. Other keys go to the base window, and so does
// every key while paused.
void TFTetris::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!started_ || game_.gameOver()) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && !started_)) {
            start();
            return;
        }
        PastimeWindow::keyPressEvent(event);
        return;
    }
    if (paused()) {
        PastimeWindow::keyPressEvent(event);
        return;
    }
    bool moved = false;
    switch (key) {
        case Qt::Key_Left:
            moved = game_.moveLeft();
            break;
        case Qt::Key_Right:
            moved = game_.moveRight();
            break;
        case Qt::Key_Up:
        case Qt::Key_X:
            moved = game_.rotate(true);
            break;
        case Qt::Key_Z:
        case Qt::Key_Control:
            moved = game_.rotate(false);
            break;
        // A soft drop that moves repaints the panel too, as its figures may change.
        case Qt::Key_Down: {
            const TetrisStep step = game_.softDrop();
            moved = step.moved;
            if (moved) board_->update(tetrisBoard(board_)->panelRect());
            break;
        }
        // A hard drop goes through afterStep(), as it locks the piece.
        case Qt::Key_Space:
            afterStep(game_.hardDrop());
            return;
        default:
            PastimeWindow::keyPressEvent(event);
            return;
    }
    // Nothing is repainted when the move was refused.
    if (moved) repaintPiece();
}

void TFTetris::pauseChanged(bool) {
    board_->update();
}

std::unique_ptr<PastimeWindow> makeTetrisWindow(PastimeContext& context, QWidget* parent) {
    return std::make_unique<TFTetris>(context, parent);
}

}  // namespace teclora::pastimes
