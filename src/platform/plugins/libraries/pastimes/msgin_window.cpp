// SPDX-License-Identifier: GPL-3.0-or-later
#include "msgin_window.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVBoxLayout>
#include <cstring>

#include "pastime_style.h"
#include "pastime_windows.h"

namespace teclora::pastimes {
namespace {

// This is the only filter offered when saving a picture with a secret; chooseSavePath pairs it
// with the "png" suffix.
const QString kPngFilter = QStringLiteral("PNG (*.png)");

// Shows the chosen picture on a little easel, or an empty frame inviting to choose one.
class PicturePreview : public QWidget {
  public:
    // Holds no picture of its own; each repaint reads TFMsgIn::picture(), and refresh calls update
    // after every change.
    PicturePreview(TFMsgIn& window) : QWidget(&window), w_(window) {
        setObjectName(QStringLiteral("ImgDibujo"));
        setFixedSize(300, 260);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), style::kBoard);
        // The easel's legs.
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x3C), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(90, 230), QPointF(120, 40));
        p.drawLine(QPointF(210, 230), QPointF(180, 40));
        const QRectF frame(25, 25, 250, 185);
        style::paintCard(p, frame, style::kCard, QColor(0x8A, 0x5A, 0x3C), 6);
        const QRectF inner = frame.adjusted(10, 10, -10, -10);
        // A null picture means none has been chosen or painted yet, or playAgain cleared it.
        if (w_.picture().isNull()) {
            p.setPen(style::kMuted);
            p.setFont(style::font(15, true));
            p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap,
                       w_.text("Elige un dibujo\no usa el nuestro", "Choose a picture\nor use ours"));
            return;
        }
        // The picture is scaled to fit while keeping its aspect ratio. For the 480 × 320 painted
        // picture inside the 230 × 165 inner area, the factor is min(230/480, 165/320) ≈ 0.479,
        // giving about 230 × 153, centred.
        const QSizeF size = QSizeF(w_.picture().size()).scaled(inner.size(), Qt::KeepAspectRatio);
        const QRectF target(inner.center() - QPointF(size.width() / 2, size.height() / 2), size);
        // Checks behind transparent pictures.
        for (int y = 0; y < int(target.height()); y += 8)
            for (int x = 0; x < int(target.width()); x += 8)
                p.fillRect(QRectF(target.left() + x, target.top() + y, 8, 8).intersected(target),
                           ((x + y) / 8) % 2 ? QColor(0xDD, 0xDD, 0xDD) : Qt::white);
        p.drawImage(target, w_.picture());
    }

  private:
    TFMsgIn& w_;
};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, a focused button does not become the default button that Enter
    // presses.
    b->setAutoDefault(false);
    return b;
}

// A name for a file read back: its own name without any folder, never empty, never hidden.
QString safeFileName(const std::string& stored) {
    // Backslashes are turned into slashes first, so a stored name such as "..\\dir\\.x" gives the
    // file name ".x" just as "../dir/.x" does.
    QString name =
        QFileInfo(QString::fromStdString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    // Removes control characters and the characters : * ? " < > | wherever they appear in the
    // name.
    name.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1F:*?\"<>|]")));
    // Anything stripped down to nothing is saved under the name "archivo".
    return name.isEmpty() ? QStringLiteral("archivo") : name;
}

// What pictureCapacity gives, from the size alone (no pixel copied).
std::size_t capacityOf(const QImage& image) {
    // For example, a 480 × 320 picture gives 480 × 320 × 3 / 8 = 57,600 bytes, before the stored
    // overhead is subtracted.
    return image.isNull() ? 0 : std::size_t(image.width()) * std::size_t(image.height()) * 3 / 8;
}

QString byteCount(qint64 n, bool english) {
    // Formats with the locale's digit grouping, for example 57600 as "57,600" in English.
    return QLocale(english ? QLocale::English : QLocale::Spanish).toString(n);
}

}  // namespace

