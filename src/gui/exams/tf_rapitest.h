#pragma once
// TFRapitest: the timed test window. The learner chooses a text file or document, sets the time
// and copies the text line by line against the clock; the rules live in core/exams/timed_test.h.

#include <QDialog>
#include <QTimer>
#include <memory>

#include "core/exams/timed_test.h"

class QLabel;
class QPushButton;
class QFrame;

namespace teclora {

struct WindowServices;
class TColoredLabel;
class Windows;
class GradientBox;
class SvgPicture;
class TypingKeys;

class TFRapitest : public QDialog {
    Q_OBJECT
  public:
    TFRapitest(WindowServices& services, Windows& windows, QWidget* parent = nullptr);
    ~TFRapitest() override;

    // Handlers.
    void SBCargarUsuarioClick();
    void FormKeyPress(int ch);  // a CP1252 character, 13 for Enter, -1 for one the code page lacks
    void FormKeyUp(int virtualKey);
    void TimerPPMTimer();
    void TimerRelojTimer();
    void FormClose();
    void ImageLogoClick();
    void ApplyLanguage();

    TimedTest& test() { return test_; }
    QTimer& timerPPM() { return timerPPM_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

  private:
    void build();
    void buildTitle();
    void buildLines();
    // The panels under the lines, each across `body` (the client area below them).
    void buildInfoPanel(const QRect& body);
    void buildFigures(QWidget* info, int panelHeight);
    void buildLogoPanel(const QRect& body);
    void buildAuxPanel(const QRect& body);
    void refresh();
    void showResults(const TimedTestResult& result);
    void pause();

    WindowServices& services_;
    Windows& windows_;
    TimedTest test_;
    QTimer timerPPM_;
    QTimer timerReloj_;

    QFrame* panelTitulo_ = nullptr;
    QLabel* labelTitular_ = nullptr;
    QFrame* panelLineas_ = nullptr;
    QLabel* labelACopiar_ = nullptr;
    QFrame* panelCopiado_ = nullptr;
    TColoredLabel* labelCopiado_ = nullptr;
    SvgPicture* imgFlecha_ = nullptr;
    QPushButton* sbCargarUsuario_ = nullptr;
    QLabel* labelPPM_ = nullptr;
    QLabel* labelNErrores_ = nullptr;
    QLabel* labelTiempo_ = nullptr;
    QFrame* panelProgresoErrores_ = nullptr;
    QFrame* panelProgresoErroresInt_ = nullptr;
    QFrame* panelTeclora_ = nullptr;
    QLabel* labelTeclora_ = nullptr;
    QLabel* labelTecloraSombra_ = nullptr;
    QLabel* labelMensaje_ = nullptr;
    SvgPicture* imageLogo_ = nullptr;
    QLabel* labelReloj_ = nullptr;
    TypingKeys* typingKeys_ = nullptr;
};

}  // namespace teclora
