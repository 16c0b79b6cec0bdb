// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/games/tf_letra_navegante.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "gui/app/window_services.h"
#include "gui/games/game_look.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The client width is the right-hand anchor that every row is drawn against, and it is also the
// width handed to the game in the constructor.
constexpr int kClientWidth = 616;
// Durations in milliseconds of the three animations: a row sliding after letters join, a bob
// between two row tops, and a typed letter's pop.
constexpr qint64 kSlideMs = 160;
constexpr qint64 kBobMs = 220;
constexpr qint64 kPopMs = 300;

// The four score labels sit in two rows near the foot, the left pair starting at x 8 and the right
// pair ending at x 608.
const LetterGameWindow::Layout kLayout = {
    {kClientWidth, 303},
    64,
    "navigating_background.svg",
    Txt::GameNavigatingLetterCaption,
    {"LabelPuntuacion", "LabelNeg", "LabelTotal", "LabelMax"},
    {QRect(8, 190, 220, 20), QRect(8, 212, 220, 20), QRect(388, 190, 220, 20), QRect(308, 212, 300, 20)},
};

// The same font is used to measure rows for the game, for the pop and for painting, so every width
// in this file agrees in pixels.
QFont rowFont() {
    return comicFont(96, true);
}

// Cubic ease-out on a clamped t: t 0.5 gives 1 - 0.125 = 0.875, so most of the motion happens
// early, and a late frame with t past 1 lands exactly on 1.
qreal easeOut(qreal t) {
    t = qBound<qreal>(0, t, 1);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace

// The game measures rows through this callback, so its width rules work in the same pixels the
// painter uses.
TFLetraNavegante::TFLetraNavegante(WindowServices& services, QWidget* parent)
    : LetterGameWindow(services, kLayout, parent),
      game_(
          services.context.random,
          [](const std::string& row) { return QFontMetrics(rowFont()).horizontalAdvance(toQString(row)); },
          kClientWidth) {
    setObjectName("FLetraNavegante");
    timer1().setInterval(NavigatingLetter::kInitialInterval);
    ApplyLanguage();
}

// Uses the game's resting rowTop and no slide offset, so during a bob or a slide the painted
// letters can stand elsewhere than this rect.
QRectF TFLetraNavegante::rowInkRect() const {
    const QString row = toQString(game_.row());
    if (row.isEmpty()) return {};
    QPainterPath path;
    path.addText(QPointF(0, 0), rowFont(), row);
    const QFontMetrics fm(rowFont());
    // Drawn with its right edge at the window's, its baseline an ascent below the row's top; the
    // sticker's outline adds half its width around the glyphs.
    return path.boundingRect()
        .translated(kClientWidth - fm.horizontalAdvance(row), game_.rowTop() + fm.ascent())
        .adjusted(-5, -5, 5, 5);
}

void TFLetraNavegante::buildGame() {
    labelNavegante_ = gameLabel(this, "LabelNavegante", look::kNavy, comicFont(16, false),
                                QRect(0, 2, kClientWidth, 22), Qt::AlignHCenter | Qt::AlignTop);
}

void TFLetraNavegante::applyGameLanguage() {
    labelNavegante_->setText(toQString(services().context.language.text(Txt::GameNavigatingLetterRule)));
}

// A start time of -1 switches an animation off, because paintGame only animates a start time that
// is 0 or more.
void TFLetraNavegante::clearPlayArea() {
    slideAt_ = bobAt_ = popAt_ = -1;
}

// Clearing after start means a new game shows no slide, bob or pop left over from the last one.
void TFLetraNavegante::startGame() {
    game_.start();
    clearPlayArea();
}

// A changed top starts a bob from the old top. A row that extends the old one as a prefix starts a
// slide by the joined letters' width: "AB" at 120 px becoming "ABC" at 180 px gives slideFrom_ 60,
// so the row is first drawn 60 px to the right and eases into place.
void TFLetraNavegante::noteRow(const std::string& before, int topBefore) {
    const std::string& row = game_.row();
    const QFontMetrics fm(rowFont());
    const qint64 now = nowMs();
    if (game_.rowTop() != topBefore) {
        topFrom_ = topBefore;
        bobAt_ = now;
    }
    // Letters joined at the right: the row was that much further right.
    if (row.size() > before.size() && row.compare(0, before.size(), before) == 0) {
        slideFrom_ = fm.horizontalAdvance(toQString(row)) - fm.horizontalAdvance(toQString(before));
        slideAt_ = now;
    }
}

// Row and top are captured before the tick so noteRow can tell what the tick changed.
GameEvents TFLetraNavegante::tickGame(const LetterGameSetup& setup) {
    const std::string before = game_.row();
    const int top = game_.rowTop();
    GameEvents events = game_.tick(setup);
    noteRow(before, top);
    return events;
}

GameEvents TFLetraNavegante::keyGame(char ch, const LetterGameSetup& setup) {
    const std::string before = game_.row();
    const int top = game_.rowTop();
    // A rise in the positive score is how a correct key is recognised.
    const int hits = game_.score().positive;
    GameEvents events = game_.key(ch, setup);
    if (game_.score().positive > hits) {
        // The typed letter pops where it stood, at the row's left end.
        const QFontMetrics fm(rowFont());
        // If the key emptied the row, before is the whole old row; otherwise the old first letter
        // is put back in front of the rest. For example, "KOL" typed to "OL" gives "KOL", whose
        // left edge is where the typed K stood.
        const std::string full = game_.row().empty() ? before : before.substr(0, 1) + game_.row();
        const int left = kClientWidth - fm.horizontalAdvance(toQString(full));
        popLetter_ = toQString(full.substr(0, 1));
        popCentre_ =
            QPointF(left + fm.horizontalAdvance(popLetter_) / 2.0, game_.rowTop() + fm.height() / 2.0);
        popAt_ = nowMs();
    } else {
        // A wrong key can still move or grow the row, so it animates the same way as a tick.
        noteRow(before, top);
    }
    return events;
}

bool TFLetraNavegante::paintGame(QPainter& p, qint64 now) {
    const QFont font = rowFont();
    const QFontMetrics fm(font);
    bool moving = false;
    const QString row = toQString(game_.row());

    qreal top = game_.rowTop();
    // The top eases from topFrom_ to the current rowTop over kBobMs, and after that the row rests
    // at rowTop.
    if (bobAt_ >= 0 && now - bobAt_ < kBobMs) {
        top = topFrom_ + (top - topFrom_) * easeOut(qreal(now - bobAt_) / kBobMs);
        moving = true;
    }
    qreal slide = 0;
    if (slideAt_ >= 0 && now - slideAt_ < kSlideMs) {
        // The slide offset starts at slideFrom_ and decays to 0, so the row moves left into its
        // right-anchored place.
        slide = slideFrom_ * (1 - easeOut(qreal(now - slideAt_) / kSlideMs));
        moving = true;
    }

    if (!row.isEmpty()) {
        const qreal width = fm.horizontalAdvance(row);
        const qreal left = kClientWidth - width + slide;
        // A little boat carries the row.
        const QRectF hull(left - 6, top + fm.height() - 26, width + 12, 24);
        QPainterPath boat;
        boat.moveTo(hull.left(), hull.top());
        boat.lineTo(hull.right(), hull.top());
        boat.quadTo(hull.right() - 8, hull.bottom(), hull.right() - 24, hull.bottom());
        boat.lineTo(hull.left() + 24, hull.bottom());
        boat.quadTo(hull.left() + 8, hull.bottom(), hull.left(), hull.top());
        p.setPen(QPen(look::kNavy, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(look::kSun);
        p.drawPath(boat);
        // The letter to type next wears a glow.
        const qreal firstWidth = fm.horizontalAdvance(row.left(1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        // The glow is centred on the first letter, with a horizontal radius of half that letter's
        // width plus 10 and a vertical radius of 48.
        p.drawEllipse(QPointF(left + firstWidth / 2, top + fm.height() / 2.0), firstWidth / 2 + 10, 48);
        // Letter by letter, so each letter's sticker is drawn once and kept.
        for (int i = 0; i < row.size(); ++i)
            drawStickerText(p, QPointF(left + fm.horizontalAdvance(row.left(i)), top + fm.ascent()),
                            row.mid(i, 1), font, QColor(0, 0, 255), Qt::white, 10);
    }
    // Over kPopMs the popped letter fades out, rises 40 px and grows to 1.6 times its size about
    // its centre.
    if (popAt_ >= 0 && now - popAt_ < kPopMs) {
        const qreal t = qreal(now - popAt_) / kPopMs;
        p.save();
        p.setOpacity(1 - t);
        p.translate(popCentre_ + QPointF(0, -40 * t));
        p.scale(1 + 0.6 * t, 1 + 0.6 * t);
        drawStickerText(p, QPointF(-fm.horizontalAdvance(popLetter_) / 2.0, -fm.height() / 2.0 + fm.ascent()),
                        popLetter_, font, look::kGrass, Qt::white, 10);
        p.restore();
        moving = true;
    }
    return moving;
}

}  // namespace teclora
