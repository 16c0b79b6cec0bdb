// SPDX-License-Identifier: GPL-3.0-or-later
#include "adivina_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QTimer>
#include <array>
#include <cmath>

#include "pastime_style.h"
#include "pastime_windows.h"

namespace teclora::pastimes {
namespace {

constexpr int kRevealSteps = 12;  // the ball's glow, a step each
// With 12 steps of 110 ms, the ball thinks for 1.32 s before the answer is named.
constexpr int kRevealStepMs = 110;
// Each card has its own colour, so the learner can tell them apart at a glance.
const QColor kCardColours[MindReader::kCards] = {style::kAccent, style::kGood,   style::kCyan,
                                                 style::kPurple, style::kYellow, style::kBad};

// Draws the stand, ball, shine and sparkles around centre, all scaled by radius. glow runs from 0
// to 1, and at 0 the sparkles are fully transparent.
void paintCrystalBall(QPainter& p, const QPointF& centre, qreal radius, qreal glow) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stand.
    QPainterPath stand;
    // The stand is a trapezoid under the ball: 1.4 radii wide at its foot, 1.15 radii below
    // centre, and 0.9 radii wide at its top, 0.8 radii below.
    stand.moveTo(centre.x() - radius * 0.7, centre.y() + radius * 1.15);
    stand.lineTo(centre.x() + radius * 0.7, centre.y() + radius * 1.15);
    stand.lineTo(centre.x() + radius * 0.45, centre.y() + radius * 0.8);
    stand.lineTo(centre.x() - radius * 0.45, centre.y() + radius * 0.8);
    stand.closeSubpath();
    p.setPen(QPen(style::kInk, 2));
    p.setBrush(QColor(0x8A, 0x5A, 0x3C));
    p.drawPath(stand);
    // The ball, lit from inside as it thinks.
    QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.2);
    g.setColorAt(0, QColor(255, 255, 255));
    // Saturation and brightness rise with glow, so the ball deepens as the reveal pulses.
    g.setColorAt(0.35, QColor::fromHsvF(0.75, 0.35 + 0.3 * glow, 1.0));
    g.setColorAt(1, QColor::fromHsvF(0.72, 0.8, 0.55 + 0.35 * glow));
    p.setBrush(g);
    p.setPen(QPen(style::kInk, 2));
    p.drawEllipse(centre, radius, radius);
    // A shine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(centre + QPointF(-radius * 0.42, -radius * 0.45), radius * 0.18, radius * 0.1);
    // Sparkles while it thinks.
    p.setBrush(QColor(255, 255, 255, int(220 * glow)));
    for (int i = 0; i < 5; ++i) {
        // Five sparkles, 1.25 radians apart, sit on an ellipse inside the ball. Since 6.28 is
        // about a full turn, going from glow 0 to 1 carries them once around.
        const qreal a = glow * 6.28 + i * 1.25;
        p.drawEllipse(centre + QPointF(std::cos(a) * radius * 0.55, std::sin(a) * radius * 0.45), 3, 3);
    }
    p.restore();
}

}  // namespace

