// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printing module's work: a text on the default printer or into a PDF file, laid out in pages.

#include "platform/printing/text_printing.h"

namespace teclora {

bool defaultPrinterExists();
void printTextJob(const TextPrintJob& job);

}  // namespace teclora
