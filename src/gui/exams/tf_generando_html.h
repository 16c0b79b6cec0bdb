#pragma once
// TFGenerandoHTML: the small notice shown while a results page is written, and while the word
// processor converts a document ("Cargando el documento de Word...", with a way to cancel).

#include <QDialog>

class QLabel;
class QPushButton;

namespace teclora {

class Language;

class TFGenerandoHTML : public QDialog {
    Q_OBJECT
  public:
    explicit TFGenerandoHTML(const Language& language, QWidget* parent = nullptr);
    // Shows the notice and paints it at once (the page is written on the same thread).
    void showNotice();
    void hideNotice();
    QString text() const;

    // The notice of a document conversion: it keeps the program's windows from taking input while it
    // shows, and offers a Cancel button (Escape too).
    void showConversionNotice();
    // Lets every window paint and the Cancel button work; false once the learner has cancelled.
    bool keepWaiting();
    bool cancelRequested() const { return cancelRequested_; }
    QPushButton* cancelButton() const { return cancel_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

  private:
    void present();

    const Language& language_;
    QLabel* label_;
    QPushButton* cancel_;
    bool cancelRequested_ = false;
};

}  // namespace teclora
