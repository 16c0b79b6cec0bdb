// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by the three game windows: one small palette, the rounded buttons, the labels, the
// outlined big letters, the cached pictures, and the feedback sounds a game step asks for.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "core/games/game_letters.h"

class QLabel;
class QPainter;
class QFrame;

namespace teclora {

struct WindowServices;

namespace look {
inline const QColor kNavy(0x1b, 0x2a, 0x6b);
inline const QColor kBlue(0x2f, 0x6f, 0xde);
inline const QColor kSun(0xff, 0xd2, 0x3f);
inline const QColor kGrass(0x7e, 0xd9, 0x57);
inline const QColor kCoral(0xff, 0x6b, 0x6b);
inline const QColor kSilver(0xe4, 0xe8, 0xf0);
}  // namespace look

void initGamesResources();

// "Comic Sans MS" in pixels (the system substitutes its metric twin).
QFont comicFont(int pixels, bool bold);

QLabel* gameLabel(QWidget* parent, const char* name, const QColor& color, const QFont& font,
                  const QRect& geometry, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A picture of the game's art at `size` (logical pixels) for a device of `ratio`, rendered once per
// file, size and ratio and kept: paints only draw it.
QPixmap gamePicture(const QString& name, QSize size, qreal ratio);

// A big letter as a sticker: a thick outline, then the fill.
void drawStickerText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font,
                     const QColor& fill, const QColor& outline, qreal outlineWidth);

// A pill-shaped push button with the games' font. It never takes the focus, so typed keys always go
// to the game.
class GameButton : public QAbstractButton {
    Q_OBJECT
  public:
    GameButton(QWidget* parent, const char* name, const QColor& fill, const QString& picture = {});
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

  private:
    void drawFace(QPainter& p, const QRectF& face);

    QColor fill_;
    QString picture_;
    bool hover_ = false;
};

// Plays the feedback sounds of a game step under the program's sound switches.
void playGameSounds(WindowServices& services, const GameEvents& events);

}  // namespace teclora
