// The document module's one entry point: the program loads this library the first time it reads a
// document, so libzip and the office conversion cost nothing before that.

#include <QtGlobal>

#include "modules/documents/document_reader.h"

extern "C" Q_DECL_EXPORT teclora::DocumentReader* teclora_create_document_reader(bool skipWordProcessor,
                                                                                 void (*before)(void*),
                                                                                 void (*after)(void*),
                                                                                 bool (*waiting)(void*),
                                                                                 void* context) {
    teclora::WordDocumentReader::Options options;
    options.skipWordProcessor = skipWordProcessor;
    auto* reader = new teclora::WordDocumentReader(options);
    if (before) reader->beforeConversion = [before, context] { before(context); };
    if (after) reader->afterConversion = [after, context] { after(context); };
    if (waiting) reader->whileConverting = [waiting, context] { return waiting(context); };
    return reader;
}
