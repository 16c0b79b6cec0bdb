// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers the windows share: a widget's text and background colours through its
// palette, and CP1252 text with any line ends as a label or message box shows it.

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/qt_text.h"

namespace teclora {

inline void setTextColour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

inline void setBackground(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

// CP1252 text with CR LF, CR or LF line ends, as a label shows it.
inline QString multiline(const std::string& cp1252) {
    QString s = toQString(cp1252);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

}  // namespace teclora
