// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/charts/progress_window.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "core/users/chart_scale.h"

namespace teclora {
namespace {

// A 2.5 px round-capped line with 7 px point markers, so a lesson with a single result still shows
// as a dot.
QLineSeries* series(const QString& name, const QColor& color) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(color, 2.5);
    pen.setCapStyle(Qt::RoundCap);
    s->setPen(pen);
    s->setPointsVisible(true);
    s->setMarkerSize(7);
    return s;
}

// Axes built here start at 0 and label integers; this is used for the percentage axis (0 to 100)
// and the speed axis.
QValueAxis* axis(const QString& title, double max, const QColor& labels) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setRange(0, max);
    a->setLabelFormat("%d");
    a->setLabelsColor(labels);
    a->setGridLineColor(QColor(0xE3, 0xE8, 0xF0));
    return a;
}

}  // namespace

ProgressWindow::ProgressWindow(const ProgressChartData& data, QWidget* parent) : QDialog(parent) {
    setObjectName("FProgreso");
    setWindowTitle(data.windowTitle);
    // The tabs take some height from the chart.
    resize(data.keyErrorsPage ? QSize(740, 500) : QSize(720, 460));

    const QColor gradeColor(0x2F, 0x6F, 0xD0), speedColor(0x2E, 0x9E, 0x4F), errorColor(0xD0, 0x3A, 0x3A);
    auto* grade = series(data.seriesGrade, gradeColor);
    auto* speed = series(data.seriesWordsPerMinute, speedColor);
    auto* errors = series(data.seriesErrorPercent, errorColor);
    // The starting values keep the axes non-degenerate with no points: lessons span 0 to 2 and
    // speed uses 10 * 6 / 5 = 12 as its top.
    int lastLesson = 1, topSpeed = 10;
    for (const auto& p : data.points) {
        grade->append(p.lesson, p.grade);
        speed->append(p.lesson, p.wordsPerMinute);
        errors->append(p.lesson, p.errorPercent);
        lastLesson = std::max(lastLesson, p.lesson);
        topSpeed = std::max(topSpeed, p.wordsPerMinute);
    }

    auto* chart = new QChart;
    chart->setTitle(data.windowTitle);
    QFont titleFont("Arial");
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setBackgroundRoundness(8);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Added as grade, errors, then speed: that order sets the legend order and draws speed last,
    // on top.
    for (auto* s : {grade, errors, speed}) chart->addSeries(s);

    auto* lessons = new QValueAxis;
    lessons->setTitleText(data.axisLesson);
    // The range runs from one before the first point's lesson (never below 0) to one after the
    // highest lesson; for example, points at lessons 3 to 12 give a range of 2 to 13.
    lessons->setRange(std::max(0, data.points.isEmpty() ? 0 : data.points.front().lesson - 1),
                      lastLesson + 1);
    lessons->setTickType(QValueAxis::TicksDynamic);
    lessons->setTickAnchor(0);
    // Ticks are anchored at 0: one per lesson up to lesson 20, then one every fifth lesson so the
    // labels do not crowd.
    lessons->setTickInterval(lastLesson > 20 ? 5 : 1);
    lessons->setLabelFormat("%d");
    lessons->setGridLineColor(QColor(0xE3, 0xE8, 0xF0));
    chart->addAxis(lessons, Qt::AlignBottom);
    auto* percent = axis(data.seriesGrade + " / " + data.seriesErrorPercent, 100, QColor(0x1B, 0x2A, 0x4A));
    chart->addAxis(percent, Qt::AlignLeft);
    // Speeds get their own scale with round ticks and a little room above the fastest; its grid would
    // cross the percentages' lines, so only the left axis draws one.
    const AxisScale speedScale = roundAxisScale(topSpeed * 6 / 5);
    auto* wpm = axis(data.seriesWordsPerMinute, speedScale.max, speedColor);
    wpm->setTickCount(speedScale.ticks());
    wpm->setGridLineVisible(false);
    chart->addAxis(wpm, Qt::AlignRight);
    // Grade and error percentage share the left 0–100 axis; speed is attached to its own right
    // axis below.
    for (auto* s : {grade, errors}) {
        s->attachAxis(lessons);
        s->attachAxis(percent);
    }
    speed->attachAxis(lessons);
    speed->attachAxis(wpm);

    auto* view = new QChartView(chart, this);
    view->setObjectName("ChartProgreso");
    view->setRenderHint(QPainter::Antialiasing);
    auto* close = new QPushButton(data.closeCaption, this);
    close->setObjectName("BtnCerrar");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    // keyErrorsPage, when set, builds the second tab's widget with the tab widget as its parent;
    // without it, the chart fills the window alone.
    if (data.keyErrorsPage) {
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("PaginasProgreso");
        tabs->addTab(view, data.lessonsTab);
        tabs->addTab(data.keyErrorsPage(tabs), data.keyErrorsTab);
        layout->addWidget(tabs, 1);
    } else {
        layout->addWidget(view, 1);
    }
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace teclora
