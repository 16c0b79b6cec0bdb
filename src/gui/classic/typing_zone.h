// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PanelLineas: the typing zone. The segment to copy, the keys typed under it with the arrow at the
// next character, the next line when asked for, and the message line for errors and hints.

#include <QFont>
#include <QObject>
#include <span>
#include <vector>

#include "core/classic/segments.h"
#include "core/classic/window_layout.h"

class QLabel;
class QWidget;

namespace teclora {

class RoundedShape;
class SvgPicture;
class TypedPaintBox;

class TypingZone : public QObject {
  public:
    TypingZone(QWidget& window, const QFont& font);

    QWidget* panel() const { return panelLineas_; }
    // The pieces a press on which moves the window, as its caption would.
    std::vector<QWidget*> backgrounds() const;

    void showSegments(const QString& shown, const QString& next);
    // The keys typed on the segment, and the arrow moved to `typedWidth` past the first.
    void showTyped(std::span<const TypedKey> record, int typedWidth);
    void showArrow(bool visible);
    void showMessage(const QString& text);
    void placeArrow();

    void setTypingFont(const QFont& font);
    // The zone's height with the line to copy in `copyFont`.
    int heightFor(const QFont& copyFont, bool nextShown) const;
    // Laid out `width` wide with lines `copyHeight` high; returns the width the text may take.
    int layout(int width, int copyHeight, bool nextShown);
    // The width the text may take now.
    int textWidth() const;

    void applyColours(const AppearanceValues& look);
    void setCopyColour(const QColor& colour);
    void setHint(const QString& hint);

  private:
    ZoneParts parts(int copyHeight, bool nextShown) const;

    int typedWidth_ = 0;
    QWidget* panelLineas_ = nullptr;
    RoundedShape* shapeLineas_ = nullptr;
    QLabel* labelACopiar_ = nullptr;
    SvgPicture* imgFlecha_ = nullptr;
    TypedPaintBox* pbEscrito_ = nullptr;
    QLabel* labelSiguiente_ = nullptr;
    QLabel* labelError_ = nullptr;
};

}  // namespace teclora
