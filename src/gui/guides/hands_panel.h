// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One picture of the on-screen hands (both hands, or the right hand alone for the keypad course) with
// the markers of its fingers, painted as one widget. The picture is rendered once, on the first paint;
// a change of the markers repaints only the circles that changed.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "core/guides/hands_guide.h"

namespace teclora {

class HandsPanelView : public QWidget {
    Q_OBJECT
  public:
    HandsPanelView(const HandsView& markers, HandsPanel panel, QWidget* parent);
    // The centre of a marker of this panel, in this widget's coordinates.
    QPoint markerCentre(HandMarker id) const;
    // The markers changed: repaints the circles of this panel that now look different.
    void markersChanged();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    const HandsView& markers_;
    HandsPanel panel_;
    QString picture_;
    QRect pictureRect_;
    QPixmap rendered_;
    HandsView shown_;  // what the last repaint was asked to show
};

}  // namespace teclora
