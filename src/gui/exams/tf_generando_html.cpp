/*
 * A frameless, always-on-top notice with a centred label and a Cancel button that shows only
 * during a document conversion. showNotice and showConversionNotice set the size, modality, text
 * and button, then present shows the notice and paints it at once. During a conversion the caller
 * polls keepWaiting, which runs pending events and reports whether Cancel was clicked or Escape
 * pressed. hideNotice hides the notice and drops its modality. cancelRequested_ is cleared only
 * when a conversion notice starts.
 */
#include "gui/exams/tf_generando_html.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/foundation/language.h"
#include "gui/common/placement.h"
#include "platform/qt_text.h"

namespace teclora {

TFGenerandoHTML::TFGenerandoHTML(const Language& language, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), language_(language) {
    setObjectName("FGenerandoHTML");
    setFixedSize(420, 70);
    setStyleSheet(
        "QDialog { background: #1F3A93; border: 2px solid #F0C000; }"
        " QPushButton { background: #F0C000; color: #1F3A93; font: bold 12px 'Arial'; border: none;"
        " border-radius: 4px; padding: 3px 14px; } QPushButton:hover { background: #FFD84A; }");
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setObjectName("LabelGenerando");
    label_->setAlignment(Qt::AlignCenter);
    label_->setStyleSheet("color: white; font: bold 13px 'Arial';");
    layout->addWidget(label_);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName("BtnCancelar");
    cancel_->hide();
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
}

void TFGenerandoHTML::present() {
    centerOnScreen(this);
    show();
    raise();
    repaint();
    // User input is left out so the notice paints before the caller's blocking work, without
    // clicks reaching other windows meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFGenerandoHTML::showNotice() {
    // The conversion notice grows the height to 96 for its button, so the plain notice sets 70
    // again.
    setFixedSize(420, 70);
    setWindowModality(Qt::NonModal);
    cancel_->hide();
    label_->setText(toQString(language_.text(Txt::ResultsGeneratingPage)));
    present();
}

void TFGenerandoHTML::showConversionNotice() {
    cancelRequested_ = false;
    setFixedSize(420, 96);
    // While the document loads, the window that asked for it takes no keys or clicks.
    setWindowModality(Qt::ApplicationModal);
    label_->setText(QString::fromUtf8("Cargando el documento de Word..."));
    cancel_->setText(toQString(language_.text(Txt::ButtonCancel)));
    cancel_->show();
    present();
}

bool TFGenerandoHTML::keepWaiting() {
    // All events, input included, are processed for at most 20 ms, so a Cancel click or Escape is
    // delivered while the caller loops.
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !cancelRequested_;
}

void TFGenerandoHTML::hideNotice() {
    hide();
    setWindowModality(Qt::NonModal);
    cancel_->hide();
}

void TFGenerandoHTML::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && cancel_->isVisible()) {
        cancelRequested_ = true;
        return;
    }
    // Without the Cancel button, Escape goes to QDialog, whose reject is overridden below and does
    // not close the notice.
    QDialog::keyPressEvent(e);
}

void TFGenerandoHTML::reject() {
    // The notice closes itself when the work is done; Escape only asks to cancel a conversion.
    if (cancel_->isVisible()) cancelRequested_ = true;
}

QString TFGenerandoHTML::text() const {
    return label_->text();
}

}  // namespace teclora
