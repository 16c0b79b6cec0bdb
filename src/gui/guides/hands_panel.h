// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One picture of the on-screen hands (both hands, or the right hand alone for the keypad course) with
// the markers of its fingers, painted as one widget. The picture is rendered once, on the first paint.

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

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    const HandsView& markers_;
    HandsPanel panel_;
    QString picture_;
    QRect pictureRect_;
    QPixmap rendered_;
};

}  // namespace teclora
