// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documents/office_program.h"

#include <QStandardPaths>

namespace teclora {

bool officeProgramInstalled() {
    // An empty path means soffice is not found on the PATH as an executable.
    return !QStandardPaths::findExecutable(officeProgramName()).isEmpty();
}

}  // namespace teclora
