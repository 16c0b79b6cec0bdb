// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's progress chart, drawn by the charts module (Qt Charts), which is loaded the first
// time a chart is asked for so that start-up does not pay for it.

#include <QString>
#include <QVector>
#include <functional>

class QWidget;

namespace teclora {

struct ProgressChartData {
    QString windowTitle;
    QString axisLesson;
    QString seriesGrade;
    QString seriesWordsPerMinute;
    QString seriesErrorPercent;
    QString closeCaption;
    struct Point {
        int lesson = 0;
        int grade = 0;
        int wordsPerMinute = 0;
        int errorPercent = 0;
    };
    QVector<Point> points;
    // The per-key error page, made by the program (it needs no Qt Charts); when set, the chart and
    // it are the window's two tabs.
    QString lessonsTab;
    QString keyErrorsTab;
    std::function<QWidget*(QWidget* parent)> keyErrorsPage;
};

// Shows the chart modally over `parent`. False when the charts module cannot be loaded.
bool showProgressChart(QWidget* parent, const ProgressChartData& data);

}  // namespace teclora