// The context's variant decides the title and fileMode_ once; the window never switches between
// file and message mode afterwards.
TFMsgIn::TFMsgIn(PastimeContext& context, QWidget* parent)
    : PastimeWindow(context,
                    context.variant() == kMsgInFile
                        ? Bilingual{"Archivo en un dibujo...", "File in a drawing..."}
                        : Bilingual{"Mensaje en un dibujo...", "Message in a drawing..."},
                    parent),
      fileMode_(context.variant() == kMsgInFile) {
    setObjectName(QStringLiteral("TFMsgIn"));
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("PanelMsgIn"));
    body->setFixedSize(680, 330);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(10, 4, 10, 4);
    preview_ = new PicturePreview(*this);
    // The preview fills column 0 across six rows, and the build functions below fill rows 0–5 of
    // column 1 in order.
    grid->addWidget(preview_, 0, 0, 6, 1, Qt::AlignTop);
    buildPictureRow(body, grid);
    // Only one of fileLabel_ and message_ is created, and the other stays null; playAgain checks
    // both, and refresh reads message_ only outside file mode.
    if (fileMode_) {
        buildFileRow(body, grid);
    } else {
        buildMessageBox(body, grid);
    }
    buildPasswordRow(body, grid);
    buildActions(body, grid);
    grid->setColumnStretch(1, 1);
    setBody(body);
    // refresh has to come after every build call, because it reads password_, capacity_ and, in
    // message mode, message_.
    refresh();
}

// Choosing a picture, or taking ours, and how much it can hold.
void TFMsgIn::buildPictureRow(QWidget* body, QGridLayout* grid) {
    auto* pictureRow = new QHBoxLayout;
    QPushButton* choose = button(body, "BtnElegirDibujo", text("&Elegir dibujo...", "&Choose picture..."));
    QPushButton* ours = button(body, "BtnDibujoPropio", text("&Usar el nuestro", "&Use ours"));
    pictureRow->addWidget(choose);
    pictureRow->addWidget(ours);
    grid->addLayout(pictureRow, 0, 1);
    capacity_ = new QLabel(body);
    capacity_->setObjectName(QStringLiteral("LabelCapacidad"));
    capacity_->setFont(style::font(13));
    grid->addWidget(capacity_, 1, 1);
    // With this window as the context object, the connections go away when the window is
    // destroyed.
    connect(choose, &QPushButton::clicked, this, [this] { BtnElegirDibujoClick(); });
    connect(ours, &QPushButton::clicked, this, [this] { BtnDibujoPropioClick(); });
}

// The file to hide, in the file variant.
void TFMsgIn::buildFileRow(QWidget* body, QGridLayout* grid) {
    auto* fileRow = new QHBoxLayout;
    QPushButton* chooseFile = button(body, "BtnElegirArchivo", text("Elegir &archivo...", "Choose &file..."));
    fileLabel_ = new QLabel(text("Ningún archivo elegido", "No file chosen"), body);
    fileLabel_->setObjectName(QStringLiteral("LabelArchivo"));
    fileLabel_->setFont(style::font(13));
    fileRow->addWidget(chooseFile);
    fileRow->addWidget(fileLabel_, 1);
    grid->addLayout(fileRow, 2, 1);
    connect(chooseFile, &QPushButton::clicked, this, [this] { BtnElegirArchivoClick(); });
}

// The message to hide, in the message variant.
void TFMsgIn::buildMessageBox(QWidget* body, QGridLayout* grid) {
    message_ = new QPlainTextEdit(body);
    message_->setObjectName(QStringLiteral("MemoMensaje"));
    message_->setPlaceholderText(text("Escribe aquí el mensaje secreto", "Type the secret message here"));
    message_->setTabChangesFocus(true);
    grid->addWidget(message_, 2, 1);
    // Each edit refreshes the record line, which shows the message's size in UTF-8 bytes.
    connect(message_, &QPlainTextEdit::textChanged, this, [this] { refresh(); });
}

void TFMsgIn::buildPasswordRow(QWidget* body, QGridLayout* grid) {
    auto* passwordRow = new QHBoxLayout;
    auto* passwordLabel = new QLabel(text("Contraseña (opcional):", "Password (optional):"), body);
    password_ = new QLineEdit(body);
    password_->setObjectName(QStringLiteral("EditClave"));
    password_->setEchoMode(QLineEdit::Password);
    passwordLabel->setBuddy(password_);
    passwordRow->addWidget(passwordLabel);
    passwordRow->addWidget(password_, 1);
    grid->addLayout(passwordRow, 3, 1);
    // A password changes the stored overhead (storedSize takes a locked flag), so the room shown
    // is recomputed whenever the field's text changes.
    connect(password_, &QLineEdit::textChanged, this, [this] { refresh(); });
}

