// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mensaje en un dibujo..." / "Archivo en un dibujo...": hides a typed message, or a chosen file, in a
// picture saved as PNG, and reads it back from such a picture; an optional password locks it. Which of
// the two was chosen comes with the context's variant. Files are chosen and saved only through the
// context's dialogs, and a file is never replaced without asking.

#include <QImage>

#include "pastime_window.h"
#include "picture_message.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace teclora::pastimes {

class TFMsgIn : public PastimeWindow {
    Q_OBJECT
  public:
    TFMsgIn(PastimeContext& context, QWidget* parent = nullptr);

    bool fileMode() const { return fileMode_; }
    const QImage& picture() const { return picture_; }

    // The buttons' handlers.
    void BtnElegirDibujoClick();
    void BtnDibujoPropioClick();
    void BtnElegirArchivoClick();
    void BtnEsconderClick();
    void BtnLeerClick();
    void playAgain() override;

    // Our own picture, for a learner without one at hand.
    static QImage paintedPicture();
    static PixelBuffer toPixels(const QImage& image);
    static QImage fromPixels(const PixelBuffer& pixels);

  private:
    void buildPictureRow(QWidget* body, QGridLayout* grid);
    void buildFileRow(QWidget* body, QGridLayout* grid);
    void buildMessageBox(QWidget* body, QGridLayout* grid);
    void buildPasswordRow(QWidget* body, QGridLayout* grid);
    void buildActions(QWidget* body, QGridLayout* grid);
    void setPicture(const QImage& image, const QString& name);
    void refresh();
    bool content(HiddenContent& out);
    // Asks where to save (proposing `name`), adding `suffix` when missing and asking before replacing.
    std::optional<QString> chooseSavePath(const QString& title, const QString& filter, const QString& name,
                                          const QString& suffix);
    void fail(const QString& message);
    void tooSmall(std::size_t needed);

    bool fileMode_ = false;
    QImage picture_;
    QString pictureName_;
    QString chosenFile_;
    QWidget* preview_ = nullptr;
    QLabel* capacity_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPlainTextEdit* readBack_ = nullptr;
};

}  // namespace teclora::pastimes
