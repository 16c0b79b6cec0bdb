#pragma once
// TFLanzador: the launcher. In the timed-test edition its show runs the timed test at once and the
// program ends when that closes.

#include <QDialog>
#include <functional>

namespace teclora {

struct WindowServices;
class Windows;

class TFLanzador : public QDialog {
    Q_OBJECT
  public:
    TFLanzador(WindowServices& services, Windows& windows, QWidget* parent = nullptr);

    // Ends the program (closes the main window).
    void setCloseMainWindow(std::function<void()> close) { closeMainWindow_ = std::move(close); }

    // Every time the launcher becomes visible.
    void FormShow();
    // The "Examen cronometrado" option.
    void ImgRapitestClick();
    void ApplyLanguage();

  private:
    WindowServices& services_;
    Windows& windows_;
    std::function<void()> closeMainWindow_;
};

}  // namespace teclora
