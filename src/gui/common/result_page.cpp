// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/result_page.h"

#include <QApplication>
#include <QFileInfo>

#include "core/users/html_export.h"
#include "gui/app/window_services.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/foundation/dialogs.h"
#include "platform/qt_text.h"

namespace teclora {

// mustExist false lets a new name be chosen, and the dialog opens in the data folder.
std::optional<QString> askResultPagePath(WindowServices& services, Txt title) {
    const Language& lang = services.context.language;
    FileDialogRequest request;
    request.title = toQString(lang.text(title));
    request.filter = toQString(lang.text(Txt::FilterWebPage));
    request.mustExist = false;
    request.defaultSuffix = "htm";
    request.initialFolder = QString::fromStdString(services.context.dataFolder);
    return services.dialogs.saveFile(request);
}

bool saveResultPage(WindowServices& services, TFGenerandoHTML& notice, const QString& path,
                    const std::function<std::string()>& compose, Txt savedInFile) {
    const Language& lang = services.context.language;
    // The notice and the wait cursor cover both composing and writing, since compose runs inside
    // the write call; both are undone before any message box appears.
    notice.showNotice();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = writeExportFile(path.toStdString(), compose());
    QApplication::restoreOverrideCursor();
    notice.hideNotice();

    // On failure nothing is opened, and the error names the full path.
    if (!written) {
        services.dialogs.ShowMessageBox(exportFailedMessage(lang.value(), fromQString(path)),
                                        MessageKind::Error);
        return false;
    }
    // openPage may be unset; the page is then only announced.
    if (services.openPage) services.openPage(path);
    // The announcement shows only the file's name, not its folder, on a second line.
    services.dialogs.ShowMessageBox(toQString(lang.text(savedInFile)) + "\r\n" + QFileInfo(path).fileName(),
                                    MessageKind::Information);
    return true;
}

}  // namespace teclora
