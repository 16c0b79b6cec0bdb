// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/interrupted_saves.h"

#include "core/courses/core_course.h"
#include "core/courses/keyboard_course_options.h"
#include "core/foundation/file_system.h"
#include "core/foundation/ini_store.h"
#include "core/users/save_points.h"

namespace teclora {

int removeInterruptedSaves(const std::string& dataFolder, const std::string& usersFileName) {
    // The users file's lock is made as private as the file; the settings files' as their own.
    int removed = removeLeftoverTemporariesIfFree(storeFullPath(usersFileName, dataFolder), 0600);
    for (const char* settings : {kCoreSettingsFile, kKeyboardCourseOptionsFile, kSavePointsFile})
        removed += removeLeftoverTemporariesIfFree(storeFullPath(settings, dataFolder));
    return removed;
}

}  // namespace teclora
