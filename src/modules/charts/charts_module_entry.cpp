// SPDX-License-Identifier: GPL-3.0-or-later
// The charts module's entry point: loaded the first time the learner asks for the progress chart.

#include <QtGlobal>

#include "modules/charts/progress_window.h"

extern "C" Q_DECL_EXPORT void teclora_show_progress(QWidget* parent, const teclora::ProgressChartData* data) {
    teclora::ProgressWindow window(*data, parent);
    window.exec();
}
