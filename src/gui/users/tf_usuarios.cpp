// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/users/tf_usuarios.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "core/foundation/cp1252.h"
#include "gui/app/window_services.h"
#include "gui/common/placement.h"
#include "gui/foundation/dialogs.h"
#include "gui/users/click_label.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// Width of the painted picture panel. Every caption, field and action label is placed at
// kPictureWidth + 16 so the controls start just right of it, and paintEvent derives the panel from
// it: x 10 to 128, 118 px wide.
constexpr int kPictureWidth = 128;

// Set on the dialog itself in the constructor, so both the combo box and the password box pick it
// up as children.
const char* kFieldStyle =
    "QComboBox, QLineEdit { background: white; color: #1B2A4A; border: 1px solid #8EA6C8; border-radius: 4px;"
    " padding: 2px 6px; font: 13px 'Arial'; }"
    " QComboBox:focus, QLineEdit:focus { border: 2px solid #2F6FD0; }"
    " QComboBox::drop-down { border: none; width: 18px; }"
    // Styling the drop-down takes the style's arrow away: the list shows it is a list with ours.
    " QComboBox::down-arrow { image: url(:/foundation/combo_arrow.svg); width: 10px; height: 6px; }"
    " QComboBox::down-arrow:disabled { image: none; }";

}  // namespace

// Frameless, so there is no system title bar or frame: paintEvent draws the background and a 1 px
// border, and keyPressEvent handles Return.
TFUsuarios::TFUsuarios(WindowServices& services, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), services_(services) {
    setObjectName("FUsuarios");
    // The fixed size matches the children's geometry; for example, the prompt is 403 - 128 - 28 =
    // 247 px wide from x 144, ending at 391, 12 px short of the right edge.
    setFixedSize(403, 241);
    setStyleSheet(kFieldStyle);
    const QString caption = "color: #1B2A4A; font: bold 12px 'Arial';";

    labelPrompt_ = new QLabel(this);
    labelPrompt_->setObjectName("LabelIndicacion");
    labelPrompt_->setGeometry(kPictureWidth + 16, 14, 403 - kPictureWidth - 28, 56);
    labelPrompt_->setWordWrap(true);
    labelPrompt_->setStyleSheet("color: #1B2A4A; font: 13px 'Arial';");

    labelNombre_ = new QLabel(this);
    labelNombre_->setObjectName("LabelNombre");
    labelNombre_->setGeometry(kPictureWidth + 16, 76, 200, 18);
    labelNombre_->setStyleSheet(caption);
    comboNombre_ = new QComboBox(this);
    comboNombre_->setObjectName("CBNombre");
    comboNombre_->setGeometry(kPictureWidth + 16, 95, 245, 28);
    // NoInsert keeps the list limited to the users read in FormShow; a name typed in registration
    // mode stays as edit text and is read back through currentText().
    comboNombre_->setInsertPolicy(QComboBox::NoInsert);
    comboNombre_->setMaxVisibleItems(12);

    labelClave_ = new QLabel(this);
    labelClave_->setObjectName("LabelClave");
    labelClave_->setGeometry(kPictureWidth + 16, 130, 200, 18);
    labelClave_->setStyleSheet(caption);
    editClave_ = new QLineEdit(this);
    editClave_->setObjectName("EditClave");
    editClave_->setGeometry(kPictureWidth + 16, 149, 245, 28);

    const QString action = "color: #1B2A4A; font: bold 13px 'Arial';";
    labelAceptar_ = new ClickLabel(ClickLabel::Icon::Accept, this);
    labelAceptar_->setObjectName("LabelAceptar");
    labelAceptar_->setGeometry(kPictureWidth + 16, 196, 115, 30);
    labelAceptar_->setStyleSheet(action);
    // Both action labels go through the same handlers as the keyboard: Return reaches
    // BtnAceptarClick and Escape reaches reject.
    labelAceptar_->onClick = [this] { BtnAceptarClick(); };
    labelCancelar_ = new ClickLabel(ClickLabel::Icon::Cancel, this);
    labelCancelar_->setObjectName("LabelCancelar");
    labelCancelar_->setGeometry(kPictureWidth + 140, 196, 120, 30);
    labelCancelar_->setStyleSheet(action);
    labelCancelar_->onClick = [this] { BtnCancelarClick(); };

    // Sets the texts once at construction; FormShow calls this again on every show, so the prompt
    // follows a mode set with setMode after construction.
    ApplyLanguage();
}

// Only stores the name and configuration; the file is read in FormShow on each show, so a change
// takes effect the next time the dialog appears.
void TFUsuarios::setUsersFile(std::string fileName, IniStoreConfig config) {
    fileName_ = std::move(fileName);
    config_ = std::move(config);
}

// In registration mode the combo box is editable and this is the typed text; in log-in mode it is
// the selected user, or empty when the list is empty.
std::string TFUsuarios::name() const {
    return fromQString(comboNombre_->currentText());
}

std::string TFUsuarios::password() const {
    return fromQString(editClave_->text());
}