// Paints the game: the intro, a card of numbers, the ball, the answer.
class AdivinaBoard : public QWidget {
  public:
    // Every coordinate in the paint code assumes the fixed 600 by 400 size. The board reads stage,
    // game and texts from the window it belongs to.
    explicit AdivinaBoard(TFAdivina& window) : QWidget(&window), w_(window) {
        setObjectName(QStringLiteral("PanelAdivina"));
        setFixedSize(600, 400);
        // Painted once: a key then only places a card.
        for (int bit = 0; bit < MindReader::kCards; ++bit) faces_[static_cast<size_t>(bit)] = paintFace(bit);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), style::kBoard);
        switch (w_.stage()) {
            case TFAdivina::Stage::Intro:
                paintIntro(p);
                break;
            case TFAdivina::Stage::Card:
                paintCard(p);
                break;
            case TFAdivina::Stage::Reveal:
            case TFAdivina::Stage::Named:
                paintAnswer(p);
                break;
        }
    }

  private:
    // The intro ball is fixed at glow 0.3: it is partly lit and shows faint sparkles.
    void paintIntro(QPainter& p) {
        paintCrystalBall(p, QPointF(width() / 2.0, 140), 80, 0.3);
        p.setPen(style::kHeaderText);
        p.setFont(style::font(24, true));
        p.drawText(QRectF(0, 260, width(), 36), Qt::AlignCenter,
                   w_.text("Piensa un número del 1 al 63", "Think of a number from 1 to 63"));
        p.setFont(style::font(16));
        p.setPen(style::kYellow);
        p.drawText(
            QRectF(0, 300, width(), 60), Qt::AlignCenter,
            w_.text("No me lo digas: contesta a seis tarjetas y lo adivinaré.\nPulsa Intro para empezar.",
                    "Don't tell me: answer six cards and I will guess it.\nPress Enter to start."));
    }

    // Needs a game, so this runs only in the Card stage; cardsAnswered() is the zero-based index
    // of the card on show.
    void paintCard(QPainter& p) {
        const MindReader& game = *w_.game();
        const int index = game.cardsAnswered();
        // The cards still to come peek out behind the current one, up and to the right.
        p.setPen(QPen(style::kBoardLine, 2));
        // Drawn from the farthest card inward, so nearer cards cover farther ones. At index 2,
        // card 3 is offset 5 px and darkened by 108, and card 4 by 10 px and 111.
        for (int i = MindReader::kCards - 1; i > index; --i) {
            const qreal off = (i - index) * 5.0;
            p.setBrush(style::kCard.darker(105 + 3 * (i - index)));
            p.drawRoundedRect(
                QRectF(kCardRect.left() + off, kCardRect.top() - off, kCardRect.width(), kCardRect.height()),
                14, 14);
        }
        // The card itself was drawn once, when the window was made: a key only places it.
        p.drawPixmap(kCardRect.topLeft() - QPointF(kCardMargin, kCardMargin),
                     faces_[static_cast<size_t>(game.currentCard())]);
        // The title is written in white on the face's coloured band, which fills the card's top 40
        // px.
        p.setPen(Qt::white);
        p.setFont(style::font(18, true));
        p.drawText(QRectF(kCardRect.left(), kCardRect.top(), kCardRect.width(), 40), Qt::AlignCenter,
                   w_.text("Tarjeta %1 de %2", "Card %1 of %2").arg(index + 1).arg(MindReader::kCards));
        p.setPen(style::kHeaderText);
        p.setFont(style::font(20, true));
        p.drawText(QRectF(0, 318, width(), 30), Qt::AlignCenter,
                   w_.text("¿Está tu número en esta tarjeta?", "Is your number on this card?"));
        p.setFont(style::font(16));
        p.setPen(style::kYellow);
        p.drawText(QRectF(0, 352, width(), 30), Qt::AlignCenter,
                   w_.text("S = sí      N = no", "Y = yes      N = no"));
    }

    // Card `bit`: its colour, its band and its numbers.
    QPixmap paintFace(int bit) const {
        // The pixmap is the card plus kCardMargin on every side, 532 by 277 px, so the card's
        // shadow fits inside it.
        QPixmap pixmap((kCardRect.size() + QSizeF(2 * kCardMargin, 2 * kCardMargin)).toSize());
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF card(kCardMargin, kCardMargin, kCardRect.width(), kCardRect.height());
        const QColor colour = kCardColours[bit];
        style::paintCard(p, card, style::kCard, colour, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The band is a rounded rectangle 40 px high, with a plain rectangle over its lower half
        // so only its top corners are round.
        p.drawRoundedRect(QRectF(card.left(), card.top(), card.width(), 40), 14, 14);
        p.drawRect(QRectF(card.left(), card.top() + 20, card.width(), 20));
        const std::vector<int> numbers = MindReader::cardNumbers(bit);
        p.setFont(style::font(22, true));
        p.setPen(style::kInk);
        // The numbers go in an 8 by 4 grid of 65 by 52.25 px cells, starting 48 px down, below the
        // band. Number i goes to column i % 8 and row i / 8, so i = 9 sits in column 1 of row 1.
        const qreal cellW = card.width() / 8.0;
        const qreal cellH = (card.height() - 56) / 4.0;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const QRectF cell(card.left() + (i % 8) * cellW, card.top() + 48 + (i / 8) * cellH, cellW, cellH);
            p.drawText(cell, Qt::AlignCenter, QString::number(numbers[i]));
        }
        return pixmap;
    }

    void paintAnswer(QPainter& p) {
        const bool named = w_.stage() == TFAdivina::Stage::Named;
        // While revealing, glow runs 0, 0.2 and so on up to 1.0, then drops back to 0 every six
        // steps; once the number is named it stays at 1.
        const qreal glow = named ? 1.0 : (w_.revealStep_ % 6) / 5.0;
        paintCrystalBall(p, QPointF(width() / 2.0, 150), 95, glow);
        p.setPen(style::kHeaderText);
        if (!named) {
            p.setFont(style::font(22, true));
            // Zero to three dots follow the text as revealStep_ % 4 counts up.
            p.drawText(QRectF(0, 300, width(), 40), Qt::AlignCenter,
                       w_.text("Leyendo tu pensamiento", "Reading your mind") +
                           QString(w_.revealStep_ % 4, QLatin1Char('.')));
            return;
        }
        // An empty guess means the answers fit no number, and a question mark is shown instead.
        const std::optional<int> guess = w_.game()->guess();
        if (guess) {
            p.setFont(style::font(64, true));
            p.setPen(Qt::white);
            // The 190 px box starting at y 55 matches the ball's bounds (centre 150, radius 95),
            // so the number sits inside the ball.
            p.drawText(QRectF(width() / 2.0 - 95, 55, 190, 190), Qt::AlignCenter, QString::number(*guess));
            p.setFont(style::font(24, true));
            p.setPen(style::kYellow);
            p.drawText(QRectF(0, 290, width(), 40), Qt::AlignCenter,
                       w_.text("¡Pensabas en el %1!", "You were thinking of %1!").arg(*guess));
        } else {
            p.setFont(style::font(64, true));
            p.setPen(Qt::white);
            p.drawText(QRectF(width() / 2.0 - 95, 55, 190, 190), Qt::AlignCenter, QStringLiteral("?"));
            p.setFont(style::font(20, true));
            p.setPen(style::kYellow);
            p.drawText(QRectF(0, 290, width(), 40), Qt::AlignCenter,
                       w_.text("Tu número no estaba en ninguna tarjeta...", "Your number was on no card..."));
        }
        p.setFont(style::font(15));
        p.setPen(style::kHeaderText);
        p.drawText(QRectF(0, 340, width(), 30), Qt::AlignCenter,
                   w_.text("F2 o Intro: otra vez", "F2 or Enter: again"));
    }

    static constexpr qreal kCardMargin = 6;  // room for the card's shadow
    static inline const QRectF kCardRect{40, 34, 520, 265};
    TFAdivina& w_;
    // One face per card, painted in the constructor; paintCard picks the face for currentCard().
    std::array<QPixmap, MindReader::kCards> faces_;
};

