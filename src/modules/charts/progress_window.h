// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window: grade, words per minute and error percentage of every stored result, over
// the lesson numbers.

#include <QDialog>

#include "platform/charts/progress_chart.h"

namespace teclora {

class ProgressWindow : public QDialog {
    Q_OBJECT
  public:
    ProgressWindow(const ProgressChartData& data, QWidget* parent);
};

}  // namespace teclora