void TFUsuarios::ApplyLanguage() {
    const Language& lang = services_.context.language;
    setWindowTitle(toQString(lang.text(Txt::UsersTitle)));
    labelNombre_->setText(toQString(lang.text(Txt::UsersName)));
    labelClave_->setText(toQString(lang.text(Txt::UsersPassword)));
    labelAceptar_->setText(toQString(lang.text(Txt::ButtonAccept)));
    labelCancelar_->setText(toQString(lang.text(Txt::ButtonCancel)));
    labelPrompt_->setText(toQString(
        lang.text(mode_ == UsersDialogMode::Register ? Txt::UsersPromptRegister : Txt::UsersPromptLogIn)));
}

// The base class runs first, then FormShow, so every showing reloads the user list from disk and
// clears the password.
void TFUsuarios::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

void TFUsuarios::FormShow() {
    editClave_->clear();
    // The old list and fields are cleared before the read, so a failed read leaves an empty list
    // rather than the previous one.
    users_.clear();
    comboNombre_->clear();
    try {
        IniStore store(fileName_, false, config_);
        users_ = listUsers(store);
    } catch (const IniStoreError& e) {
        // A file it cannot trust lists nobody: the learner reads why instead of garbled names.
        services_.dialogs.ShowMessageBox(storeErrorMessage(e, services_.context.language.value()),
                                         MessageKind::Error);
    } catch (const std::exception& e) {
        services_.dialogs.ShowMessageBox(std::string(e.what()), MessageKind::Error);
    }
    QStringList names;
    names.reserve(static_cast<int>(users_.size()));
    for (const auto& u : users_) names << toQString(u.name);
    comboNombre_->addItems(names);
    // Registering: editable, nothing selected and empty text so a new name is typed. Logging in:
    // the first user is preselected when there is any.
    const bool registering = mode_ == UsersDialogMode::Register;
    comboNombre_->setEditable(registering);
    if (registering) {
        comboNombre_->setCurrentIndex(-1);
        comboNombre_->setEditText(QString());
    } else if (comboNombre_->count() > 0) {
        comboNombre_->setCurrentIndex(0);
    }
    // The password is shown as typed when registering and masked when logging in.
    editClave_->setEchoMode(registering ? QLineEdit::Normal : QLineEdit::Password);
    ApplyLanguage();
    centerOnScreen(this);
    // Focus goes to the password because in log-in mode the name is already chosen.
    editClave_->setFocus();
}

void TFUsuarios::BtnAceptarClick() {
    const std::string typedName = name();
    const std::string typedPassword = password();
    // Each check returns an optional refusal; when one is set, its message is shown and the dialog
    // stays open with the typed values.
    const auto refusal = mode_ == UsersDialogMode::LogIn
                             ? checkLogIn(users_, typedName, typedPassword)
                             : checkRegistration(users_, typedName, typedPassword,
                                                 services_.context.language.value());
    if (refusal) {
        services_.dialogs.ShowMessageBox(refusal->message, refusal->kind);
        return;
    }
    // Plays the RECARGA sound from the first module that has it, Library before Program; the break
    // keeps it to one sound.
    for (SoundModule module : {SoundModule::Library, SoundModule::Program}) {
        if (services_.sounds.hasSound(module, "RECARGA")) {
            services_.sounds.play(module, "RECARGA", false);
            break;
        }
    }
    // Closes with Accepted; the caller then reads name() and password().
    accept();
}

void TFUsuarios::BtnCancelarClick() {
    reject();
}

void TFUsuarios::keyPressEvent(QKeyEvent* e) {
    // Both Return and keypad Enter run the same checks as the Accept label; all other keys go to
    // QDialog, whose handling makes Escape reject.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        BtnAceptarClick();
        return;
    }
    QDialog::keyPressEvent(e);  // Escape cancels
}

void TFUsuarios::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, height());
    bg.setColorAt(0, QColor(0xF7, 0xFA, 0xFF));
    bg.setColorAt(1, QColor(0xDD, 0xE8, 0xF7));
    p.fillRect(rect(), bg);
    // The picture: a learner before a keyboard, on a blue panel.
    const QRectF panel(10, 10, kPictureWidth - 10, height() - 20);
    QLinearGradient side(panel.topLeft(), panel.bottomLeft());
    side.setColorAt(0, QColor(0x3A, 0x7B, 0xD5));
    side.setColorAt(1, QColor(0x1F, 0x4E, 0x9A));
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    p.drawRoundedRect(panel, 12, 12);
    const double cx = panel.center().x();
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 235));
    p.drawEllipse(QPointF(cx, 68), 24, 24);
    QPainterPath body;
    body.moveTo(cx - 40, 150);
    body.cubicTo(cx - 40, 104, cx + 40, 104, cx + 40, 150);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0xF0, 0xC0, 0x00));
    p.drawRoundedRect(QRectF(cx - 46, 162, 92, 34), 6, 6);
    p.setBrush(QColor(0x1F, 0x4E, 0x9A));
    // Three rows of seven keys on a 12 px pitch: the first key starts at cx - 41 and the last ends
    // at cx - 41 + 72 + 9 = cx + 40. Rows sit at y 166, 175 and 184, ending at 190. All of this
    // lies inside the yellow board, which runs from cx - 46 to cx + 46 and from y 162 to 196.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 7; ++col)
            p.drawRoundedRect(QRectF(cx - 41 + col * 12, 166 + row * 9, 9, 6), 1.5, 1.5);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8E, 0xA6, 0xC8), 1));
    // Shrunk by one pixel so the 1 px border lies inside the widget on the right and bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace teclora
