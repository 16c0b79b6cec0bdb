#pragma once
// TFGenerandoHTML: the small notice shown while a results page is written.

#include <QDialog>

class QLabel;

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

  private:
    const Language& language_;
    QLabel* label_;
};

}  // namespace teclora
