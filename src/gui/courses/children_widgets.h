// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painted parts of the children's course: the big word with what is typed over it and the
// blinking mark, the keyboard panel, the hands picture, the finger circles and the sign.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "core/guides/key_lighting.h"

namespace teclora {

// The word label, the typed label and the mark label in one widget, across the window's width.
class ChildrenWordView : public QWidget {
    Q_OBJECT
  public:
    explicit ChildrenWordView(QWidget* parent);

    void setText(const QString& word, const QString& typed);
    void setMarkVisible(bool visible);
    void setColors(const QColor& typed, const QColor& toCopy, const QColor& background);

    const QString& word() const { return word_; }
    const QString& typed() const { return typed_; }
    bool markVisible() const { return markVisible_; }
    // The mark's letter: the next letter of the word (empty when none).
    QString mark() const { return typed_.size() < word_.size() ? word_.mid(typed_.size(), 1) : QString(); }
    // Where the word label starts, in this widget (its left is the window's).
    int wordLeft() const { return wordLeft_; }
    int wordWidth() const;
    int markLeft() const;
    const QColor& toCopyColor() const { return toCopy_; }
    const QColor& typedColor() const { return typedColor_; }
    // The labels' height: one line of the 72-point font.
    int lineHeight() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    void place();
    QRect textRect(int left, const QString& text) const;

    QFont font_;
    QString word_;
    QString typed_;
    bool markVisible_ = false;
    int wordLeft_ = 0;
    QColor typedColor_;
    QColor toCopy_;
    QColor background_;
};

// The window's own keyboard: silver keys, the lit ones lime.
class ChildrenKeyboardPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ChildrenKeyboardPanel(QWidget* parent);
    void setLit(const KeySet& keys);
    const KeySet& lit() const { return lit_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    KeySet lit_;
    QFont letterFont_;
    QFont symbolFont_;
};

// A picture painted once into a pixmap and drawn from it afterwards.
class ChildrenPicture : public QWidget {
    Q_OBJECT
  public:
    using Painter = void (*)(QPainter&);
    // `paint` draws in the coordinates of the parent widget.
    ChildrenPicture(QWidget* parent, Painter paint);
    // A picture whose frames are given (the sign).
    explicit ChildrenPicture(QWidget* parent);
    void setFrames(std::array<QPixmap, 4> frames);
    void setFrame(int frame);
    int frame() const { return frame_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Painter paint_ = nullptr;
    QPixmap cache_;
    std::array<QPixmap, 4> frames_;
    int frame_ = 0;
};

// A finger circle: 20 x 20, red.
class ChildrenCircleShape : public QWidget {
    Q_OBJECT
  public:
    explicit ChildrenCircleShape(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace teclora
