// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/printing/text_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/exams/exam_page.h"

namespace teclora {

bool defaultPrinterExists() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

void printTextJob(const TextPrintJob& job) {
    std::unique_ptr<QPrinter> printer;
    // An empty pdfFile prints to the default printer; any other value writes a PDF to that file
    // instead.
    if (job.pdfFile.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(job.pdfFile);
    }
    QPainter painter(printer.get());
    painter.setFont(job.font);
    // Measured against the printer, so the line height and the page height are both in printer
    // pixels at high resolution.
    const QFontMetrics metrics(job.font, printer.get());
    const int lineHeight = metrics.height();
    const int pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    const auto layout = layOutPrint(static_cast<int>(job.lines.size()), lineHeight, pageHeight);
    int page = 0;
    for (size_t i = 0; i < layout.size(); ++i) {
        // Layout entries are indexed like job.lines. An entry whose page differs from the previous
        // one's starts a new page.
        if (layout[i].page != page) {
            printer->newPage();
            page = layout[i].page;
        }
        // drawText takes the baseline, so the top of the line's slot is moved down by the ascent.
        painter.drawText(layout[i].x, layout[i].y + metrics.ascent(),
                         job.lines.at(static_cast<qsizetype>(i)));
    }
}

}  // namespace teclora