// Hide and save, read a picture, and what was read.
void TFMsgIn::buildActions(QWidget* body, QGridLayout* grid) {
    auto* actions = new QHBoxLayout;
    QPushButton* hide = button(body, "BtnEsconder", text("E&sconder y guardar...", "&Hide and save..."));
    QPushButton* read = button(body, "BtnLeer", text("&Leer un dibujo...", "&Read a picture..."));
    hide->setStyleSheet(QStringLiteral("font-weight: bold"));
    actions->addWidget(hide);
    actions->addWidget(read);
    grid->addLayout(actions, 4, 1);
    readBack_ = new QPlainTextEdit(body);
    readBack_->setObjectName(QStringLiteral("MemoLeido"));
    readBack_->setReadOnly(true);
    readBack_->setPlaceholderText(
        fileMode_ ? text("Aquí aparecerá lo leído de un dibujo", "What is read from a picture shows here")
                  : text("Aquí aparecerá el mensaje leído de un dibujo",
                         "A message read from a picture shows here"));
    grid->addWidget(readBack_, 5, 1);
    connect(hide, &QPushButton::clicked, this, [this] { BtnEsconderClick(); });
    connect(read, &QPushButton::clicked, this, [this] { BtnLeerClick(); });
}

QImage TFMsgIn::paintedPicture() {
    // The fixed 480 × 320 size gives a capacity of 57,600 bytes; the sky gradient covers every
    // pixel before anything else is drawn.
    QImage image(480, 320, QImage::Format_RGBA8888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 220);
    sky.setColorAt(0, QColor(0x7C, 0xC4, 0xF0));
    sky.setColorAt(1, QColor(0xDF, 0xF2, 0xFB));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(style::kYellow);
    p.drawEllipse(QPointF(390, 70), 38, 38);
    p.setBrush(QColor(255, 255, 255, 220));
    for (const QPointF& c : {QPointF(110, 70), QPointF(140, 60), QPointF(170, 72)}) p.drawEllipse(c, 30, 20);
    QPainterPath far;
    far.moveTo(0, 230);
    far.cubicTo(120, 150, 220, 170, 300, 210);
    far.cubicTo(380, 170, 440, 180, 480, 200);
    far.lineTo(480, 320);
    far.lineTo(0, 320);
    p.setBrush(QColor(0x6B, 0xB3, 0x6E));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 270);
    near.cubicTo(160, 230, 320, 300, 480, 250);
    near.lineTo(480, 320);
    near.lineTo(0, 320);
    p.setBrush(style::kGood);
    p.drawPath(near);
    // A house with a red roof.
    p.setBrush(style::kCard);
    p.setPen(QPen(style::kInk, 2));
    p.drawRect(QRectF(250, 200, 80, 60));
    QPainterPath roof;
    roof.moveTo(240, 202);
    roof.lineTo(290, 160);
    roof.lineTo(340, 202);
    roof.closeSubpath();
    p.setBrush(style::kBad);
    p.drawPath(roof);
    p.setBrush(style::kAccent);
    p.drawRect(QRectF(280, 225, 20, 35));
    p.setBrush(style::kCyan);
    p.drawRect(QRectF(258, 212, 16, 14));
    // A tree.
    p.setBrush(QColor(0x8A, 0x5A, 0x3C));
    p.drawRect(QRectF(120, 210, 14, 50));
    p.setBrush(QColor(0x2E, 0x8B, 0x57));
    p.drawEllipse(QPointF(127, 195), 34, 34);
    // Ends painting before the image is returned by value.
    p.end();
    return image;
}

PixelBuffer TFMsgIn::toPixels(const QImage& image) {
    // Any source format is converted to RGBA8888 first, so each pixel takes exactly four bytes.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    PixelBuffer out{rgba.width(), rgba.height(), {}};
    // The buffer is packed with no line padding: pixel (x, y) starts at byte (y × width + x) × 4,
    // whatever stride the QImage uses. Copying one scanline at a time allows for that stride.
    out.rgba.resize(std::size_t(rgba.width()) * std::size_t(rgba.height()) * 4);
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(out.rgba.data() + std::size_t(y) * rgba.width() * 4, rgba.constScanLine(y),
                    std::size_t(rgba.width()) * 4);
    return out;
}

QImage TFMsgIn::fromPixels(const PixelBuffer& pixels) {
    // Requires rgba to hold at least width × height × 4 bytes, laid out as toPixels writes them.
    QImage image(pixels.width, pixels.height, QImage::Format_RGBA8888);
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(image.scanLine(y), pixels.rgba.data() + std::size_t(y) * pixels.width * 4,
                    std::size_t(pixels.width) * 4);
    return image;
}

