// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a text, line by line with the program's pagination, through the printing module: Qt's
// printing support (and the print system's client libraries behind it) is loaded the first time the
// learner prints, not with the windows.

#include <QFont>
#include <QString>
#include <QStringList>

namespace teclora {

struct TextPrintJob {
    QStringList lines;
    QFont font;       // its point size is the printed size
    QString pdfFile;  // empty: the default printer; else a PDF file written there
};

// True when the system has a default printer (false, too, when the printing module is missing).
bool hasDefaultPrinter();
// Prints the job; false when the printing module cannot be loaded.
bool printText(const TextPrintJob& job);

}  // namespace teclora
