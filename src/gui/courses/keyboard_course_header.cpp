// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/keyboard_course_header.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "core/foundation/version.h"
#include "gui/common/widget_colours.h"
#include "gui/courses/keyboard_course_views.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The right end of the header's gradient; the left end is white, as the constructor passes to
// GradientBox.
const QColor kHeaderEnd(230, 249, 255);

// A progress bar as the header draws it: a framed panel and the coloured shape inside.
QFrame* bar(QWidget* parent, const char* panelName, const char* shapeName, const QRect& geometry,
            const QColor& fill, QFrame** shape) {
    // A white boxed panel at `geometry` holding a coloured shape, returned with the shape handed
    // back through `shape` so showStats can later resize it.
    auto* panel = new QFrame(parent);
    panel->setObjectName(panelName);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::Box);
    setBackground(panel, Qt::white);
    *shape = new QFrame(panel);
    (*shape)->setObjectName(shapeName);
    (*shape)->setGeometry(1, 1, 0, geometry.height() - 2);
    setBackground(*shape, fill);
    return panel;
}

// The product's mark in the header: a key cap with the course's initial.
class HeaderLogo : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Draws a rounded key cap inset 3 pixels from the widget's edge, a lighter top face inset
    // again, and a white "T" centred on that face.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        p.setPen(QPen(QColor(0x1B, 0x2A, 0x4A), 2));
        p.setBrush(QColor(0x2E, 0x5E, 0xAA));
        p.drawRoundedRect(r, 10, 10);
        p.setBrush(QColor(0x4F, 0x86, 0xD9));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r.adjusted(6, 4, -6, -10), 7, 7);
        p.setPen(Qt::white);
        // The letter's pixel size is half the cap's height: the 62-pixel logo gives a 56-pixel
        // rectangle after the 3-pixel inset, so the letter is 28 pixels.
        p.setFont(keyboardCourseArial(static_cast<int>(r.height() * 0.5), true));
        p.drawText(r.adjusted(6, 4, -6, -10), Qt::AlignCenter, "T");
    }
};

}  // namespace

// Sized in pixels rather than points, so the text matches the header's fixed pixel geometry.
QFont keyboardCourseArial(int pixels, bool bold) {
    QFont f("Arial");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Plain-text format makes any text set later show as it stands, never read as rich text.
QLabel* keyboardCourseLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

// Every child is placed at fixed pixel coordinates inside a header of fixed height, so nothing
// here follows the window's size.
KeyboardCourseHeader::KeyboardCourseHeader(QWidget* parent) : GradientBox(Qt::white, kHeaderEnd, parent) {
    setObjectName("PanelTitulo");
    setFixedHeight(120);
    const auto label = keyboardCourseLabel;
    auto* logo = new HeaderLogo(this);
    logo->setObjectName("ImageLogo");
    logo->setGeometry(14, 14, 62, 62);
    labelTitulo_ = label(this, "LabelTitulo", {88, 12, 230, 34}, keyboardCourseArial(28, true));
    labelTitulo_->setText("Teclora");
    labelCurso_ = label(this, "LabelCurso", {88, 50, 240, 40}, keyboardCourseArial(11, false));
    labelCurso_->setWordWrap(true);
    // The course line joins the version and build texts into one string and wraps within its
    // 240-pixel box.
    labelCurso_->setText(QString("CursoTeclora.Teclado %1 %2 (comp. 9.0)").arg(kVersionText, kBuildText));
    const QFont stats = keyboardCourseArial(15, true);
    labelTema_ = label(this, "LabelInformacionTemax", {340, 6, 250, 20}, stats);
    labelAciertos_ = label(this, "LabelNAciertosX", {340, 28, 250, 20}, stats);
    labelErrores_ = label(this, "LabelNErroresX", {340, 50, 250, 20}, stats);
    labelPulsaciones_ = label(this, "LabelPulsacionesMinutoX", {340, 72, 250, 20}, stats);
    labelPorcentajeErrores_ = label(this, "LabelPorcentajeErroresX", {610, 6, 270, 20}, stats);
    panelProgresoErrores_ = bar(this, "PanelProgresoErrores", "ShapeProgresoErrores", {610, 28, 260, 12},
                                QColor(0xE0, 0x30, 0x30), &shapeProgresoErrores_);
    labelPorcentajeLeccion_ = label(this, "LabelPorcentajeLeccionX", {610, 50, 270, 20}, stats);
    panelProgresoLeccion_ = bar(this, "PanelProgresoLeccion", "ShapeProgresoLeccion", {610, 72, 260, 12},
                                QColor(0x30, 0xA0, 0x40), &shapeProgresoLeccion_);
    imgCara_ = new FaceView(this);
    imgCara_->setObjectName("ImgCaraX");
    imgCara_->setGeometry(900, 12, 72, 72);
    // The error line is set in Courier, drawn red and hidden from the start; only showError shows
    // it.
    labelError_ = label(this, "LabelErrorX", {340, 96, 670, 22}, courierFont(16));
    setTextColour(labelError_, Qt::red);
    labelError_->hide();
}

void KeyboardCourseHeader::showStats(const KeyboardCourseStats& s) {
    labelTema_->setText(toQString(s.tema));
    labelAciertos_->setText(toQString(s.hits));
    labelErrores_->setText(toQString(s.errors));
    labelPorcentajeErrores_->setText(toQString(s.errorPercent));
    labelPorcentajeLeccion_->setText(toQString(s.lessonPercent));
    // Each shape's width is the percentage of the panel's inner width, in integer arithmetic: a
    // 260-pixel panel has 258 inside, so 50 gives 129 pixels.
    const auto fill = [](QFrame* panel, QFrame* shape, int pct) {
        shape->resize(pct * (panel->width() - 2) / 100, shape->height());
    };
    fill(panelProgresoErrores_, shapeProgresoErrores_, s.errorPct);
    fill(panelProgresoLeccion_, shapeProgresoLeccion_, s.lessonPct);
    // The face repaints only when the smiling state differs from the one it already shows.
    imgCara_->setSmiling(s.smiling);
}

void KeyboardCourseHeader::showSpeed(const std::string& cp1252) {
    labelPulsaciones_->setText(toQString(cp1252));
}

// When hidden, the old text is left in the label; the text is replaced only when the line is
// shown.
void KeyboardCourseHeader::showError(bool shown, const std::string& cp1252) {
    labelError_->setVisible(shown);
    if (shown) labelError_->setText(toQString(cp1252));
}

// Eight labels, the title and course line among them; the error line is left out, so a statistics
// colour never replaces its red.
QList<QLabel*> KeyboardCourseHeader::statisticsLabels() const {
    return {labelTema_,
            labelAciertos_,
            labelErrores_,
            labelPulsaciones_,
            labelPorcentajeErrores_,
            labelPorcentajeLeccion_,
            labelCurso_,
            labelTitulo_};
}

}  // namespace teclora
