#pragma once
// The program's document reader, chosen for the mode the program runs in.

#include <functional>
#include <memory>

#include "core/app/modes.h"
#include "platform/documents/lazy_document_reader.h"

namespace teclora {

class TFGenerandoHTML;

std::unique_ptr<LazyDocumentReader> makeDocumentReader(const Modes& modes);

// While the word processor converts a document the notice shows "Cargando el documento de Word...",
// the windows keep painting and the learner may cancel.
void showConversionNotices(LazyDocumentReader& reader, std::function<TFGenerandoHTML&()> notice);

}  // namespace teclora
