// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guides/hands_panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "gui/foundation/windows_color.h"
#include "gui/guides/guide_window.h"
#include "gui/guides/guides_resources.h"
#include "platform/qt_text.h"

namespace teclora {

// The view keeps a reference to `markers` rather than a copy, so whoever owns that `HandsView`
// changes what is drawn by assigning to it and then calling `markersChanged()`.
HandsPanelView::HandsPanelView(const HandsView& markers, HandsPanel panel, QWidget* parent)
    : QWidget(parent), markers_(markers), panel_(panel) {
    // One flag picks the object name, the size and the picture: 191 pixels tall for both hands,
    // 209 for the right hand.
    const bool both = panel == HandsPanel::BothHands;
    setObjectName(both ? "PanelManos" : "PanelManoDerecha");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pictures are drawn in the panels' own coordinates, so the fingertips fall under the markers.
    resize(both ? kHandsWidth : kRightHandWidth, both ? 191 : 209);
    picture_ = both ? kPictureBothHands : kPictureRightHand;
    // Starting `shown_` equal to the markers means the first `markersChanged()` invalidates only
    // markers changed since construction; the first paint draws everything anyway.
    shown_ = markers_;
}

namespace {
QRect markerRect(const MarkerDef& d) {
    // One pixel of margin on each side, so the update region also covers the antialiased edge of
    // the circle's 1.2-pixel outline.
    return QRect(d.left, d.top, kMarkerSize, kMarkerSize).adjusted(-1, -1, 1, 1);
}
}  // namespace

// Both panels read the same markers, so each view skips the other panel's markers and invalidates
// only its own circles that differ from `shown_`.
void HandsPanelView::markersChanged() {
    for (const MarkerDef& d : handMarkers()) {
        const auto i = static_cast<std::size_t>(d.id);
        if (d.panel != panel_ || markers_[i] == shown_[i]) continue;
        shown_[i] = markers_[i];
        update(markerRect(d));
    }
}

void HandsPanelView::paintEvent(QPaintEvent* e) {
    const qreal ratio = devicePixelRatioF();
    // The picture is rendered again only on the first paint or when the device pixel ratio
    // changes, for example when the window moves to a screen with other scaling.
    if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio) {
        initGuidesResources();
        // Sized in device pixels, with the ratio set, so the pixmap covers the widget in logical
        // pixels: a widget 100 wide at ratio 1.5 gets a pixmap 150 pixels wide.
        rendered_ = QPixmap(size() * ratio);
        rendered_.setDevicePixelRatio(ratio);
        // With `WA_OpaquePaintEvent` nothing is erased underneath, so the transparent parts of the
        // SVG need this background.
        rendered_.fill(fromWindowsColor(kGuideBackground));
        QSvgRenderer svg(picture_);
        QPainter pp(&rendered_);
        pp.setRenderHint(QPainter::Antialiasing);
        svg.render(&pp, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, rendered_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(guideFont(GuideFont::Courier, 13, false));
    for (const MarkerDef& d : handMarkers()) {
        const MarkerView& m = markers_[static_cast<std::size_t>(d.id)];
        // Only markers of this panel that are visible and lie in the exposed rectangle are drawn.
        if (d.panel != panel_ || !m.visible || !e->rect().intersects(markerRect(d))) continue;
        // The half-pixel inset puts the outline on pixel centres.
        const QRectF circle(d.left + 0.5, d.top + 0.5, kMarkerSize - 1, kMarkerSize - 1);
        const QColor fill = fromWindowsColor(m.color);
        p.setPen(QPen(fill.darker(220), 1.2));
        p.setBrush(fill);
        p.drawEllipse(circle);
        p.setPen(Qt::black);
        p.drawText(circle, Qt::AlignCenter, toQString(m.caption));
    }
}

QPoint HandsPanelView::markerCentre(HandMarker id) const {
    const MarkerDef& d = handMarker(id);
    return {d.left + kMarkerSize / 2, d.top + kMarkerSize / 2};
}

void HandsPanelView::mousePressEvent(QMouseEvent* e) {
    // Ignoring the press passes it to the parent guide window.
    e->ignore();  // the window drags
}

}  // namespace teclora