void TFMsgIn::setPicture(const QImage& image, const QString& name) {
    picture_ = image;
    pictureName_ = name;
    refresh();
}

void TFMsgIn::refresh() {
    // Any text in the password field counts as locked, both for the room shown here and for what
    // is stored.
    const bool locked = !password_->text().isEmpty();
    if (picture_.isNull()) {
        capacity_->setText(text("Sin dibujo todavía", "No picture yet"));
    } else {
        HiddenContent sample;
        if (fileMode_) {
            sample.kind = HiddenKind::File;
            // With no file chosen yet, the overhead is computed for a 12-character name; once a
            // file is chosen, its real name length is used.
            sample.fileName = chosenFile_.isEmpty() ? std::string(12, 'n')
                                                    : QFileInfo(chosenFile_).fileName().toStdString();
        }
        const std::size_t capacity = capacityOf(picture_);
        const std::size_t overhead = storedSize(sample, locked);
        // The room shown cannot go below zero: when the overhead is 100 bytes and the capacity
        // 57,600, it shows 57,500; when the overhead exceeds the capacity, it shows 0.
        const std::size_t room = capacity > overhead ? capacity - overhead : 0;
        capacity_->setText(text("%1 × %2 píxeles: caben %3 bytes", "%1 × %2 pixels: room for %3 bytes")
                               .arg(picture_.width())
                               .arg(picture_.height())
                               .arg(byteCount(qint64(room), context().english())));
    }
    setStatus(pictureName_.isEmpty() ? text("Elige un dibujo para empezar", "Choose a picture to start")
                                     : pictureName_);
    // Counts UTF-8 bytes rather than characters, so an accented letter adds two.
    setRecord(fileMode_ ? text("Un archivo escondido en un PNG", "A file hidden in a PNG")
                        : text("%1 bytes de mensaje", "%1 bytes of message")
                              .arg(message_->toPlainText().toUtf8().size()));
    preview_->update();
}

// Every failure goes through here: it plays the miss sound, marks the result as failed and also
// shows the message in a dialog.
void TFMsgIn::fail(const QString& message) {
    context().playMiss();
    setResult(message, false);
    context().dialogs().inform(this, windowTitle(), message);
}

void TFMsgIn::tooSmall(std::size_t needed) {
    const bool en = context().english();
    fail(text("El dibujo es demasiado pequeño: hacen falta %1 bytes y solo caben %2. Elige un dibujo más "
              "grande "
              "o esconde menos.",
              "The picture is too small: %1 bytes are needed and only %2 fit. Choose a larger picture or "
              "hide less.")
             .arg(byteCount(qint64(needed), en), byteCount(qint64(capacityOf(picture_)), en)));
}

void TFMsgIn::BtnElegirDibujoClick() {
    const auto path = context().dialogs().openFile(
        this, text("Elige un dibujo", "Choose a picture"),
        text("Dibujos (*.png *.bmp *.jpg *.jpeg *.gif)", "Pictures (*.png *.bmp *.jpg *.jpeg *.gif)"));
    // A cancelled dialog leaves everything as it was, with no message.
    if (!path) return;
    QImageReader reader(*path);
    const QImage image = reader.read();
    // An unreadable file keeps the previous picture and name.
    if (image.isNull())
        return fail(text("No se puede abrir «%1» como dibujo.", "\"%1\" cannot be opened as a picture.")
                        .arg(QFileInfo(*path).fileName()));
    setResult({});
    setPicture(image, QFileInfo(*path).fileName());
}

void TFMsgIn::BtnDibujoPropioClick() {
    setResult({});
    setPicture(paintedPicture(), text("Nuestro dibujo", "Our picture"));
}

void TFMsgIn::BtnElegirArchivoClick() {
    const auto path = context().dialogs().openFile(
        this, text("Elige el archivo que quieres esconder", "Choose the file to hide"),
        text("Todos los archivos (*)", "All files (*)"));
    if (!path) return;
    chosenFile_ = *path;
    fileLabel_->setText(QFileInfo(*path).fileName());
    refresh();
}

