// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tf_busca_minas.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "pastime_style.h"
#include "pastime_windows.h"
#include "windows/board_paint.h"

namespace teclora::pastimes {
namespace {

// One section name serves both `offer` and `best`, so stored and shown times match.
constexpr const char* kScoresSection = "Buscaminas";
constexpr int kMargin = 12;
constexpr int kStripHeight = 52;  // the counters and the face above the field

// Pixels per cell for each field size; larger fields get smaller cells. Any other value gets 30.
int cellSize(MineSize size) {
    switch (size) {
        case MineSize::Small:
            return 38;
        case MineSize::Medium:
            return 29;
        case MineSize::Large:
            return 27;
    }
    return 30;
}

const QColor kHidden{0x5B, 0x8D, 0xD6};
const QColor kOpen{0xF4, 0xEE, 0xDC};
// Indexed by the number of adjacent mines, 1..8. Entry 0 goes unused because a zero count draws no
// number.
const QColor kNumberColors[9] = {{},
                                 {0x2F, 0x6F, 0xDE},
                                 {0x2E, 0x8B, 0x4E},
                                 {0xD9, 0x53, 0x4F},
                                 {0x2B, 0x4C, 0x7E},
                                 {0xA0, 0x52, 0x2D},
                                 {0x1F, 0x8F, 0xA3},
                                 {0x2E, 0x2E, 0x2E},
                                 {0x7A, 0x74, 0x68}};

// The leading digit matches keys 1..3 in `keyPressEvent`, which choose the same sizes.
QString sizeCaption(const PastimeContext& c, MineSize size) {
    switch (size) {
        case MineSize::Small:
            return c.text("1 Principiante", "1 Beginner");
        case MineSize::Medium:
            return c.text("2 Intermedio", "2 Intermediate");
        case MineSize::Large:
            return c.text("3 Experto", "3 Expert");
    }
    return {};
}

// Draws eight spokes at 45° steps reaching 1.55 times the body's radius. The body and a small
// highlight up and to the left go on top.
void paintMine(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    const qreal radius = r.width() * 0.24;
    p.setPen(QPen(style::kInk, std::max(1.5, r.width() / 14), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * radius * 1.55);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style::kInk);
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c - QPointF(radius * 0.35, radius * 0.35), radius * 0.28, radius * 0.28);
}

// Every measure is a fraction of the rectangle's width, so the same flag serves a 24-pixel counter
// icon and a cell of any size.
void paintFlag(QPainter& p, const QRectF& r) {
    const qreal w = r.width();
    const QPointF foot(r.left() + w * 0.38, r.bottom() - w * 0.2);
    p.setPen(QPen(style::kInk, std::max(1.5, w / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, QPointF(foot.x(), r.top() + w * 0.18));
    p.drawLine(foot - QPointF(w * 0.14, 0), foot + QPointF(w * 0.18, 0));
    QPainterPath cloth;
    cloth.moveTo(foot.x(), r.top() + w * 0.18);
    cloth.lineTo(r.left() + w * 0.78, r.top() + w * 0.33);
    cloth.lineTo(foot.x(), r.top() + w * 0.5);
    cloth.closeSubpath();
    p.setPen(QPen(style::kBad.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(style::kBad);
    p.drawPath(cloth);
}

// The face above the field: smiling while playing, sunglasses on a win, crossed eyes on a loss.
void paintFace(QPainter& p, const QRectF& r, MineState state) {
    p.setPen(QPen(style::kInk, 2));
    p.setBrush(style::kYellow);
    p.drawEllipse(r);
    const QPointF c = r.center();
    // Every feature is measured in u, a tenth of the face's width, so the face scales with its
    // rectangle.
    const qreal u = r.width() / 10;
    p.setBrush(style::kInk);
    if (state == MineState::Won) {
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(c.x() - 3.6 * u, c.y() - 1.8 * u, 3.2 * u, 1.8 * u), u * 0.6, u * 0.6);
        p.drawRoundedRect(QRectF(c.x() + 0.4 * u, c.y() - 1.8 * u, 3.2 * u, 1.8 * u), u * 0.6, u * 0.6);
        p.setPen(QPen(style::kInk, 1.5));
        p.drawLine(QPointF(c.x() - 0.6 * u, c.y() - 1.2 * u), QPointF(c.x() + 0.6 * u, c.y() - 1.2 * u));
    } else if (state == MineState::Lost) {
        p.setPen(QPen(style::kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (qreal dx : {-1.8 * u, 1.8 * u}) {
            const QPointF e(c.x() + dx, c.y() - 1.2 * u);
            p.drawLine(e + QPointF(-0.8 * u, -0.8 * u), e + QPointF(0.8 * u, 0.8 * u));
            p.drawLine(e + QPointF(-0.8 * u, 0.8 * u), e + QPointF(0.8 * u, -0.8 * u));
        }
    } else {
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(c.x() - 1.8 * u, c.y() - 1.2 * u), 0.75 * u, 0.9 * u);
        p.drawEllipse(QPointF(c.x() + 1.8 * u, c.y() - 1.2 * u), 0.75 * u, 0.9 * u);
    }
    p.setPen(QPen(style::kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF mouth(c.x() - 2.6 * u, c.y() - 0.6 * u, 5.2 * u, 4.2 * u);
    // Qt angles are in sixteenths of a degree. On a loss the arc from 30° over 120° is drawn lower
    // down, giving a frown. Otherwise the arc from 210° over 120° gives a smile.
    if (state == MineState::Lost)
        p.drawArc(mouth.translated(0, 2.6 * u), 30 * 16, 120 * 16);
    else
        p.drawArc(mouth, 210 * 16, 120 * 16);
}

// A counter on a dark plate, with a small picture before it.
void paintCounter(QPainter& p, const QRectF& r, const QString& value, bool flag) {
    style::paintCard(p, r, style::kBoard, style::kBoardLine, 8);
    // A 24-pixel icon, 6 in from the left and centred vertically. The value's text starts 30 in,
    // after it.
    const QRectF icon(r.left() + 6, r.top() + (r.height() - 24) / 2, 24, 24);
    if (flag) {
        paintFlag(p, icon);
    } else {
        // A little clock face.
        p.setPen(QPen(style::kHeaderText, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(icon.adjusted(3, 3, -3, -3));
        p.drawLine(icon.center(), icon.center() + QPointF(0, -6));
        p.drawLine(icon.center(), icon.center() + QPointF(4, 2));
    }
    p.setPen(style::kYellow);
    p.setFont(style::font(20, true));
    p.drawText(r.adjusted(30, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, value);
}

// Paints the strip and the field from the window's game and passes clicks to the window. It keeps
// picture caches so that repaints mostly copy pixels.
class MineBoard : public QWidget {
  public:
    MineBoard(TFBuscaMinas& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("PBTablero"));
        // `paintEvent` fills its whole rectangle with the background first, so Qt need not clear
        // the widget beforehand.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    int cell() const { return cellSize(window_.size()); }
    // The field is centred horizontally, with its top half a margin below the strip.
    QRect fieldRect() const {
        const Minesweeper& g = window_.game();
        const int w = g.columns() * cell();
        return QRect((width() - w) / 2, kStripHeight + kMargin / 2, w, g.rows() * cell());
    }
    QRect cellRect(int column, int row) const {
        const QRect f = fieldRect();
        return QRect(f.left() + column * cell(), f.top() + row * cell(), cell(), cell());
    }
    QRect faceRect() const { return QRect(width() / 2 - 19, 7, 38, 38); }
    QRect stripRect() const { return QRect(0, 0, width(), kStripHeight); }
    // The width is never below 470, so the strip's two 100-wide counters and the face fit. Any
    // field narrower than 446 pixels is widened to this.
    QSize wanted() const {
        const Minesweeper& g = window_.game();
        return QSize(std::max(g.columns() * cell() + 2 * kMargin, 470),
                     kStripHeight + g.rows() * cell() + kMargin * 3 / 2);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Minesweeper& g = window_.game();
        p.fillRect(event->rect(), style::kBackground);
        // The cached strip is drawn only when the repaint reaches it, as it does on the clock's
        // one-second updates.
        if (event->rect().intersects(stripRect())) paintStrip(p, g);
        const QRect field = fieldRect();
        // A 4-pixel border of board colour around the field, clipped to the repainted area.
        p.fillRect(field.adjusted(-4, -4, 4, 4) & event->rect(), style::kBoard);
        // Only the cells the repaint asks for: a cursor step repaints two cells, not the field.
        const int c0 = std::max(0, (event->rect().left() - field.left()) / cell());
        // Repainted pixels are turned into cell indices and clamped to the field. With the field's
        // left at 50 and 38-pixel cells, a repaint from x = 100 starts at column 1.
        const int c1 = std::min(g.columns() - 1, (event->rect().right() - field.left()) / cell());
        const int r0 = std::max(0, (event->rect().top() - field.top()) / cell());
        const int r1 = std::min(g.rows() - 1, (event->rect().bottom() - field.top()) / cell());
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) paintCell(p, g, c, r);
        // The cursor is hidden once the game is over and while it is paused.
        if (!g.over() && !window_.paused()) {
            const QRectF cursor =
                QRectF(cellRect(g.cursorColumn(), g.cursorRow())).adjusted(1.5, 1.5, -1.5, -1.5);
            p.setPen(QPen(style::kAccent, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(cursor, 5, 5);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        // The face is checked before the field, so it restarts the game even while paused.
        if (faceRect().contains(at)) {
            window_.playAgain();
            return;
        }
        const QRect field = fieldRect();
        // Clicks outside the field or while paused do nothing beyond this point.
        if (!field.contains(at) || window_.paused()) return;
        const int column = (at.x() - field.left()) / cell();
        const int row = (at.y() - field.top()) / cell();
        // The cursor follows the click, so keys carry on from the clicked cell. `afterAction` also
        // repaints the flagged cell at the cursor.
        window_.game().setCursor(column, row);
        // The right button flags; the left and middle buttons open. Any other button only moves
        // the cursor.
        if (event->button() == Qt::RightButton)
            window_.flagCell(column, row);
        else if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
            window_.openCell(column, row);
        update();
    }

  private:
    void paintStrip(QPainter& p, const Minesweeper& g) {
        // Kept as a picture: it changes once a second at most, the field below far more often.
        const QRect field = fieldRect();
        const qreal ratio = devicePixelRatioF();
        // The key holds every value the strip's picture depends on. The image is repainted only
        // when one of them changes, such as each new second.
        const QString key = QStringLiteral("%1/%2/%3/%4/%5/%6")
                                .arg(g.minesLeft())
                                .arg(g.seconds())
                                .arg(int(g.state()))
                                .arg(width())
                                .arg(field.left())
                                .arg(ratio);
        if (key != stripKey_) {
            // Opaque RGB32 is enough because the background fill covers every pixel.
            strip_ = QImage(stripRect().size() * ratio, QImage::Format_RGB32);
            strip_.setDevicePixelRatio(ratio);
            strip_.fill(style::kBackground);
            QPainter sp(&strip_);
            sp.setRenderHint(QPainter::Antialiasing);
            // The two counters are 100 wide and line up with the field's left and right edges.
            const int plate = 100;
            paintCounter(sp, QRectF(field.left(), 8, plate, 36), QString::number(g.minesLeft()), true);
            paintCounter(sp, QRectF(field.right() + 1 - plate, 8, plate, 36), QString::number(g.seconds()),
                         false);
            paintFace(sp, faceRect(), g.state());
            stripKey_ = key;
        }
        p.drawImage(0, 0, strip_);
    }

    // What a cell shows: one picture each, painted once per cell size.
    enum Kind { Hidden, Flag, WrongFlag, MineShown, MineOpened, Open0 };
    // While playing, a hidden cell shows only Hidden or Flag. After a loss, hidden mines are
    // revealed and flags on cells without mines are marked wrong.
    static int kind(const Minesweeper& g, int c, int r) {
        const bool lost = g.state() == MineState::Lost;
        if (!g.isOpen(c, r)) {
            if (g.isFlagged(c, r)) return lost && !g.isMine(c, r) ? WrongFlag : Flag;
            return lost && g.isMine(c, r) ? MineShown : Hidden;
        }
        return g.isMine(c, r) ? MineOpened : Open0 + g.adjacentMines(c, r);
    }

    static void paintKind(QPainter& p, const QRectF& cellRect, int kind) {
        const QRectF rect = cellRect.adjusted(1, 1, -1, -1);
        switch (kind) {
            case Hidden:
                board::paintTile(p, rect, kHidden, 5);
                return;
            case Flag:
            case WrongFlag:
                board::paintTile(p, rect, kHidden, 5);
                paintFlag(p, rect.adjusted(3, 3, -3, -3));
                if (kind == WrongFlag) {
                    // A flag that was wrong: crossed out.
                    p.setPen(QPen(style::kBad.darker(150), 2.5, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(rect.topLeft() + QPointF(5, 5), rect.bottomRight() - QPointF(5, 5));
                    p.drawLine(rect.topRight() + QPointF(-5, 5), rect.bottomLeft() + QPointF(5, -5));
                }
                return;
            case MineShown:
            case MineOpened:
                board::paintWell(p, rect, kind == MineOpened ? style::kBad : kOpen.darker(108), 4);
                paintMine(p, rect);
                return;
            // Open cells fall through to a sunken square, with their count drawn if it is above
            // zero.
            default:
                break;
        }
        board::paintWell(p, rect, kOpen, 4);
        const int n = kind - Open0;
        if (n > 0) {
            p.setPen(kNumberColors[n]);
            p.setFont(style::font(int(rect.height() * 0.62), true));
            p.drawText(rect, Qt::AlignCenter, QString::number(n));
        }
    }

    void paintCell(QPainter& p, const Minesweeper& g, int c, int r) {
        const int k = kind(g, c, r);
        const qreal ratio = devicePixelRatioF();
        // Pictures are painted for one cell size and pixel ratio, so a change of either empties
        // the cache.
        if (spriteCell_ != cell() || spriteRatio_ != ratio) {
            sprites_.clear();
            spriteCell_ = cell();
            spriteRatio_ = ratio;
        }
        // Each kind is painted on first use and then copied for every cell of that kind.
        auto it = sprites_.find(k);
        if (it == sprites_.end())
            it = sprites_.insert(
                k, board::sprite(cell(), ratio, [k](QPainter& sp, const QRectF& r) { paintKind(sp, r, k); }));
        p.drawPixmap(cellRect(c, r).topLeft(), *it);
    }

    QImage strip_;
    QString stripKey_;
    QHash<int, QPixmap> sprites_;
    int spriteCell_ = 0;
    qreal spriteRatio_ = 0;
    TFBuscaMinas& window_;
};

// The cast relies on `board_` being created as a MineBoard in the constructor.
MineBoard* mineBoard(QWidget* w) {
    return static_cast<MineBoard*>(w);
}

}  // namespace

// The game starts on the Small field and draws its random numbers through the window's `random_`.
TFBuscaMinas::TFBuscaMinas(PastimeContext& context, QWidget* parent)
    : PastimeWindow(context, {"Buscaminas...", "Mine digger..."}, parent),
      game_(MineSize::Small, [this](int n) { return random_.below(n); }) {
    setObjectName(QStringLiteral("TFBuscaMinas"));
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(kMargin, 4, kMargin, 0);
    column->setSpacing(6);
    auto* sizes = new QHBoxLayout;
    sizes->setSpacing(6);
    auto* group = new QButtonGroup(this);
    const char* names[] = {"BtnPrincipiante", "BtnIntermedio", "BtnExperto"};
    for (int i = 0; i < 3; ++i) {
        const MineSize size = kAllMineSizes[i];
        auto* b = new QPushButton(sizeCaption(context, size), body);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(style::font(13, true));
        group->addButton(b);
        sizes->addWidget(b);
        // Each button chooses its size. `chooseSize` resets the game and resizes the board.
        connect(b, &QPushButton::clicked, this, [this, size] { chooseSize(size); });
        // `chooseSize` indexes this array by the enum's value, so kAllMineSizes must list the
        // sizes in that order.
        sizeButtons_[i] = b;
    }
    // Checked to match the Small field the game starts with.
    sizeButtons_[0]->setChecked(true);
    column->addLayout(sizes);
    board_ = new MineBoard(*this);
    column->addWidget(board_, 0, Qt::AlignHCenter);
    setBody(body);
    // The window fits each size's field.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Advances the game's clock once a second. `afterAction` runs the timer only while a game is
    // being played.
    timerReloj_ = addTimer(1000, [this] { TimerRelojTimer(); });
    setStatus(text("Flechas: mover · Espacio: abrir · F: bandera", "Arrows: move · Space: open · F: flag"));
    // Sizes the board for the starting field before the window is first laid out.
    resizeBoard();
    refreshTexts();
}

TFBuscaMinas::~TFBuscaMinas() = default;

QWidget* TFBuscaMinas::board() const {
    return board_;
}
QRect TFBuscaMinas::cellRect(int column, int row) const {
    return mineBoard(board_)->cellRect(column, row);
}
QRect TFBuscaMinas::faceRect() const {
    return mineBoard(board_)->faceRect();
}

// The window's fixed-size layout follows the board's fixed size, so the whole window grows or
// shrinks with the field.
void TFBuscaMinas::resizeBoard() {
    board_->setFixedSize(mineBoard(board_)->wanted());
    board_->update();
}

void TFBuscaMinas::chooseSize(MineSize size) {
    size_ = size;
    // Keeps the buttons in step when the size comes from the keys 1..3 and not from a click.
    sizeButtons_[static_cast<int>(size)]->setChecked(true);
    game_.reset(mineFieldSpec(size));
    playAgain();
    // Resized after the reset because the cell size and the field both follow `size_`.
    resizeBoard();
}

// The clock stays stopped and pausing stays off until an action leaves the game in play, as
// `afterAction` decides.
void TFBuscaMinas::playAgain() {
    game_.reset();
    newRecord_ = false;
    setResult({});
    setTimerWanted(timerReloj_, false);
    setPausable(false);
    refreshTexts();
    board_->update();
}

void TFBuscaMinas::TimerRelojTimer() {
    game_.tick();
    // Only the strip repaints on a tick; the field is untouched.
    board_->update(mineBoard(board_)->stripRect());
}

void TFBuscaMinas::openCell(int column, int row) {
    // While paused, both clicks and keys are refused here.
    if (paused()) return;
    afterAction(game_.open(column, row));
}

void TFBuscaMinas::flagCell(int column, int row) {
    if (paused()) return;
    afterAction(game_.toggleFlag(column, row));
}

void TFBuscaMinas::afterAction(const MineAction& action) {
    // An explosion plays the miss sound. Otherwise opening any cell plays the hit sound, and a
    // flag alone plays nothing.
    if (action.exploded) {
        context().playMiss();
    } else if (action.opened > 0) {
        context().playHit();
    }
    // The first open starts the clock and enables pausing. A win or a loss stops both.
    const bool playing = game_.state() == MineState::Playing;
    setTimerWanted(timerReloj_, playing);
    setPausable(playing);
    if (action.won) {
        // A game won inside its first second still took a second.
        const int seconds = std::max(1, game_.seconds());
        // Times are offered as lower-is-better. The returned flag marks a new record in the result
        // text.
        newRecord_ =
            context().scores().offer(kScoresSection, mineSizeKey(size_), seconds, ScoreOrder::LowerIsBetter);
        QString result = text("¡Campo despejado en %1 s!", "Field cleared in %1 s!").arg(seconds);
        if (newRecord_) result += text(" ¡Nuevo récord!", " A new record!");
        setResult(result, true);
    } else if (action.exploded) {
        setResult(text("¡Has pisado una mina! F2 para jugar otra vez.", "You hit a mine! F2 to play again."),
                  false);
    }
    if (action.won) refreshTexts();  // a new best time
    // Opening can change many cells, so the whole board repaints. A flag alone repaints its cell
    // at the cursor and the strip, whose mine counter changed.
    if (action.opened > 0 || action.exploded || action.won) {
        board_->update();
    } else if (action.flagChanged) {
        board_->update(cellRect(game_.cursorColumn(), game_.cursorRow()));
        board_->update(mineBoard(board_)->stripRect());
    }
}

void TFBuscaMinas::refreshTexts() {
    const std::optional<int> best = context().scores().best(kScoresSection, mineSizeKey(size_));
    // Shows a dash when no time has been stored yet for this size.
    setRecord(best ? text("Mejor tiempo: %1 s", "Best time: %1 s").arg(*best)
                   : text("Mejor tiempo: —", "Best time: —"));
}

void TFBuscaMinas::keyPressEvent(QKeyEvent* event) {
    // Repaints only the old and the new cursor cells, which the partial `paintEvent` handles as
    // two cells.
    const auto moveCursor = [this](int dx, int dy) {
        if (paused()) return;
        const QRect before = cellRect(game_.cursorColumn(), game_.cursorRow());
        game_.moveCursor(dx, dy);
        board_->update(before);
        board_->update(cellRect(game_.cursorColumn(), game_.cursorRow()));
    };
    switch (event->key()) {
        case Qt::Key_Left:
            moveCursor(-1, 0);
            return;
        case Qt::Key_Right:
            moveCursor(1, 0);
            return;
        case Qt::Key_Up:
            moveCursor(0, -1);
            return;
        case Qt::Key_Down:
            moveCursor(0, 1);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openCell(game_.cursorColumn(), game_.cursorRow());
            return;
        case Qt::Key_F:
        case Qt::Key_B:
            flagCell(game_.cursorColumn(), game_.cursorRow());
            return;
        case Qt::Key_1:
            chooseSize(MineSize::Small);
            return;
        case Qt::Key_2:
            chooseSize(MineSize::Medium);
            return;
        case Qt::Key_3:
            chooseSize(MineSize::Large);
            return;
        default:
            break;
    }
    // Keys not handled here go to the base window.
    PastimeWindow::keyPressEvent(event);
}

void TFBuscaMinas::pauseChanged(bool) {
    // A full repaint, because the cursor is hidden while paused and shown again after.
    board_->update();
}

std::unique_ptr<PastimeWindow> makeBuscaMinasWindow(PastimeContext& context, QWidget* parent) {
    return std::make_unique<TFBuscaMinas>(context, parent);
}

}  // namespace teclora::pastimes
