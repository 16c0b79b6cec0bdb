#pragma once
// TFMensajes: the program's own message box. Borderless, on top, moved by dragging its panels; a
// picture and a title for the kind of message, the text broken into lines, and either an OK picture
// (any key closes the box) or the answers Yes, No and Cancel. A box is created for each message.

#include <QDialog>
#include <QPoint>
#include <QString>

#include "core/foundation/message_box_layout.h"
#include "core/foundation/message_kinds.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace teclora {

class SvgPicture;

class TFMensajes : public QDialog {
    Q_OBJECT
  public:
    explicit TFMensajes(int language, QWidget* parent = nullptr);

    // Shows `text` modally with the picture and title of `kind`.
    static void ShowMessageBox(const QString& text, MessageKind kind, int language,
                               QWidget* parent = nullptr);
    // Asks modally; 1 Yes, 2 No, 0 Cancel or the box closed any other way.
    static int AskYesNoCancel(const QString& text, int language, QWidget* parent = nullptr);

    // Prepares the box without showing it (the two operations above call these, then exec()).
    void prepareMessage(const QString& text, MessageKind kind);
    void prepareQuestion(const QString& text);

    // The layout applied by the last prepare call.
    const MessageBoxLayout& layout() const { return layout_; }
    bool isQuestion() const { return question_; }

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormKeyPress();
    void ImgOKClick();
    void ImgOKMouseMove(QPoint pos);
    void btnYesClick();
    void btnNoClick();
    void btnCancelClick();
    void PanelInteriorMouseDown(QPoint globalPos);

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildPanels();
    void buildOkButton();
    void buildAnswerButtons();
    void buildMemo();
    void setText(const QString& text);
    void applyLayout();
    void setKind(MessageKind kind);

    int language_;
    bool question_ = false;
    MessageBoxLayout layout_;
    QFrame* PanelBorde_;
    QFrame* PanelInterior_;
    SvgPicture* Imagen_;
    QLabel* lblCaption_;
    QLabel* lblTexto_;
    SvgPicture* ImgOK_;
    QFrame* BordeOK_;
    QWidget* PanelRespuesta_;
    QPushButton* btnYes_;
    QPushButton* btnNo_;
    QPushButton* btnCancel_;
    QPushButton* btnOK_;
    QPlainTextEdit* Memo_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace teclora
