#include "platform/documents/lazy_document_reader.h"

#include "platform/documents/office_program.h"
#include "platform/module_loader.h"

namespace teclora {

LazyDocumentReader::~LazyDocumentReader() = default;

DocumentReader* LazyDocumentReader::reader() {
    if (!tried_) {
        tried_ = true;
        using Create = DocumentReader* (*)(bool, void (*)(void*), void (*)(void*), bool (*)(void*), void*);
        const auto create = reinterpret_cast<Create>(
            resolveModuleFunction("teclora-documents", "teclora_create_document_reader"));
        if (create) {
            const auto before = [](void* self) {
                auto* me = static_cast<LazyDocumentReader*>(self);
                if (me->beforeConversion) me->beforeConversion();
            };
            const auto after = [](void* self) {
                auto* me = static_cast<LazyDocumentReader*>(self);
                if (me->afterConversion) me->afterConversion();
            };
            const auto waiting = [](void* self) {
                auto* me = static_cast<LazyDocumentReader*>(self);
                return me->whileConverting ? me->whileConverting() : true;
            };
            reader_.reset(create(skipWordProcessor_, before, after, waiting, this));
        }
    }
    return reader_.get();
}

bool LazyDocumentReader::IsWordAvailable() {
    // Asked by every open dialog for its list of types. Until a document is read, whether the office
    // program is installed is answer enough: it needs neither the module (libzip and the crypto
    // library it brings) nor starting the office program, which held the dialog up by a good part of
    // a second. Reading a document loads the module, which then checks that the program answers.
    if (!tried_) return !skipWordProcessor_ && officeProgramInstalled();
    DocumentReader* r = reader();
    return r && r->IsWordAvailable();
}

DocumentText LazyDocumentReader::ReadWordDocument(const std::string& path) {
    DocumentReader* r = reader();
    if (!r) return {LoadStatus::Unavailable, {}};
    return r->ReadWordDocument(path);
}

}  // namespace teclora
