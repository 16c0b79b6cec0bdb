// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFResultados: the lesson results window, for a lesson just finished in the main window or the
// Core window and for a stored result; saves the results as a page. For a stored result it also
// offers the learner's progress and the CSV export of every stored result.

#include <QDialog>
#include <functional>

#include "core/users/lesson_results.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace teclora {

struct WindowServices;
class Windows;

class TFResultados : public QDialog {
    Q_OBJECT
  public:
    TFResultados(WindowServices& services, Windows& windows, QWidget* parent = nullptr);

    // The three entry points; each shows the window modally.
    void showFromMainWindow(const LessonEnd& end, const std::string& userName);
    void showFromCore(const LessonEnd& end, const std::string& userName);
    void showStored(const LessonResultsView& view);

    // Fills the window without showing it (the entry points call this, then exec()).
    void load(const LessonResultsView& view, ResultsSource source);
    const LessonResultsView& view() const { return view_; }
    int Tag() const { return view_.grade; }

    // Stored results only: what the progress and CSV buttons do (the session commands set them).
    std::function<void()> onProgress;
    std::function<void()> onExportCsv;

    void ApplyLanguage();
    void FormShow();
    void BtnGuardarClick();
    void BtnCerrarClick();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void ensureBuilt();
    void buildHeading();
    void buildMemo();
    void buildButtonBar();

    WindowServices& services_;
    Windows& windows_;
    LessonResultsView view_;
    ResultsSource source_ = ResultsSource::MainWindow;
    bool built_ = false;
    QLabel* labelSubtitulo_ = nullptr;
    QLabel* labelFecha_ = nullptr;
    QLabel* labelHint_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* btnGuardar_ = nullptr;
    QPushButton* btnCerrar_ = nullptr;
    QPushButton* btnProgreso_ = nullptr;
    QPushButton* btnCsv_ = nullptr;
};

}  // namespace teclora
