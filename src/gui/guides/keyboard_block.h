// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One block of the on-screen keyboard (the main block or the numeric keypad) painted as one widget
// from the keyboard's model: rounded keys in their colours, the Spanish Enter as one L-shaped key,
// the captions in the keyboard font. A repaint paints only the keys in the part exposed, and a change
// of light repaints only the keys whose colour changed.

#include <QPainterPath>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/guides/keyboard_guide.h"

namespace teclora {

class KeyBlockView : public QWidget {
    Q_OBJECT
  public:
    // `pressed` gets the caption of the key under the mouse (empty off the keys) before the window
    // starts dragging.
    KeyBlockView(const KeyboardGuide& guide, KeyBlock block, std::function<void(const std::string&)> pressed,
                 QWidget* parent);

    // The layout changed (language): shapes and captions are made again.
    void relayout();
    // The guide's colours changed: repaints the keys that now look different, and nothing else.
    void keysChanged();
    // The centre of a key, in this widget's coordinates.
    QPoint keyCentre(KeyId id) const;

    // A colour that replaces the guide's for a key (the error heat map paints the keyboard this way);
    // no colour keeps the guide's. The Enter key asks for `Intro2`. An empty hook paints the guide.
    using ColourOverride = std::function<std::optional<WindowsColor>(KeyId)>;
    void setColourOverride(ColourOverride colours);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    struct CaptionLine {
        QString text;
        QPointF baseline;
    };
    struct KeyPaint {
        bool drawn = false;  // visible and not part of another key's shape
        QPainterPath shape, lip, shine;
        QFont font;
        std::vector<CaptionLine> caption;
    };

    void prepare();
    static void layoutCaption(KeyPaint& kp, const PlacedKey& key);
    void paintKey(QPainter& p, KeyId id, const QColor& fill) const;
    std::optional<WindowsColor> overrideOf(KeyId id) const;
    // The colour a drawn key shows now.
    WindowsColor shownColor(KeyId id) const;
    QRect keyRect(KeyId id) const;

    const KeyboardGuide& guide_;
    KeyBlock block_;
    std::function<void(const std::string&)> pressed_;
    ColourOverride override_;
    std::array<KeyPaint, kKeyCount> keys_;
    bool prepared_ = false;
    std::array<WindowsColor, kKeyCount> shown_{};  // what the last repaint was asked to show
};

}  // namespace teclora
