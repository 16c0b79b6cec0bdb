// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tf_serpiente.h"

#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/foundation/typing_keys.h"
#include "pastime_style.h"
#include "pastime_windows.h"
#include "platform/qt_text.h"
#include "windows/board_paint.h"

namespace teclora::pastimes {
namespace {

// The snake window: a SnakeField child paints the Snake game that TFSerpiente owns, and the window
// puts a row for choosing the four steering letters above it. Until the first steering key the
// game stands still. That key locks the letters, makes the game pausable and starts the step
// timer, whose ticks call Snake::step(). When a step ends the game, the timer stops, a positive
// score is offered to the score store, the result line is set and the letters can be changed
// again. playAgain() puts everything back to that not-started state.
constexpr const char* kScoresSection = "Serpiente";
constexpr const char* kScoresKey = "Puntos";
// Each square is 26 pixels, so the 24 by 17 field is 624 by 442 pixels.
constexpr int kCell = 26;
constexpr int kFieldWidth = TFSerpiente::kColumns * kCell;
constexpr int kFieldHeight = TFSerpiente::kRows * kCell;

const QColor kGrassLight{0xA8, 0xD8, 0x6A};
const QColor kGrassDark{0x9A, 0xCE, 0x5C};
const QColor kSnake{0x3E, 0x6F, 0xD8};
const QColor kApple{0xE0, 0x4B, 0x3C};

// "W A S D" for the labels.
QString spacedLetters(const SnakeKeys& keys) {
    QString letters;
    for (char c : snakeKeysText(keys)) {
        if (!letters.isEmpty()) letters += QLatin1Char(' ');
        letters += toQString(std::string(1, c));
    }
    return letters;
}

// Holds no game state of its own: each paint reads the game, the started flag and the letters from
// the window.
class SnakeField : public QWidget {
  public:
    SnakeField(TFSerpiente& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("PBCampo"));
        // paintEvent covers every pixel with the grass image first, so Qt need not clear the
        // background before it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(kFieldWidth, kFieldHeight);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The checkerboard is drawn once and reused; it is drawn again only when it is missing or
        // the screen's pixel ratio changed.
        if (grass_.isNull() || grass_.devicePixelRatio() != devicePixelRatioF()) drawGrass();
        p.drawImage(0, 0, grass_);
        p.setRenderHint(QPainter::Antialiasing);
        const Snake& g = window_.game();
        if (g.hasFruit()) paintApple(p, squareRect(g.fruit()));
        paintSnake(p, g);
        // Before the first steering key the message names the letters in use; after the end it
        // tells a filled field from a crash.
        if (!window_.started()) {
            board::paintMessage(p, rect(), window_.text("¿Preparado?", "Ready?"),
                                window_.text("Una flecha o %1 para empezar", "An arrow or %1 to start")
                                    .arg(spacedLetters(window_.keys())),
                                style::kAccent);
        } else if (g.over()) {
            // An ended game that did not crash ended because the field was full.
            const bool filled = !g.crashed();
            board::paintMessage(
                p, rect(),
                filled ? window_.text("¡Campo lleno!", "Field full!") : window_.text("¡Chocaste!", "Crash!"),
                window_.text("%1 puntos\nF2 para jugar otra vez", "%1 points\nF2 to play again")
                    .arg(g.score()),
                filled ? style::kGood : style::kBad);
        }
    }

  private:
    // A grid square to its pixels: square (3, 2) is the 26 by 26 rectangle at (78, 52).
    static QRectF squareRect(SnakeSquare s) { return QRectF(s.x * kCell, s.y * kCell, kCell, kCell); }

    void drawGrass() {
        const qreal ratio = devicePixelRatioF();
        // The image is allocated in device pixels and tagged with the ratio, so the loops below
        // can paint in logical coordinates.
        grass_ = QImage(QSize(kFieldWidth, kFieldHeight) * ratio, QImage::Format_RGB32);
        grass_.setDevicePixelRatio(ratio);
        QPainter p(&grass_);
        for (int y = 0; y < TFSerpiente::kRows; ++y)
            for (int x = 0; x < TFSerpiente::kColumns; ++x)
                p.fillRect(QRect(x * kCell, y * kCell, kCell, kCell), (x + y) % 2 ? kGrassDark : kGrassLight);
        // A hedge round the field: the walls.
        p.setPen(QPen(QColor(0x4E, 0x8A, 0x3A), 4));
        p.setBrush(Qt::NoBrush);
        // A 4-pixel pen centred on a rectangle inset by 2 keeps the whole stroke inside the field.
        p.drawRect(QRectF(2, 2, kFieldWidth - 4, kFieldHeight - 4));
    }

