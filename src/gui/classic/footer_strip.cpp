// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/footer_strip.h"

#include <QLabel>
#include <QMouseEvent>

#include "core/foundation/version.h"
#include "gui/classic/classic_widgets.h"

namespace teclora {

FooterStrip::FooterStrip(QWidget& window) : QObject(&window) {
    panelInferior_ = new QWidget(&window);
    panelInferior_->setObjectName("PanelInferior");
    // The program's name is drawn in grey. Label4 is a 17 px wide label with no text at the
    // strip's left end, watched by this object's event filter.
    labelInferior_ = makeClassicLabel(panelInferior_, "LabelInferior", classicFont("Arial", 10), 0x808080);
    labelInferior_->setText(QString::fromUtf8("Teclora · ") + kVersionText);
    label4_ = new QLabel(panelInferior_);
    label4_->setObjectName("Label4");
    label4_->setGeometry(0, 0, 17, kFooterHeight);
    label4_->installEventFilter(this);
}

void FooterStrip::place(bool shown, int bottom, int width) {
    panelInferior_->setVisible(shown);
    if (!shown) return;
    panelInferior_->setGeometry(0, bottom - kFooterHeight, width, kFooterHeight);
    labelInferior_->adjustSize();
    // The name is centred: in a 600 px strip, a 120 px label lands at x 240.
    labelInferior_->move((width - labelInferior_->width()) / 2, 0);
}

bool FooterStrip::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on Label4 while not busy is taken. That event is consumed even
    // when no handler is set, and every other event passes on.
    if (watched != label4_ || event->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || busy()) return false;
    if (onAppearanceSwitch) onAppearanceSwitch();
    return true;
}

}  // namespace teclora
