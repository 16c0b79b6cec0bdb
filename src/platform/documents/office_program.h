// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The office program that converts the documents the program cannot read itself.

#include <QString>

namespace teclora {

// Its name, looked up on the PATH.
inline QString officeProgramName() {
    return QStringLiteral("soffice");
}

// Whether it is installed (found on the PATH and executable), without starting it.
bool officeProgramInstalled();

}  // namespace teclora