    static void paintApple(QPainter& p, const QRectF& r) {
        // The apple sits 1.5 pixels low to leave room for its stalk and leaf; its radius is 0.36
        // of a square, about 9.4 pixels.
        const QPointF c = r.center() + QPointF(0, 1.5);
        const qreal radius = r.width() * 0.36;
        p.setPen(QPen(kApple.darker(150), 1.5));
        p.setBrush(kApple);
        p.drawEllipse(c, radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        // The white highlight at the upper left.
        p.drawEllipse(c + QPointF(-radius * 0.4, -radius * 0.35), radius * 0.25, radius * 0.2);
        p.setPen(QPen(QColor(0x6B, 0x45, 0x22), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(0, -radius * 0.8), c + QPointF(1.5, -radius * 1.35));
        QPainterPath leaf;
        const QPointF base = c + QPointF(1.5, -radius * 1.2);
        leaf.moveTo(base);
        // Two quadratic curves out to the leaf's tip at (9, -3) from the base and back again.
        leaf.quadTo(base + QPointF(4, -6), base + QPointF(9, -3));
        leaf.quadTo(base + QPointF(5, 2), base);
        p.setPen(QPen(style::kGood.darker(140), 1));
        p.setBrush(style::kGood);
        p.drawPath(leaf);
    }

    static void paintSnake(QPainter& p, const Snake& g) {
        const auto& body = g.body();
        // With no body there is nothing to draw, not even a head.
        if (body.empty()) return;
        // One thick rounded line through the squares' centres: a dark edge, then the body over it.
        QPainterPath path;
        // The path runs from the tail (back) to the head (front), so front() is always the head
        // below.
        path.moveTo(squareRect(body.back()).center());
        for (auto it = body.rbegin() + 1; it != body.rend(); ++it) path.lineTo(squareRect(*it).center());
        // A one-point path strokes nothing; a segment of 0.01 pixel lets the round cap draw the
        // single square as a dot.
        if (body.size() == 1) path.lineTo(squareRect(body.front()).center() + QPointF(0.01, 0));
        p.setBrush(Qt::NoBrush);
        // The dark pen is 20.8 pixels wide and the body pen 4 pixels narrower, leaving a 2-pixel
        // edge on each side; the thin lighter stroke, shifted up and left, is the shine.
        p.setPen(QPen(kSnake.darker(170), kCell * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(kSnake, kCell * 0.8 - 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(kSnake.lighter(135), kCell * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(-kCell * 0.1, -kCell * 0.12));

        // The head, a little larger, looking where it goes.
        const QPointF head = squareRect(body.front()).center();
        p.setPen(QPen(kSnake.darker(170), 2));
        p.setBrush(kSnake);
        // The head's radius, about 12.2 pixels, is wider than the body's half width of 10.4.
        p.drawEllipse(head, kCell * 0.47, kCell * 0.47);
        // Right is the default; Left keeps the vertical side vector, and Up and Down swap it for a
        // horizontal one.
        QPointF ahead(1, 0), side(0, 1);
        switch (g.heading()) {
            case Heading::Up:
                ahead = {0, -1}, side = {1, 0};
                break;
            case Heading::Down:
                ahead = {0, 1}, side = {1, 0};
                break;
            case Heading::Left:
                ahead = {-1, 0};
                break;
            case Heading::Right:
                break;
        }
        // One eye on each side of the heading, 0.16 of a square ahead and 0.2 aside, each pupil
        // nudged the way the snake goes.
        for (int s : {-1, 1}) {
            const QPointF eye = head + ahead * kCell * 0.16 + side * s * kCell * 0.2;
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(eye, kCell * 0.13, kCell * 0.13);
            p.setBrush(style::kInk);
            p.drawEllipse(eye + ahead * kCell * 0.05, kCell * 0.065, kCell * 0.065);
        }
        // A crashed snake shows no tongue.
        if (g.crashed()) return;
        // A forked tongue, now and then: on every other square.
        if ((body.front().x + body.front().y) % 2 == 0) {
            // The tongue starts at 0.45 of a square ahead, just inside the head's edge, and forks
            // 3 pixels further on, 2.5 pixels to each side.
            const QPointF tip = head + ahead * kCell * 0.62;
            p.setPen(QPen(style::kBad, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(head + ahead * kCell * 0.45, tip);
            p.drawLine(tip, tip + ahead * 3 + side * 2.5);
            p.drawLine(tip, tip + ahead * 3 - side * 2.5);
        }
    }

    // The window is the field's parent, so it outlives this reference.
    TFSerpiente& window_;
    QImage grass_;
};

}  // namespace

// The game takes its random numbers through random_, so random_ must be built before game_; the
// header declares it first.
TFSerpiente::TFSerpiente(PastimeContext& context, QWidget* parent)
    : PastimeWindow(context, {"La serpiente...", "The snake..."}, parent),
      game_(kColumns, kRows, [this](int n) { return random_.below(n); }),
      keys_(loadSnakeKeys(context.scores().path())) {
    setObjectName(QStringLiteral("TFSerpiente"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 4, 12, 0);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(
        text("Tus letras (arriba, izquierda, abajo, derecha):", "Your letters (up, left, down, right):"),
        body);
    caption->setFont(style::font(13));
    editTeclas_ = new QLineEdit(toQString(snakeKeysText(keys_)), body);
    editTeclas_->setObjectName(QStringLiteral("EditTeclas"));
    editTeclas_->setMaxLength(8);
    editTeclas_->setFixedWidth(80);
    editTeclas_->setFont(style::font(15, true));
    // Only a click puts the typing there: keys belong to the game.
    editTeclas_->setFocusPolicy(Qt::ClickFocus);
    btnUsarTeclas_ = new QPushButton(text("Usar", "Use"), body);
    btnUsarTeclas_->setObjectName(QStringLiteral("BtnUsarTeclas"));
    // The button never takes the focus, so clicking it leaves the keys with the game; with
    // auto-default off, Enter does not press it.
    btnUsarTeclas_->setFocusPolicy(Qt::NoFocus);
    btnUsarTeclas_->setAutoDefault(false);
    labelTeclas_ = new QLabel(body);
    labelTeclas_->setObjectName(QStringLiteral("LabelTeclas"));
    labelTeclas_->setFont(style::font(13, true));
    row->addWidget(caption);
    row->addWidget(editTeclas_);
    row->addWidget(btnUsarTeclas_);
    row->addWidget(labelTeclas_, 1);
    column->addLayout(row);
    // Built as a child of the window; addWidget reparents it into body.
    board_ = new SnakeField(*this);
    column->addWidget(board_, 0, Qt::AlignHCenter);
    setBody(body);
    // The window grows to show a result line rather than squeeze the board.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The button and Enter in the box do the same thing; the returned success flag is not used
    // here.
    connect(btnUsarTeclas_, &QPushButton::clicked, this, [this] { BtnUsarTeclasClick(); });
    connect(editTeclas_, &QLineEdit::returnPressed, this, [this] { BtnUsarTeclasClick(); });
    // The step timer is made with the game's first pace; steer() sets the pace again when a game
    // starts.
    timerPaso_ = addTimer(game_.stepMs(), [this] { TimerPasoTimer(); });
    // The best score is read from the store once when the window is built.
    refreshTexts(true);
}

TFSerpiente::~TFSerpiente() = default;

void TFSerpiente::showEvent(QShowEvent* event) {
    PastimeWindow::showEvent(event);
    // Taking the focus on show sends the keys to keyPressEvent rather than to the letters box.
    setFocus();
}

// Back to the not-started state: the timer is not wanted, pausing is off, the letters can be
// changed and the best score is read again.
void TFSerpiente::playAgain() {
    game_.reset();
    started_ = false;
    setResult({});
    setTimerWanted(timerPaso_, false);
    setPausable(false);
    setKeysEditable(true);
    refreshTexts(true);
    board_->update();
}

// On a bad entry the label turns red and names the letters still in use, keys_ is left as it was
// and false is returned. On a good one the box shows the letters as the program writes them, and
// true is returned whether or not saving them to the file worked.
bool TFSerpiente::BtnUsarTeclasClick() {
    const std::optional<SnakeKeys> keys = parseSnakeKeys(fromQString(editTeclas_->text()));
    QPalette pal = labelTeclas_->palette();
    if (!keys) {
        pal.setColor(QPalette::WindowText, style::kBad);
        labelTeclas_->setPalette(pal);
        labelTeclas_->setText(
            text("Escribe cuatro letras distintas; siguen %1.", "Type four different letters; still %1.")
                .arg(spacedLetters(keys_)));
        return false;
    }
    keys_ = *keys;
    editTeclas_->setText(toQString(snakeKeysText(keys_)));
    pal.setColor(QPalette::WindowText, style::kGood.darker(130));
    labelTeclas_->setPalette(pal);
    labelTeclas_->setText(
        saveSnakeKeys(context().scores().path(), keys_)
            ? text("Hecho: %1.", "Done: %1.").arg(spacedLetters(keys_))
            : text("Hecho: %1 (solo por ahora).", "Done: %1 (for now only).").arg(spacedLetters(keys_)));
    // The keys go back to the game.
    setFocus();
    board_->update();
    return true;
}

void TFSerpiente::setKeysEditable(bool editable) {
    editTeclas_->setEnabled(editable);
    btnUsarTeclas_->setEnabled(editable);
    // A disabled box cannot keep the focus usefully, so the window takes it back and the keys
    // steer again.
    if (!editable && editTeclas_->hasFocus()) setFocus();
}

// Steering is ignored once the game is over or while it is paused; the first accepted call starts
// the game, and whether a turn is allowed is left to Snake::turn().
void TFSerpiente::steer(Heading heading) {
    if (game_.over() || paused()) return;
    if (!started_) {
        started_ = true;
        setKeysEditable(false);
        setPausable(true);
        timerPaso_->setInterval(game_.stepMs());
        setTimerWanted(timerPaso_, true);
        labelTeclas_->clear();
    }
    game_.turn(heading);
    board_->update();
}

// A tick before the start or during a pause does nothing.
void TFSerpiente::TimerPasoTimer() {
    if (!started_ || paused()) return;
    const SnakeStep step = game_.step();
    if (step.ate) {
        context().playHit();
        // Eating can change the pace; the interval is set only when it differs, since setting it
        // on a running QTimer restarts the count.
        if (timerPaso_->interval() != game_.stepMs()) timerPaso_->setInterval(game_.stepMs());
    }
    if (step.crashed) context().playMiss();
    if (game_.over()) {
        setTimerWanted(timerPaso_, false);
        setPausable(false);
        setKeysEditable(true);
        // A zero score is never offered to the store: the && stops before offer().
        const bool record =
            game_.score() > 0 &&
            context().scores().offer(kScoresSection, kScoresKey, game_.score(), ScoreOrder::HigherIsBetter);
        // The .arg calls bind only to the crash text; the filled text gets its %1 below.
        QString result = step.filled
                             ? text("¡Has llenado el campo! %1 puntos.", "You filled the field! %1 points.")
                             : text("¡Chocaste! %1 puntos, %2 de largo.", "Crash! %1 points, %2 long.")
                                   .arg(game_.score())
                                   .arg(game_.length());
        if (step.filled) result = result.arg(game_.score());
        if (record) result += text(" ¡Nuevo récord!", " A new record!");
        // The result line is highlighted for a record or a filled field.
        setResult(result, record || step.filled);
    }
    // The status line changes only when the score does or the game ends, and the best score is
    // read again only at the end.
    if (step.ate || game_.over()) refreshTexts(game_.over());
    board_->update();
}

void TFSerpiente::refreshTexts(bool readBest) {
    setStatus(text("Puntos: %1 · Nivel %2 · Largo %3", "Score: %1 · Level %2 · Length %3")
                  .arg(game_.score())
                  .arg(game_.level())
                  .arg(game_.length()));
    // The store is a file: read when a game starts or ends, not on every row or fruit.
    if (readBest) best_ = context().scores().best(kScoresSection, kScoresKey);
    // With no score stored yet, a dash stands for the record.
    setRecord(best_ ? text("Récord: %1 puntos", "Best: %1 points").arg(*best_)
                    : text("Récord: —", "Best: —"));
}

// Arrows steer, Space toggles the pause, and Enter replays only after the end. Any other key is
// matched against the chosen letters, and what still matches nothing goes to the base window.
void TFSerpiente::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            steer(Heading::Up);
            return;
        case Qt::Key_Down:
            steer(Heading::Down);
            return;
        case Qt::Key_Left:
            steer(Heading::Left);
            return;
        case Qt::Key_Right:
            steer(Heading::Right);
            return;
        case Qt::Key_Space:
            togglePause();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (game_.over()) playAgain();
            return;
        default:
            break;
    }
    // The learner's letters, as the program reads typed keys (ñ included).
    const std::vector<int> typed = typedCharacters(*event);
    // Only a key that types exactly one positive character can be a steering letter.
    if (typed.size() == 1 && typed.front() > 0) {
        if (const auto heading = snakeKeyHeading(keys_, static_cast<char>(typed.front()))) {
            steer(*heading);
            return;
        }
    }
    PastimeWindow::keyPressEvent(event);
}

// The board is repainted whenever the pause turns on or off.
void TFSerpiente::pauseChanged(bool) {
    board_->update();
}

// Builds the snake window for the pastime list.
std::unique_ptr<PastimeWindow> makeSerpienteWindow(PastimeContext& context, QWidget* parent) {
    return std::make_unique<TFSerpiente>(context, parent);
}

}  // namespace teclora::pastimes
