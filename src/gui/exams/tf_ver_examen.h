#pragma once
// TFVerExamen: a built-in exam's text before it is taken, to read, print or save as text.

#include <QDialog>

#include "platform/printing/text_printing.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace teclora {

struct WindowServices;

class TFVerExamen : public QDialog {
    Q_OBJECT
  public:
    explicit TFVerExamen(WindowServices& services, QWidget* parent = nullptr);

    // Shows built-in exam n (1..15) modally.
    void viewExam(int n);
    // Fills the memo without showing the window.
    void setText(const std::string& cp1252);
    QStringList lines() const;

    void FormShow();
    void BtnImprimirClick();
    void BtnGuardarClick();
    // The memo's lines to print, with the program's pagination, in the printing font.
    TextPrintJob printJob() const;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void ensureBuilt();

    WindowServices& services_;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* labelLineas_ = nullptr;
    QLabel* labelCaracteres_ = nullptr;
};

}  // namespace teclora
