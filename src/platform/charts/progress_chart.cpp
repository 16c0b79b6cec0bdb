// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/charts/progress_chart.h"

#include "platform/module_loader.h"

namespace teclora {

bool showProgressChart(QWidget* parent, const ProgressChartData& data) {
    using Show = void (*)(QWidget*, const ProgressChartData*);
    // Resolved once, on the first call, which is when the charts module gets loaded. If it is
    // missing, every later call returns false without looking again.
    static const auto show =
        reinterpret_cast<Show>(resolveModuleFunction("teclora-charts", "teclora_show_progress"));
    if (!show) return false;
    show(parent, &data);
    return true;
}

}  // namespace teclora
