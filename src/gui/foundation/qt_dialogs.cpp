#include "gui/foundation/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>

#include "gui/foundation/file_dialog_filter.h"
#include "gui/foundation/tf_mensajes.h"

namespace teclora {
namespace {

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
    QFileDialog dialog(parent, r.title, r.initialFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    const QStringList filters = qtFileFilters(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(qtSelectedFilter(r.filter, r.filterIndex));
    }
    if (!r.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

}  // namespace

QWidget* QtDialogs::parent() const {
    return parent_ ? parent_.data() : QApplication::activeWindow();
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request) {
    return runFileDialog(parent(), request, false);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request) {
    return runFileDialog(parent(), request, true);
}

std::optional<QString> QtDialogs::chooseFolder(const QString& title, const QString& initialFolder) {
    const QString folder = QFileDialog::getExistingDirectory(parent(), title, initialFolder);
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<QString> QtDialogs::inputBox(const QString& caption, const QString& prompt,
                                           const QString& defaultValue) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent(), caption, prompt, QLineEdit::Normal, defaultValue, &ok);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent());
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent());
    if (!ok) return std::nullopt;
    return f;
}

void QtDialogs::ShowMessageBox(const QString& text, MessageKind kind) {
    TFMensajes::ShowMessageBox(text, kind, language_.value(), parent());
}

int QtDialogs::AskYesNoCancel(const QString& text) {
    return TFMensajes::AskYesNoCancel(text, language_.value(), parent());
}

}  // namespace teclora
