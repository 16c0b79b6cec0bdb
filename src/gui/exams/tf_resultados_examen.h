#pragma once
// TFResultadosExamen: the model text beside the typed text with its mistakes marked, the figures,
// and the HTML page of the results. Called by the timed test, the classic window and the Core window.

#include <QDialog>

#include "core/exams/exam_page.h"
#include "core/exams/timed_test.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace teclora {

struct WindowServices;
class TColoredLabel;
class Windows;
struct ExamHandOver;

class TFResultadosExamen : public QDialog {
    Q_OBJECT
  public:
    TFResultadosExamen(WindowServices& services, Windows& windows, QWidget* parent = nullptr);

    // The three entry points; each shows the window modally.
    void showFromTimedTest(const TimedTestResult& result);
    void showFromCourse(const ExamHandOver& handOver);
    void showFromCore(const ExamHandOver& handOver);

    // Fills the window without showing it (the entry points call this, then exec()).
    void load(ExamResultsData data);
    const ExamResultsData& data() const { return data_; }

    void ApplyLanguage();
    void FormShow();
    void BtnGuardarClick();
    void BtnCerrarClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    QLabel* makeLabel(const char* name, QWidget* parent, int x, int y, int w, int h);
    void ensureBuilt();
    void buildTexts();
    void buildBottomPanel();

    WindowServices& services_;
    Windows& windows_;
    ExamResultsData data_;
    bool built_ = false;
    QLabel* labelOriginal_ = nullptr;
    QLabel* labelEscrito_ = nullptr;
    QScrollArea* scrollOriginal_ = nullptr;
    QScrollArea* scrollEscrito_ = nullptr;
    QLabel* labelModel_ = nullptr;
    TColoredLabel* labelTyped_ = nullptr;
    QLabel* labelPPM_ = nullptr;
    QLabel* labelNErrores_ = nullptr;
    QLabel* labelNota_ = nullptr;
    QLabel* labelRetroceso_ = nullptr;
    QPushButton* btnGuardar_ = nullptr;
    QPushButton* btnCerrar_ = nullptr;
};

}  // namespace teclora
