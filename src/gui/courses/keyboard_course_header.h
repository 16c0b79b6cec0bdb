// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard course's header (PanelTitulo): the product's mark and name, the figures of the text being
// typed with their two progress bars, the face and the error line. It shows what the window hands it.

#include <QList>
#include <string>

#include "core/courses/keyboard_course.h"
#include "gui/common/gradient_box.h"

class QFrame;
class QLabel;

namespace teclora {

class FaceView;

class KeyboardCourseHeader : public GradientBox {
    Q_OBJECT
  public:
    explicit KeyboardCourseHeader(QWidget* parent = nullptr);

    void showStats(const KeyboardCourseStats& stats);
    void showSpeed(const std::string& cp1252);
    // The error line, shown with its text or hidden.
    void showError(bool shown, const std::string& cp1252);
    // The labels drawn in the statistics colour.
    QList<QLabel*> statisticsLabels() const;

  private:
    QLabel* labelCurso_ = nullptr;
    QLabel* labelTitulo_ = nullptr;
    QLabel* labelTema_ = nullptr;
    QLabel* labelAciertos_ = nullptr;
    QLabel* labelErrores_ = nullptr;
    QLabel* labelPulsaciones_ = nullptr;
    QLabel* labelPorcentajeErrores_ = nullptr;
    QLabel* labelPorcentajeLeccion_ = nullptr;
    QFrame* panelProgresoErrores_ = nullptr;
    QFrame* shapeProgresoErrores_ = nullptr;
    QFrame* panelProgresoLeccion_ = nullptr;
    QFrame* shapeProgresoLeccion_ = nullptr;
    FaceView* imgCara_ = nullptr;
    QLabel* labelError_ = nullptr;
};

// Arial at `pixels`, as the keyboard course's texts are set.
QFont keyboardCourseArial(int pixels, bool bold);
// A plain-text label with its component name, geometry and font.
QLabel* keyboardCourseLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font);

}  // namespace teclora
