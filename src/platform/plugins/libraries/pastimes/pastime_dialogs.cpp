// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastime_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace teclora::pastimes {

// Qt's open dialog gives an empty string when cancelled; that becomes no value, so callers never
// receive an empty path.
std::optional<QString> QtPastimeDialogs::openFile(QWidget* parent, const QString& title,
                                                  const QString& filter) {
    const QString name = QFileDialog::getOpenFileName(parent, title, QString(), filter);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtPastimeDialogs::saveFile(QWidget* parent, const QString& title,
                                                  const QString& filter, const QString& proposedName) {
    // The replace question is asked by the pastime, after the suffix is settled.
    const QString name = QFileDialog::getSaveFileName(parent, title, proposedName, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

// No is the default button, so pressing Enter declines; only an explicit Yes returns true.
bool QtPastimeDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// The message box is modal and returns only after the learner closes it.
void QtPastimeDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

}  // namespace teclora::pastimes