bool TFMsgIn::content(HiddenContent& out) {
    // Starts from a default HiddenContent, so the message branch keeps the default kind and an
    // empty file name.
    out = HiddenContent{};
    if (!fileMode_) {
        // An empty message is accepted and stored as zero bytes.
        const QByteArray utf8 = message_->toPlainText().toUtf8();
        out.data.assign(utf8.begin(), utf8.end());
        return true;
    }
    if (chosenFile_.isEmpty()) {
        fail(text("Elige primero el archivo que quieres esconder.", "Choose the file to hide first."));
        return false;
    }
    const QFileInfo info(chosenFile_);
    out.kind = HiddenKind::File;
    out.fileName = info.fileName().toStdString();
    // Too big for this picture: said before the file is read at all.
    const std::size_t needed = storedSize(out, !password_->text().isEmpty()) + std::size_t(info.size());
    // The size comes from the file system's reported size, so a file that is too large is rejected
    // without being opened.
    if (needed > capacityOf(picture_)) {
        tooSmall(needed);
        return false;
    }
    QFile file(chosenFile_);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(text("No se puede leer «%1»: %2", "\"%1\" cannot be read: %2")
                 .arg(info.fileName(), file.errorString()));
        return false;
    }
    // The bytes actually read become the data; BtnEsconderClick checks the capacity again with
    // them.
    const QByteArray bytes = file.readAll();
    out.data.assign(bytes.begin(), bytes.end());
    return true;
}