TFAdivina::TFAdivina(PastimeContext& context, QWidget* parent)
    : PastimeWindow(context, {"Te adivino el pensamiento...", "I guess what you think..."}, parent),
      random_(std::random_device{}()) {
    setObjectName(QStringLiteral("TFAdivina"));
    board_ = new AdivinaBoard(*this);
    setBody(board_);
    // The reveal timer exists from here on but runs only while wanted: from the last answer until
    // the number is named.
    revealTimer_ = addTimer(kRevealStepMs, [this] { RevealTick(); });
    // refresh() reads game_ only in the Card stage, and start() enters that stage only after
    // making a game.
    refresh();
}

void TFAdivina::start() {
    // Each round gets a fresh game, while guessed_ carries over and counts guesses for the
    // window's whole life.
    game_ = std::make_unique<MindReader>(random_);
    stage_ = Stage::Card;
    // Clears the last round's result, and the round stays pausable until its answer is named.
    setResult({});
    setPausable(true);
    refresh();
}

void TFAdivina::answer(bool yes) {
    if (stage_ != Stage::Card) return;
    game_->answer(yes);
    // The last answer starts the reveal from step 0, with the timer running.
    if (game_->finished()) {
        stage_ = Stage::Reveal;
        revealStep_ = 0;
        setTimerWanted(revealTimer_, true);
    }
    refresh();
}

void TFAdivina::RevealTick() {
    // A tick that arrives after the stage has moved on is ignored.
    if (stage_ != Stage::Reveal) return;
    // Ticks 1 to 11 only repaint; the twelfth stops the timer and names the number.
    if (++revealStep_ < kRevealSteps) {
        board_->update();
        return;
    }
    setTimerWanted(revealTimer_, false);
    stage_ = Stage::Named;
    setPausable(false);
    if (const std::optional<int> n = game_->guess()) {
        // Only a found number adds to the record and plays the hit sound; when there is no number,
        // the miss sound plays.
        ++guessed_;
        context().playHit();
        setResult(text("¡Adivinado! Era el %1.", "Guessed! It was %1.").arg(*n));
    } else {
        context().playMiss();
        setResult(text("Ninguna tarjeta tenía tu número: ¿seguro que contestaste bien?",
                       "No card had your number: are you sure of your answers?"),
                  false);
    }
    refresh();
}

void TFAdivina::playAgain() {
    // Stops the timer first, in case the round restarts during a reveal.
    setTimerWanted(revealTimer_, false);
    start();
}

void TFAdivina::refresh() {
    // The status shows a card count only in the Card stage: after two answers it reads "Card 3 of"
    // the card total. Outside that stage it is empty.
    setStatus(stage_ == Stage::Card ? text("Tarjeta %1 de %2", "Card %1 of %2")
                                          .arg(game_->cardsAnswered() + 1)
                                          .arg(MindReader::kCards)
                                    : QString());
    setRecord(text("Números adivinados: %1", "Numbers guessed: %1").arg(guessed_));
    board_->update();
}

void TFAdivina::keyPressEvent(QKeyEvent* event) {
    // While paused, every key goes to the base window, so S, N and Enter cannot move the game on.
    if (paused()) {
        PastimeWindow::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (stage_ == Stage::Card) {
        // S and Y both mean yes, matching the Spanish and English prompts.
        if (key == Qt::Key_S || key == Qt::Key_Y) return answer(true);
        if (key == Qt::Key_N) return answer(false);
    } else if ((stage_ == Stage::Intro || stage_ == Stage::Named) &&
               (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        return start();
    }
    // Keys this game does not take, and every key during the reveal, go to the base window.
    PastimeWindow::keyPressEvent(event);
}

std::unique_ptr<PastimeWindow> makeAdivinaWindow(PastimeContext& context, QWidget* parent) {
    // The caller owns the new window.
    return std::make_unique<TFAdivina>(context, parent);
}

}  // namespace teclora::pastimes
