#pragma once
// The program's document reader, chosen for the mode the program runs in.

#include <memory>

#include "core/app/modes.h"
#include "core/content/external_document.h"

namespace teclora {

std::unique_ptr<DocumentReader> makeDocumentReader(const Modes& modes);

}  // namespace teclora
