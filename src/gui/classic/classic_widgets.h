// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small drawn pieces of the classic course window: rounded background shapes, the paint box of
// the typed keys, and the fonts it uses.

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <span>
#include <string_view>
#include <vector>

#include "core/classic/segments.h"
#include "core/foundation/colored_label_colors.h"

class QLabel;

namespace teclora {

// Arial, Courier New and Verdana, with their metric twins on this system; sized in pixels, kerning
// off so a text measures as the sum of its characters and the arrow lands under the next one.
QFont classicFont(const char* family, int pixels, bool bold = false, bool italic = false);

// The typing zone's letters in both course windows: the line to copy, and the error line under it.
constexpr int kCopyPixels = 37;
constexpr int kErrorPixels = 27;
inline QFont copyLineFont() {
    return classicFont("Courier New", kCopyPixels, true);
}
inline QFont errorLineFont() {
    return classicFont("Courier New", kErrorPixels, true, true);
}

// A plain-text label named as its component, in `font` and a Windows colour (0x00BBGGRR).
QLabel* makeClassicLabel(QWidget* parent, const char* name, const QFont& font, WindowsColor colour);

// The width of CP1252 text in `metrics`, control characters counted as the placeholders drawn for
// them.
int typedTextWidth(const QFontMetrics& metrics, std::string_view text);

// A rectangle with rounded corners filled with a brush colour and edged with a pen colour (the
// Shape components). Clicks fall through to the panel behind it.
class RoundedShape : public QWidget {
  public:
    explicit RoundedShape(QWidget* parent, const char* name, int radius = 12);
    void setColours(const QColor& brush, const QColor& pen);
    QColor brush() const { return brush_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::white;
    int radius_;
};

// PBEscrito: the keys typed on the shown segment, hits in the copy colour and misses in red, drawn
// one after the other from x = 2 on a background of the zone's brush.
class TypedPaintBox : public QWidget {
  public:
    explicit TypedPaintBox(QWidget* parent);
    void setRecord(std::span<const TypedKey> record);
    void setColours(const QColor& background, const QColor& hit);
    void setTypingFont(const QFont& font);
    const std::vector<TypedKey>& record() const { return record_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::vector<TypedKey> record_;
    QColor background_ = Qt::white;
    QColor hit_ = Qt::darkBlue;
};

}  // namespace teclora
