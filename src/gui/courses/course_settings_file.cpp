// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/course_settings_file.h"

#include "core/foundation/file_messages.h"
#include "gui/foundation/dialogs.h"

namespace teclora {

// Opens the file at `path` and, when the file reports a problem, shows a warning naming the file's
// path and that problem in `language`. The file is returned whether or not it had a problem, so
// the caller always gets something to read from.
IniFile openCourseSettings(const std::string& path, Dialogs& dialogs, int language) {
    IniFile file(path);
    if (const auto problem = file.problem())
        dialogs.ShowMessageBox(settingsFileMessage(true, file.path(), *problem, language),
                               MessageKind::Warning);
    return file;
}

bool saveCourseSettings(const std::string& path, Dialogs& dialogs, int language,
                        const std::function<bool(IniFile&)>& write) {
    IniFile file(path);
    // `write` alone decides success; only when it returns false is the error message shown, built
    // from the file's last error, and false returned to the caller.
    if (write(file)) return true;
    dialogs.ShowMessageBox(settingsFileMessage(false, file.path(), file.lastError(), language),
                           MessageKind::Error);
    return false;
}

}  // namespace teclora
