// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module's entry points: loaded the first time the learner prints an exam's text.

#include <QtGlobal>

#include "modules/printing/text_printer.h"

extern "C" Q_DECL_EXPORT bool teclora_has_default_printer() {
    return teclora::defaultPrinterExists();
}

extern "C" Q_DECL_EXPORT void teclora_print_text(const teclora::TextPrintJob* job) {
    teclora::printTextJob(*job);
}
