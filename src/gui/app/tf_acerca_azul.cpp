/*
 * Builds the frameless About dialog. It shows a title with the version, a word-wrapped text and a
 * close button. The text holds the translated description, the build text and an optional web
 * address. The constructor lays out the widgets and then calls ApplyLanguage, which reads every
 * text from the Language held by reference. Calling it again later shows the texts in whatever
 * language that object then holds. The button, Escape, Return and Enter all close the dialog with
 * accept.
 */
#include "gui/app/tf_acerca_azul.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/foundation/language.h"
#include "core/foundation/version.h"
#include "core/users/html_export.h"
#include "gui/foundation/foundation_resources.h"
#include "platform/qt_text.h"

namespace teclora {

TFAcercaAzul::TFAcercaAzul(const Language& language, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), language_(language) {
    setObjectName("FAcercaAzul");
    setFixedSize(420, 230);
    setStyleSheet(
        "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1F4FA8, stop:1 #0B1F4A);"
        " border: 2px solid #7FB2FF; } QLabel { color: white; background: transparent; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    labelTitle_ = new QLabel(this);
    labelTitle_->setObjectName("LabelTitulo");
    labelTitle_->setStyleSheet("font: bold italic 30px 'Arial'; color: #FFFF66;");
    labelTitle_->setAlignment(Qt::AlignCenter);
    labelText_ = new QLabel(this);
    labelText_->setObjectName("LabelTexto");
    labelText_->setWordWrap(true);
    labelText_->setAlignment(Qt::AlignCenter);
    labelText_->setStyleSheet("font: 13px 'Arial';");
    btnCerrar_ = new QPushButton(this);
    btnCerrar_->setObjectName("BtnCerrar");
    btnCerrar_->setCursor(pointingCursor());
    btnCerrar_->setStyleSheet(
        "QPushButton { color: navy; background: white; font: bold 13px 'Arial';"
        " border-radius: 4px; padding: 4px 18px; }");
    connect(btnCerrar_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(labelTitle_);
    layout->addWidget(labelText_, 1);
    layout->addWidget(btnCerrar_, 0, Qt::AlignCenter);
    // Texts are filled only once all three widgets exist, since ApplyLanguage uses each of them.
    ApplyLanguage();
}

void TFAcercaAzul::ApplyLanguage() {
    labelTitle_->setText(QString("Teclora ") + kVersionText);
    QString text =
        toQString(language_.text(Txt::AboutDescription)) + "\n\n" + QString::fromLatin1(kBuildText);
    // The web line is added only when the address is not empty.
    if (*kProgramWebAddress != '\0') text += "\n" + QString::fromLatin1(kProgramWebAddress);
    labelText_->setText(text);
    btnCerrar_->setText(toQString(language_.text(Txt::ButtonClose)));
}

void TFAcercaAzul::keyPressEvent(QKeyEvent* e) {
    // Other keys are neither handled here nor passed on to QDialog.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) accept();
}

}  // namespace teclora
