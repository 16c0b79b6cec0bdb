#include "gui/exams/tf_generando_html.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "core/foundation/language.h"
#include "gui/common/placement.h"
#include "platform/qt_text.h"

namespace teclora {

TFGenerandoHTML::TFGenerandoHTML(const Language& language, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), language_(language) {
    setObjectName("FGenerandoHTML");
    setFixedSize(420, 70);
    setStyleSheet("QDialog { background: #1F3A93; border: 2px solid #F0C000; }");
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setObjectName("LabelGenerando");
    label_->setAlignment(Qt::AlignCenter);
    label_->setStyleSheet("color: white; font: bold 13px 'Arial';");
    layout->addWidget(label_);
}

void TFGenerandoHTML::showNotice() {
    label_->setText(toQString(language_.text(Txt::ResultsGeneratingPage)));
    centerOnScreen(this);
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFGenerandoHTML::hideNotice() {
    hide();
}

QString TFGenerandoHTML::text() const {
    return label_->text();
}

}  // namespace teclora
