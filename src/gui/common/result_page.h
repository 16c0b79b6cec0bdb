// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a results page (lesson or exam): composed and written under the page notice, then opened in
// the browser and announced; a page that cannot be written is reported and nothing is opened.

#include <QString>
#include <functional>
#include <string>

#include "core/foundation/text_table.h"

namespace teclora {

struct WindowServices;
class TFGenerandoHTML;

// True when the page was written. `savedInFile` is the announcement, followed by the file's name.
bool saveResultPage(WindowServices& services, TFGenerandoHTML& notice, const QString& path,
                    const std::function<std::string()>& compose, Txt savedInFile);

}  // namespace teclora
