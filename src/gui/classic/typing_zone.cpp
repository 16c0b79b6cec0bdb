// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/typing_zone.h"

#include <QLabel>

#include "gui/classic/classic_widgets.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/windows_color.h"

namespace teclora {
namespace {

// `kZoneBorder` is the gap between the panel's edge and the rounded shape; `layout` insets the
// shape by one pixel less than this.
constexpr int kZoneBorder = 10;
constexpr int kZonePadding = 12;  // the text keeps clear of the zone's rounded edge

}  // namespace

// The zone's widgets are children of `panelLineas_`. The arrow starts hidden at 14×23, and mouse
// events pass through it to the panel.
TypingZone::TypingZone(QWidget& window, const QFont& font) : QObject(&window) {
    panelLineas_ = new QWidget(&window);
    panelLineas_->setObjectName("PanelLineas");
    shapeLineas_ = new RoundedShape(panelLineas_, "ShapeLineas", 12);
    labelACopiar_ = makeClassicLabel(panelLineas_, "LabelACopiar", font, 0);
    labelSiguiente_ = makeClassicLabel(panelLineas_, "LabelSiguiente", font, 0x808080);
    pbEscrito_ = new TypedPaintBox(panelLineas_);
    pbEscrito_->setTypingFont(font);
    imgFlecha_ = new SvgPicture(panelLineas_);
    imgFlecha_->setObjectName("ImgFlecha");
    imgFlecha_->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgFlecha_->resize(14, 23);
    imgFlecha_->hide();
    // The message line has its own font and colour and is centred.
    labelError_ = makeClassicLabel(panelLineas_, "LabelError", errorLineFont(), kErrorLineColour);
    labelError_->setAlignment(Qt::AlignCenter);
}

std::vector<QWidget*> TypingZone::backgrounds() const {
    // Every piece of the zone is listed, so a press anywhere in it moves the window; `setHint`
    // puts its tooltip on the same pieces.
    return {panelLineas_, labelACopiar_, labelSiguiente_, pbEscrito_, imgFlecha_, labelError_};
}

void TypingZone::showSegments(const QString& shown, const QString& next) {
    labelACopiar_->setText(shown);
    labelSiguiente_->setText(next);
}

void TypingZone::showTyped(std::span<const TypedKey> record, int typedWidth) {
    pbEscrito_->setRecord(record);
    // The width is kept so `placeArrow` can set the arrow's x again without new typing.
    typedWidth_ = typedWidth;
    placeArrow();
}

void TypingZone::showArrow(bool visible) {
    imgFlecha_->setVisible(visible);
}

void TypingZone::showMessage(const QString& text) {
    labelError_->setText(text);
}

void TypingZone::placeArrow() {
    // The arrow's x is the typed width, plus the paint box's x, plus 1; its y is kept. Typed 120
    // with the box at 19 puts it at 140.
    imgFlecha_->move(typedWidth_ + pbEscrito_->x() + 1, imgFlecha_->y());
}

void TypingZone::setTypingFont(const QFont& font) {
    labelACopiar_->setFont(font);
    labelSiguiente_->setFont(font);
    pbEscrito_->setTypingFont(font);
}

// The next line is as high as the line to copy; the message line's height comes from its own font.
ZoneParts TypingZone::parts(int copyHeight, bool nextShown) const {
    ZoneParts parts;
    parts.copyHeight = copyHeight;
    parts.errorHeight = QFontMetrics(labelError_->font()).height();
    parts.nextHeight = parts.copyHeight;
    parts.nextShown = nextShown;
    return parts;
}

int TypingZone::heightFor(const QFont& copyFont, bool nextShown) const {
    // Runs the same stacking as `layout` but changes no widget, so the caller can size the window
    // first.
    return stackZone(parts(QFontMetrics(copyFont).height(), nextShown)).height;
}

int TypingZone::layout(int w, int copyHeight, bool nextShown) {
    const ZoneParts p = parts(copyHeight, nextShown);
    const ZoneStack s = stackZone(p);
    panelLineas_->resize(w, s.height);
    // The shape starts one pixel inside the border on each side. With `w` = 800 it sits at x 9 and
    // is 782 wide.
    shapeLineas_->setGeometry(kZoneBorder - 1, kZoneBorder - 1, w - 2 * kZoneBorder + 2,
                              s.height - 2 * kZoneBorder + 2);
    // `textWidth` reads the shape just resized, 24 px narrower than it; 782 gives 758. The shape
    // must be placed before this line.
    const int x = shapeLineas_->x() + kZonePadding;
    const int innerWidth = textWidth();
    labelACopiar_->setGeometry(x, s.copyTop, innerWidth, p.copyHeight);
    // The typed-keys box is 2 px further left and 4 px wider than the text lines.
    pbEscrito_->setGeometry(x - 2, s.typedTop, innerWidth + 4, p.copyHeight);
    // Only the arrow's y changes here; its x stays until `showTyped` or `placeArrow`.
    imgFlecha_->move(imgFlecha_->x(), s.arrowTop);
    labelSiguiente_->setGeometry(x, s.nextTop, innerWidth, p.copyHeight);
    labelSiguiente_->setVisible(nextShown);
    labelError_->setGeometry(x, s.errorTop, innerWidth, p.errorHeight);
    return innerWidth;
}

int TypingZone::textWidth() const {
    return shapeLineas_->width() - 2 * kZonePadding;
}

void TypingZone::applyColours(const AppearanceValues& look) {
    shapeLineas_->setColours(fromWindowsColor(look.zoneBrush), fromWindowsColor(look.zonePen));
    // The arrow picture is reloaded from the appearance's arrow choice; any value other than brown
    // gives the white one.
    imgFlecha_->load(look.arrow == ArrowPicture::Brown ? QStringLiteral(":/classic/arrow_brown.svg")
                                                       : QStringLiteral(":/classic/arrow_white.svg"));
}

void TypingZone::setCopyColour(const QColor& colour) {
    setTextColour(labelACopiar_, colour);
    // The typed keys are painted on the zone's own brush in the copy colour.
    pbEscrito_->setColours(shapeLineas_->brush(), colour);
}

void TypingZone::setHint(const QString& hint) {
    for (QWidget* w : backgrounds()) w->setToolTip(hint);
}

}  // namespace teclora
