// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a results page (lesson or exam): composed and written under the page notice, then opened in
// the browser and announced; a page that cannot be written is reported and nothing is opened.

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/foundation/text_table.h"

namespace teclora {

struct WindowServices;
class TFGenerandoHTML;

// Asks where to save a results page (a web page; the dialog adds ".htm", so its overwrite question is
// about the file really written). Nothing when cancelled.
std::optional<QString> askResultPagePath(WindowServices& services, Txt title);

// True when the page was written. `savedInFile` is the announcement, followed by the file's name.
bool saveResultPage(WindowServices& services, TFGenerandoHTML& notice, const QString& path,
                    const std::function<std::string()>& compose, Txt savedInFile);

}  // namespace teclora
