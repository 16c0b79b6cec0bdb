// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard course's three painted views of the text (the fixed line with its pointer, the line
// running through the magnifier, the full text) and the header's face. Each paints from the values the
// window hands it; none holds a rule.

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "core/courses/keyboard_course_options.h"

class QScrollBar;

namespace teclora {

QFont courierFont(int pixels, bool bold = true);

// The magnifier's shape filled in `box` (the lens), with its rim and handle.
void paintMagnifier(QPainter& p, const QRectF& box, MagnifierShape shape, const QColor& fill);

// PanelLinea: the model line (LabelACopiar), the typed part over it (LabelTapador), the typed text one row
// lower (EditEscrito) and the pointer over the next letter (PanelApuntador).
class FixedLineView : public QWidget {
    Q_OBJECT
  public:
    explicit FixedLineView(QWidget* parent = nullptr);

    struct Look {
        QColor text, background;
        bool letterVisible = true, pointerVisible = true, fallingLetters = true;
    };
    void setLook(const Look& look);
    void setLine(const QString& model, int typedLength, const QString& pointerText);

    const QString& model() const { return model_; }
    QString typed() const { return model_.left(typed_); }
    const QString& pointerText() const { return pointer_; }
    // LabelACopiar's left and the pointer's left (its left + the typed part's width - 1).
    int lineLeft() const { return kLeft; }
    int pointerLeft() const;
    QFont lineFont() const { return lineFont_; }
    // The letter just typed drops from the model line to the row below (falling letters on).
    bool dropping() const { return dropTimer_.isActive(); }
    void finishDrop();

  protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

  private:
    QRect dropRect() const;
    // What depends on the pointer's place: the part a move along the line repaints.
    QRect pointerBand() const;
    void layOut(const QString& model);
    // The width of the line's first `letters` letters.
    int advance(int letters) const;

    static constexpr int kLeft = 20;
    static constexpr int kLineTop = 40;
    static constexpr int kRowHeight = 23;
    static constexpr int kArrowHalfWidth = 7;
    static constexpr int kDropMs = 120;
    // A few frames of its own pace, not the screen's; only the letter's column is repainted.
    static constexpr int kDropFrameMs = 30;
    Look look_;
    QTimer dropTimer_;
    QElapsedTimer dropClock_;
    int dropIndex_ = -1;
    QFont lineFont_, pointerFont_;
    QString model_;
    QStaticText line_;           // the model line, shaped once
    std::vector<int> advances_;  // the width of its first i letters
    int textTop_ = 0;            // the text's top in a row, as drawText centres it
    int typed_ = 0;
    QString pointer_;
};

// PanelLineaNueva: the typed part (LabelI, right-aligned), the magnifier (ShapeLupa) with the next letter
// (LabelC) and the rest of the line (LabelD).
class MagnifierLineView : public QWidget {
    Q_OBJECT
  public:
    explicit MagnifierLineView(QWidget* parent = nullptr);

    struct Look {
        QColor background, typed, rest, magnifier, letter;
        MagnifierShape shape = MagnifierShape::Circle;
    };
    void setLook(const Look& look);
    void setParts(const QString& typed, const QString& letter, const QString& rest);
    // The blink: the letter drawn in the magnifier's colour (hidden) or its own.
    void setLetterShown(bool shown);
    bool letterShown() const { return letterShown_; }

    const QString& typedPart() const { return typed_; }
    const QString& letter() const { return letter_; }
    const QString& rest() const { return rest_; }
    QRect magnifierBox() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Look look_;
    QFont font_;
    QString typed_, letter_, rest_;
    bool letterShown_ = true;
};

// RichLec (typed letters recoloured) or MemoLec (plain, with the caret at the offset): the whole text,
// kept scrolled to the line being typed.
class FullTextView : public QWidget {
    Q_OBJECT
  public:
    FullTextView(bool coloured, QWidget* parent = nullptr);

    struct Look {
        QColor background, text, typed;
        QFont font;
    };
    void setLook(const Look& look);
    // The shown lines and where each starts in the full text.
    void setText(QStringList lines, std::vector<int> starts);
    // The offset of the next character and the numbered line it is on (for the scrolling).
    void setOffset(int offset);
    int offset() const { return offset_; }
    int firstVisibleLine() const;
    int horizontalScroll() const { return hScroll_; }
    // The characters drawn in the typed colour.
    int typedCount() const { return coloured_ ? offset_ : 0; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    int lineOfOffset(int offset) const;
    void scrollToOffset();
    int lineHeight() const;

    bool coloured_;
    Look look_;
    QStringList lines_;
    std::vector<int> starts_;
    int offset_ = 0;
    int hScroll_ = 0;
    QScrollBar* bar_;
};

// ImgCaraX: a smiling or sad face.
class FaceView : public QWidget {
    Q_OBJECT
  public:
    explicit FaceView(QWidget* parent = nullptr) : QWidget(parent) {}
    void setSmiling(bool smiling);
    bool smiling() const { return smiling_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool smiling_ = true;
};

}  // namespace teclora
