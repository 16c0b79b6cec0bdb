/*
 * Declares the frameless About dialog. It keeps a reference to the Language it reads its texts
 * from, so that object must outlive the dialog.
 */
#pragma once
// TFAcercaAzul: the About window.

#include <QDialog>

class QLabel;
class QPushButton;

namespace teclora {

class Language;

class TFAcercaAzul : public QDialog {
    Q_OBJECT
  public:
    explicit TFAcercaAzul(const Language& language, QWidget* parent = nullptr);
    void ApplyLanguage();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    const Language& language_;
    QLabel* labelTitle_;
    QLabel* labelText_;
    QPushButton* btnCerrar_;
};

}  // namespace teclora
