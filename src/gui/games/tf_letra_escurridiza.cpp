// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/games/tf_letra_escurridiza.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "gui/app/window_services.h"
#include "gui/games/game_look.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

constexpr int kPanelHeight = 64;
constexpr qint64 kPopMs = 220;
constexpr qint64 kBurstMs = 380;

// The scores sit in two rows at the foot of the play area, on a dark plate; the letter's field lies
// between them and the message at the top.
const LetterGameWindow::Layout kLayout = {
    {617, 283},
    kPanelHeight,
    "slippery_background.svg",
    Txt::GameSlipperyLetterCaption,
    {"LabelPositivos", "LabelNegativos", "LabelTotal", "LabelMax"},
    {QRect(14, 174, 220, 20), QRect(14, 195, 220, 20), QRect(383, 174, 220, 20), QRect(303, 195, 300, 20)},
};
const QRect kLetterField(4, 52, 609, 114);
// The sticker's outline around the glyphs.
constexpr int kOutline = 10;

QFont letterFont() {
    return comicFont(96, true);
}

// An ease-out with a little overshoot, for letters that pop up.
qreal popScale(qreal t) {
    if (t >= 1) return 1;
    const qreal c = 1.7;
    const qreal u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

TFLetraEscurridiza::TFLetraEscurridiza(WindowServices& services, QWidget* parent)
    : LetterGameWindow(services, kLayout, parent), game_(services.context.random) {
    setObjectName("FLetraEscurridiza");
    timer1().setInterval(SlipperyLetter::kInitialInterval);
    ApplyLanguage();
}

void TFLetraEscurridiza::buildGame() {
    // Spanish in both languages.
    labelMensaje_ = gameLabel(this, "LabelMensaje", look::kNavy, comicFont(16, false), QRect(0, 2, 617, 46),
                              Qt::AlignHCenter | Qt::AlignTop);
    labelMensaje_->setText(QString::fromUtf8("Finaliza el juego cuando quieras pulsando la tecla ESC\n\r"
                                             "Cuantos más puntos consigas, mayor será la dificultad")
                               .remove('\r'));
    addPlate({labelMensaje_}, QColor(255, 255, 255, 200));
}

QRect TFLetraEscurridiza::letterField() {
    return kLetterField;
}

void TFLetraEscurridiza::afterTick() {
    // The box is the ink of the letter with its outline, not the font's line: that is what must stay
    // clear of the texts.
    const QString text = toQString(std::string(1, game_.letter()));
    QPainterPath path;
    path.addText(QPointF(0, 0), letterFont(), text);
    const QRectF ink = path.boundingRect().adjusted(-kOutline / 2.0 - 2, -kOutline / 2.0 - 2,
                                                    kOutline / 2.0 + 2, kOutline / 2.0 + 2);
    const QSize size(qCeil(ink.width()), qCeil(ink.height()));
    const auto place = game_.placeInField(kLetterField.left(), kLetterField.top(), kLetterField.width(),
                                          kLetterField.height(), size.width(), size.height());
    letterRect_ = QRect(QPoint(place.left, place.top), size);
    baseline_ = QPointF(place.left, place.top) - ink.topLeft();
    shown_ = true;
    shownAt_ = nowMs();
    hitAt_ = -1;
}

GameEvents TFLetraEscurridiza::keyGame(char ch, const LetterGameSetup&) {
    const bool wasHit = game_.letterHit();
    GameEvents events = game_.key(ch);
    if (!wasHit && game_.letterHit()) hitAt_ = nowMs();
    return events;
}

bool TFLetraEscurridiza::paintGame(QPainter& p, qint64 now) {
    if (!shown_ || game_.letter() == 0) return false;
    const QString text = toQString(std::string(1, game_.letter()));
    const QFont font = letterFont();
    const qreal t = qreal(now - shownAt_) / kPopMs;
    const qreal scale = popScale(qBound<qreal>(0, t, 1));
    const QPointF centre = QRectF(letterRect_).center();

    bool moving = t < 1;
    if (hitAt_ >= 0) {
        // A ring of stars flies out of a hit letter.
        const qreal b = qreal(now - hitAt_) / kBurstMs;
        if (b < 1) {
            moving = true;
            p.save();
            p.setPen(QPen(look::kNavy, 2));
            p.setBrush(look::kSun);
            p.setOpacity(1 - b);
            for (int i = 0; i < 8; ++i) {
                const qreal a = i * M_PI / 4 + 0.3;
                const qreal r = 30 + 60 * b;
                const QPointF c = centre + QPointF(r * qCos(a), r * qSin(a));
                p.drawEllipse(c, 7 - 3 * b, 7 - 3 * b);
            }
            p.restore();
        }
    }
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    const QColor fill = game_.letterHit() ? QColor(Qt::red) : QColor(0, 0, 128);  // clRed / clNavy
    drawStickerText(p, baseline_ - centre, text, font, fill, Qt::white, kOutline);
    p.restore();
    return moving;
}

}  // namespace teclora