std::optional<QString> TFMsgIn::chooseSavePath(const QString& title, const QString& filter,
                                               const QString& name, const QString& suffix) {
    auto path = context().dialogs().saveFile(this, title, filter, name);
    if (!path) return std::nullopt;
    // The suffix is added when it is missing or different, so "dibujo_secreto" becomes
    // "dibujo_secreto.png" while "x.PNG" is kept as it is; an empty suffix leaves the name
    // untouched.
    if (!suffix.isEmpty() && QFileInfo(*path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        *path += QLatin1Char('.') + suffix;
    // Saying no to replacing an existing file counts the same as cancelling the dialog.
    if (QFileInfo::exists(*path) &&
        !context().dialogs().askYesNo(
            this, windowTitle(),
            text("«%1» ya existe. ¿Quieres reemplazarlo?", "\"%1\" already exists. Replace it?")
                .arg(QFileInfo(*path).fileName())))
        return std::nullopt;
    return path;
}

void TFMsgIn::BtnEsconderClick() {
    // Steps run in a fixed order: picture, content, capacity, save path, hide, write. Every early
    // return leaves picture_ as it was, because the secret is written into the local copy in
    // pixels.
    if (picture_.isNull()) return fail(text("Elige primero un dibujo.", "Choose a picture first."));
    HiddenContent hidden;
    if (!content(hidden)) return;
    const std::string password = password_->text().toStdString();
    PixelBuffer pixels = toPixels(picture_);
    const std::size_t needed = storedSize(hidden, !password.empty());
    // Checked again with the real data, which now includes the message bytes or the file's
    // contents.
    if (needed > pictureCapacity(pixels)) return tooSmall(needed);
    // The suggested name is built from the picture's name, for example "playa.jpg" gives
    // "playa_secreto.png" and "Nuestro dibujo" gives "Nuestro dibujo_secreto.png"; with no base
    // name, "dibujo" is used.
    const QString base = QFileInfo(pictureName_).completeBaseName();
    const auto path = chooseSavePath(
        text("Guardar el dibujo con el secreto", "Save the picture with the secret"), kPngFilter,
        (base.isEmpty() ? text("dibujo", "picture") : base) + text("_secreto.png", "_secret.png"),
        QStringLiteral("png"));
    if (!path) return;
    if (hideContent(pixels, hidden, password) != HideResult::Hidden)
        return fail(text("No se pudo esconder el contenido.", "The content could not be hidden."));
    // Written whole or not at all: an existing file is kept if writing fails.
    QSaveFile out(*path);
    // The picture is always saved as PNG, which keeps every pixel value exactly as hideContent
    // left it.
    if (!out.open(QIODevice::WriteOnly) || !fromPixels(pixels).save(&out, "PNG") || !out.commit())
        return fail(text("No se puede guardar «%1»: %2", "\"%1\" cannot be saved: %2")
                        .arg(QFileInfo(*path).fileName(), out.errorString()));
    context().playHit();
    setResult(
        fileMode_
            ? text("Archivo escondido en «%1».", "File hidden in \"%1\".").arg(QFileInfo(*path).fileName())
            : text("Mensaje escondido en «%1».", "Message hidden in \"%1\".")
                  .arg(QFileInfo(*path).fileName()));
}

void TFMsgIn::BtnLeerClick() {
    const auto path = context().dialogs().openFile(
        this, text("Elige el dibujo que quieres leer", "Choose the picture to read"),
        text("Dibujos PNG (*.png);;Mapas de bits (*.bmp)", "PNG pictures (*.png);;Bitmaps (*.bmp)"));
    if (!path) return;
    const QString shown = QFileInfo(*path).fileName();
    const QImage image = QImageReader(*path).read();
    if (image.isNull())
        return fail(
            text("No se puede abrir «%1» como dibujo.", "\"%1\" cannot be opened as a picture.").arg(shown));
    // The picture read is shown and named before revealing, so it stays in the preview even when
    // reading fails.
    setPicture(image, shown);
    // The password is taken from the field as it is now; an empty field is passed as an empty
    // string.
    const RevealResult r = revealContent(toPixels(image), password_->text().toStdString());
    switch (r.status) {
        case RevealStatus::Nothing:
            return fail(text("«%1» no tiene nada escondido.", "\"%1\" has nothing hidden in it.").arg(shown));
        case RevealStatus::Damaged:
            return fail(
                text("Lo escondido en «%1» está dañado: el dibujo se ha modificado desde que se guardó.",
                     "What is hidden in \"%1\" is damaged: the picture was changed since it was saved.")
                    .arg(shown));
        case RevealStatus::NeedsPassword:
            // Focus moves to the password field so the user can type the password and press Read
            // again.
            password_->setFocus();
            return fail(text("Lo escondido en «%1» tiene contraseña: escríbela y vuelve a leer.",
                             "What is hidden in \"%1\" is locked: type its password and read again.")
                            .arg(shown));
        case RevealStatus::WrongPassword:
            return fail(
                text("La contraseña no es la de «%1».", "That is not the password of \"%1\".").arg(shown));
        case RevealStatus::Found:
            break;
    }
    if (r.content.kind == HiddenKind::Message) {
        // A hidden message is decoded as UTF-8, the same encoding content used when storing it.
        readBack_->setPlainText(QString::fromUtf8(reinterpret_cast<const char*>(r.content.data.data()),
                                                  qsizetype(r.content.data.size())));
        context().playHit();
        setResult(text("Mensaje leído de «%1».", "Message read from \"%1\".").arg(shown));
        return;
    }
    // The stored name is cleaned before it is shown or suggested, so it cannot carry folders or
    // reserved characters into the save dialog.
    const QString name = safeFileName(r.content.fileName);
    readBack_->setPlainText(text("Archivo escondido: %1 (%2 bytes)", "Hidden file: %1 (%2 bytes)")
                                .arg(name, byteCount(qint64(r.content.data.size()), context().english())));
    // An empty suffix keeps whatever name the user picks, with no extension forced.
    const auto target = chooseSavePath(text("Guardar el archivo escondido", "Save the hidden file"),
                                       text("Todos los archivos (*)", "All files (*)"), name, QString());
    if (!target) {
        // Cancelling still leaves the file's name and size in the read-back box, but the result is
        // marked as not done.
        setResult(text("El archivo no se ha guardado.", "The file was not saved."), false);
        return;
    }
    QSaveFile out(*target);
    // A short write counts as failure just like a failed open or commit, so a partly written file
    // is never committed.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(r.content.data.data()), qint64(r.content.data.size())) !=
            qint64(r.content.data.size()) ||
        !out.commit())
        return fail(text("No se puede guardar «%1»: %2", "\"%1\" cannot be saved: %2")
                        .arg(QFileInfo(*target).fileName(), out.errorString()));
    context().playHit();
    setResult(text("Archivo «%1» guardado.", "File \"%1\" saved.").arg(QFileInfo(*target).fileName()));
}

void TFMsgIn::playAgain() {
    picture_ = QImage();
    pictureName_.clear();
    chosenFile_.clear();
    // Only the widget built for this mode exists, so each is cleared only when it is not null.
    if (message_) message_->clear();
    if (fileLabel_) fileLabel_->setText(text("Ningún archivo elegido", "No file chosen"));
    password_->clear();
    readBack_->clear();
    setResult({});
    refresh();
}

std::unique_ptr<PastimeWindow> makeMsgInWindow(PastimeContext& context, QWidget* parent) {
    return std::make_unique<TFMsgIn>(context, parent);
}

}  // namespace teclora::pastimes
