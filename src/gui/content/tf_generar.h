// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFGenerar: the lesson generator. The learner chooses letters and sizes, generates a theme through the
// program's one theme generator, edits it, saves it or goes back to practise it (the dialog then closes
// with Accepted). The rules live in core/content/generator_*.h.

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QFrame;

namespace teclora {

struct WindowServices;
enum class GeneratorNumber;

class TFGenerar : public QDialog {
    Q_OBJECT
  public:
    explicit TFGenerar(WindowServices& services, QWidget* parent = nullptr);

    // Handlers.
    void BitBtnGenerarClick();
    void BitBtnGuardarEnDiscoClick();
    void BitBtnPracticarClick();
    void CheckCVClick();
    void CBSecuenciaClick();
    // Shared by the three number boxes: false drops the key.
    bool EditNLetrasKeyPress(int ch);
    void EditNLetrasExit();
    void EditNPalabrasExit();
    void EditNLineasExit();
    void ApplyLanguage();

    // Off when the caller has no course window to practise the theme in: the button shows, inactive.
    void setPractiseAvailable(bool available);

    // For the callers, after the dialog closed with Accepted: the memo's lines (CP1252) and the letters
    // as typed.
    std::vector<std::string> themeLines() const;
    std::string typedLetters() const;

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls are made on first show (or first use), not at start-up.
    void ensureBuilt();
    void build();
    void buildNumberRows(QWidget* panel);
    void buildOptions(QWidget* panel);
    void buildFileRow(QWidget* panel);
    void buildThemeMemo();
    void numberExit(GeneratorNumber number);
    QLineEdit* numberEdit(GeneratorNumber number) const;
    QScrollBar* numberBar(GeneratorNumber number) const;
    void readOptions();
    void grow();

    WindowServices& services_;
    bool practiseAvailable_ = true;

    QFrame* panelSolicitaInfo_ = nullptr;
    QFrame* panelArchivoVolver_ = nullptr;
    QFrame* panelMemoTema_ = nullptr;
    QLabel* labelCad_ = nullptr;
    QLineEdit* editCad_ = nullptr;
    QLabel* labelNLetras_ = nullptr;
    QLabel* labelNPalabras_ = nullptr;
    QLabel* labelNLineas_ = nullptr;
    QLineEdit* editNLetras_ = nullptr;
    QLineEdit* editNPalabras_ = nullptr;
    QLineEdit* editNLineas_ = nullptr;
    QScrollBar* scrollBarNLetras_ = nullptr;
    QScrollBar* scrollBarNPalabras_ = nullptr;
    QScrollBar* scrollBarNLineas_ = nullptr;
    QCheckBox* checkCV_ = nullptr;
    QCheckBox* checkCapMay_ = nullptr;
    QCheckBox* checkMay_ = nullptr;
    QCheckBox* cbSecuencia_ = nullptr;
    QLabel* labelSecuencia_ = nullptr;
    QLineEdit* editSecuencia_ = nullptr;
    QPushButton* bitBtnGenerar_ = nullptr;
    QPushButton* bitBtnCancelar_ = nullptr;
    QLabel* labelNota_ = nullptr;
    QPushButton* bitBtnGuardarEnDisco_ = nullptr;
    QPushButton* bitBtnPracticar_ = nullptr;
    QPlainTextEdit* memoTema_ = nullptr;
};

}  // namespace teclora
