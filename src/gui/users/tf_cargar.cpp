// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/users/tf_cargar.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "core/foundation/file_messages.h"
#include "gui/app/window_services.h"
#include "gui/common/placement.h"
#include "gui/foundation/dialogs.h"
#include "platform/qt_text.h"

namespace teclora {

// A tool window of fixed size, 396 by 90, whose children are placed by absolute geometry.
TFCargar::TFCargar(WindowServices& services, QWidget* parent)
    : QDialog(parent, Qt::Tool), services_(services) {
    setObjectName("FCargar");
    setWindowTitle(QString::fromUtf8("Guardar-Cargar posición"));
    setFixedSize(396, 90);
    prompt_ = new QLabel(this);
    prompt_->setObjectName("LabelIndicacion");
    prompt_->setGeometry(10, 8, 376, 18);
    prompt_->setStyleSheet("color: #1B2A4A; font: 12px 'Arial';");
    combo_ = new QComboBox(this);
    combo_->setObjectName("CBNombre");
    combo_->setGeometry(10, 30, 376, 24);
    combo_->setMaxVisibleItems(10);
    // Typed names are never added to the list; its items come only from the save-points file.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setGeometry(196, 60, 190, 26);
    // OK and Cancel end exec with Accepted or Rejected, which run returns to its callers.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::string TFCargar::fileName() const {
    const std::string& folder = services_.context.dataFolder;
    // An empty data folder gives the bare file name.
    return folder.empty() ? kSavePointsFile : folder + "/" + kSavePointsFile;
}

void TFCargar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The list is read each time the dialog opens.
    const QString typed = combo_->currentText();
    combo_->clear();
    const IniFile file(fileName(), kSavePointsFileLimit);
    // A reading problem is only warned about. The list is still filled with whatever names the
    // file yields.
    if (const auto problem = file.problem()) {
        services_.dialogs.ShowMessageBox(
            settingsFileMessage(true, file.path(), *problem, services_.context.language.value()),
            MessageKind::Warning);
    }
    for (const auto& name : savePointNames(file)) combo_->addItem(toQString(name));
    // Editable, for saving, the typed text is restored, which run left empty. List-only, for
    // loading, the current item stays, which is the first name, because adding to an empty combo
    // selects index 0.
    combo_->setEditText(combo_->isEditable() ? typed : combo_->currentText());
    centerOnScreen(this);
    combo_->setFocus();
}

void TFCargar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A vertical gradient over the full height, white at the top and light blue at the bottom.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xC8, 0xDC, 0xF5));
    p.fillRect(rect(), g);
}

// The prompt and the editable flag are set before exec, so showEvent sees the right mode when it
// refills the list.
int TFCargar::run(const char* promptUtf8, bool editable) {
    prompt_->setText(QString::fromUtf8(promptUtf8));
    combo_->setEditable(editable);
    if (editable) combo_->setEditText(QString());
    return exec();
}

bool TFCargar::savePoint(const SavePoint& point, std::string* savedName) {
    if (run("Elija un nombre de la lista o escriba uno para guardar:", true) != QDialog::Accepted)
        return false;
    // In editable mode, currentText is whatever was typed or picked.
    const std::string name = fromQString(combo_->currentText());
    // A refused name never reaches the file; the refusal text is shown in the interface language.
    if (const auto refusal = savePointNameRefusal(name, services_.context.language.value())) {
        services_.dialogs.ShowMessageBox(*refusal, MessageKind::Warning);
        return false;
    }
    IniFile file(fileName(), kSavePointsFileLimit);
    // Another learner's position may be saved under the name: replace it only when told to.
    if (file.sectionExists(name)) {
        const Language& lang = services_.context.language;
        // "\r" breaks the line between the question and the name.
        const QString question = toQString(lang.text(Txt::SavePointReplaceQuestion)) + "\r" + toQString(name);
        // Only answer 1 goes on to write. Any other answer keeps the saved position and reports
        // false.
        if (services_.dialogs.AskYesNoCancel(question) != 1) return false;
    }
    // A failed write shows the file's last error as an error message.
    if (!writeSavePoint(file, name, point)) {
        services_.dialogs.ShowMessageBox(
            settingsFileMessage(false, file.path(), file.lastError(), services_.context.language.value()),
            MessageKind::Error);
        return false;
    }
    // The name is reported only on success, and only when the caller asked for it.
    if (savedName) *savedName = name;
    return true;
}

std::optional<SavePoint> TFCargar::loadPoint(const SavePoint& current, std::string* loadedName) {
    if (run("Elija un nombre de la lista para cargar:", false) != QDialog::Accepted) return std::nullopt;
    const std::string name = fromQString(combo_->currentText());
    // On a refusal, loaded.point is empty and loaded.refusal holds the text shown as information.
    const SavePointLoad loaded = readSavePoint(IniFile(fileName(), kSavePointsFileLimit), name, current);
    if (!loaded.point) {
        services_.dialogs.ShowMessageBox(loaded.refusal, MessageKind::Information);
        return std::nullopt;
    }
    if (loadedName) *loadedName = name;
    return loaded.point;
}

}  // namespace teclora
